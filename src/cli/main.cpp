#include "cli/command_line.h"
#include "cli/standard_descriptors.h"
#include "drawing/format_fixed.h"

#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// The window and the PDF drawing live in a module of their own, loaded only for them: a trace of
// operations, a PNG and an SVG are drawn without loading the graphics library at all.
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

int runGuiModule(int argc, char* argv[]) {
    const std::string path = guiModulePath(argv[0]).lexically_normal().string();
    // Never closed: the graphics library keeps threads and exit handlers in it.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = module == nullptr ? nullptr : dlsym(module, "nomogramGuiMain");
    if (entry == nullptr) {
        std::fprintf(stderr, "nomogram: the window and the pdf format are missing: %s\n",
                     dlerror());
        return 1;
    }
    return reinterpret_cast<GuiMain>(entry)(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    nomogram::holdClosedStandardDescriptors();
    nomogram::readDecimalSeparatorFromLocale();
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (const auto status = nomogram::runCommandLine(args, nullptr)) {
        return *status;
    }
    return runGuiModule(argc, argv);
}
