/*
 * Dispatches on the first argument to one of four commands, to the help or version text, or back
 * to the caller so that the window opens. Each command follows the same path: parse its arguments,
 * leave early for help, version or a usage error, do the work, then write the result. Exit
 * statuses are 0 for success, 1 when the work or the writing fails, and 2 for arguments that are
 * wrong. Errors go to standard error, so they do not mix with a chart or table on standard output.
 */
#include "cli/command_line.h"

#include "cli/dial_command.h"
#include "cli/help_text.h"
#include "cli/read_options.h"
#include "cli/table_options.h"
#include "cli/window_arguments.h"
#include "click/marked_run.h"
#include "frontend/address.h"
#include "output/chart_format.h"
#include "output/output_file.h"
#include "output/reading_text.h"
#include "output/table_format.h"
#include "reading/chart_sweep.h"
#include "text/integer_parse.h"
#include "text/text_escaping.h"

#include <cstdio>
#include <variant>

namespace nomogram {
namespace {

// A message quotes what the user typed escaped; any other control character is shown too, never
// sent to the terminal.
void printError(std::string_view message) {
    const std::string shown = withControlsShown(message);
    std::fprintf(stderr, "nomogram: %s\n", shown.c_str());
}

// A chart's failure is the program's message, the field text in it as typed; on the terminal
// that text is quoted as any other text from the user.
void printChartFailure(std::string_view message) {
    printError(failureForTerminal(message));
}

int printText(const std::string& text) {
    if (const auto problem = writeOutput(std::nullopt, text)) {
        printError(*problem);
        return 1;
    }
    return 0;
}

// Writes what was made and reports what went wrong, which are not exclusive: a chart that failed
// midway or an isopleth that could not be drawn still has its bytes written, yet the status is 1.
int writeRendered(const RenderRequest& request, const Rendered& rendered) {
    // Returning before writeOutput leaves the output path alone when there is nothing to put
    // there. The Ops format goes on even with no bytes, and its failure is reported below.
    if (request.format != ChartFormat::Ops && rendered.bytes.empty()) {
        printChartFailure(rendered.failure.value_or(
            "could not make the " + std::string(formatName(request.format)) + " file"));
        return 1;
    }
    int status = 0;
    if (const auto problem = writeOutput(request.outputPath, rendered.bytes)) {
        printError(*problem);
        status = 1;
    }
    if (rendered.failure) {
        printChartFailure(*rendered.failure);
        status = 1;
    }
    for (const std::string& failure : rendered.isoplethFailures) {
        printError(failure);
        status = 1;
    }
    return status;
}

// The outcome of a command's arguments that ask for help or the version or are wrong; nothing
// when they make a request.
template <typename Command> std::optional<int> unlessRequest(const Command& command) {
    // The three outcomes are tested in turn, and what is left is the request, so callers may use
    // std::get on it without a further check.
    if (std::holds_alternative<ShowHelp>(command)) {
        return printText(helpText());
    }
    if (std::holds_alternative<ShowVersion>(command)) {
        return printText(versionText());
    }
    if (const auto* error = std::get_if<UsageError>(&command)) {
        return usageError(error->message);
    }
    return std::nullopt;
}

int runRender(std::span<const std::string_view> args, const ImageRenderer& images) {
    const RenderCommand command = parseRenderArguments(args);
    if (const auto status = unlessRequest(command)) {
        return *status;
    }
    const auto& request = std::get<RenderRequest>(command);
    const ChartFormatEntry& format = chartFormat(request.format);
    // A format with its own writer needs no graphics library; a null writer sends the request to
    // `images`.
    if (format.write != nullptr) {
        return writeRendered(request, format.write(request.click, request.edges));
    }
    // Calling an empty std::function throws, so this case is turned into an ordinary failure whose
    // message writeRendered prints.
    if (!images) {
        return writeRendered(request, Rendered{{},
                                               "the " + std::string(format.name) +
                                                   " format needs the graphics library, which "
                                                   "this edition lacks",
                                               {}});
    }
    return writeRendered(request, images(request));
}

int runRead(std::span<const std::string_view> args) {
    const ReadCommand command = parseReadArguments(args);
    if (const auto status = unlessRequest(command)) {
        return *status;
    }
    const auto& request = std::get<ReadRequest>(command);
    FieldTexts fields;
    request.click.copyFieldsTo(fields);
    // The chart is run on a copy of the click's texts, since the request is const here.
    const ReadingOutcome outcome =
        readChart(*request.click.chart, fields, request.left, request.right);
    if (const auto* failure = std::get_if<ReadingFailure>(&outcome)) {
        printChartFailure(failure->message);
        return 1;
    }
    return printText(readingReport(std::get<ChartReading>(outcome)));
}

int runTable(std::span<const std::string_view> args) {
    const TableCommand command = parseTableArguments(args);
    if (const auto status = unlessRequest(command)) {
        return *status;
    }
    const auto& request = std::get<TableRequest>(command);
    FieldTexts fields;
    request.click.copyFieldsTo(fields);
    const SweepOutcome outcome = sweepChart(*request.click.chart, fields, request.sweep);
    // A failed sweep returns before writeOutput, so no partial table is written.
    if (const auto* failure = std::get_if<ReadingFailure>(&outcome)) {
        printChartFailure(failure->message);
        return 1;
    }
    const std::string table =
        tableFormat(request.format).write(request.click, std::get<ChartSweep>(outcome));
    if (const auto problem = writeOutput(request.outputPath, table)) {
        printError(*problem);
        return 1;
    }
    return 0;
}

int runDial(std::span<const std::string_view> args) {
    // The locale's paper is only the default; --paper replaces it.
    const DialCommand command = parseDialArguments(args, localePaper());
    if (const auto status = unlessRequest(command)) {
        return *status;
    }
    if (const auto problem = writeDial(std::get<DialRequest>(command))) {
        printError(*problem);
        return 1;
    }
    return 0;
}

} // namespace

int usageError(std::string_view message) {
    printError(message);
    std::fputs("Try \"nomogram --help\" for more information.\n", stderr);
    return 2;
}

std::optional<int> runCommandLine(std::span<const std::string_view> args,
                                  const ImageRenderer& images) {
    // Nothing, as opposed to status 0, tells the caller to go on and open the window.
    if (args.empty()) {
        return std::nullopt;
    }
    const std::string_view first = args.front();
    if (first == "render") {
        return runRender(args.subspan(1), images);
    }
    if (first == "read") {
        return runRead(args.subspan(1));
    }
    if (first == "table") {
        return runTable(args.subspan(1));
    }
    if (first == "dial") {
        return runDial(args.subspan(1));
    }
    // Arguments after a leading --help are ignored, while --version below refuses them.
    if (first == "--help" || first == "-h") {
        return printText(helpText());
    }
    if (first == "--version") {
        if (args.size() > 1) {
            return usageError("option \"--version\" takes no arguments, not " +
                              quotedText(args[1]));
        }
        return printText(versionText());
    }
    // A bare word must be a command or an address. "rendr" is refused here, whereas an option or
    // an address goes on to the window's own check.
    if (!first.starts_with('-') && !looksLikeAddress(first)) {
        return usageError("unknown command " + quotedText(first) +
                          " (the commands are render, read, table and dial)");
    }
    // Only arguments that pass this check let the window open; a problem ends the program with
    // status 2 instead.
    if (const auto error = windowArgumentsError(args)) {
        return usageError(*error);
    }
    return std::nullopt;
}

} // namespace nomogram
