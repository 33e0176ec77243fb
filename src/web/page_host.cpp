/*
 * Forwards each of the model's requests to the JavaScript object in `page_`, finding the method by
 * a name given as text, so a rename here needs the same rename in the page's script. Texts cross
 * as JavaScript strings; the sweep table and the dial design go through their own conversion
 * functions first. Only `link` brings an answer back.
 */
#include "web/page_host.h"

#include "web/dial_template_value.h"
#include "web/sweep_table_value.h"

namespace nomogram {

void PageHost::copyText(const std::string& text) {
    page_.call<void>("copyText", text);
}

// The page's method must return a string, because the result is converted to std::string at once.
std::string PageHost::link(const std::string& address) const {
    return page_.call<std::string>("link", address);
}

void PageHost::saveChart() {
    page_.call<void>("saveChart");
}

void PageHost::printChart() {
    page_.call<void>("printChart");
}

void PageHost::showSweepTable(const SweepTableView& view) {
    page_.call<void>("showSweepTable", sweepTableValue(view));
}

void PageHost::showDialTemplate(const DialDesign& start) {
    page_.call<void>("showDialTemplate", dialTemplateFieldsValue(start));
}

void PageHost::showHelp(const std::string& title, const std::string& text) {
    page_.call<void>("showHelp", title, text);
}

void PageHost::showAbout(const std::string& title, const std::string& text) {
    page_.call<void>("showAbout", title, text);
}

void PageHost::showContextMenu() {
    page_.call<void>("showContextMenu");
}

void PageHost::tell(const std::string& message) {
    page_.call<void>("tell", message);
}

void PageHost::stop() {
    page_.call<void>("stop");
}

void PageHost::fieldsChanged() {
    page_.call<void>("fieldsChanged");
}

void PageHost::edgeChanged() {
    page_.call<void>("edgeChanged");
}

} // namespace nomogram
