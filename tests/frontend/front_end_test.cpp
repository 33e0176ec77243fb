/*
 * Drives FrontEnd without a window or a page. A FrontEnd holds the field texts being typed, the
 * chart shown with the texts it was drawn with, and the straight edge on it; draw and open change
 * these through a canvas, and perform carries out an action by calling a FrontEndHost. The tests
 * look at that state and at the calls a RecordingHost has written down. Opening an address and
 * laying the edge by hand are compared with each other, since both must end in the same state.
 */
#include "charts/chart_registry.h"
#include "frontend/front_end.h"
#include "frontend/panel.h"
#include "reading/chart_reading.h"
#include "reading/local_value_text.h"
#include "reading/marking_canvas.h"
#include "reading/value_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nomogram {
namespace {

// A canvas that draws nowhere: the model's state is what these tests look at.
class Blank {
  public:
    Canvas& canvas() { return canvas_; }

  private:
    MarkingCanvas canvas_;
};

// Returns a front end whose chart is already drawn with the default fields. The canvas ends with
// this function, so what callers look at afterwards is the front end's own state.
FrontEnd frontEndShowing(std::string_view chart, FrontEndKind kind = FrontEndKind::Window) {
    FrontEnd front(kind);
    Blank blank;
    front.draw(*findChart(chart), blank.canvas());
    return front;
}

// A line's two ends, to compare.
std::optional<std::pair<Point, Point>> ends(const std::optional<Line>& line) {
    // A pair can be compared with ==. A missing line gives an empty optional, so two missing lines
    // are equal and a missing line differs from any real one.
    return line ? std::optional(std::pair(line->from, line->to)) : std::nullopt;
}

// Wraps two known points in the same optional type, so they can stand opposite a line's ends in
// one comparison.
std::optional<std::pair<Point, Point>> ends(Point from, Point to) {
    return std::pair(from, to);
}

// Parses and opens in one step. The problems in the result are those of both steps, the parser's
// as well as those found while laying the edge.
FrontEnd::Opened openAddress(FrontEnd& front, std::string_view text) {
    Blank blank;
    return front.open(readAddress(text), blank.canvas());
}

// Goes through the three outcomes of a draw: complete, failed before anything was drawn, and
// failed part way. The shown chart changes in the first and the third only, so drewAnything
// decides it and not the lack of a failure.
TEST(FrontEnd, DrawShowsTheChartUnlessItDrewNothing) {
    FrontEnd front(FrontEndKind::Window);
    Blank blank;
    EXPECT_FALSE(front.shownChart());
    const FrontEnd::Drawn hdial = front.draw(*findChart("hdial"), blank.canvas());
    EXPECT_TRUE(hdial.drewAnything);
    EXPECT_FALSE(hdial.failure);
    EXPECT_EQ(hdial.recommendations, kRecommendationsA);
    ASSERT_TRUE(front.shownChart());
    EXPECT_EQ(front.shownChart()->chart, findChart("hdial"));
    EXPECT_TRUE(front.edge().hasChart());

    // The set-up reads bValue: the chart fails before it draws, and hdial stays shown.
    front.setField(Field::bValue, "abc");
    const FrontEnd::Drawn failed = front.draw(*findChart("vdial"), blank.canvas());
    EXPECT_FALSE(failed.drewAnything);
    ASSERT_TRUE(failed.failure);
    EXPECT_EQ(failed.failure->text, "\"abc\" is an invalid integer.\n\n"
                                    "Press Ok to ignore and risk data corruption.\n"
                                    "Press Cancel to kill the program.");
    // A draw that put nothing on the canvas has no recommendations to give.
    EXPECT_FALSE(failed.recommendations);
    EXPECT_EQ(front.shownChart()->chart, findChart("hdial"));
    // The shown chart keeps the texts it was drawn with: the typed bValue is "abc" by now, while
    // the chart still answers "150".
    EXPECT_EQ(front.shownChart()->field(Field::bValue), "150");

    // yDisp is read for each graduation: the chart draws its prologue, then fails, and is shown.
    front.setField(Field::bValue, "150");
    front.setField(Field::yDisp, "x");
    const FrontEnd::Drawn partly = front.draw(*findChart("vdial"), blank.canvas());
    EXPECT_TRUE(partly.drewAnything);
    // A failure and a drawing can come together, so neither flag can be worked out from the other.
    EXPECT_TRUE(partly.failure);
    EXPECT_EQ(front.shownChart()->chart, findChart("vdial"));
    EXPECT_EQ(front.shownChart()->field(Field::yDisp), "x");

    // Taking the chart away takes its edge and its address too, since both are meaningful only on
    // a chart.
    front.clearChart();
    EXPECT_FALSE(front.shownChart());
    EXPECT_FALSE(front.edge().hasChart());
    EXPECT_FALSE(front.address());
}

// An address opened lays its edge exactly where a hand snapping to the same graduations lays it,
// on every chart, and the address of that edge is the one opened.
TEST(FrontEnd, AnOpenedEdgeLiesWhereAHandLaysIt) {
    // Walks the registry itself, so a newly registered chart is tested without a change here; it
    // needs a left and a right scale with graduations.
    for (const ChartEntry& chart : allCharts()) {
        FrontEnd byHand = frontEndShowing(chart.controlName);
        const ChartMarks& marks = *byHand.edge().marks();
        const MarkedScale* left = marks.scale(ScaleRole::Left);
        const MarkedScale* right = marks.scale(ScaleRole::Right);
        ASSERT_TRUE(left && right) << chart.controlName;
        // Whole-number division keeps both indexes inside any scale that is not empty: 31
        // graduations would give index 10 here and 15 on the right.
        const Graduation& from = left->graduations[left->graduations.size() / 3];
        const Graduation& to = right->graduations[right->graduations.size() / 2];
        // The order matters: the press sets the first end, the drag carries the other to its
        // place, and the release finishes the gesture.
        byHand.edge().press(from.at, false);
        byHand.edge().drag(to.at, false);
        byHand.edge().release();
        ASSERT_EQ(ends(byHand.edge().line()), ends(from.at, to.at)) << chart.controlName;
        const std::optional<Address> address = byHand.address();
        // Both the address and the edge in it are optional, so both are checked before the lines
        // below reach into them.
        ASSERT_TRUE(address && address->edge) << chart.controlName;
        EXPECT_EQ(address->edge->left, edgeValueText(from.value)) << chart.controlName;
        EXPECT_EQ(address->edge->right, edgeValueText(to.value)) << chart.controlName;

        // The other kind of front end is used here, so the comparison also shows that the kind
        // makes no difference to where an edge lies.
        FrontEnd opened(FrontEndKind::Page);
        const std::string text = addressText(*address);
        const FrontEnd::Opened result = openAddress(opened, text);
        EXPECT_TRUE(result.problems.empty()) << text << ": " << result.problems.front();
        // The address carries the values rounded to about six digits, yet the two lines must be
        // exactly equal, so opening has to arrive at the graduation's own point and not at one
        // computed from the rounded value.
        EXPECT_EQ(ends(opened.edge().line()), ends(byHand.edge().line())) << text;
        EXPECT_EQ(opened.edge().readout(), byHand.edge().readout()) << text;
        EXPECT_EQ(opened.address(), address) << text;
    }
}

// A value between graduations: the edge's ends are the points the reading places the values at,
// on the two outer scales, not the isopleth's line that runs on past both.
TEST(FrontEnd, AnOpenedEdgeBetweenGraduationsEndsOnTheOuterScales) {
    FrontEnd front(FrontEndKind::Window);
    // The opened address does not mention mRvalue, so the typed 12 must give way to the default 10
    // instead of staying on.
    front.setField(Field::mRvalue, "12");
    const FrontEnd::Opened opened = openAddress(front, "hdial&edge=40.5,3.1");
    EXPECT_TRUE(opened.problems.empty());
    EXPECT_TRUE(opened.drawn.drewAnything);
    // The address's fields replace those typed before.
    EXPECT_EQ(front.fields().text(Field::mRvalue), "10");
    // Computes the same reading directly from the chart's marks, which gives the expected ends
    // independently of what open did.
    const ReadingOutcome outcome = readMarks(*front.edge().marks(), findChart("hdial")->relation,
                                             WorkingVariables(), Extended(40.5), Extended(3.1));
    // Fresh working variables read the same: the chart sets every one it reads.
    ASSERT_TRUE(std::holds_alternative<ChartReading>(outcome));
    const ChartReading& reading = std::get<ChartReading>(outcome);
    // The ends are compared with the reading's points on the left and right scales; the isopleth
    // of the same reading has other ends, as the next check shows.
    EXPECT_EQ(ends(front.edge().line()), ends(*reading.left.at, *reading.right.at));
    EXPECT_NE(ends(front.edge().line()), ends(reading.isopleth));
    EXPECT_EQ(front.address()->edge, (EdgeValues{"40.5", "3.1"}));
    // The opened text named no field, but the address written back spells out all four.
    EXPECT_EQ(addressText(*front.address()),
              "hdial&mRvalue=10&bValue=150&yDisp=-150&vAngle=60&edge=40.5,3.1");
}

TEST(FrontEnd, OpeningTellsWhatWasWrong) {
    FrontEnd front(FrontEndKind::Page);
    const FrontEnd::Opened offScale = openAddress(front, "hdial&edge=400,99&x=1");
    // Indexing follows, so the test must stop here if the number differs. The parser's problem
    // comes before the edge's, although the unknown key stands last in the text.
    ASSERT_EQ(offScale.problems.size(), 2U);
    EXPECT_EQ(offScale.problems[0],
              "unknown key \"x\" (the keys are mRvalue, bValue, yDisp, vAngle and edge)");
    // Only the beginning is fixed; the reason after the colon is left open. The chart itself is
    // drawn and shown, since just the edge was impossible.
    EXPECT_TRUE(offScale.problems[1].starts_with(
        "the straight edge through \"400\" and \"99\" was not laid: "))
        << offScale.problems[1];
    EXPECT_EQ(front.shownChart()->chart, findChart("hdial"));
    EXPECT_FALSE(front.edge().isLaid());

    // Without a chart there is no address to open, so nothing is drawn and the chart shown before
    // stays.
    const FrontEnd::Opened noChart = openAddress(front, "nochart&edge=40,3");
    EXPECT_EQ(noChart.problems, std::vector<std::string>{"no chart is named \"nochart\""});
    EXPECT_FALSE(noChart.drawn.drewAnything);
    EXPECT_EQ(front.shownChart()->chart, findChart("hdial"));
}

TEST(FrontEnd, TheReadoutDescriptionNamesAPinnedEnd) {
    FrontEnd front(FrontEndKind::Window);
    EXPECT_EQ(front.readoutDescription(), "No straight edge laid.");
    openAddress(front, "hdial&edge=40,3");
    const std::string readout = front.edge().readoutText();
    // While no end is pinned the description is the readout alone, with nothing added.
    EXPECT_EQ(front.readoutDescription(), readout);
    ASSERT_TRUE(front.edge().pinEnd(EdgeEnd::Left));
    // Pinning adds a sentence after the readout and leaves the readout as it was.
    EXPECT_EQ(front.readoutDescription(),
              readout + "The left end is pinned at " + localValueText(40, Unit::Degrees) + ".\n");
}

// Keeps what the model asked of its binding, a line for each.
class RecordingHost final : public FrontEndHost {
  public:
    // In the order they came, so a test compares both which calls were made and their sequence.
    std::vector<std::string> calls;

