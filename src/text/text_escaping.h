#pragma once

#include <string>
#include <string_view>

namespace nomogram {

// Texts that come from a user (a field, a file name) are written into several formats; each of
// these makes such a text safe for one of them, so that it can neither break the format nor
// reach a terminal as a command.

// A character that no text shows as it is, as a terminal or a viewer would act on it: a control
// character (C0 but tab, DEL, C1), or a bidirectional control that would reorder the text around
// it (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069).
bool shownAsEscape(char32_t code);

// The text for a message on standard error or a note: a backslash as \\, line feed as \n,
// carriage return as \r, the other C0 controls and DEL as \xNN, C1 controls and the
// bidirectional controls as \uNNNN (upper-case hex digits), and each byte that is no UTF-8 as
// \xNN; everything else as it is. What a user typed can then be told from any escape, and
// nothing reaches a terminal as a command.
std::string escapedControls(std::string_view text);

// The text in double quotes as the ops format writes it, and as a message quotes what the user
// gave: escaped as escapedControls escapes it, and the double quote as \", so that the quoted
// text ends at the first unescaped quote whatever it holds.
std::string quotedText(std::string_view text);

// A message for standard error whose texts from outside are quoted (`quoted`): what is shown as
// an escape (shownAsEscape) and bytes that are no UTF-8 are escaped as escapedControls escapes
// them, so that nothing reaches the terminal as a command; a backslash stays as it is, since it
// begins the escapes of the quoted texts.
std::string withControlsShown(std::string_view message);

// UTF-8 text for XML, as element content or as an attribute value: & < > " ' as entities, tab,
// line feed and carriage return as character references (so an attribute keeps them too), and
// every character XML cannot hold (the other control characters, U+FFFE, U+FFFF) or byte that is
// not UTF-8 as U+FFFD.
std::string xmlEscaped(std::string_view text);

} // namespace nomogram
