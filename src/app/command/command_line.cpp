/*
 * Runs the command line and turns its result into an exit status: 0 for success, 1 for a failure
 * in drawing or writing, 2 for wrong usage. An empty optional means that nothing was handled here
 * and the caller must decide. Operation traces are rendered here, while image formats go through
 * the renderer that the caller passes in.
 */
#include "app/command/command_line.h"

#include "app/command/output_file.h"
#include "app/command/render_options.h"
#include "canvas/trace_canvas.h"

#include <cstdio>

namespace nomogram {
namespace {

// The precision limits the output to the view's length, as the view need not be null-terminated.
void printError(std::string_view message) {
    std::fprintf(stderr, "nomogram: %.*s\n", static_cast<int>(message.size()), message.data());
}

int printText(const std::string& text) {
    if (const auto problem = writeOutput(std::nullopt, text)) {
        printError(*problem);
        return 1;
    }
    return 0;
}

// The trace serves as both canvas and recommendation display, so both kinds of output land in one
// text in the order they happen. A failure is recorded before the text is taken, so it is part of
// the output.
Rendered renderOps(const ChartClick& click) {
    TraceCanvas trace;
    Rendered rendered;
    rendered.failure = drawClick(click, trace, trace);
    if (rendered.failure) {
        trace.recordFailure(*rendered.failure);
    }
    rendered.bytes = trace.text();
    return rendered;
}

int writeRendered(const RenderRequest& request, const Rendered& rendered) {
    // An empty trace is valid output, but an empty image is not; returning here keeps the output
    // file untouched.
    if (request.format != ChartFormat::Ops && rendered.bytes.empty()) {
        printError("could not make the " + std::string(formatName(request.format)) + " file");
        return 1;
    }
    int status = 0;
    if (const auto problem = writeOutput(request.outputPath, rendered.bytes)) {
        printError(*problem);
        status = 1;
    }
    // Checked after writing, so a chart that failed partway is still written as far as it went,
    // yet gives status 1.
    if (rendered.failure) {
        printError(*rendered.failure);
        status = 1;
    }
    return status;
}

std::optional<int> runRender(std::span<const std::string_view> args, const ImageRenderer* images) {
    const RenderCommand command = parseRenderArguments(args);
    if (std::holds_alternative<ShowHelp>(command)) {
        return printText(helpText());
    }
    if (std::holds_alternative<ShowVersion>(command)) {
        return printText(versionText());
    }
    if (const auto* error = std::get_if<UsageError>(&command)) {
        return usageError(error->message);
    }
    const auto& request = std::get<RenderRequest>(command);
    if (request.format == ChartFormat::Ops) {
        return writeRendered(request, renderOps(request.click));
    }
    // Reached only once the arguments have parsed, so usage errors are reported even without a
    // renderer.
    if (images == nullptr) {
        return std::nullopt;
    }
    return writeRendered(request, (*images)(request.format, request.click));
}

} // namespace

int usageError(std::string_view message) {
    printError(message);
    std::fputs("Try \"nomogram --help\" for more information.\n", stderr);
    return 2;
}

std::optional<int> runCommandLine(std::span<const std::string_view> args,
                                  const ImageRenderer* images) {
    if (args.empty()) {
        return std::nullopt;
    }
    const std::string_view first = args.front();
    if (first == "render") {
        return runRender(args.subspan(1), images);
    }
    if (first == "--help" || first == "-h") {
        return printText(helpText());
    }
    if (first == "--version") {
        return printText(versionText());
    }
    // A first word without a dash must be a command; other options fall through to the caller.
    if (!first.starts_with('-')) {
        return usageError("unknown command \"" + std::string(first) +
                          "\" (the one command is render)");
    }
    return std::nullopt;
}

} // namespace nomogram
