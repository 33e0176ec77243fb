#pragma once

#include "numerics/extended.h"

#include <optional>
#include <span>
#include <string_view>

namespace nomogram {

enum class Paper { A4, Letter };

struct PaperEntry {
    Paper paper;
    // What --paper takes.
    std::string_view name;
    // In millimetres.
    Extended width;
    Extended height;
    // The PDF page's size in points, as written.
    std::string_view pdfWidth;
    std::string_view pdfHeight;
};

std::span<const PaperEntry> papers();
const PaperEntry& paperEntry(Paper paper);
// "a4" or "letter", in any case.
std::optional<Paper> paperNamed(std::string_view name);

// The paper of a locale's name ("en_US.UTF-8"): letter in the countries that use it, else A4.
Paper paperOfLocale(std::string_view locale);

// The paper of the user's locale for paper sizes: LC_ALL, else LC_PAPER, else LANG, the first that
// is set and not empty (as the C library takes them); A4 where none is.
Paper paperFromEnvironment(const char* all, const char* paper, const char* lang);

// The paper of this user's locale (paperFromEnvironment over the process's environment); A4 in
// WebAssembly, whose environment is the run time's own.
Paper localePaper();

} // namespace nomogram
