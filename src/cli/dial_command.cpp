#include "cli/dial_command.h"

#include "output/output_file.h"

#include <cstdlib>
#include <variant>

namespace nomogram {

Paper localePaper() {
    return paperFromEnvironment(std::getenv("LC_ALL"), std::getenv("LC_PAPER"),
                                std::getenv("LANG"));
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
