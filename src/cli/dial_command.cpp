#include "cli/dial_command.h"

#include "output/output_file.h"

#include <cstdlib>
#include <variant>

namespace nomogram {

Paper localePaper() {
#ifdef __EMSCRIPTEN__
    // The WebAssembly run time's environment is its own, its LANG taken from the language of the
    // browser or of node, not the user's locale: A4, as --help says.
    return Paper::A4;
#else
    return paperFromEnvironment(std::getenv("LC_ALL"), std::getenv("LC_PAPER"),
                                std::getenv("LANG"));
#endif
}

std::optional<std::string> writeDial(const DialRequest& request) {
    const std::variant<DialTemplate, std::string> made = makeDialTemplate(request.spec);
    if (const auto* problem = std::get_if<std::string>(&made)) {
        return *problem;
    }
    const std::string bytes = dialFormat(request.format).write(std::get<DialTemplate>(made));
    return writeOutput(request.outputPath, bytes);
}

} // namespace nomogram
