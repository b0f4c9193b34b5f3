/*
 * Checks the change report built from two ElementSnapshot maps keyed by guid. attributeKindOf
 * sorts a stored field name into an attribute kind, and diffSnapshots turns the two maps into JSON
 * listing changed, removed and added elements with totals. reportText and totalsText print that
 * JSON as indented lines. A fixture of three elements drives exact JSON and text comparisons, and
 * the last test checks that differences only in how an element is stored produce no entry and that
 * the totals match the listed elements.
 */
#include "ChangeReport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using hostapp::ElementSnapshot;
using nlohmann::json;

// The cases show that the whole name decides the kind, not a substring. "pen", a name ending in
// "Pen" and "pen" followed by digits are pens, while penFlags, useObjectPens, pens68InForce and
// penetration only contain the letters and stay plain fields; topSurfaceOverridden likewise is not
// a surface.
TEST(ChangeReportTest, FieldsAreSortedIntoAttributeKindsByTheirNames)
{
    const struct {
        const char* field;
        const char* kind;
    } cases[] = {
        {"contourPen", "pen"},
        {"pen", "pen"},
        {"pen10", "pen"},
        {"cutFillBackgroundPen", "pen"},
        {"penFlags", "field"},
        {"useObjectPens", "field"},
        {"pens68InForce", "field"},
        {"lineStyle", "lineType"},
        {"lineStyle3", "lineType"},
        {"fill", "fill"},
        {"useObjectFill", "field"},
        {"secondFillFlag", "field"},
        {"composite", "composite"},
        {"buildingMaterial", "buildingMaterial"},
        {"finish", "surface"},
        {"topSurface", "surface"},
        {"topSurfaceOverridden", "field"},
        {"sizeA", "field"},
        {"penetration", "field"},
    };
    // Streaming the field name labels whichever case fails.
    for (const auto& [field, kind] : cases)
        EXPECT_EQ(hostapp::attributeKindOf(field), kind) << field;
}

// A chair switched to another part with one parameter changed, a wall with a
// pen and a building material changed, and a text nothing touched.
class ChangeReportDiff : public ::testing::Test {
protected:
    // Both partName and object.libraryPartIndex vary here, yet the expected report has one "part"
    // change and no separate libraryPartIndex field change; the "finish" parameter is the same in
    // both snapshots.
    static json chair(const char* part, int index, double a)
    {
        return json{{"guid", "C"},
                    {"type", "object"},
                    {"id", "CH-01"},
                    {"floor", 0},
                    {"partName", part},
                    {"object", {{"libraryPartIndex", index}, {"contourPen", 1}, {"sizeA", 1.0}}},
                    {"parameters", json::array({json{{"name", "A"}, {"type", "length"}, {"value", a}},
                                                json{{"name", "finish"}, {"type", "text"}, {"value", "Oak"}}})}};
    }
    // Only contourPen and buildingMaterial vary between before and after; lineStyle stays at 2 and
    // must not be reported.
    static json wall(int pen, int material)
    {
        return json{{"guid", "W"},
                    {"type", "wall"},
                    {"id", "W-01"},
                    {"floor", 1},
                    {"wall", {{"contourPen", pen}, {"lineStyle", 2}, {"buildingMaterial", material}}}};
    }
    // Identical in both snapshots, so the report must leave it out and the totals must not count
    // it.
    static json text()
    {
        return json{{"guid", "T"}, {"type", "text"}, {"id", "T-01"}, {"floor", 0}, {"text", {{"pen", 3}}}};
    }

    ElementSnapshot before{{"C", chair("Chair A", 3, 0.5)}, {"W", wall(1, 4)}, {"T", text()}};
    ElementSnapshot after{{"C", chair("Chair B", 4, 0.6)}, {"W", wall(2, 5)}, {"T", text()}};
};

