/*
 * Holds the action table to its rules and to what is derived from it: key lookup, the written form
 * of keys, the context menu and the README's table of keys. Most tests walk actionTable() and
 * compare whole results in order, so a change to an action's key, caption, help or position can
 * require a matching change here or in the README.
 */
#include "frontend/actions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace nomogram {
namespace {

TEST(Actions, NamesAndKeysAreUniqueAndEachKeyFindsItsAction) {
    std::set<std::string_view> names;
    std::set<std::string> captions;
    for (const Action& entry : actionTable()) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        EXPECT_TRUE(captions.insert(std::string(entry.caption)).second) << entry.caption;
        // Addresses are compared, so action must return the table's own entry, not a copy.
        EXPECT_EQ(&action(entry.id), &entry) << entry.name;
        EXPECT_TRUE(entry.help.ends_with('.')) << entry.name;
        for (const KeyChord& chord : entry.keys) {
            // A chart key would hide an action of the same key anywhere else, and the other way.
            EXPECT_EQ(actionForKey(chord, true), &entry) << entry.name << " " << keyText(chord);
            // With false, a chord of narrower scope must find nothing, while one that works
            // anywhere still finds its action.
            EXPECT_EQ(actionForKey(chord, false),
                      entry.scope == KeyScope::Anywhere ? &entry : nullptr)
                << entry.name << " " << keyText(chord);
        }
    }
    // Adding or removing an action means changing this count.
    EXPECT_EQ(names.size(), 22U);
    EXPECT_EQ(actionForKey(KeyChord{"Q"}, true), nullptr);
    // Modifiers must match exactly: C alone is not Ctrl+C, and P with both modifiers is neither
    // Ctrl+P nor Shift+P.
    EXPECT_EQ(actionForKey(KeyChord{"C"}, true), nullptr);
    EXPECT_EQ(actionForKey(KeyChord{"P", true, true}, true), nullptr);
}

TEST(Actions, KeysAreWrittenAsTheHelpWritesThem) {
    const struct {
        ActionId id;
        std::string keys;
    } cases[] = {
        {ActionId::CopyReadings, "Ctrl+C"},
        {ActionId::SweepTable, "T"},
        {ActionId::DialTemplateDialog, "D"},
        {ActionId::PrintChart, "Ctrl+P"},
        {ActionId::RemoveEdge, "Escape"},
        {ActionId::StepRightUpLabelled, "Shift+PageUp"},
        {ActionId::PinRight, "Shift+P"},
        {ActionId::ContextMenu, "Shift+F10 or Menu"},
        {ActionId::Help, "F1"},
        {ActionId::CopyLink, ""},
    };
    // Several chords are joined with "or", and an action without keys gives an empty text.
    for (const auto& c : cases) {
        EXPECT_EQ(keysText(action(c.id)), c.keys) << action(c.id).name;
    }
}

// The context menu's groups, in the table's order: the readings, the chart's files, the help.
TEST(Actions, TheContextMenusGroups) {
    std::vector<std::pair<int, std::string_view>> menu;
    for (const Action& entry : actionTable()) {
        // Group 0 keeps an action out of the menu.
        if (entry.menuGroup != 0) {
            menu.emplace_back(entry.menuGroup, entry.caption);
        }
    }
    const std::vector<std::pair<int, std::string_view>> expected{{1, "Copy readings"},
                                                                 {1, "Copy link"},
                                                                 {1, "Table of the sweep..."},
                                                                 {1, "Dial template..."},
                                                                 {2, "Save chart..."},
                                                                 {2, "Print chart..."},
                                                                 {3, "Help"},
                                                                 {3, "About nomogram"}};
    EXPECT_EQ(menu, expected);
}

// The README's table of keys, under its heading "Keys": the rows of the action table's keys.
std::vector<std::string> readmeKeyRows() {
    // If the file cannot be opened, the loop ends at once and the empty result fails the
    // comparison.
    std::ifstream readme(NOMOGRAM_README);
    std::vector<std::string> rows;
    bool underHeading = false;
    bool inTable = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.starts_with('#')) {
            // A heading of any level counts: "## Keys" starts the search for the table, and the
            // next heading stops it.
            underHeading = line.find(" Keys") != std::string::npos && line.ends_with("Keys");
            inTable = false;
            continue;
        }
        if (underHeading && line == "| Keys | What they do |") {
            inTable = true;
            continue;
        }
        // Leaves out the separator row under the column titles, in its usual spellings.
        if (inTable && line.starts_with("|") && !line.starts_with("|--") &&
            !line.starts_with("| --") && !line.starts_with("|:")) {
            rows.push_back(line);
        } else if (inTable && !line.starts_with("|")) {
            // The first line without a leading bar ends the table, so later tables are not read.
            break;
        }
    }
    return rows;
}

TEST(Actions, TheReadmeListsEveryKey) {
    std::vector<std::string> expected;
    for (const Action& entry : actionTable()) {
        // An action without keys, such as CopyLink, has no row.
        if (!entry.keys.empty()) {
            expected.push_back("| " + keysText(entry) + " | " + std::string(entry.help) + " |");
        }
    }
    // Rows must agree in text and order, so the README follows the action table's order.
    EXPECT_EQ(readmeKeyRows(), expected)
        << "README.md's table \"| Keys | What they do |\" under its heading \"Keys\"";
}

} // namespace
} // namespace nomogram
