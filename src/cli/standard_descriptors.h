#pragma once

namespace nomogram {

// Opens /dev/null, for reading only, on each of standard input, output and error that was closed
// when the program started. Otherwise the next file the program or a library opens would take
// that number, and what is meant for standard output would go into it; this way a write to an
// output that was closed fails, and is told as an error.
void holdClosedStandardDescriptors();

} // namespace nomogram
