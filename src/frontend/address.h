#pragma once

#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "click/isopleth_drawing.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nomogram {

// The two outer values a laid straight edge reads, as the decimals they are written with
// ("40", "3"; never "40.00000000000000197").
struct EdgeValues {
    std::string left;
    std::string right;

    bool operator==(const EdgeValues&) const = default;
};

// What a front end shows, so that any other front end can show the same: a chart, its four field
// texts and the straight edge laid over it. Written
// "hdial&mRvalue=10&bValue=150&yDisp=-150&vAngle=60&edge=40,3".
struct Address {
    const ChartEntry* chart = nullptr;
    FieldTexts fields; // the initial texts where the address names no field
    std::optional<EdgeValues> edge;

    bool operator==(const Address&) const = default;
};

// An address as read: what could be read of it, and a sentence for each thing that was wrong
// (a bad percent escape, an unknown key, a field given twice, an edge that is not two numbers,
// no chart of that name, too long, a field text with a control character or bytes that are no
// UTF-8, which no front end's field holds). A front end shows what could be read and tells the
// problems; the command line refuses an address with any problem (exit 2).
struct AddressReading {
    // Nothing when not even the chart could be read.
    std::optional<Address> address;
    std::vector<std::string> problems;
};

// Longer addresses are refused whole: no link a person sends is this long.
inline constexpr std::size_t kLongestAddress = 4096;

// Whether a command-line argument is an address rather than a chart's name: it holds '&', '#'
// or '=', which no chart's name does.
bool looksLikeAddress(std::string_view text);

// Reads an address: the text after the first '#' when there is one (a whole page address such as
// "https://host/nomogram/#hdial&edge=40,3"), else the whole text. Keys and values are
// percent-decoded; the chart's name is compared without regard to case.
AddressReading readAddress(std::string_view text);

// The address's text, without a '#': every byte of a field text that is not a letter, digit or
// one of "-._~" percent-encoded; the edge's comma literal. readAddress(addressText(a)) gives a
// for every address whose field texts a field can hold.
std::string addressText(const Address& address);

// "L,R": two decimals separated by one comma (the page's, the link's and `--isopleth`'s form);
// nothing for anything else ("abc", "40,3,5", "40,").
std::optional<EdgeValues> readEdgeValues(std::string_view text);

// A value of the edge as an address writes it: in the readout's six significant digits (and every
// digit before the point), in fixed notation with a '.' ("40", "3.25", "0.000125"), so that a
// graduation reads as its label does, without the binary noise of its computed value.
std::string edgeValueText(Extended v);

// The numbers of values readEdgeValues read.
IsoplethValues isoplethValues(const EdgeValues& edge);

} // namespace nomogram
