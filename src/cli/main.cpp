#include "cli/command_line.h"
#include "cli/module_request.h"
#include "cli/standard_descriptors.h"
#include "text/format_fixed.h"
#include "text/text_escaping.h"

#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// The window and the PDF drawing live in a module of their own, loaded only for them: a trace of
// operations, a PNG and an SVG are drawn, and a chart read, without loading the graphics library
// at all.
constexpr const char* kGuiModule = "nomogram-gui.so";
using GuiMain = int (*)(int, char**);

std::filesystem::path programFolder(const char* programPath) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path(programPath) : self).parent_path();
}

// Beside the program in the build folder; in the program's private library folder, found from
// the program's own folder, once installed or unpacked anywhere.
std::filesystem::path guiModulePath(const char* programPath) {
    const std::filesystem::path folder = programFolder(programPath);
    std::error_code error;
    if (std::filesystem::exists(folder / kGuiModule, error)) {
        return folder / kGuiModule;
    }
    return folder / NOMOGRAM_MODULE_DIR / kGuiModule;
}

// The module's entry of that name; null, with the loader's reason in `problem`, when it cannot
// be had.
void* guiModuleEntry(const char* programPath, const char* name, std::string& problem) {
    const std::string path = guiModulePath(programPath).lexically_normal().string();
    // Never closed: the graphics library keeps threads and exit handlers in it.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = module == nullptr ? nullptr : dlsym(module, name);
    if (entry == nullptr) {
        const char* reason = dlerror();
        problem = reason == nullptr ? path : reason;
    }
    return entry;
}

nomogram::Rendered renderInModule(const nomogram::RenderRequest& request, const char* programPath) {
    std::string problem;
    void* entry = guiModuleEntry(programPath, "nomogramRenderPdf", problem);
    if (entry == nullptr) {
        return {{}, "the pdf format is missing: " + problem, {}};
    }
    const nomogram::ModuleRequest data(request);
    nomogram::Rendered rendered;
    reinterpret_cast<NomogramRenderPdf>(entry)(&data.data(), programPath, nomogram::takeInto,
                                               &rendered);
    return rendered;
}

int runWindow(int argc, char* argv[]) {
    std::string problem;
    void* entry = guiModuleEntry(argv[0], "nomogramGuiMain", problem);
    if (entry == nullptr) {
        std::fprintf(stderr, "nomogram: the window is missing: %s\n",
                     nomogram::escapedControls(problem).c_str());
        return 1;
    }
    return reinterpret_cast<GuiMain>(entry)(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    nomogram::holdClosedStandardDescriptors();
    nomogram::readDecimalSeparatorFromLocale();
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const nomogram::ImageRenderer images = [argv](const nomogram::RenderRequest& request) {
        return renderInModule(request, argv[0]);
    };
    if (const auto status = nomogram::runCommandLine(args, images)) {
        return *status;
    }
    return runWindow(argc, argv);
}
