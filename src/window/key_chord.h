#pragma once

#include "frontend/actions.h"

#include <optional>

class QKeyEvent;

namespace nomogram {

// A key press as the action table names keys; nothing for a key the table never names or one
// held with Alt or Meta, which no action uses.
std::optional<KeyChord> keyChordOf(const QKeyEvent& event);

} // namespace nomogram
