#pragma once

#include "frontend/actions.h"

#include <optional>
#include <string_view>

namespace nomogram {

// The chord of a keyboard event as the browser names its key ("ArrowUp", "ContextMenu", "p"),
// in the action table's names ("Up", "Menu", "P"); nothing for a key no action could have.
std::optional<KeyChord> chordOfDomKey(std::string_view key, bool shift, bool ctrl);

} // namespace nomogram
