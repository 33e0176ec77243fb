/*
 * Decides whether each action can be done now and carries it out. Work on the model happens here,
 * while whatever needs a widget, dialog or clipboard goes to the host. Performing an action first
 * asks for the reason it is unavailable, and the later code relies on that check when it uses the
 * chart shown. Actions that move an end of the edge are recognised by one shared function instead
 * of being listed in both switches.
 */
#include "frontend/front_end.h"

#include <variant>

namespace nomogram {
namespace {

struct Step {
    EdgeEnd end;
    StepDirection direction;
    StepSize size;
};

// Gives nothing for an action that is not a step. A new step action needs a case here: without
// one, unavailableReason would report it available and perform would fall through to its empty
// default.
std::optional<Step> stepOf(ActionId id) {
    using enum ActionId;
    using enum EdgeEnd;
    using enum StepDirection;
    using enum StepSize;
    switch (id) {
    case StepLeftUp:
        return Step{Left, Up, Graduation};
    case StepLeftDown:
        return Step{Left, Down, Graduation};
    case StepLeftUpLabelled:
        return Step{Left, Up, Labelled};
    case StepLeftDownLabelled:
        return Step{Left, Down, Labelled};
    case StepRightUp:
        return Step{Right, Up, Graduation};
    case StepRightDown:
        return Step{Right, Down, Graduation};
    case StepRightUpLabelled:
        return Step{Right, Up, Labelled};
    case StepRightDownLabelled:
        return Step{Right, Down, Labelled};
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> FrontEnd::unavailableReason(ActionId id) const {
    using enum ActionId;
    // Stepping and pinning work on the scales' marks, so they ask for the edge model's chart as
    // well as the chart shown.
    const bool charted = shown_.has_value() && edge_.hasChart();
    switch (id) {
    case CopyReadings:
        if (edge_.readout().empty()) {
            return "Lay a straight edge across the chart first.";
        }
        break;
    case CopyLink:
    case SaveChart:
    case PrintChart:
        if (!shown_) {
            return "Draw a chart first.";
        }
        break;
    case SweepTable:
        if (!edge_.isPinned()) {
            return std::string(kNoPinnedEnd);
        }
        break;
    case RemoveEdge:
        if (!edge_.isLaid()) {
            return "There is no straight edge to take away.";
        }
        break;
    case PinLeft:
    case PinRight:
        if (!charted) {
            return "Draw a chart first.";
        }
        break;
    // Step actions are caught here; the rest that land here, such as Help, Reset and Stop, can be
    // done at any time.
    default:
        if (stepOf(id) && !charted) {
            return "Draw a chart first.";
        }
        break;
    }
    return std::nullopt;
}

void FrontEnd::perform(ActionId id, FrontEndHost& host) {
    using enum ActionId;
    if (const std::optional<std::string> reason = unavailableReason(id)) {
        host.tell(*reason);
        return;
    }
    if (const std::optional<Step> step = stepOf(id)) {
        edge_.step(step->end, step->direction, step->size);
        host.edgeChanged();
        return;
    }
    switch (id) {
    case CopyReadings:
        host.copyText(edge_.readoutText());
        break;
    case CopyLink:
        // The dereference holds because address() gives nothing only without a chart shown, and
        // CopyLink was refused above in that case.
        host.copyText(host.link(addressText(*address())));
        break;
    case SaveChart:
        host.saveChart();
        break;
    case PrintChart:
        host.printChart();
        break;
    case SweepTable: {
        // The view can still come back as a sentence although an end is pinned; the host then
        // tells it instead of showing a table.
        const auto view = sweepTableView(*shown_, edge_, SweptGraduations::Labelled);
        if (const auto* shown = std::get_if<SweepTableView>(&view)) {
            host.showSweepTable(*shown);
        } else {
            host.tell(std::get<std::string>(view));
        }
        break;
    }
    case DialTemplateDialog:
        host.showDialTemplate(dialTemplateStart(shown_ ? shown_->chart : nullptr, edge_.pinnedEnd(),
                                                lastDialDesign_.value_or(defaultDialDesign())));
        break;
    case RemoveEdge:
        edge_.remove();
        host.edgeChanged();
        break;
    case PinLeft:
    case PinRight:
        // The host is told of a change only when pinEnd returns true.
        if (edge_.pinEnd(id == PinLeft ? EdgeEnd::Left : EdgeEnd::Right)) {
            host.edgeChanged();
        }
        break;
    case ContextMenu:
        host.showContextMenu();
        break;
    case Help:
        host.showHelp("nomogram: help", helpText());
        break;
    case About:
        host.showAbout("About nomogram", aboutText());
        break;
    case Reset:
        // Only the texts are reset; the chart and its edge stay, and address() keeps giving the
        // texts that chart was drawn with.
        fields_ = FieldTexts();
        host.fieldsChanged();
        break;
    case Stop:
        // The page lives on after a stop, so its model is emptied before the host is called; a
        // window's state is left alone.
        if (kind_ == FrontEndKind::Page) {
            clearChart();
        }
        host.stop();
        break;
    default:
        break;
    }
}

} // namespace nomogram
