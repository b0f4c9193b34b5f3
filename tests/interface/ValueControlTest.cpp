// The controls whose value is an index, a boolean or an attribute: radio
// groups (items 7, 8, 9 of group 1), icons, check boxes, roll-downs and the
// attribute menus on the user control of the fixture dialog.

#include "DialogFixture.h"

#include "host/dg/ItemFunctions.h"
#include "interface/BuildingMaterialMenu.h"
#include "interface/CheckboxControl.h"
#include "interface/CompositeMenu.h"
#include "interface/CustomControl.h"
#include "interface/FillMenu.h"
#include "interface/FinishMenu.h"
#include "interface/Icon.h"
#include "interface/MenuSetting.h"
#include "interface/PenMenu.h"
#include "interface/RadioControl.h"
#include "interface/Rolldown.h"
#include "parameters/BooleanSetting.h"
#include "parameters/Int32Setting.h"
#include "host/uc/AttributeControl.h"
#include "host/uc/RollDown.h"

namespace dialogtest {
namespace {

using DG::Testing;
using orvanta::ControlLink;

// Tests radio groups, check boxes, icons, roll-downs and attribute menus placed on items of the
// fixture dialog. withControls builds each control in the dialog's make callback, then runs a body
// that drives the host items through DG/UC calls and DG::Testing and checks what the control
// reports. A Recorder subscribed to the controls keeps the events whose four-character codes it
// was given, one string of code, item and number each. The events are compared after the dialog
// has run. valueOf reads a Setting as an int32 and yields 0 when the setting holds no integer.
std::int32_t valueOf(const orvanta::Setting& setting)
{
    std::int32_t value = 0;
    setting.getInt32(value);
    return value;
}

TEST_F(DialogTest, ARadioGroupMapsTheCheckedButtonToItsIndex)
{
    // Only item events ('ITEV') are recorded, so the host value changes made by the body itself
    // can be told apart from the simulated user check.
    Recorder panel({'ITEV'});
    orvanta::RadioControl* group = nullptr;
    withControls(
        &panel,
        [&](ProbeDialog& self) {
            // The group has three entries. Entry 0 takes item 7 from the link, bind gives entry 1
            // item 8, and setItemId gives entry 2 item 9, which covers both ways of attaching a
            // button.
            group = new orvanta::RadioControl(ControlLink(7, &self), 3, 1);
            group->bind(ControlLink(8, &self), 1);
            group->setItemId(9, 2);
        },
        [&](std::int16_t id) {
            EXPECT_EQ(group->getSelected(0), 0) << "the resource checks item 7";
            // Checking item 9 on the host side is enough for the control to report its index, 2.
            // The control keeps no state of its own for this.
            DGSetItemValLong(id, 9, 1);
            EXPECT_EQ(group->getSelected(0), 2);
            EXPECT_TRUE(group->isSelected(2));
            EXPECT_FALSE(group->isSelected(0));

            group->setSetting(orvanta::Int32Setting(1));
            EXPECT_EQ(Testing::GetCheckedRadio(id, 1), 8);
            // Index 7 names no button, so the checked button of group 1 stays item 8.
            group->setSetting(orvanta::Int32Setting(7));
            EXPECT_EQ(Testing::GetCheckedRadio(id, 1), 8) << "no such button";

            std::unique_ptr<orvanta::Setting> value = group->getSetting(0, 0);
            EXPECT_EQ(valueOf(*value), 1);
            orvanta::String text("x");
            value->getText(text);
            // An index setting has no text form: getText empties the string that was passed in.
            EXPECT_TRUE(text.isEmpty());

            group->setText(orvanta::String("Zweite"), 1);
            EXPECT_EQ(Testing::FindItem(id, 8)->text, "Zweite");
            ASSERT_TRUE(Testing::Check(id, 9));
        });
    // Only the simulated check of item 9 reached the recorder; the DGSetItemValLong and setSetting
    // calls above produced no item event.
    EXPECT_EQ(panel.seen, std::vector<std::string>{"ITEV 9 6"}) << "the user's check, of the button";
}

TEST(RadioControl, ItemIdsEntriesAndClonesFollowTheIdVector)
{
    orvanta::RadioControl group(ControlLink(5, nullptr), 3, 2);
    group.setItemId(6, 1);
    group.setItemId(7, 2);
    struct Case {
        std::int16_t index;
        std::int16_t itemId;
    };
    // Index -1 answers like 0 with the link's item (5). Indices below -1 or past the last entry
    // give -1.
    for (const Case& c : {Case{-1, 5}, Case{0, 5}, Case{2, 7}, Case{-2, -1}, Case{3, -1}})
        EXPECT_EQ(group.getItemId(c.index), c.itemId) << c.index;
    EXPECT_TRUE(group.ownsItem(7));

    // Unbound entries hold 0 and own no item.
    orvanta::RadioControl partly(ControlLink(5, nullptr), 3, 2);
    // Entries that were never bound hold item 0, and neither 0 nor -1 counts as an owned item.
    EXPECT_FALSE(partly.ownsItem(0));
    EXPECT_FALSE(partly.ownsItem(-1));

    std::unique_ptr<orvanta::DialogControl> copy = group.clone();
    auto& clone = static_cast<orvanta::RadioControl&>(*copy);
    clone.setItemId(9, 1);
    // The clone's id vector is separate, so setItemId on the clone leaves the original's entry 1
    // at item 6.
    EXPECT_EQ(group.getItemId(1), 6) << "the clone has its own ids";

    // Deleting 10 entries from index 1 runs past the end, is cut at the last entry and succeeds,
    // leaving entry 0 only.
    EXPECT_TRUE(group.deleteItems(1, 10));
    EXPECT_EQ(group.getItemCount(), 1);
    EXPECT_EQ(group.getEntryCount(), 1);
    // With one entry, position 4 lies past the end and is refused; so is a negative count.
    EXPECT_FALSE(group.insertItems(4, 1));
    EXPECT_FALSE(group.insertItems(0, -1));
    EXPECT_TRUE(group.appendItems(2));
    EXPECT_EQ(group.getItemCount(), 3);
    // Appended entries start unbound, holding item 0.
    EXPECT_EQ(group.getItemId(2), 0);
    // setItemCount shrinks the group from 3 entries to 2.
    EXPECT_TRUE(group.setItemCount(2, 0));
    EXPECT_EQ(group.getEntryCount(), 2);
}

// Entries are counted in 16 bits: an insertion that would pass INT16_MAX
// entries is refused whole.
TEST(RadioControl, TakesNoMoreThanSixteenBitsCountEntries)
{
    orvanta::RadioControl group(ControlLink(5, nullptr), 3, 2);
    // Three entries plus INT16_MAX - 2 would be INT16_MAX + 1, so the insertion is refused and
    // both counts stay at 3.
    EXPECT_FALSE(group.insertItems(0, INT16_MAX - 2));
    EXPECT_EQ(group.getItemCount(), 3);
    EXPECT_EQ(group.getEntryCount(), 3);
    // Three plus INT16_MAX - 3 reaches exactly INT16_MAX, which is accepted. After that any
    // further entry is refused, by append or by insert.
    EXPECT_TRUE(group.appendItems(INT16_MAX - 3));
    EXPECT_FALSE(group.appendItems(1));
    EXPECT_FALSE(group.insertItems(0, 1));
    EXPECT_EQ(group.getItemCount(), INT16_MAX);
    EXPECT_EQ(group.getEntryCount(), INT16_MAX);
    EXPECT_EQ(group.getItemId(0), 5);
}

TEST_F(DialogTest, CheckBoxesAndIconsReportTheUsersClicks)
{
    Recorder panel({'ITEV', 'ACEV'});
    orvanta::CheckboxControl* box = nullptr;
    orvanta::Icon* icon = nullptr;
    withControls(
        &panel,
        [&](ProbeDialog& self) {
            box = new orvanta::CheckboxControl(ControlLink(6, &self));
            icon = new orvanta::Icon(ControlLink(10, &self));
        },
        [&](std::int16_t id) {
            // Any nonzero integer checks the box: 5 is written as item value 1.
            box->setSetting(orvanta::Int32Setting(5));
            EXPECT_EQ(Testing::FindItem(id, 6)->value, 1);
            auto value = box->getSetting(0, 0);
            ASSERT_NE(dynamic_cast<orvanta::BooleanSetting*>(value.get()), nullptr);
            EXPECT_TRUE(dynamic_cast<orvanta::BooleanSetting&>(*value).getValue());
            box->setSetting(orvanta::Int32Setting(0));
            EXPECT_FALSE(box->isSelected(0));
            // Only index 0 has a value; index 1 yields no setting.
            EXPECT_EQ(box->getSetting(1, 0), nullptr);
            EXPECT_EQ(box->getItemText(), "Check");

            // An icon carries no value setting, only its image.
            EXPECT_EQ(icon->getSetting(0, 0), nullptr);
            icon->setIcon(orvanta::Image(7));
            EXPECT_EQ(icon->getIcon(0, 0).getResourceId(), 7);
            // The image is kept only for index 0.
            EXPECT_TRUE(icon->getIcon(1, 0).isEmpty());

            Testing::Click(id, 6);
            Testing::Click(id, 10);
            Testing::DoubleClick(id, 10);
        });
    // The check-box click is an item event. The single icon click gives one ACEV, and the double
    // click gives a further ACEV with 0 followed by one with 5. The last event, for item 2, comes
    // from no click made in this body.
    EXPECT_EQ(panel.seen, (std::vector<std::string>{"ITEV 6 6", "ACEV 10 0", "ACEV 10 0", "ACEV 10 5", "ACEV 2 0"}));
}

TEST_F(DialogTest, ARolldownsValueIsItsOpenStateAndItsStyleBitsRoundTrip)
{
    Recorder panel({'ITEV'});
    orvanta::Rolldown* rolldown = nullptr;
    withControls(
        &panel, [&](ProbeDialog& self) { rolldown = new orvanta::Rolldown(ControlLink(13, &self)); },
        [&](std::int16_t id) {
            // Style 0 clears every bit. The "Clear" queries are true for a cleared bit, and
            // isStyle1Set is false.
            UCRollDownSetStyle(id, 13, 0);
            EXPECT_FALSE(rolldown->isStyle1Set());
            EXPECT_TRUE(rolldown->isStyle2Clear());
            EXPECT_TRUE(rolldown->isStyle4Clear());
            rolldown->setStyle4(true);
            EXPECT_FALSE(rolldown->isStyle4Clear());
            rolldown->setStyle2Clear(true);
            // Bit 2 was already clear, so only bit 4 from setStyle4 remains: style 4.
            EXPECT_EQ(Testing::FindItem(id, 13)->style, 4) << "clearing a clear bit";
            rolldown->setStyle1(true);
            rolldown->setStyle2Clear(false);
            // setStyle1 adds 1 and setStyle2Clear(false) adds 2 to the existing 4, giving 4 + 1 +
            // 2 = 7.
            EXPECT_EQ(Testing::FindItem(id, 13)->style, 7);

            rolldown->setOpen(true);
            // The open state answers isSelected even for index 5, not only for index 0.
            EXPECT_TRUE(rolldown->isSelected(5));
            auto value = rolldown->getSetting(0, 0);
            EXPECT_TRUE(dynamic_cast<orvanta::BooleanSetting&>(*value).getValue());
            // Integer 0 closes the roll-down, and the host item value follows.
            rolldown->setSetting(orvanta::Int32Setting(0));
            EXPECT_EQ(Testing::FindItem(id, 13)->value, 0);

            rolldown->setTitle(orvanta::String("Parameters"));
            EXPECT_EQ(rolldown->getTitle(), "Parameters");
            rolldown->setFont(0x18);
            // The font value reaches the host item unchanged.
            EXPECT_EQ(Testing::FindItem(id, 13)->rollDownFont, 0x18);
            rolldown->setIconFieldWidth(24);
            EXPECT_EQ(rolldown->getIconFieldWidth(), 24);
            Testing::Toggle(id, 13);
        });
    // Only the simulated toggle of item 13 is recorded; setOpen and setSetting raise no item
    // event.
    EXPECT_EQ(panel.seen, std::vector<std::string>{"ITEV 13 6"});
}

TEST_F(DialogTest, AttributeMenusWriteTheirIndexInTheFormOfTheirKind)
{
    struct Case {
        const char* name;
        std::function<orvanta::AttributeMenu*(const ControlLink&)> make;
        std::int16_t type;
        std::int32_t controlType;
        std::int32_t written;  // the item value for index 7
    };
    // type is the attribute type code passed in the AttributeLink, and controlType is what the
    // host reports for item 14 after opening. Composites write their index negated, -7, while the
    // other kinds write 7.
    const Case cases[] = {
        {"pens", [](const ControlLink& l) { return new orvanta::PenMenu(l); }, 1, 0, 7},
        {"fills", [](const ControlLink& l) { return new orvanta::FillMenu(l); }, 4, 5, 7},
        {"composites", [](const ControlLink& l) { return new orvanta::CompositeMenu(l); }, 5, 15, -7},
        {"surfaces", [](const ControlLink& l) { return new orvanta::FinishMenu(l); }, 6, 16, 7},
        {"building materials", [](const ControlLink& l) { return new orvanta::BuildingMaterialMenu(l); }, 17, 28, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        orvanta::AttributeMenu* menu = nullptr;
        withControls(
            nullptr, [&](ProbeDialog& self) { menu = c.make(ControlLink(14, &self)); },
            [&](std::int16_t id) {
                // The opening handed the item to the host ('SUCC').
                EXPECT_EQ(UCGetAttributeControlType(id, 14), c.controlType);
                EXPECT_EQ(menu->getKind(), orvanta::CustomControl::Kind);
                menu->setAttribute(orvanta::AttributeLink(std::int16_t(7), static_cast<orvanta::attribute_id>(c.type)));
                EXPECT_EQ(Testing::FindItem(id, 14)->value, c.written);
                EXPECT_EQ(menu->getAttribute().getIndex(), 7);
                EXPECT_EQ(menu->getAttribute().getType(), c.type);
                // Pens get a fill-type link and every other kind gets a pen-type link, so the type
                // always differs from the menu's own.
                menu->setAttribute(orvanta::AttributeLink(std::int16_t(9), orvanta::attribute_id(c.type == 1 ? 4 : 1)));
                EXPECT_EQ(menu->getAttribute().getIndex(), 7) << "a link of another type is ignored";
                menu->setInt(255);
                EXPECT_EQ(Testing::FindItem(id, 14)->value, 0) << "255 is written as 0";
                menu->setInt(300);
                // 300 reads back as 45, which fits reduction modulo 255: 255 becomes 0 and 300
                // becomes 45.
                EXPECT_EQ(menu->getInt(), 45);
                // The user choosing index 7 is simulated by writing the kind's own form of it,
                // negated for composites, and the menu reads it back as index 7.
                ASSERT_TRUE(Testing::SetValue(id, 14, c.written));
                EXPECT_EQ(menu->getAttribute().getIndex(), 7) << "the user's choice";
            });
    }
}

TEST_F(DialogTest, TheHandOverIsSentAfterTheSubscribersSawTheOpening)
{
    Recorder opening({'DIVE'});
    std::int32_t typeSeen = 0;
    // The type is read while the opening event is being handled, before the dialog body runs.
    opening.onReceive = [&](const orvanta::Event& event) {
        const auto& interfaceEvent = static_cast<const orvanta::InterfaceEvent&>(event);
        typeSeen = UCGetAttributeControlType(interfaceEvent.getLink().getPanelId(), 14);
    };
    orvanta::CustomControl* plain = nullptr;
    withControls(
        nullptr,
        [&](ProbeDialog& self) {
            (new orvanta::FillMenu(ControlLink(14, &self)))->subscribe(&opening);
            plain = new orvanta::CustomControl(ControlLink(18, &self));
        },
        [&](std::int16_t id) {
            EXPECT_EQ(UCGetAttributeControlType(id, 14), 5);
            // A plain custom control stores text, and that text reads as an integer when it holds
            // digits.
            plain->setSettingText(orvanta::String("12"));
            EXPECT_EQ(plain->getInt(), 12);
            EXPECT_EQ(plain->getSettingText(), "12");
        });
    // The host still reported no attribute control type (-1) while subscribers saw the opening.
    // Only afterwards does it report 5, as checked in the body.
    EXPECT_EQ(typeSeen, -1);
    EXPECT_EQ(opening.seen, std::vector<std::string>{"DIVE 0 1"});
}

}  // namespace
}  // namespace dialogtest
