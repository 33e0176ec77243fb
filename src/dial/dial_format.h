#pragma once

#include "dial/dial_template.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace nomogram {

enum class DialFormat { Svg, Pdf };

// A format a template is written in, as --format, the file's extension and --help know it.
struct DialFormatEntry {
    DialFormat format;
    std::string_view name;
    std::string_view extension;
    // What --help says of it, in lines of at most 71 columns.
    std::string_view summary;
    std::string (*write)(const DialTemplate& dial);
};

// svg and pdf, in the order the help lists them.
std::span<const DialFormatEntry> dialFormats();
const DialFormatEntry& dialFormat(DialFormat format);

} // namespace nomogram
