// Layouts and master layouts: the host layout record, the master layout and
// the copy of another layout's settings; the worksheet's name.

#include "support/InProcessFixture.h"

#include "standin/HostProject.h"
#include "attributes/DatabaseLink.h"
#include "runtime/Host.h"
#include "geometry/Cube.h"
#include "project/Layout.h"
#include "project/Project.h"
#include "project/Worksheet.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace projecttest {

namespace {

using orvanta::DatabaseLink;
using orvanta::Host;
using orvanta::Layout;
using orvanta::String;

// Host records for a master layout and one layout on it, with Layout objects over each;
// hostProject and hostSheet reach the host's own data to check what was written.
class LayoutTest : public envtest::InProcess {
protected:
    API::HostProject& hostProject() { return host.getProject(); }
    static orvanta::Guid toGuid(const API::GuidRecord& guid) { return Host::toGuid(guid); }

    /// A master layout and a layout on it, an A3 sheet with margins 10
    /// (left), 20 (top), 30 (right), 40 (bottom).
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        API::HostDatabase& masterDatabase = hostProject().addDatabase(API::MasterLayoutDatabase, "M");
        masterGuid = masterDatabase.guid;
        API::HostDatabase& layoutDatabase = hostProject().addDatabase(API::LayoutDatabase, "A1");
        layoutGuid = layoutDatabase.guid;
        // Links the layout's host record to the master by guid; getMasterDatabaseGuid reads this
        // link.
        layoutDatabase.masterLayout = masterGuid;
        API::LayoutInfo& sheet = layoutDatabase.layout;
        sheet.width = 420.0;
        sheet.height = 297.0;
        sheet.leftMargin = 10.0;
        sheet.topMargin = 20.0;
        sheet.rightMargin = 30.0;
        sheet.bottomMargin = 40.0;
        std::strcpy(sheet.name, "Sheet A1");
        // The third argument is 1 for the master layout and 0 for the layout; the first test
        // checks the names and master links each one gets.
        masterLayout = std::make_unique<Layout>(Host::get().getProject(), toGuid(masterGuid), 1);
        layout = std::make_unique<Layout>(Host::get().getProject(), toGuid(layoutGuid), 0);
    }

    // Reads the host's own layout record, not the one held by layout, so tests see what actually
    // reached the host.
    API::LayoutInfo& hostSheet() { return hostProject().findDatabase(API::LayoutDatabase, layoutGuid)->layout; }

    API::GuidRecord masterGuid;
    API::GuidRecord layoutGuid;
    std::unique_ptr<Layout> masterLayout;
    std::unique_ptr<Layout> layout;
};

TEST_F(LayoutTest, AMasterLayoutIsNamedSoButKeepsTheLayoutsWindowType)
{
    struct Case {
        Layout* kind;
        const char* name;
        std::int32_t masterType;
    };
    // Both kinds report the same window and navigator item types; only the layout has a master
    // link.
    for (const Case& c : {Case{masterLayout.get(), "Master Layout", DatabaseLink::None},
                          Case{layout.get(), "Layout", DatabaseLink::MasterLayout}}) {
        EXPECT_EQ(c.kind->getTypeName(), String(c.name));
        EXPECT_EQ(c.kind->getWindowType(), 5) << c.name;
        EXPECT_EQ(c.kind->getNavigatorItemType(), 14) << c.name;
        EXPECT_EQ(c.kind->getMasterDatabaseGuid().getType(), c.masterType) << c.name;
    }
    EXPECT_EQ(layout->getMasterDatabaseGuid().getGuid(), toGuid(masterGuid));
    EXPECT_FALSE(masterLayout->getMasterDatabaseGuid().getGuid().isValid());

    // Setting a master on a master layout fails, and no 'MDAT' request reaches the host.
    host.clearLogs();
    EXPECT_FALSE(masterLayout->setMaster(DatabaseLink(DatabaseLink::MasterLayout, toGuid(masterGuid))));
    EXPECT_EQ(host.countRequests('MDAT'), 0u);
}

TEST_F(LayoutTest, TheSheetAndItsPrintableAreaComeFromTheRecord)
{
    orvanta::Cube size = layout->getSize();
    EXPECT_DOUBLE_EQ(size.getMax().getX(), 420.0);
    EXPECT_DOUBLE_EQ(size.getMax().getY(), 297.0);
    // The printable area is the sheet less its margins, with y running up from the bottom: x from
    // 10 to 420 - 30 = 390, y from 40 to 297 - 20 = 277, and z zero.
    orvanta::Cube area = layout->getPrintableArea();
    const double expected[] = {10.0, 40.0, 0.0, 390.0, 277.0, 0.0};
    const double actual[] = {area.getMin().getX(), area.getMin().getY(), area.getMin().getZ(),
                             area.getMax().getX(), area.getMax().getY(), area.getMax().getZ()};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(actual[i], expected[i]) << i;
    EXPECT_EQ(layout->getLayoutName(), String("Sheet A1"));
    // The three reads above cost a single 'GLAY' request.
    EXPECT_EQ(host.countRequests('GLAY'), 1u) << "the record is held";
}

