/*
 * Checks the round trip between the command line and the drawing module. ModuleRequest turns a
 * RenderRequest into plain data, receivedRequest rebuilds a request from that data, and handBack
 * with takeInto carries the result the other way. The decimal separator is shared state that
 * travels with the request: it is recorded when the ModuleRequest is built and set again by
 * receivedRequest, so the order of these calls matters.
 */
#include "cli/module_request.h"

#include "charts/chart_registry.h"
#include "text/format_fixed.h"

#include <gtest/gtest.h>

#include <string>

namespace nomogram {
namespace {

// Restores the decimal separator a test sets.
class SeparatorKept {
  public:
    SeparatorKept() : kept_(decimalSeparator()) {}
    // Runs on each way out of a test, including the early return of a failed ASSERT, so later
    // tests see the separator they started with.
    ~SeparatorKept() { setDecimalSeparator(kept_); }
    SeparatorKept(const SeparatorKept&) = delete;
    SeparatorKept& operator=(const SeparatorKept&) = delete;

  private:
    std::string kept_;
};

// The chart's name must be in the registry, since the result of findChart is dereferenced
// unchecked.
RenderRequest requestOf(const std::string& chart, StraightEdges edges) {
    return RenderRequest{ChartClick(*findChart(chart)), ChartFormat::Pdf, "chart.pdf",
                         std::move(edges)};
}

// The chart, every byte of the fields, the straight edges and the decimal separator reach the
// module as the command line gave them.
TEST(ModuleRequest, CarriesTheWholeRequestAcross) {
    const SeparatorKept kept;
    // No edges, isopleths only, a fan only, and both. 1e-4000L is far below the smallest double,
    // so where long double is wider, passing it through a double would turn it into 0.
    const std::vector<StraightEdges> edgeSets{
        {},
        {{{40, 3}, {-2.5L, 0.1L}}, std::nullopt},
        {{}, SweepSettings{ScaleRole::Left, 40, SweptGraduations::Labelled}},
        {{{1e-4000L, 3}}, SweepSettings{ScaleRole::Right, 2.25L, SweptGraduations::Every}},
    };
    for (const StraightEdges& edges : edgeSets) {
        RenderRequest sent = requestOf("mPdial2", edges);
        // The length 9 is given because the text contains a null byte, which would otherwise end
        // it after "1". The literal is split so that the 2 is not read as part of the octal escape
        // \0.
        sent.click.setField(Field::mRvalue, std::string("1\0"
                                                        "2\xFF\x1B[31m",
                                                        9));
        sent.click.setField(Field::yDisp, "");
        sent.click.setField(Field::vAngle, std::string(300, '7'));
        setDecimalSeparator("\xD9\xAB");
        const ModuleRequest data(sent);
        // Changed after the data is built, so the check at the end of the loop passes only if
        // receivedRequest sets the sender's separator again.
        setDecimalSeparator(".");
        const std::optional<RenderRequest> received = receivedRequest(data.data());
        ASSERT_TRUE(received);
        EXPECT_EQ(received->click.chart, sent.click.chart);
        EXPECT_EQ(received->click.fieldTexts, sent.click.fieldTexts);
        ASSERT_EQ(received->edges.isopleths.size(), edges.isopleths.size());
        for (std::size_t i = 0; i < edges.isopleths.size(); ++i) {
            EXPECT_EQ(received->edges.isopleths[i].left, edges.isopleths[i].left);
            EXPECT_EQ(received->edges.isopleths[i].right, edges.isopleths[i].right);
        }
        // Must stop the test on a mismatch, because the lines below dereference the received fan.
        ASSERT_EQ(received->edges.fan.has_value(), edges.fan.has_value());
        if (edges.fan) {
            EXPECT_EQ(received->edges.fan->held, edges.fan->held);
            EXPECT_EQ(received->edges.fan->value, edges.fan->value);
            EXPECT_EQ(received->edges.fan->graduations, edges.fan->graduations);
        }
        EXPECT_EQ(received->format, ChartFormat::Pdf);
        EXPECT_EQ(decimalSeparator(), "\xD9\xAB");
    }
}

TEST(ModuleRequest, AChartNoButtonHasIsNotDrawn) {
    const RenderRequest sent = requestOf("hdial", {});
    const ModuleRequest data(sent);
    NomogramChartRequest unknown = data.data();
    // The name crosses with its length, 6 for "nosuch". Only this copy of the data is altered.
    unknown.chart = {"nosuch", 6};
    EXPECT_FALSE(receivedRequest(unknown));
}

// What the module drew comes back whole: bytes of any value, the chart's failure or none, and
// each straight edge's failure.
TEST(ModuleRequest, HandsBackWhatWasDrawn) {
    // The first row's 7 bytes include a null, so its length is given. The last row has bytes and a
    // failure together, and its empty list entry must keep its place.
    const std::vector<Rendered> cases{
        {std::string("%PDF-\0\xFF", 7), std::nullopt, {}},
        {"", "the chart font cannot be used", {}},
        {"partial", "\"abc\" is an invalid integer", {"--isopleth 60,3: off scale", ""}},
    };
    for (const Rendered& sent : cases) {
        // Starts with old contents, so the test fails if handBack leaves the old failure standing
        // when there is none to report, or appends to the old list instead of replacing it.
        Rendered taken{"old", "old failure", {"old"}};
        handBack(sent, takeInto, &taken);
        EXPECT_EQ(taken.bytes, sent.bytes);
        EXPECT_EQ(taken.failure, sent.failure);
        EXPECT_EQ(taken.isoplethFailures, sent.isoplethFailures);
    }
}

} // namespace
} // namespace nomogram
