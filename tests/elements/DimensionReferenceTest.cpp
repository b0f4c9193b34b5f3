// The dimension reference: a copy of the host's point record and of the
// dimension's link, independent of both after it is made.

#include "elements/DimensionReference.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using namespace orvanta;

TEST(DimensionReferenceTest, HoldsCopiesOfPointAndLink)
{
    API::DimensionPoint point;
    point.inIndex = 3;
    point.guid.bytes[0] = 0x5A;
    point.x = 1.5;
    point.reserved[23] = 7;
    // A radial dimension's link (host type 12).
    ElementLink link(element_id(12));
    link.setNeigId(28);
    link.setSubIndex(1);

    const auto reference = std::make_unique<DimensionReference>(link, point);
    point.inIndex = 9;
    link.setSubIndex(4);

    EXPECT_EQ(reference->getPoint().inIndex, 3);
    EXPECT_EQ(reference->getPoint().guid.bytes[0], 0x5A);
    EXPECT_EQ(reference->getPoint().x, 1.5);
    EXPECT_EQ(reference->getPoint().reserved[23], 7);
    EXPECT_EQ(reference->getDimensionLink().getNeigId(), 28);
    EXPECT_EQ(reference->getDimensionLink().getSubIndex(), 1);
}

}  // namespace
