#include "ChangeReport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using hostapp::ElementSnapshot;
using nlohmann::json;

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
    for (const auto& [field, kind] : cases)
        EXPECT_EQ(hostapp::attributeKindOf(field), kind) << field;
}

// A chair switched to another part with one parameter changed, a wall with a
// pen and a building material changed, and a text nothing touched.
class ChangeReportDiff : public ::testing::Test {
protected:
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
    static json wall(int pen, int material)
    {
        return json{{"guid", "W"},
                    {"type", "wall"},
                    {"id", "W-01"},
                    {"floor", 1},
                    {"wall", {{"contourPen", pen}, {"lineStyle", 2}, {"buildingMaterial", material}}}};
    }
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
    EXPECT_EQ(text, "changes of \"Run\":\n"
                    "  CH-01 (object, storey 0):\n"
                    "    part: \"Chair A\" -> \"Chair B\"\n"
                    "    parameter A: 0.5 -> 0.6\n"
                    "  W-01 (wall, storey 1):\n"
                    "    building material buildingMaterial: 4 -> 5\n"
                    "    pen contourPen: 1 -> 2\n"
                    "  2 element(s) changed; by storey: storey 0 1, storey 1 1; by kind: building material 1, "
                    "parameter 1, part 1, pen 1\n");
    EXPECT_EQ(hostapp::reportText(hostapp::diffSnapshots(before, before), "changes"), "changes: no element changed\n");
}

TEST_F(ChangeReportDiff, NamesParametersThatAppearOrGoAndElementsAddedOrRemoved)
{
    json changed = before.at("C");
    changed["parameters"][1] = json{{"name", "height"}, {"type", "length"}, {"value", 0.8}};
    ElementSnapshot later{{"C", changed}, {"N", json{{"guid", "N"}, {"type", "line"}, {"floor", 2}}}};
    const json report = hostapp::diffSnapshots(before, later);
    ASSERT_EQ(report["elements"].size(), 4u) << report.dump(2);
    EXPECT_EQ(report["elements"][0]["changes"],
              json::parse(R"([{"kind": "parameter", "name": "finish", "old": "Oak", "new": null},
                              {"kind": "parameter", "name": "height", "old": null, "new": 0.8}])"));
    EXPECT_EQ(report["elements"][1]["id"], "T-01");
    EXPECT_EQ(report["elements"][1]["status"], "removed");
    EXPECT_EQ(report["elements"][2]["status"], "removed");
    EXPECT_EQ(report["elements"][3]["id"], "N");
    EXPECT_EQ(report["elements"][3]["status"], "added");
    const std::string text = hostapp::reportText(report, "changes");
    EXPECT_NE(text.find("    parameter finish: \"Oak\" -> none\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  N (line, storey 2): added\n"), std::string::npos) << text;
}

}  // namespace
