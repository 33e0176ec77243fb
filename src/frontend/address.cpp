/*
 * Reads and writes a chart's state as one line of text: the chart's name, then key=value parts
 * joined by '&', with percent-encoding inside the parts. readAddress cuts off the name, looks up
 * the chart and hands the remainder to readParts, which fills the fields and the edge. Problems
 * are collected rather than ending the reading at the first, so a user sees them together.
 * addressText writes the same form, and edgeValueText makes the short decimals an edge can be
 * given with.
 */
#include "frontend/address.h"

#include "text/decimal_reading.h"
#include "text/float_text.h"
#include "text/shortest_decimal.h"
#include "text/text_escaping.h"
#include "text/utf8_code_points.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <utility>

namespace nomogram {
namespace {

constexpr std::string_view kEdgeKey = "edge";

// The bytes of a percent-encoded text; nothing when a '%' is not followed by two hex digits.
std::optional<std::string> percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        unsigned int byte = 0;
        const char* const digits = text.data() + i + 1;
        // The length test comes first, so that from_chars never reads past the text, as it would
        // for a final "%4". Comparing the end pointer demands both digits: "%4G" stops after one
        // and is refused.
        if (i + 2 >= text.size() ||
            std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) {
            return std::nullopt;
        }
        decoded += static_cast<char>(byte);
        // Skips the two digits; the loop's own step passes the '%'.
        i += 2;
    }
    return decoded;
}

// Everything else is encoded, '&', '=', '#' and '%' among them, so a field's text cannot be taken
// for a separator when the address is read back.
bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += kHex[byte >> 4U];
            encoded += kHex[byte & 0xFU];
        }
    }
    return encoded;
}

// No front end's field can hold a control character or bytes that are no UTF-8, so an address
// with them was not written by one.
bool isFieldText(std::string_view text) {
    // Once false, this stays false, whichever callback comes later; an empty text passes.
    bool clean = true;
    forEachCodePointOrByte(
        text, [&clean](char32_t code) { clean = clean && code >= 0x20 && code != 0x7F; },
        [&clean](unsigned char) { clean = false; });
    return clean;
}

std::optional<Field> fieldKeyed(std::string_view key) {
    for (const Field field : kAllFields) {
        if (fieldName(field) == key) {
            return field;
        }
    }
    return std::nullopt;
}

std::string keyNames() {
    std::string names;
    for (const Field field : kAllFields) {
        names += std::string(fieldName(field)) + ", ";
    }
    // Cuts the last ", " before adding the edge's key, giving a list like "a, b and edge". It
    // needs at least one field, or size() - 2 would wrap round.
    return names.substr(0, names.size() - 2) + " and " + std::string(kEdgeKey);
}

// The power of ten of a fixed-notation decimal's first significant digit ("32.7" 1, "0.0012" -3),
// read from its digits so that every machine agrees, as a logarithm of the binary value would not.
int firstDigitPower(std::string_view fixed) {
    if (fixed.starts_with('-')) {
        fixed.remove_prefix(1);
    }
    // Without a point, the end of the text stands in for it: "400" has point 3 and first 0, giving
    // 2. For "0.0012", point is 1 and first is 4, giving -3.
    const std::size_t point = std::min(fixed.find('.'), fixed.size());
    const std::size_t first = fixed.find_first_not_of("0.");
    if (first == std::string_view::npos) {
        return 0;
    }
    return first < point ? static_cast<int>(point - first) - 1
                         : static_cast<int>(point) - static_cast<int>(first);
}

std::string badEscape(std::string_view part) {
    return quotedText(part) + " has a '%' that is not followed by two hexadecimal digits";
}

// Reads the parts after the chart's name into `address`, a problem for each that is wrong.
void readParts(std::string_view rest, Address& address, std::vector<std::string>& problems) {
    std::array<bool, kAllFields.size()> given{};
    bool edgeGiven = false;
    while (!rest.empty()) {
        const std::size_t ampersand = rest.find('&');
        const std::string_view part = rest.substr(0, ampersand);
        // The test for npos is needed to end the loop: npos + 1 wraps to 0, so the last part would
        // be read again for ever.
        rest =
            ampersand == std::string_view::npos ? std::string_view() : rest.substr(ampersand + 1);
        if (part.empty()) {
            continue;
        }
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos) {
            problems.push_back(quotedText(part) + " is no key=value pair");
            continue;
        }
        // The part is split before it is decoded, so an encoded %26 or %3D stays within its key or
        // value. Only the first '=' splits: "a=b=c" has the value "b=c".
        const std::optional<std::string> key = percentDecoded(part.substr(0, equals));
        const std::optional<std::string> value = percentDecoded(part.substr(equals + 1));
        if (!key || !value) {
            problems.push_back(badEscape(part));
            continue;
        }
        if (*key == kEdgeKey) {
            const std::optional<EdgeValues> edge = readEdgeValues(*value);
            // The repeat is tested before the value, so a second edge gives one problem and leaves
            // the first in place. An unreadable edge counts as given too.
            if (edgeGiven) {
                problems.push_back("the edge is given twice");
            } else if (!edge) {
                problems.push_back("the edge " + quotedText(*value) +
                                   " is not two decimal numbers L,R such as 40,3.5");
            } else {
                address.edge = edge;
            }
            edgeGiven = true;
            continue;
        }
        const std::optional<Field> field = fieldKeyed(*key);
        if (!field) {
            problems.push_back("unknown key " + quotedText(*key) + " (the keys are " + keyNames() +
                               ")");
            continue;
        }
        // A reference, so that setting it below marks the field as given even when its text was
        // refused; a refused text leaves the field as it was.
        bool& fieldGiven = given[static_cast<std::size_t>(*field)];
        if (fieldGiven) {
            problems.push_back("the field " + quotedText(*key) + " is given twice");
        } else if (!isFieldText(*value)) {
            problems.push_back("the field " + quotedText(*key) + "'s text " + quotedText(*value) +
                               " holds a control character or bytes that are no UTF-8");
        } else {
            address.fields.setFieldText(*field, *value);
        }
        fieldGiven = true;
    }
}

} // namespace

