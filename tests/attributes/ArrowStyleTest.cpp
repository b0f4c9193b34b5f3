// Arrow styles: defaults, reading and writing an element's arrow record, and
// copies keeping a linear dimension's marker values.

#include "attributes/ArrowStyle.h"

#include "attributes/AttributeType.h"

#include "support/InProcessFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using orvanta::ArrowStyle;
using orvanta::AttributeLink;
using orvanta::Pen;

using ArrowStyleTest = envtest::InProcess;

// Builds a host arrow record from the five fields the tests check; any other field is left as the
// record's default construction leaves it.
API::ArrowRecord arrowRecord(std::int32_t type, std::uint8_t flag4, std::uint8_t flag5, std::int16_t pen, double size)
{
    API::ArrowRecord arrow;
    arrow.type = type;
    arrow.flag4 = flag4;
    arrow.flag5 = flag5;
    arrow.pen = pen;
    arrow.size = size;
    return arrow;
}

TEST_F(ArrowStyleTest, ADefaultStyleHasPenOneSizeOneTenthAndExtraValueThirty)
{
    // The pen, size, extra value and flag defaults checked here are the same values reset()
    // restores in a later test.
    const ArrowStyle style(12);
    EXPECT_EQ(style.arrowType, 12);
    EXPECT_EQ(style.getPen().getIndex(), 1);
    EXPECT_EQ(style.arrowSize, 0.1);
    EXPECT_EQ(style.extraValue, 30);
    EXPECT_FALSE(style.extraFlag1);
    EXPECT_FALSE(style.extraFlag2);
    EXPECT_EQ(style.recordFlag4, 0);
    EXPECT_EQ(style.getTypeCode(), 0);
    EXPECT_EQ(style.makeHostRecord(), nullptr);
}

TEST_F(ArrowStyleTest, WritingARecordKeepsItsFlagBytes)
{
    // extraValue is not part of the record, so reading a record leaves it at the default 30 while
    // type, both flag bytes, pen and size come from the record.
    const ArrowStyle read(arrowRecord(5, 7, 8, 23, 0.25));
    EXPECT_EQ(read.arrowType, 5);
    EXPECT_EQ(read.recordFlag4, 7);
    EXPECT_EQ(read.recordFlag5, 8);
    EXPECT_EQ(read.getPen().getIndex(), 23);
    EXPECT_EQ(read.arrowSize, 0.25);
    EXPECT_EQ(read.extraValue, 30);

    // Every field of the target starts different, so the checks show writeTo overwrites type, pen
    // and size but keeps the target's own flag bytes 40 and 41.
    API::ArrowRecord other = arrowRecord(1, 40, 41, 2, 9.0);
    read.writeTo(other);
    EXPECT_EQ(other.type, 5);
    EXPECT_EQ(other.pen, 23);
    EXPECT_EQ(other.size, 0.25);
    EXPECT_EQ(other.flag4, 40);
    EXPECT_EQ(other.flag5, 41);
}

TEST_F(ArrowStyleTest, AssignRecordAndResetKeepWhatTheyShould)
{
    ArrowStyle style(12);
    style.extraValue = 4;
    style.extraFlag1 = true;
    // assignRecord replaces only the record-backed fields: the extraValue 4 and extraFlag1 set
    // just before survive it.
    style.assignRecord(arrowRecord(3, 1, 2, 9, 0.5));
    EXPECT_EQ(style.arrowType, 3);
    EXPECT_EQ(style.getPen().getIndex(), 9);
    EXPECT_EQ(style.extraValue, 4);
    EXPECT_TRUE(style.extraFlag1);

    // reset restores pen 1, size 0.1, extra value 30 and clears extraFlag1, yet keeps type 3 and
    // flag bytes 1 and 2 taken from the record.
    style.reset();
    EXPECT_EQ(style.arrowType, 3);
    EXPECT_EQ(style.recordFlag4, 1);
    EXPECT_EQ(style.recordFlag5, 2);
    EXPECT_EQ(style.getPen().getIndex(), 1);
    EXPECT_EQ(style.arrowSize, 0.1);
    EXPECT_EQ(style.extraValue, 30);
    EXPECT_FALSE(style.extraFlag1);
}

TEST_F(ArrowStyleTest, CopiesKeepTheDimensionMarkerValues)
{
    ArrowStyle marker(12);
    marker.extraValue = 7;
    marker.extraFlag1 = true;
    marker.extraFlag2 = true;
    marker.recordFlag5 = 3;
    // Pen index 4 differs from the default 1, so a copy that lost the pen would fail the check
    // below.
    marker.setPen(Pen(AttributeLink(static_cast<std::int16_t>(4), orvanta::AttributeType::Pen)));

    const ArrowStyle copy(marker);
    ArrowStyle assigned(1);
    assigned = marker;
    // Assigning an object to itself through a reference must leave all its values intact.
    ArrowStyle& same = assigned;
    assigned = same;
    const std::unique_ptr<ArrowStyle> cloned(marker.clone());
    // Copy construction, assignment followed by self-assignment, and clone are all held to the
    // same expectations; assigned started from type 1, so type 12 proves the assignment took it
    // over.
    const std::vector<const ArrowStyle*> copies{&copy, &assigned, cloned.get()};
    for (const ArrowStyle* style : copies) {
        EXPECT_EQ(style->extraValue, 7);
        EXPECT_TRUE(style->extraFlag1);
        EXPECT_TRUE(style->extraFlag2);
        EXPECT_EQ(style->recordFlag5, 3);
        EXPECT_EQ(style->getPen().getIndex(), 4);
        EXPECT_EQ(style->arrowType, 12);
    }
}

}  // namespace
