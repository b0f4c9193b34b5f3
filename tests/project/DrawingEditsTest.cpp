// Deleting elements and the element tools of a drawing: each reports the
// host's answer, also for a list handed over as const.

#include "DrawingFixture.h"

#include "environment/Host.h"
#include "project/Drawing.h"
#include "project/ElementLinkList.h"
#include "project/Plan.h"

#include <gtest/gtest.h>

#include <functional>

using drawingtest::DrawingTest;
using orvanta::Drawing;
using orvanta::ElementLinkList;

namespace {

class DrawingEditsTest : public DrawingTest {};

}  // namespace

TEST_F(DrawingEditsTest, ToolsReportTheHostsAnswer)
{
    using Tool = std::function<bool(Drawing&, ElementLinkList&)>;
    struct Case {
        const char* what;
        API::Selector selector;
        Tool tool;
    };
    const Case cases[] = {
        {"lock", 'LOCK', [](Drawing& d, ElementLinkList& l) { return d.lockElements(l); }},
        {"unlock", 'ULCK', [](Drawing& d, ElementLinkList& l) { return d.unlockElements(l); }},
        {"group", 'GRUP', [](Drawing& d, ElementLinkList& l) { return d.groupElements(l); }},
        {"ungroup", 'UGRP', [](Drawing& d, const ElementLinkList& l) { return d.ungroupElements(l); }},
        {"const lock", 'LOCK', [](Drawing& d, const ElementLinkList& l) { return d.lockElements(l); }},
        {"tool code", 'OBA1', [](Drawing& d, const ElementLinkList& l) { return d.applyTool('OBA1', l); }},
    };
    const API::GuidRecord wall = addElement(API::WallType);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ElementLinkList list;
        list.append(linkOf(wall, plan()));
        host.clearLogs();
        EXPECT_TRUE(c.tool(plan(), list));
        EXPECT_EQ(plan().getLastError(), API::NoError);

        ElementLinkList empty;  // still asked, with an empty array
        EXPECT_TRUE(c.tool(plan(), empty));
        EXPECT_EQ(host.countRequests(c.selector), 2u);

        host.injectFailure(c.selector, API::ErrGeneral, 1);
        EXPECT_FALSE(c.tool(plan(), list));
        EXPECT_EQ(plan().getLastError(), API::ErrGeneral);
    }
}

TEST_F(DrawingEditsTest, LockingSetsTheElementsLock)
{
    const API::GuidRecord wall = addElement(API::WallType);
    ElementLinkList list;
    list.append(linkOf(wall, plan()));
    ASSERT_TRUE(plan().lockElements(list));
    EXPECT_TRUE(linkOf(wall, plan()).isLocked());
    ASSERT_TRUE(plan().unlockElements(list));
    EXPECT_FALSE(linkOf(wall, plan()).isLocked());
}

TEST_F(DrawingEditsTest, DeletingReportsTheHostsAnswer)
{
    const API::GuidRecord first = addElement(API::WallType);
    const API::GuidRecord second = addElement(API::WallType);
    EXPECT_TRUE(plan().deleteElement(linkOf(first, plan())));
    EXPECT_EQ(hostProject().findElement(first), nullptr);

    ElementLinkList list;
    list.append(linkOf(second, plan()));
    const ElementLinkList& constList = list;
    host.injectFailure('DELM', API::ErrGeneral, 2);
    EXPECT_FALSE(plan().deleteElements(constList));  // refused: not reported as done
    EXPECT_FALSE(plan().deleteElements(list));
    EXPECT_EQ(plan().getLastError(), API::ErrGeneral);
    EXPECT_NE(hostProject().findElement(second), nullptr);
    EXPECT_TRUE(plan().deleteElements(constList));
    EXPECT_EQ(hostProject().findElement(second), nullptr);
    EXPECT_EQ(list.size(), 1u);  // the const list is not emptied
}

TEST_F(DrawingEditsTest, RewritingTheLayerTouchesOnlyTheLayer)
{
    API::HostElement& element = hostProject().addElement(API::WallType, 0, 4);
    element.record.header.drawIndex = 7;  // a field the zeroed record would clear
    host.clearLogs();
    EXPECT_TRUE(plan().rewriteLayer(linkOf(element.record.header.guid, plan())));
    EXPECT_EQ(host.countRequests('MELM'), 1u);
    EXPECT_EQ(element.record.header.layerIndex, 4);
    EXPECT_EQ(element.record.header.drawIndex, 7);

    const orvanta::ElementLink unknown(orvanta::Host::toGuid(API::makeGuid(999)), &plan());
    EXPECT_FALSE(plan().rewriteLayer(unknown));
    EXPECT_NE(plan().getLastError(), API::NoError);
}

TEST_F(DrawingEditsTest, ObservingTwiceAndStoppingTwiceSucceed)
{
    const API::GuidRecord wall = addElement(API::WallType);
    const orvanta::ElementLink link = linkOf(wall, plan());
    EXPECT_TRUE(plan().setObserved(link, true));
    EXPECT_TRUE(hostProject().findElement(wall)->observed);
    host.injectFailure('OBSV', static_cast<API::ErrorCode>(0x810600DE), 1);  // already observed
    EXPECT_TRUE(plan().setObserved(link, true));
    EXPECT_TRUE(plan().setObserved(link, false));
    EXPECT_FALSE(hostProject().findElement(wall)->observed);
    host.injectFailure('OBSV', static_cast<API::ErrorCode>(0x810600DF), 1);  // not observed
    EXPECT_TRUE(plan().setObserved(link, false));
    host.injectFailure('OBSV', static_cast<API::ErrorCode>(0x810600DF), 1);  // only good for detaching
    EXPECT_FALSE(plan().setObserved(link, true));
}
