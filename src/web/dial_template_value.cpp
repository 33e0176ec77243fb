/*
 * Writes a dial design as a JavaScript object of texts, whose wording comes from
 * dialTemplateFields.
 */
#include "web/dial_template_value.h"

#include "frontend/dial_template_fields.h"

namespace nomogram {

emscripten::val dialTemplateFieldsValue(const DialDesign& design) {
    const DialTemplateFields fields = dialTemplateFields(design);
    emscripten::val value = emscripten::val::object();
    // dialFieldsOf reads these same keys back as strings, so a key renamed here must be renamed
    // there too.
    value.set("kind", fields.kind);
    value.set("latitude", fields.latitude);
    value.set("declination", fields.declination);
    value.set("facing", fields.facing);
    value.set("size", fields.size);
    value.set("paper", fields.paper);
    value.set("every", fields.every);
    value.set("place", fields.place);
    return value;
}

} // namespace nomogram
