/*
 * Turns the typed text of a field into a 32-bit integer and words the failure when it is not one.
 * parseInteger throws the message invalidIntegerMessage builds around the raw text, and
 * failureForTerminal recognises that message by its fixed start and end to quote the text anew.
 * Both rely on kInvalidIntegerEnd, so a change to its wording reaches the builder and the
 * recogniser together.
 */
#include "text/integer_parse.h"

#include "numerics/failure.h"
#include "text/text_escaping.h"

#include <cstddef>

namespace nomogram {
namespace {

constexpr std::size_t kMaxTextLength = 255;
constexpr std::string_view kInvalidIntegerEnd = "\" is an invalid integer";

int digitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

std::optional<std::int32_t> tryParseInteger(std::string_view text) {
    if (text.size() > kMaxTextLength) {
        return std::nullopt;
    }
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    int base = 10;
    const std::string_view rest = text.substr(pos);
    // Looked for after the sign, so "-$10" is -16. A leading 0 alone selects no base: "010" is
    // ten.
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        base = 16;
        pos += 2;
    } else if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
        base = 16;
        ++pos;
    } else if (!rest.empty() && rest[0] == '%') {
        base = 2;
        ++pos;
    } else if (!rest.empty() && rest[0] == '&') {
        base = 8;
        ++pos;
    }
    // Nothing left after the sign or prefix: "", "-" and "$" would otherwise skip the loop and
    // read as 0.
    if (pos == text.size()) {
        return std::nullopt;
    }
    // Decimal values must fit the signed range; other bases may use all 32 bits.
    const std::uint64_t limit =
        base == 10 ? (negative ? 2147483648ULL : 2147483647ULL) : 0xFFFFFFFFULL;
    std::uint64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = digitValue(text[pos]);
        if (digit < 0 || digit >= base) {
            return std::nullopt;
        }
        magnitude =
            magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        // Checked at each digit, so magnitude is below 2^32 before the next multiplication and the
        // 64 bits cannot overflow, however many digits follow.
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    // Two's complement of the 32-bit pattern, negated modulo 2^32 when a minus sign stood before
    // it.
    std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    // "-2147483648" has the pattern 0x80000000, which negates to itself, the least int32;
    // "$FFFFFFFF" gives -1 and "-$FFFFFFFF" gives 1.
    if (negative) {
        bits = 0U - bits;
    }
    return static_cast<std::int32_t>(bits);
}

std::string invalidIntegerMessage(std::string_view text) {
    std::string message = "\"";
    message += text;
    message += kInvalidIntegerEnd;
    return message;
}

std::string failureForTerminal(std::string_view message) {
    // The message's beginning and end are fixed, so the text between them is exactly the one typed.
    if (message.size() <= kInvalidIntegerEnd.size() || !message.starts_with('"') ||
        !message.ends_with(kInvalidIntegerEnd)) {
        return std::string(message);
    }
    // The size check above keeps this length from wrapping below zero when the message is the bare
    // ending, which itself starts with a quote.
    const std::string_view text = message.substr(1, message.size() - 1 - kInvalidIntegerEnd.size());
    return quotedText(text) + std::string(kInvalidIntegerEnd.substr(1));
}

std::int32_t parseInteger(std::string_view text) {
    if (const auto value = tryParseInteger(text)) {
        return *value;
    }
    throw ChartFailure(invalidIntegerMessage(text));
}

} // namespace nomogram
