#pragma once

#include "numerics/extended.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace nomogram {

#ifdef NOMOGRAM_EXTENDED_IS_SOFT
// The last results of a costly function of one Extended value, by the value's bits. Computed in
// software a sine or a logarithm takes some hundred operations, and a chart drawn again, or with
// one field changed, asks for mostly the same ones as before; what is kept is the function's own
// result, so nothing drawn can differ.
class RememberedResults {
  public:
    template <typename Compute> Extended operator()(const Extended& x, const Compute& compute) {
        const SoftExtended::Bits key = x.bits();
        Slot& slot = slots_[indexOf(key)];
        if (!slot.filled || !(slot.key == key)) {
            slot = Slot{true, key, compute(x)};
        }
        return slot.value;
    }

  private:
    // Enough for the distinct angles and graduations of all the charts.
    static constexpr std::size_t kSlots = 4096;

    struct Slot {
        bool filled = false;
        SoftExtended::Bits key{};
        Extended value;
    };

    static std::size_t indexOf(const SoftExtended::Bits& key) {
        const std::uint64_t word = key.significand ^
                                   (static_cast<std::uint64_t>(key.exponent) << 1U) ^
                                   (key.negative ? 1U : 0U);
        // Fibonacci hashing: the top bits of the product mix every bit of the word.
        constexpr int kIndexBits = std::countr_zero(kSlots);
        return static_cast<std::size_t>((word * 0x9E3779B97F4A7C15ULL) >> (64 - kIndexBits));
    }

    std::array<Slot, kSlots> slots_{};
};
#endif

// Function(x), from the results remembered for Function on this thread where the extended type
// is the software one; the hardware computes these functions faster than it could look them up.
template <Extended (*Function)(const Extended&)> Extended remembered(const Extended& x) {
#ifdef NOMOGRAM_EXTENDED_IS_SOFT
    thread_local RememberedResults results;
    return results(x, Function);
#else
    return Function(x);
#endif
}

} // namespace nomogram
