/*
 * Checks the Guid value type from every side it offers. It covers validity after generate and
 * clear, uniqueness across many generations, and the round trip through the three text outputs. It
 * also checks which text forms parse, that a failed assignment keeps the old value, value ordering
 * and hashing for use as a set or map key, and the 16-byte layout shared with the host's high and
 * low halves. SampleText is the common reference value.
 */
#include "foundation/Guid.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>

namespace orvanta {
namespace {

// Digits plus uppercase hex letters, so one value checks both case-insensitive parsing and the
// uppercase form toString gives back.
constexpr const char* SampleText = "0123ABCD-4567-89EF-0123-456789ABCDEF";

TEST(GuidTest, GeneratedIsValidAndClearedIsNot)
{
    Guid guid;
    EXPECT_FALSE(guid.isValid());
    guid.generate();
    EXPECT_TRUE(guid.isValid());
    guid.clear();
    EXPECT_FALSE(guid.isValid());
    EXPECT_EQ(guid, Guid());
}

TEST(GuidTest, GeneratedValuesDiffer)
{
    std::set<Guid> seen;
    // set::insert reports false in .second on a repeat, so any duplicate among the 1000 generated
    // values fails the test.
    for (int index = 0; index < 1000; ++index) {
        Guid guid;
        guid.generate();
        EXPECT_TRUE(seen.insert(guid).second);
    }
}

TEST(GuidTest, TextFormRoundTrips)
{
    Guid guid;
    guid.generate();
    const String text = guid.toString();
    // 36 characters: 32 hex digits and four hyphens, with no braces.
    EXPECT_EQ(text.getLength(), 36);
    EXPECT_EQ(Guid(text), guid);

    String out("old");
    // The overload taking a String replaces its old contents ("old") and returns that same object.
    EXPECT_EQ(&guid.toString(out), &out);
    EXPECT_EQ(out, text);

    // TextBufferBytes sizes a C buffer; toText returns the buffer it filled, terminated so
    // EXPECT_STREQ can read it.
    char buffer[Guid::TextBufferBytes];
    EXPECT_EQ(guid.toText(buffer), buffer);
    EXPECT_STREQ(buffer, text.cStr());
}

TEST(GuidTest, ReadsTheHostTextFormsAndNothingElse)
{
    const Guid sample{String(SampleText)};
    ASSERT_TRUE(sample.isValid());
    EXPECT_EQ(sample.toString(), SampleText);
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"{0123ABCD-4567-89EF-0123-456789ABCDEF}", true},
        {"0123abcd-4567-89ef-0123-456789abcdef", true},
        {" 0123ABCD-4567-89EF-0123-456789ABCDEF\n", true},
        {"", false},
        {"not a guid", false},
        {"0123ABCD-4567-89EF-0123-456789ABCDE", false},
        {"0123ABCD-4567-89EF-0123-456789ABCDEFF", false},
        {"0123ABCD_4567-89EF-0123-456789ABCDEF", false},
        {"0123ABCG-4567-89EF-0123-456789ABCDEF", false},
        {"0123ABC-D4567-89EF-0123-456789ABCDEF", false},
        {"{0123ABCD-4567-89EF-0123-456789ABCDEF", false},
    };
    // Valid forms (braces, lowercase, surrounding whitespace) must equal the sample. The rejected
    // ones are one digit short or long, a wrong separator, a non-hex digit, a shifted hyphen and
    // an unclosed brace.
    for (const auto& c : cases) {
        const Guid guid{String(c.text)};
        EXPECT_EQ(guid.isValid(), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(guid, sample) << c.text;
        }
    }
}

TEST(GuidTest, AssigningABadTextKeepsTheValue)
{
    Guid guid;
    guid.generate();
    const Guid before = guid;
    // Text that does not parse leaves the earlier value rather than clearing it.
    guid = String("garbage");
    EXPECT_EQ(guid, before);
    guid = String(SampleText);
    EXPECT_EQ(guid.toString(), SampleText);
}

TEST(GuidTest, OrderAndHashFollowTheValue)
{
    // low differs only in its last digit and high only in the fourth group, so the order follows
    // the digits from left to right; the default Guid sorts below both.
    const Guid low(String("00000000-0000-0000-0000-000000000001"));
    const Guid high(String("00000000-0000-0001-0000-000000000000"));
    EXPECT_LT(low, high);
    EXPECT_GT(high, low);
    EXPECT_NE(low, high);
    EXPECT_LT(Guid(), low);

    const Guid copy = high;
    EXPECT_EQ(copy, high);
    EXPECT_EQ(copy.getHashValue(), high.getHashValue());

    std::map<Guid, int> keyed{{high, 2}, {low, 1}};
    EXPECT_EQ(keyed.begin()->second, 1);
}

TEST(GuidTest, HasTheHostLayout)
{
    const Guid guid{String(SampleText)};
    // No members beyond the 16 bytes. The high half holds the first three groups and the low half
    // the last two, read as the hex digits appear.
    EXPECT_EQ(sizeof guid, 16u);
    EXPECT_EQ(guid.toHost().GetHigh(), 0x0123ABCD456789EFull);
    EXPECT_EQ(guid.toHost().GetLow(), 0x0123456789ABCDEFull);
    EXPECT_EQ(Guid(guid.toHost()), guid);
}

}  // namespace
}  // namespace orvanta
