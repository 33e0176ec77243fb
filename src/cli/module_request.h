#pragma once

#include "cli/render_options.h"
#include "output/rendered.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What the program and its graphics module (nomogram-gui.so) pass each other. The program links
// its C++ run time in while the module uses the system's shared one, so only plain C data crosses:
// no standard-library object, no exception, no memory one side frees for the other.
extern "C" {

// Bytes of a known length, which may hold any byte.
struct NomogramBytes {
    const char* data;
    std::size_t size;
};

// A chart to draw as a PDF, as the command line asked for it.
struct NomogramChartRequest {
    NomogramBytes chart;             // the name of its button
    const NomogramBytes* fieldTexts; // in the order of kAllFields
    std::size_t fieldCount;
    const long double* isopleths; // the left and right value of each straight edge in turn
    std::size_t isoplethCount;
    int fanHeld; // 0: no fan; 1: held on the left scale; 2: on the right one
    long double fanValue;
    int fanEvery;                   // 1: to every graduation; 0: to the labelled ones
    NomogramBytes decimalSeparator; // the one the program read from the locale
};

// Takes what was drawn: the bytes, the chart's failure (null when none) and the failures of the
// straight edges. Called once, before the module's entry returns; the data is the module's.
using NomogramTakeRendered = void (*)(void* context, NomogramBytes bytes,
                                      const NomogramBytes* failure,
                                      const NomogramBytes* edgeFailures,
                                      std::size_t edgeFailureCount);

// The module's entry that draws a PDF; `programPath` is the program's argv[0].
using NomogramRenderPdf = void (*)(const NomogramChartRequest* request, const char* programPath,
                                   NomogramTakeRendered take, void* context);
}

namespace nomogram {

// A render request as plain C data, valid as long as this object and the request it was made of.
class ModuleRequest {
  public:
    explicit ModuleRequest(const RenderRequest& request);
    ModuleRequest(const ModuleRequest&) = delete;
    ModuleRequest& operator=(const ModuleRequest&) = delete;

    const NomogramChartRequest& data() const { return data_; }

  private:
    std::string separator_;
    std::vector<NomogramBytes> fields_;
    std::vector<long double> isopleths_;
    NomogramChartRequest data_{};
};

// The chart, fields and straight edges of a request as the module receives it, to be drawn as a
// PDF to standard output; the decimal separator it carries is made the one numbers are written
// with. Nothing for a chart no button has.
std::optional<RenderRequest> receivedRequest(const NomogramChartRequest& request);

// Hands what was drawn to `take`.
void handBack(const Rendered& rendered, NomogramTakeRendered take, void* context);

// A `take` that copies what it is handed into the Rendered that `context` points to.
void takeInto(void* context, NomogramBytes bytes, const NomogramBytes* failure,
              const NomogramBytes* edgeFailures, std::size_t edgeFailureCount) noexcept;

} // namespace nomogram
