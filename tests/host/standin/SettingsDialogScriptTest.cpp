// The host's element settings dialog as the stand-in plays it for the zone
// tool: a zone's stamp belongs to its category, so a picked stamp becomes the
// stamp (and values) of the category the dialog shows, a chosen category
// brings its own stamp, and picks the host cannot honour change nothing.

#include "standin/AttributeTable.h"
#include "standin/HostProject.h"
#include "standin/LibraryStore.h"
#include "standin/SettingsDialogScript.h"
#include "host/api/ElementRecords.h"
#include "host/api/LibraryRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace settingsdialogtest {
namespace {

using API::SettingsDialogAnswer;
using API::SettingsDialogScript;
using Action = SettingsDialogAnswer::Action;

// The attribute type passed to find, findMemo and setMemo for zone categories.
constexpr std::uint8_t CategoryType = 9;
// The new stamp's unique id; the second test rebuilds this same text from the identity written
// into the category.
const std::string NewStampId = "{5A3B0C1D-0000-4000-8000-000000000107}-{5A3B0C1D-0000-4000-8000-000000000207}";

// A text parameter named roomName holding one value.
API::StoredParameter room(const std::string& value)
{
    API::StoredParameter parameter;
    parameter.type = API::ParTextType;
    parameter.name = "roomName";
    parameter.texts = {value};
    return parameter;
}

// The room name a parameter handle holds; empty without one.
std::string roomOf(GSHandle handle)
{
    // Returns the first value of the first roomName parameter that has any; "" when the handle is
    // null, unreadable, or has no such parameter.
    std::vector<API::StoredParameter> parameters;
    if (handle == nullptr || !API::storedParameters(handle, parameters))
        return "";
    for (const API::StoredParameter& parameter : parameters)
        if (parameter.name == "roomName" && !parameter.texts.empty())
            return parameter.texts.front();
    return "";
}

// Two stamps and a chair; categories "Living" (the old stamp), "Hall" (no
// stamp yet) and "Office" (the new stamp with its own room name).
class ZoneSettingsDialog : public ::testing::Test {
protected:
    // Each test starts from a fresh project.
    void SetUp() override { build(); }
    // The script is static, so any answers left queued would otherwise reach later tests.
    void TearDown() override { SettingsDialogScript::clear(); }

    // A new project and an empty script.
    void build()
    {
        // The table test rebuilds once per case, so the script is cleared each time, not just in
        // SetUp.
        SettingsDialogScript::clear();
        // Replacing the pointer destroys the previous case's project.
        made = std::make_unique<API::HostProject>();
        oldStamp = addPart(API::LibZoneStampKind, "Stamp Old", "");
        newStamp = addPart(API::LibZoneStampKind, "Stamp New", NewStampId);
        addPart(API::LibObjectKind, "Chair", "");
        API::AttributeTable& attributes = project().getAttributes();
        // Categories are numbered in the order added: Living 1, Hall 2, Office 3, as the expected
        // maps assume.
        attributes.addZoneCategory("Living", "L", "Stamp Old", API::ColourRecord{});
        attributes.addZoneCategory("Hall", "H", "", API::ColourRecord{});
        attributes.addZoneCategory("Office", "O", "Stamp New", API::ColourRecord{});
        API::AttributeDefMemo memo;
        // Only Office gets a memo. The handle is disposed right after, yet the expectations read
        // "Office" back from category 3.
        memo.params = API::parameterHandle({room("Office")});
        attributes.setMemo(CategoryType, 3, memo);
        API::disposeParameterHandle(&memo.params);
    }