    void copyText(const std::string& text) override { calls.push_back("copy " + text); }
    // Answers a question and changes nothing, and as a const method it cannot add a line; its use
    // shows in the text that copyText receives.
    std::string link(const std::string& address) const override {
        return "https://example.org/#" + address;
    }
    void saveChart() override { calls.emplace_back("save"); }
    void printChart() override { calls.emplace_back("print"); }
    void showSweepTable(const SweepTableView& view) override {
        calls.push_back("table " + view.title);
    }
    void showHelp(const std::string& title, const std::string& text) override {
        // The dots stand for a text that is not empty, so the expectations need not repeat the
        // whole help.
        calls.push_back("help " + title + (text.empty() ? "" : " ..."));
    }
    void showAbout(const std::string& title, const std::string& text) override {
        calls.push_back("about " + title + (text.empty() ? "" : " ..."));
    }
    // Keeps the kind and the latitude, enough to tell the default start from one taken from a
    // pinned end.
    void showDialTemplate(const DialDesign& start) override {
        calls.push_back("dial " + std::string(dialKind(start.site.kind).name) + " " +
                        exactValueText(start.site.latitude));
    }
    void showContextMenu() override { calls.emplace_back("menu"); }
    void tell(const std::string& message) override { calls.push_back("tell " + message); }
    void stop() override { calls.emplace_back("stop"); }
    void fieldsChanged() override { calls.emplace_back("fields"); }
    void edgeChanged() override { calls.emplace_back("edge"); }
};

// What the actions that need nothing shown ask of the binding; nothing for the others.
std::optional<std::vector<std::string>> alwaysDone(ActionId id) {
    switch (id) {
    case ActionId::ContextMenu:
        return std::vector<std::string>{"menu"};
    // The default dial before a chart; hdial's pinned latitude 40 with one.
    case ActionId::DialTemplateDialog:
        return std::vector<std::string>{"dial horizontal 40"};
    case ActionId::Help:
        return std::vector<std::string>{"help nomogram: help ..."};
    case ActionId::About:
        return std::vector<std::string>{"about About nomogram ..."};
    case ActionId::Reset:
        return std::vector<std::string>{"fields"};
    case ActionId::Stop:
        return std::vector<std::string>{"stop"};
    default:
        return std::nullopt;
    }
}

// Uses a new host for each action, so the calls returned are those of this action alone.
std::vector<std::string> performed(FrontEnd& front, ActionId id) {
    RecordingHost host;
    front.perform(id, host);
    return host.calls;
}

// Every action before any chart: those that need one tell why, the rest are done.
TEST(FrontEnd, EveryActionBeforeAChart) {
    const std::string noChart = "tell Draw a chart first.";
    for (const Action& entry : actionTable()) {
        // A new front end for each action, because some of them change its state and would
        // influence the next.
        FrontEnd front(FrontEndKind::Window);
        const std::vector<std::string> calls = performed(front, entry.id);
        const std::optional<std::string> reason = front.unavailableReason(entry.id);
        std::vector<std::string> expected;
        switch (entry.id) {
        case ActionId::CopyReadings:
            // Three actions give a reason of their own that is closer to what they need; the
            // others that cannot be done ask for a chart.
            expected = {"tell Lay a straight edge across the chart first."};
            break;
        case ActionId::SweepTable:
            expected = {"tell " + std::string(kNoPinnedEnd)};
            break;
        case ActionId::RemoveEdge:
            expected = {"tell There is no straight edge to take away."};
            break;
        default:
            expected = alwaysDone(entry.id).value_or(std::vector<std::string>{noChart});
            break;
        }
        EXPECT_EQ(calls, expected) << entry.name;
        // The two ways of asking must agree: unavailableReason gives a reason exactly when perform
        // only tells one. Each branch above leaves at least one expected call, so front() has an
        // entry.
        EXPECT_EQ(reason.has_value(), expected.front().starts_with("tell ")) << entry.name;
    }
}

// Every action with an edge laid through 40° and 3 h on hdial and its left end pinned.
TEST(FrontEnd, EveryActionWithAPinnedEdge) {
    // Written in full, as addressText would write it, because the copied link must contain it
    // unchanged.
    const std::string address = "hdial&mRvalue=10&bValue=150&yDisp=-150&vAngle=60&edge=40,3";
    for (const Action& entry : actionTable()) {
        FrontEnd front(FrontEndKind::Page);
        openAddress(front, address);
        ASSERT_TRUE(front.edge().pinEnd(EdgeEnd::Left));
        // Taken before the action, to show afterwards whether a step has moved the line.
        const auto before = ends(front.edge().line());
        const std::string readout = front.edge().readoutText();
        // Typed after the chart was drawn and not drawn again. The copied link must still say
        // vAngle=60, as it describes the chart shown, and Reset has to bring the typed 45 back to
        // 60.
        front.setField(Field::vAngle, "45");
        EXPECT_FALSE(front.unavailableReason(entry.id)) << entry.name;
        const std::vector<std::string> calls = performed(front, entry.id);
        std::vector<std::string> expected;
        switch (entry.id) {
        case ActionId::CopyReadings:
            expected = {"copy " + readout};
            break;
        case ActionId::CopyLink:
            expected = {"copy https://example.org/#" + address};
            break;
        case ActionId::SaveChart:
            expected = {"save"};
            break;
        case ActionId::PrintChart:
            expected = {"print"};
            break;
        case ActionId::SweepTable:
            expected = {"table Table of the sweep: hdial"};
            break;
        case ActionId::Reset:
            // The result can be used without a check because alwaysDone has a case for Reset, as
            // it has for Stop.
            expected = *alwaysDone(entry.id);
            EXPECT_EQ(front.fields().text(Field::vAngle), "60");
            break;
        case ActionId::Stop:
            expected = *alwaysDone(entry.id);
            // The page goes back to how it opened.
            EXPECT_FALSE(front.shownChart());
            break;
        case ActionId::RemoveEdge:
            expected = {"edge"};
            EXPECT_FALSE(front.edge().isLaid());
            break;
        default:
            // Actions that need nothing shown are sorted out first, so those that fall through are
            // the steps and the pins, which report a changed edge.
            if (const auto done = alwaysDone(entry.id)) {
                expected = *done;
                break;
            }
            // The steps move an end, the pins pin one where the edge lies.
            expected = {"edge"};
            EXPECT_TRUE(front.edge().isLaid()) << entry.name;
            // The left end was pinned before the action, and a step or another pin must not leave
            // the edge without a pin.
            EXPECT_TRUE(front.edge().isPinned()) << entry.name;
            break;
        }
        EXPECT_EQ(calls, expected) << entry.name;
        // The steps are known by the start of their name. A step must move the line even with one
        // end pinned, while for a pin nothing is asked about movement.
        const bool moves = entry.name.starts_with("step-");
        if (moves) {
            EXPECT_NE(ends(front.edge().line()), before) << entry.name;
        }
    }
}

TEST(FrontEnd, TheHelpListsEveryActionAndField) {
    const FrontEnd window(FrontEndKind::Window);
    const std::string help = window.helpText();
    for (const Action& entry : actionTable()) {
        // The help must contain caption, colon and help text in exactly this form for each action
        // in the table, so a new action has to appear there too.
        const std::string line = std::string(entry.caption) + ": " + std::string(entry.help);
        EXPECT_NE(help.find(line), std::string::npos) << line;
        // Actions without keys have no line of keys to look for.
        if (!entry.keys.empty()) {
            EXPECT_NE(help.find("  " + keysText(entry)), std::string::npos) << entry.name;
        }
    }
    for (const PanelField& field : panelFields()) {
        EXPECT_NE(help.find("  " + std::string(field.shownName) + ": "), std::string::npos);
    }
    // The two kinds differ in what they offer: the window's help names PDF among the formats and
    // the page's does not, and STOP ends the program in one and clears the chart in the other.
    EXPECT_NE(help.find("Save (PNG, SVG or PDF)"), std::string::npos);
    EXPECT_NE(help.find("; STOP ends the program."), std::string::npos);
    const std::string page = FrontEnd(FrontEndKind::Page).helpText();
    EXPECT_NE(page.find("Save (PNG or SVG)"), std::string::npos);
    EXPECT_NE(page.find("; STOP takes the chart away."), std::string::npos);
    // The version is joined to its neighbours as adjacent string literals, so the macro has to
    // expand to a string literal.
    EXPECT_TRUE(window.aboutText().starts_with("nomogram " NOMOGRAM_VERSION "\n"));
}

} // namespace
} // namespace nomogram
