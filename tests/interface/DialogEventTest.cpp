// The event kinds of dialogs: their codes and method codes, what their
// accessors answer from a host record (rows and header items from 0) and
// without one, and the answer slot.

#include "host/dg/EventArgs.h"
#include "interface/ActionEvent.h"
#include "interface/ItemReceiver.h"
#include "interface/DialogEvent.h"
#include "interface/DropEvent.h"
#include "interface/ItemEvent.h"
#include "interface/ItemMessage.h"
#include "interface/ListHeaderClickEvent.h"
#include "interface/ListHeaderDragEvent.h"
#include "interface/ListHeaderResizeEvent.h"
#include "interface/MoveEvent.h"
#include "interface/ParameterEditEvent.h"
#include "interface/ResizeEvent.h"
#include "interface/SplitterDragEvent.h"
#include "interface/WheelEvent.h"

#include <gtest/gtest.h>

namespace {

using orvanta::ControlLink;
using orvanta::InterfaceEvent;

TEST(DialogEvents, KindsCarryTheirCodeAndDefaultMethod)
{
    // Item 3, with no panel. Every event below reports it as its item id.
    const ControlLink link(3);
    struct Case {
        const InterfaceEvent& event;
        std::uint32_t code;
        std::int32_t method;
    };
    // Events built from only the link and a null receiver carry their kind's default method code.
    const orvanta::DialogEvent dialog(link, nullptr);
    const orvanta::ItemEvent item(link, nullptr);
    const orvanta::DropEvent drop(link, nullptr);
    const orvanta::ResizeEvent resize(link, nullptr);
    const orvanta::ListHeaderClickEvent click(link, nullptr);
    const orvanta::ListHeaderDragEvent drag(link, nullptr);
    const orvanta::ListHeaderResizeEvent headerResize(link, nullptr);
    const orvanta::MoveEvent move(link, nullptr);
    const orvanta::WheelEvent wheel(link, nullptr);
    const orvanta::SplitterDragEvent splitter(link, nullptr);
    // The parameter edit event has the item-event code and method 6, like an ItemEvent, and also
    // carries row 2 and column 1.
    const orvanta::ParameterEditEvent edit(link, nullptr, 2, 1, nullptr);
    // WheelEvent's default method code is 0.
    const Case cases[] = {
        {dialog, 'DIVE', 14}, {item, 'ITEV', 6},      {drop, 'DEVT', 17},         {resize, 'RSEV', 13},
        {click, 'LHCE', 23},  {drag, 'LHDE', 24},     {headerResize, 'LHRE', 25}, {move, 'MOES', 8},
        {wheel, 'WHEL', 0},   {splitter, 'SDEV', 27}, {edit, 'ITEV', 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.event.getKey().eventClass, 'INTF');
        EXPECT_EQ(c.event.getKey().code, c.code);
        EXPECT_EQ(c.event.getMethodCode(), c.method) << c.code;
        EXPECT_EQ(c.event.getItemId(), 3);
    }
    EXPECT_EQ(edit.getRow(), 2);
    EXPECT_EQ(edit.getColumn(), 1);
    // The first argument is the method code. 5 marks a double click and 4 does not.
    EXPECT_TRUE(orvanta::ActionEvent(5, link, nullptr, nullptr).isDoubleClick());
    EXPECT_FALSE(orvanta::ActionEvent(4, link, nullptr, nullptr).isDoubleClick());
}

TEST(DialogEvents, AccessorsCountFromZeroAndAnswerDefaultsWithoutARecord)
{
    const ControlLink link(3);
    DG::ListBoxHeaderEventArg header{};
    // The host counts header items from 1, so header item 1 answers 0 and second item 4 answers
    // position 3.
    header.headerItem = 1;
    header.secondItem = 4;
    header.sizeChange = -6;
    EXPECT_EQ(orvanta::ListHeaderClickEvent(23, link, &header, nullptr).getHeaderItem(), 0);
    const orvanta::ListHeaderDragEvent moved(24, link, &header, nullptr);
    EXPECT_EQ(moved.getOldPosition(), 0);
    EXPECT_EQ(moved.getNewPosition(), 3);
    const orvanta::ListHeaderResizeEvent resized(25, link, &header, nullptr);
    EXPECT_EQ(resized.getChange().x, -6);
    // Phase 0 in the record answers 2, as with no record at all. Phase 1 passes through unchanged.
    EXPECT_EQ(resized.getPhase(), 2) << "phase 0 answers 2";
    header.phase = 1;
    EXPECT_EQ(resized.getPhase(), 1);
    header.headerItem = 0;
    // Host item 0 means no item, which the accessor answers as 0xFFFF when read as 16 bits.
    EXPECT_EQ(static_cast<std::uint16_t>(resized.getHeaderItem()), 0xFFFF) << "host 0 is none";

    // Without a record, each phase answers 2 and each header item, position and modifier answers
    // 0.
    EXPECT_EQ(orvanta::ListHeaderResizeEvent(link, nullptr).getPhase(), 2);
    EXPECT_EQ(orvanta::ListHeaderClickEvent(link, nullptr).getHeaderItem(), 0);
    EXPECT_EQ(orvanta::WheelEvent(link, nullptr).getPhase(), 2);
    EXPECT_EQ(orvanta::WheelEvent(link, nullptr).getModifiers(), 0);
    EXPECT_EQ(orvanta::SplitterDragEvent(link, nullptr).getPhase(), 2);
    EXPECT_EQ(orvanta::SplitterDragEvent(link, nullptr).getPosition(), 0);

    DG::WheelEventArg wheel{};
    wheel.mouseOffsetX = 4;
    wheel.verticalTrack = -3;
    wheel.modifiers = 4;
    // The wheel values pass through without the shift that header items get.
    const orvanta::WheelEvent turned(20, link, &wheel, nullptr);
    EXPECT_EQ(turned.getMouseOffset().x, 4);
    EXPECT_EQ(turned.getTrackValues().y, -3);
    EXPECT_EQ(turned.getModifiers(), 4);

    // With no record, the position answers 0 and the setters do nothing.
    const orvanta::DropEvent empty(link, nullptr);
    EXPECT_EQ(empty.getPosition().x, 0);
    empty.setEffect(3);  // no record: nothing
    DG::DragDropEventArg record{};
    record.targetX = 12;
    // The event writes into the caller's record, even through a const event, so the setters'
    // effects show in record itself.
    const orvanta::DropEvent dropped(17, link, &record, nullptr);
    dropped.setEffect(3);
    dropped.setExtraValue(9);
    dropped.setDragMenu(true);
    EXPECT_EQ(dropped.getPosition().x, 12);
    EXPECT_EQ(record.effect, 3);
    EXPECT_EQ(record.extraValue, 9);
    EXPECT_TRUE(record.dragMenu);
}

TEST(DialogEvents, AResizeEventHoldsItsOwnRecord)
{
    DG::ResizeEventArg record{};
    record.phase = 1;
    record.horizontalChange = 5;
    const orvanta::ResizeEvent event(13, ControlLink(0), &record, nullptr);
    // The copy gets its own record. Changing it leaves the original at 5, and changing the
    // caller's record after construction reaches neither event.
    orvanta::ResizeEvent copy(event);
    copy.getRecord().horizontalChange = 8;
    record.horizontalChange = 7;
    EXPECT_EQ(event.getRecord().horizontalChange, 5);
    EXPECT_EQ(copy.getRecord().horizontalChange, 8);
    // Without a record, getRecord answers a zeroed one with phase 0.
    EXPECT_EQ(orvanta::ResizeEvent(13, ControlLink(0), nullptr, nullptr).getRecord().phase, 0);
}

TEST(DialogEvents, AReceiverTakesOnlyItemMessages)
{
    // It starts at 4, so any delivered value shows as a change.
    orvanta::ItemReceiver receiver(4);
    const orvanta::ItemEvent event(ControlLink(3), &receiver);
    std::shared_ptr<orvanta::Message> other = std::make_shared<orvanta::Message>();
    // A plain Message is not an ItemMessage, so the receiver keeps 4, yet the shared pointer
    // passed in is still reset.
    orvanta::deliverMessage(event, other);
    EXPECT_EQ(receiver.getValue(), 4);
    EXPECT_EQ(other, nullptr) << "the caller's share is released";
    std::shared_ptr<orvanta::Message> answer = std::make_shared<orvanta::ItemMessage>(0);
    // clone makes a separate message, so it survives the delivery that resets answer.
    const std::shared_ptr<orvanta::Message> copy = answer->clone();
    orvanta::deliverMessage(event, answer);
    // The ItemMessage's value 0 is written into the receiver.
    EXPECT_EQ(receiver.getValue(), 0);
    EXPECT_EQ(static_cast<orvanta::ItemMessage&>(*copy).getValue(), 0);
    // Without a receiver the answer is dropped.
    std::shared_ptr<orvanta::Message> dropped = std::make_shared<orvanta::ItemMessage>(1);
    orvanta::deliverMessage(orvanta::ItemEvent(ControlLink(3), nullptr), dropped);
    EXPECT_EQ(dropped, nullptr);
}

}  // namespace