    // Every part carries roomName "Room". That is why a stamp picked without values gives "Room"
    // in the second case. The returned number is the index compared with stampIndex.
    std::int32_t addPart(std::int32_t kind, const std::string& name, const std::string& uniqueId)
    {
        API::StoredPart part;
        part.kind = kind;
        part.documentName = name;
        part.uniqueId = uniqueId;
        part.parameters = {room("Room")};
        return project().getLibrary().addPart(part);
    }
    // Opens the settings dialog for the tool of the given element type; it consumes the answer
    // pushed beforehand.
    API::ErrorCode open(std::int32_t type) { return SettingsDialogScript::run(project(), API::ToolboxItem{type, 0}); }
    API::HostProject& project() { return *made; }
    API::Element& zone() { return project().getDefaultElement(API::ZoneType); }
    // The room name of the default zone's parameters (their single values' bytes).
    std::string defaultRoom()
    {
        // The default zone memo's "params" bytes are copied into a new handle, because roomOf
        // reads handles. The handle is freed before returning; no bytes gives "".
        const std::string bytes = project().getDefaultMemo(API::ZoneType)["params"].bytes();
        if (bytes.empty())
            return "";
        GSHandle handle = BMAllocateHandle(static_cast<GSSize>(bytes.size()), 0, 0);
        std::copy(bytes.begin(), bytes.end(), *handle);
        const std::string text = roomOf(handle);
        BMKillHandle(&handle);
        return text;
    }
    const API::ZoneCategoryRecord& category(std::int32_t index)
    {
        // Expects index 1 to 3; these are the only categories that exist.
        return project().getAttributes().find(CategoryType, index)->zoneCategory;
    }
    std::string stampOf(std::int32_t index) { return API::textOfField(category(index).stampName); }
    std::string roomOfCategory(std::int32_t index)
    {
        return roomOf(project().getAttributes().findMemo(CategoryType, index)->params);
    }

