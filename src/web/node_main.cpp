#include "cli/command_line.h"
#include "cli/standard_descriptors.h"
#include "text/format_fixed.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// The command line under node: the same arguments and outputs as the native program for
// everything but the window and the PDF, which need the graphics toolkit.
int main(int argc, char* argv[]) {
    nomogram::holdClosedStandardDescriptors();
    nomogram::readDecimalSeparatorFromLocale();
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (const auto status = nomogram::runCommandLine(args, nullptr)) {
        return *status;
    }
    std::fputs("nomogram: the window and the pdf format are not part of the web edition\n", stderr);
    return 1;
}
