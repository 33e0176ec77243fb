#pragma once

#include "canvas/rgb_image.h"
#include "click/chart_click.h"
#include "drawing/canvas.h"
#include "drawing/recommendations.h"
#include "frontend/actions.h"
#include "frontend/address.h"
#include "frontend/dial_template_start.h"
#include "frontend/failure_report.h"
#include "frontend/sweep_table_view.h"
#include "reading/straight_edge_model.h"

#include <optional>
#include <string>
#include <vector>

namespace nomogram {

// What a binding does for the model: the parts of an action that need widgets, dialogs, the
// clipboard or the DOM.
class FrontEndHost {
  public:
    virtual ~FrontEndHost() = default;
    virtual void copyText(const std::string& text) = 0;
    // What Copy link copies for an address: the address itself in the window, the whole page
    // address ending in '#' and the address in the page.
    virtual std::string link(const std::string& address) const { return address; }
    // The window's save dialog; the page's downloads.
    virtual void saveChart() = 0;
    virtual void printChart() = 0;
    virtual void showSweepTable(const SweepTableView& view) = 0;
    // The "Dial template..." dialog, its fields showing `start`.
    virtual void showDialTemplate(const DialDesign& start) = 0;
    virtual void showHelp(const std::string& title, const std::string& text) = 0;
    virtual void showAbout(const std::string& title, const std::string& text) = 0;
    // Beside the readout when an edge is laid, else over the chart.
    virtual void showContextMenu() = 0;
    // An action that was asked for but could not be done, and why.
    virtual void tell(const std::string& message) = 0;
    // STOP: the window closes; the page goes back to how it opened.
    virtual void stop() = 0;
    // The fields' texts changed (RESET, an address opened): show them.
    virtual void fieldsChanged() = 0;
    // The straight edge moved, was pinned or taken away: paint it, announce the readout, keep the
    // address.
    virtual void edgeChanged() = 0;
};

// One front end's state: the fields, the chart shown and the straight edge over it. The window
// and the page each hold one and bind it to their widgets or DOM; neither keeps any of this
// itself.
class FrontEnd {
  public:
    explicit FrontEnd(FrontEndKind kind);

    FrontEndKind kind() const { return kind_; }

    const FieldTexts& fields() const { return fields_; }
    void setField(Field field, std::string text);

    // What a chart drew: whether it drew anything (a chart that fails in its set-up draws nothing
    // and the chart shown stays the one before), its report when it failed, and the captions it
    // put on the recommendation labels.
    struct Drawn {
        bool drewAnything = false;
        std::optional<FailureReport> failure;
        std::optional<Recommendations> recommendations;
    };
    // Draws `chart` with the fields on `canvas` (the binding's raster over its chart area) and
    // makes it the chart shown, without an edge. The working variables carry over from chart to
    // chart, as a window's do; every chart sets those it reads.
    Drawn draw(const ChartEntry& chart, Canvas& canvas);
    // Cancel in a page's failure report, and STOP there: nothing is shown.
    void clearChart();
    const std::optional<ChartClick>& shownChart() const { return shown_; }

    StraightEdgeModel& edge() { return edge_; }
    const StraightEdgeModel& edge() const { return edge_; }
    // "No straight edge laid.", or the readout's lines with which end is pinned: what a screen
    // reader is told.
    std::string readoutDescription() const;

    // The address of what is shown; nothing before a chart.
    std::optional<Address> address() const;
    // Opens an address: its fields, its chart drawn on `canvas`, its edge laid exactly as one
    // laid by hand through the same values (ends on the two outer scales). The problems of the
    // reading, and any of laying its edge, come back for the binding to tell.
    struct Opened {
        Drawn drawn;
        std::vector<std::string> problems;
    };
    Opened open(const AddressReading& reading, Canvas& canvas);

    // Why the action cannot be done now ("Pin an end of the straight edge first: double-click
    // an outer scale or press P."); nothing when it can.
    std::optional<std::string> unavailableReason(ActionId id) const;
    // Does it, with `host` for what needs the binding. An unavailable action tells its reason.
    void perform(ActionId id, FrontEndHost& host);
    // The help: reading a chart, the fields, and every action with its keys, from the table.
    std::string helpText() const;
    std::string aboutText() const;

    // The template made last in the "Dial template..." dialog, which the action starts from when
    // the chart's pinned end gives it no value.
    void rememberDialDesign(DialDesign design) { lastDialDesign_ = std::move(design); }

  private:
    // Lays the edge through an address's values; why it could not be laid.
    std::optional<std::string> layEdge(const EdgeValues& values);

    FrontEndKind kind_;
    FieldTexts fields_;
    std::optional<ChartClick> shown_;
    WorkingVariables vars_;
    StraightEdgeModel edge_;
    std::optional<DialDesign> lastDialDesign_;
};

} // namespace nomogram