TEST_F(ChangeReportDiff, ListsEachChangedElementWithItsChangesAndTotals)
{
    const json report = hostapp::diffSnapshots(before, after);
    // Each element's "storey" is copied from its "floor". The totals count changed elements,
    // elements per storey keyed by the storey as a string, and changes per kind: four changes here
    // across two elements.
    const json expected = json::parse(R"({
      "elements": [
        {"guid": "C", "id": "CH-01", "type": "object", "storey": 0, "status": "changed", "changes": [
          {"kind": "part", "name": "part", "old": "Chair A", "new": "Chair B"},
          {"kind": "parameter", "name": "A", "old": 0.5, "new": 0.6}]},
        {"guid": "W", "id": "W-01", "type": "wall", "storey": 1, "status": "changed", "changes": [
          {"kind": "buildingMaterial", "name": "buildingMaterial", "old": 4, "new": 5},
          {"kind": "pen", "name": "contourPen", "old": 1, "new": 2}]}],
      "totals": {"elements": 2, "storeys": {"0": 1, "1": 1},
                 "kinds": {"part": 1, "parameter": 1, "buildingMaterial": 1, "pen": 1}}})");
    EXPECT_EQ(report, expected) << report.dump(2);
}

TEST_F(ChangeReportDiff, PrintsChangesOldToNewAndLeavesUnchangedElementsOut)
{
    const std::string text = hostapp::reportText(hostapp::diffSnapshots(before, after), "changes of \"Run\"");
    // Strings are quoted and numbers plain. The kind buildingMaterial prints as "building
    // material". The totals line lists kinds alphabetically, so "building material 1" comes before
    // "parameter 1".
    EXPECT_EQ(text, "changes of \"Run\":\n"
                    "  CH-01 (object, storey 0):\n"
                    "    part: \"Chair A\" -> \"Chair B\"\n"
                    "    parameter A: 0.5 -> 0.6\n"
                    "  W-01 (wall, storey 1):\n"
                    "    building material buildingMaterial: 4 -> 5\n"
                    "    pen contourPen: 1 -> 2\n"
                    "  2 element(s) changed; by storey: storey 0 1, storey 1 1; by kind: building material 1, "
                    "parameter 1, part 1, pen 1\n");
    // A snapshot compared with itself yields a single line ending in "no element changed" instead
    // of any element list.
    EXPECT_EQ(hostapp::reportText(hostapp::diffSnapshots(before, before), "changes"), "changes: no element changed\n");
}

TEST_F(ChangeReportDiff, NamesParametersThatAppearOrGoAndElementsAddedOrRemoved)
{
    json changed = before.at("C");
    // Index 1 is the "finish" parameter, so the chair loses finish and gains height, while A stays
    // at 0.5.
    changed["parameters"][1] = json{{"name", "height"}, {"type", "length"}, {"value", 0.8}};
    // W and T are missing from the later snapshot, and N is new with no "id" key.
    ElementSnapshot later{{"C", changed}, {"N", json{{"guid", "N"}, {"type", "line"}, {"floor", 2}}}};
    const json report = hostapp::diffSnapshots(before, later);
    // ASSERT stops the test before the indexing below can run past a shorter array.
    ASSERT_EQ(report["elements"].size(), 4u) << report.dump(2);
    // A parameter that disappears has a null new value, and one that appears has a null old value.
    EXPECT_EQ(report["elements"][0]["changes"],
              json::parse(R"([{"kind": "parameter", "name": "finish", "old": "Oak", "new": null},
                              {"kind": "parameter", "name": "height", "old": null, "new": 0.8}])"));
    EXPECT_EQ(report["elements"][1]["id"], "T-01");
    EXPECT_EQ(report["elements"][1]["status"], "removed");
    EXPECT_EQ(report["elements"][2]["status"], "removed");
    // N comes after the removed T and W although its guid sorts first. Lacking an "id", it is
    // reported under its guid.
    EXPECT_EQ(report["elements"][3]["id"], "N");
    EXPECT_EQ(report["elements"][3]["status"], "added");
    const std::string text = hostapp::reportText(report, "changes");
    // A null value prints as "none".
    EXPECT_NE(text.find("    parameter finish: \"Oak\" -> none\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  N (line, storey 2): added\n"), std::string::npos) << text;
}

