#pragma once

#include <stdexcept>
#include <string>

namespace nomogram {

// Ends the running chart at the step that failed; what was drawn before stays.
class ChartFailure : public std::runtime_error {
  public:
    explicit ChartFailure(const std::string& message) : std::runtime_error(message) {}
};

inline const char* const kDivisionByZero = "Division by zero";
inline const char* const kInvalidFloatingPointOperation = "Invalid floating point operation";
inline const char* const kFloatingPointOverflow = "Floating point overflow";

} // namespace nomogram