std::optional<EdgeValues> readEdgeValues(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view left = text.substr(0, comma);
    const std::string_view right = text.substr(comma + 1);
    // The numbers are parsed only as a check; the texts themselves are kept, so an address can be
    // written again with the digits it came with.
    if (!parseDecimal(left) || !parseDecimal(right)) {
        return std::nullopt;
    }
    return EdgeValues{std::string(left), std::string(right)};
}

std::string edgeValueText(Extended v) {
    constexpr int kSignificantDigits = 6;
    const double value = static_cast<double>(toLongDouble(v));
    const std::optional<std::string> digits = extendedShortestFixedText(v);
    if (value == 0 || !digits) {
        return "0";
    }
    // The decimals are chosen to leave six significant digits: 32.7 has power 1 and gets 5 - 1 =
    // 4, and 0.0012 has power -3 and gets 8. From power 5 up there are none, and the whole part is
    // kept in full.
    std::string text =
        fixedText(value, std::max(0, kSignificantDigits - 1 - firstDigitPower(*digits)));
    // Zeros are cut only behind a point, since "400000" would otherwise shrink to "4". "40.0000"
    // becomes "40." and then loses the point as well.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text == "-0" ? "0" : text;
}

// A text that does not parse counts as 0; an edge from readEdgeValues has already passed that
// parse.
IsoplethValues isoplethValues(const EdgeValues& edge) {
    return IsoplethValues{parseDecimal(edge.left).value_or(Extended(0)),
                          parseDecimal(edge.right).value_or(Extended(0))};
}

bool looksLikeAddress(std::string_view text) {
    return text.find_first_of("&#=") != std::string_view::npos;
}

AddressReading readAddress(std::string_view text) {
    // Takes a whole link or just the part after its '#'. The length limit below applies to what is
    // left, so a long page address in front does not count.
    if (const std::size_t hash = text.find('#'); hash != std::string_view::npos) {
        text.remove_prefix(hash + 1);
    }
    AddressReading reading;
    if (text.size() > kLongestAddress) {
        reading.problems.push_back("the address is longer than " + std::to_string(kLongestAddress) +
                                   " characters");
        return reading;
    }
    const std::size_t ampersand = text.find('&');
    const std::string_view first = text.substr(0, ampersand);
    const std::string_view rest =
        ampersand == std::string_view::npos ? std::string_view() : text.substr(ampersand + 1);
    Address address;
    const std::optional<std::string> name = percentDecoded(first);
    if (first.empty() || first.find('=') != std::string_view::npos) {
        reading.problems.push_back("the address does not begin with a chart's name");
    } else if (!name) {
        // The name is tested here before the next branch dereferences it, so the order of these
        // branches matters.
        reading.problems.push_back(badEscape(first));
    } else if ((address.chart = findChart(*name)) == nullptr) {
        reading.problems.push_back("no chart is named " + quotedText(*name));
    }
    // The parts are read even when the name was wrong, so that their problems are reported too.
    readParts(rest, address, reading.problems);
    // A known chart is enough for an address, even beside problems in its parts, so a caller must
    // look at both members.
    if (address.chart != nullptr) {
        reading.address = std::move(address);
    }
    return reading;
}

// Writes all the fields, empty ones included, in the order of kAllFields. Without a chart the text
// begins with '&', which readAddress reports as lacking a chart's name. The edge's comma is
// written bare between its two encoded numbers, where readEdgeValues looks for it.
std::string addressText(const Address& address) {
    std::string text = address.chart == nullptr ? "" : percentEncoded(address.chart->controlName);
    for (const Field field : kAllFields) {
        text +=
            "&" + std::string(fieldName(field)) + "=" + percentEncoded(address.fields.text(field));
    }
    if (address.edge) {
        text += "&" + std::string(kEdgeKey) + "=" + percentEncoded(address.edge->left) + "," +
                percentEncoded(address.edge->right);
    }
    return text;
}

} // namespace nomogram