// One element before and after a run, and the changes the report must name:
// none means it is not listed. Entries that differ only in how the element is
// kept (its parameters written out, its bytes, the order of its parameters)
// name nothing; what a user set does.
TEST(ChangeReportTest, ListsAnElementOnlyWithAChangeItCanName)
{
    // The element has no guid here; each case gets its case name as guid further down.
    const auto window = [](const json& parameters) {
        json element{{"type", "window"},
                     {"id", "WI-01"},
                     {"floor", 0},
                     {"partName", "Window W"},
                     {"libraryPart", "{5A3B}-{5A3C}"},
                     {"opening", {{"libraryPartIndex", 5}, {"width", 1.2}}}};
        element["parameters"] = parameters;
        return element;
    };
    const json implicit = json::parse(R"([{"name": "A", "type": "length", "value": 1.2},
                                           {"name": "B", "type": "length", "value": 1.4}])");
    // Same values as implicit, but each row also carries "dimensions": [1, 1]; the diff must treat
    // both forms as equal.
    const json written = json::parse(R"([{"dimensions": [1, 1], "name": "A", "type": "length", "value": 1.2},
                                          {"dimensions": [1, 1], "name": "B", "type": "length", "value": 1.4}])");
    const auto with = [](json element, const char* key, const json& value) {
        element[key] = value;
        return element;
    };
    // Width goes from 1.2 to 1.3 in "opening"; combined below with written parameters, only this
    // nested field is named, under its bare key "width".
    json widened = window(implicit);
    widened["opening"]["width"] = 1.3;
    json raised = written;
    raised[1]["value"] = 1.5;
    json renamed = window(written);
    renamed["id"] = "WI-02";

    const struct {
        const char* name;
        json before;
        json after;
        json changes;
    } cases[] = {
        {"identical", window(implicit), window(implicit), json::array()},
        {"parameters written out with the same values", window(implicit), window(written), json::array()},
        {"parameters in another order", window(implicit), window(json::array({implicit[1], implicit[0]})),
         json::array()},
        {"memo bytes", with(window(implicit), "memo", {{"text", "00"}}),
         with(window(written), "memo", {{"text", "01"}}), json::array()},
        {"a parameter's value", window(implicit), window(raised),
         json::parse(R"([{"kind": "parameter", "name": "B", "old": 1.4, "new": 1.5}])")},
        {"written out and a field", window(implicit), with(widened, "parameters", written),
         json::parse(R"([{"kind": "field", "name": "width", "old": 1.2, "new": 1.3}])")},
        {"its ID", window(implicit), renamed,
         json::parse(R"([{"kind": "field", "name": "id", "old": "WI-01", "new": "WI-02"}])")},
    };
    ElementSnapshot before;
    ElementSnapshot after;
    std::size_t named = 0;
    for (const auto& c : cases) {
        const std::string guid = c.name;
        before[guid] = with(c.before, "guid", guid);
        after[guid] = with(c.after, "guid", guid);
        // Counts the cases that expect a listed element; three of the seven do: a parameter's
        // value, the written-out parameters with a field, and the ID.
        named += c.changes.empty() ? 0 : 1;

        // Each case is diffed on its own first, so a wrong result is tied to the case that caused
        // it.
        const json alone = hostapp::diffSnapshots({{guid, before[guid]}}, {{guid, after[guid]}});
        // One listed element means one changes array, so the expected list wraps the case's
        // changes once or is empty.
        const json listed = c.changes.empty() ? json::array() : json::array({c.changes});
        json changes = json::array();
        for (const json& element : alone["elements"])
            changes.push_back(element["changes"]);
        EXPECT_EQ(changes, listed) << c.name;
        if (c.changes.empty()) {
            EXPECT_EQ(hostapp::reportText(alone, "changes"), "changes: no element changed\n") << c.name;
        }
    }
    // All cases together in one diff: no element may be listed with empty changes, and the totals,
    // the list length and the printed totals line must all equal named.
    const json report = hostapp::diffSnapshots(before, after);
    for (const json& element : report["elements"])
        EXPECT_FALSE(element["changes"].empty()) << element.dump();
    EXPECT_EQ(report["totals"]["elements"], named) << report.dump(2);
    EXPECT_EQ(report["elements"].size(), named);
    EXPECT_NE(hostapp::totalsText(report).find(std::to_string(named) + " element(s) changed;"), std::string::npos);
}

}  // namespace
