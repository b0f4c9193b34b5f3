// The stand-in finds elements by Guid through its index: placed, removed one
// by one or with their database, and never a Guid it does not hold.

#include "standin/HostProject.h"

#include <gtest/gtest.h>

namespace {

using API::GuidRecord;
using API::HostProject;

constexpr std::int32_t WorksheetDatabase = 12;

TEST(HostProjectIndex, FindsWhatIsPlacedAndForgetsWhatIsRemoved)
{
    HostProject project;
    const GuidRecord worksheet = API::makeGuid(0x70);
    project.addDatabase(WorksheetDatabase, "Worksheet", worksheet);
    const GuidRecord kept = project.addElement(API::WallType).record.header.guid;
    const GuidRecord removed = project.addElement(API::WallType).record.header.guid;
    const GuidRecord drawn = project.addElementTo(WorksheetDatabase, worksheet, API::ObjectType).record.header.guid;
    ASSERT_TRUE(project.removeElement(removed));
    ASSERT_TRUE(project.removeDatabase(WorksheetDatabase, worksheet));

    struct Case {
        const char* name;
        GuidRecord guid;
        bool found;
    };
    const Case cases[] = {{"placed", kept, true},
                          {"removed", removed, false},
                          {"removed with its database", drawn, false},
                          {"never placed", API::makeGuid(0x71), false},
                          {"the null Guid", GuidRecord(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const API::HostElement* element = project.findElement(c.guid);
        ASSERT_EQ(element != nullptr, c.found);
        EXPECT_TRUE(element == nullptr || element->record.header.guid == c.guid);
    }
    // A Guid given up is not handed out twice.
    EXPECT_NE(project.addElement(API::WallType, 0, 1, kept).record.header.guid, kept);
}

}  // namespace
