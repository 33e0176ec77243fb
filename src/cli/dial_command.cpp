/*
 * Makes a dial template in memory, then writes it out whole.
 */
#include "cli/dial_command.h"

#include "frontend/dial_template_fields.h"
#include "output/output_file.h"

#include <variant>

namespace nomogram {

std::optional<std::string> writeDial(const DialRequest& request) {
    const std::variant<DialTemplateFile, std::string> made =
        dialTemplateFile(request.design, request.format);
    // A template that could not be made returns here, before the output path is touched.
    if (const auto* problem = std::get_if<std::string>(&made)) {
        return *problem;
    }
    return writeOutput(request.outputPath, std::get<DialTemplateFile>(made).bytes);
}

} // namespace nomogram