TEST_F(LayoutTest, WritersCutTheirTextsToTheRecordsFields)
{
    // 1 + 127 two-byte characters: 255 bytes fit, the next character does not.
    std::string name = "A";
    for (int i = 0; i < 130; ++i)
        name += "\xC3\xA9";
    // With the second argument true, the record's nameFlag is expected to be 1.
    ASSERT_TRUE(layout->setLayoutName(String(name.c_str()), true));
    EXPECT_EQ(std::strlen(hostSheet().name), 255u);
    EXPECT_EQ(hostSheet().nameFlag, 1);

    // Text fields hold 127 UTF-16 units and a terminator: 200 x's come back as 127, with the last
    // at index 126 and 0 at index 127.
    ASSERT_TRUE(layout->setLayoutText1(String(std::string(200, 'x').c_str())));
    EXPECT_EQ(layout->getLayoutText1().getLength(), 127);
    EXPECT_EQ(hostSheet().text1[126], u'x');
    EXPECT_EQ(hostSheet().text1[127], 0);
    ASSERT_TRUE(layout->setLayoutText2(String("Plot")));
    EXPECT_EQ(layout->getLayoutText2(), String("Plot"));
    // Writing the texts leaves the other fields alone; the width set in SetUp is unchanged.
    EXPECT_DOUBLE_EQ(hostSheet().width, 420.0) << "the rest of the record stays";
}

TEST_F(LayoutTest, AnUnreadableRecordIsNeverSent)
{
    // After a failed 'GLAY', the layout's record is zero-filled and the error is kept. Every
    // writer then refuses, so no 'CLAY' request is made and the host's width stays 420.
    host.injectFailure('GLAY', API::ErrGeneral);
    EXPECT_FALSE(layout->loadLayoutInfo());
    EXPECT_EQ(layout->getLastError(), API::ErrGeneral);
    EXPECT_DOUBLE_EQ(layout->getLayoutInfo().width, 0.0) << "zero-filled";
    EXPECT_FALSE(layout->setLayoutName(String("Wiped"), false));
    EXPECT_FALSE(layout->setLayoutText1(String("Wiped")));
    EXPECT_FALSE(layout->copyLayoutSettings(*masterLayout));
    EXPECT_EQ(host.countRequests('CLAY'), 0u);
    EXPECT_DOUBLE_EQ(hostSheet().width, 420.0);
}

TEST_F(LayoutTest, SettingTheMasterRereadsTheRecord)
{
    const API::GuidRecord otherMaster = hostProject().addDatabase(API::MasterLayoutDatabase, "M2").guid;
    layout->loadLayoutInfo();
    // Changing the master updates the host record, and the next getLayoutName fetches the record
    // again, making two 'GLAY' requests in all.
    EXPECT_TRUE(layout->setMaster(DatabaseLink(DatabaseLink::MasterLayout, toGuid(otherMaster))));
    EXPECT_EQ(hostProject().findDatabase(API::LayoutDatabase, layoutGuid)->masterLayout, otherMaster);
    layout->getLayoutName();
    EXPECT_EQ(host.countRequests('GLAY'), 2u);

    // A failing 'GDBI' makes setMaster fail, with ErrBadId kept as the last error.
    host.injectFailure('GDBI', API::ErrBadId, 1);
    EXPECT_FALSE(layout->setMaster(DatabaseLink(DatabaseLink::MasterLayout, toGuid(masterGuid))));
    EXPECT_EQ(layout->getLastError(), API::ErrBadId);
}

TEST_F(LayoutTest, CopyingSettingsTakesTheOthersMasterSheetAndTexts)
{
    API::HostDatabase& target = hostProject().addDatabase(API::LayoutDatabase, "B1");
    Layout copy(Host::get().getProject(), toGuid(target.guid), 0);
    // Fills 255 units of the source's text2 and sets byte2, so the copy's cutting and byte field
    // can be checked.
    std::u16string text(300, u'y');
    std::copy(text.begin(), text.begin() + 255, hostSheet().text2);
    hostSheet().byte2 = 7;

    host.clearLogs();
    // Copying a layout onto itself succeeds without any host request.
    EXPECT_TRUE(layout->copyLayoutSettings(*layout));
    EXPECT_EQ(host.getRequestLog().size(), 0u) << "the same layout";

    // The copy takes the master link, margins, name, byte2 and text2 from the source, with text2
    // cut to 127 units.
    ASSERT_TRUE(copy.copyLayoutSettings(*layout));
    const API::HostDatabase& copied = *hostProject().findDatabase(API::LayoutDatabase, target.guid);
    EXPECT_EQ(copied.masterLayout, masterGuid);
    EXPECT_DOUBLE_EQ(copied.layout.bottomMargin, 40.0);
    EXPECT_STREQ(copied.layout.name, "Sheet A1");
    EXPECT_EQ(copied.layout.byte2, 7);
    EXPECT_EQ(copied.layout.text2[126], u'y');
    EXPECT_EQ(copied.layout.text2[127], 0) << "longer texts are cut";
}

TEST_F(LayoutTest, TheWorksheetsNameAnswersTheHostsCode)
{
    const API::GuidRecord guid = hostProject().addDatabase(API::WorksheetDatabase, "W-1").guid;
    orvanta::Worksheet worksheet(Host::get().getProject(), toGuid(guid));
    EXPECT_EQ(worksheet.setName(String("Details")), API::NoError);
    EXPECT_EQ(hostProject().findDatabase(API::WorksheetDatabase, guid)->name, "Details");

    struct Case {
        API::Selector failing;
        API::ErrorCode code;
    };
    // A failure in either 'GDBI' or 'MDAT' comes back as setName's code, and the host keeps the
    // earlier name.
    for (const Case& c : {Case{'GDBI', API::ErrBadId}, Case{'MDAT', API::ErrGeneral}}) {
        host.injectFailure(c.failing, c.code, 1);
        EXPECT_EQ(worksheet.setName(String("Other")), c.code);
    }
    EXPECT_EQ(hostProject().findDatabase(API::WorksheetDatabase, guid)->name, "Details");
}

}  // namespace

}  // namespace projecttest