    std::unique_ptr<API::HostProject> made;
    std::int32_t oldStamp = 0;
    std::int32_t newStamp = 0;
};

TEST_F(ZoneSettingsDialog, APickedStampBecomesTheStampOfTheCategoryShown)
{
    // defaultCategory is set on the default zone before opening. answer is the pushed reply, and
    // the remaining fields are the expected outcome. An empty stamp means stampIndex 0. stamps and
    // rooms hold each category's state afterwards.
    struct Case {
        const char* name;
        std::int32_t tool;
        std::uint16_t defaultCategory;
        SettingsDialogAnswer answer;
        API::ErrorCode result;
        std::uint16_t category;
        const char* stamp;
        std::string room;
        std::map<std::int32_t, std::string> stamps;
        std::map<std::int32_t, std::string> rooms;
    };
    // The state build leaves; every refused or cancelled case must end here.
    const std::map<std::int32_t, std::string> shipped = {{1, "Stamp Old"}, {2, ""}, {3, "Stamp New"}};
    const std::map<std::int32_t, std::string> shippedRooms = {{1, ""}, {2, ""}, {3, "Office"}};
    // First case: a stamp picked with no category takes the shown category 1, giving it Stamp New
    // and Lobby. Second: category 2 chosen, so Hall takes Stamp New with the part's own "Room".
    // Third: category 3 chosen with no stamp, so the zone takes Office's stamp and room. The
    // ErrBadParameters cases leave everything as shipped.
    const Case cases[] = {
        {"a stamp picked for the default's category",
         API::ZoneType,
         1,
         {Action::Accept, "Stamp New", {{"roomName", "Lobby"}}, 0},
         API::NoError,
         1,
         "Stamp New",
         "Lobby",
         {{1, "Stamp New"}, {2, ""}, {3, "Stamp New"}},
         {{1, "Lobby"}, {2, ""}, {3, "Office"}}},
        {"a stamp picked with another category",
         API::ZoneType,
         1,
         {Action::Accept, "Stamp New", {}, 0, 2},
         API::NoError,
         2,
         "Stamp New",
         "Room",
         {{1, "Stamp Old"}, {2, "Stamp New"}, {3, "Stamp New"}},
         {{1, ""}, {2, "Room"}, {3, "Office"}}},
        {"a category chosen brings its stamp and values",
         API::ZoneType,
         1,
         {Action::Accept, "", {}, 0, 3},
         API::NoError,
         3,
         "Stamp New",
         "Office",
         shipped,
         shippedRooms},
        {"a cancel changes nothing",
         API::ZoneType,
         1,
         {Action::Cancel, "Stamp New", {}, 0, 2},
         API::NoError,
         1,
         "",
         "",
         shipped,
         shippedRooms},
        {"a part that is no stamp",
         API::ZoneType,
         1,
         {Action::Accept, "Chair", {}, 0},
         API::ErrBadParameters,
         1,
         "",
         "",
         shipped,
         shippedRooms},
        {"a category that does not exist",
         API::ZoneType,
         1,
         {Action::Accept, "Stamp New", {}, 0, 7},
         API::ErrBadParameters,
         1,
         "",
         "",
         shipped,
         shippedRooms},
        {"a stamp without a category to hold it",
         API::ZoneType,
         0,
         {Action::Accept, "Stamp New", {}, 0},
         API::ErrBadParameters,
         0,
         "",
         "",
         shipped,
         shippedRooms},
        {"a stamp in a door's dialog",
         API::DoorType,
         1,
         {Action::Accept, "Stamp New", {}, 0},
         API::ErrBadParameters,
         1,
         "",
         "",
         shipped,
         shippedRooms},
        {"a category in an object's dialog",
         API::ObjectType,
         1,
         {Action::Accept, "Chair", {}, 0, 1},
         API::ErrBadParameters,
         1,
         "",
         "",
         shipped,
         shippedRooms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new project per case keeps one case's changes out of the next.
        build();
        zone().zone.categoryIndex = c.defaultCategory;
        SettingsDialogScript::push(c.answer);
        EXPECT_EQ(open(c.tool), c.result);
        EXPECT_EQ(zone().zone.categoryIndex, c.category);
        // Only "Stamp New" or no stamp is ever expected, so a nonzero index must be newStamp.
        EXPECT_EQ(zone().zone.stampIndex, std::string(c.stamp).empty() ? 0 : newStamp);
        EXPECT_EQ(defaultRoom(), c.room);
        std::map<std::int32_t, std::string> stamps;
        std::map<std::int32_t, std::string> rooms;
        // Reads all three categories, so a change to a category other than the one shown is caught
        // too.
        for (std::int32_t index = 1; index <= 3; ++index) {
            stamps[index] = stampOf(index);
            rooms[index] = roomOfCategory(index);
        }
        EXPECT_EQ(stamps, c.stamps);
        EXPECT_EQ(rooms, c.rooms);
    }
}

TEST_F(ZoneSettingsDialog, ThePickedStampsIdentityIsWrittenIntoTheCategory)
{
    // Category 1 given explicitly, the one the default zone already shows.
    SettingsDialogScript::push({Action::Accept, "Stamp New", {}, 0, 1});
    ASSERT_EQ(open(API::ZoneType), API::NoError);
    API::GuidRecord main;
    API::GuidRecord revision;
    // The category keeps the GUIDs as raw byte arrays; they are copied into GuidRecords so
    // guidText can format them in NewStampId's braced form.
    std::copy(std::begin(category(1).stampMainGuid), std::end(category(1).stampMainGuid), main.bytes);
    std::copy(std::begin(category(1).stampRevisionGuid), std::end(category(1).stampRevisionGuid), revision.bytes);
    EXPECT_EQ("{" + API::guidText(main) + "}-{" + API::guidText(revision) + "}", NewStampId);

    // A stamp without an identity leaves none behind.
    SettingsDialogScript::push({Action::Accept, "Stamp Old", {}, 0, 1});
    // Same project: the old stamp now replaces the new one in Living.
    ASSERT_EQ(open(API::ZoneType), API::NoError);
    EXPECT_EQ(stampOf(1), "Stamp Old");
    EXPECT_EQ(zone().zone.stampIndex, oldStamp);
    const API::ZoneCategoryRecord& living = category(1);
    // Stamp Old has an empty unique id, so the new stamp's identity must be cleared rather than
    // left behind.
    EXPECT_TRUE(std::all_of(std::begin(living.stampMainGuid), std::end(living.stampMainGuid),
                            [](std::uint8_t byte) { return byte == 0; }));
}

}  // namespace
}  // namespace settingsdialogtest
