// Preloaded into a program under test: when the program exits, copies the list of what its
// process has mapped (/proc/self/maps) to the file named in NOMOGRAM_MAPS_FILE, so a test sees
// every library it loaded, also those opened at run time.
#include <cstdio>
#include <cstdlib>

namespace {

__attribute__((destructor)) void copyMapsAtExit() {
    const char* target = std::getenv("NOMOGRAM_MAPS_FILE");
    if (target == nullptr) {
        return;
    }
    std::FILE* in = std::fopen("/proc/self/maps", "r");
    std::FILE* out = std::fopen(target, "w");
    char buffer[4096];
    for (std::size_t read = 0; in != nullptr && out != nullptr &&
                               (read = std::fread(buffer, 1, sizeof buffer, in)) > 0;) {
        std::fwrite(buffer, 1, read, out);
    }
    if (in != nullptr) {
        std::fclose(in);
    }
    if (out != nullptr) {
        std::fclose(out);
    }
}

} // namespace
