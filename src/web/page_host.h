#pragma once

#include "frontend/front_end.h"

#include <emscripten/val.h>

#include <string>

namespace nomogram {

// The model's host in the page: each of its requests is a call of the method of the same name on
// a JavaScript object of page.js, which does it with the DOM.
class PageHost final : public FrontEndHost {
  public:
    explicit PageHost(emscripten::val page) : page_(std::move(page)) {}

    void copyText(const std::string& text) override;
    std::string link(const std::string& address) const override;
    void saveChart() override;
    void printChart() override;
    void showSweepTable(const SweepTableView& view) override;
    void showDialTemplate(const DialDesign& start) override;
    void showHelp(const std::string& title, const std::string& text) override;
    void showAbout(const std::string& title, const std::string& text) override;
    void showContextMenu() override;
    void tell(const std::string& message) override;
    void stop() override;
    void fieldsChanged() override;
    void edgeChanged() override;

  private:
    emscripten::val page_;
};

} // namespace nomogram
