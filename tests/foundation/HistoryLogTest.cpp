/*
 * Tests HistoryLog, a fixed-capacity ring of time-stamped text entries. Each put writes the slot
 * at the write index, advances it modulo the capacity and prints the entry's line to the debug
 * output. getCount and toText stop at the first empty text, and toText lists slots in slot order
 * rather than age order. The fixture empties GS::DebugOutput before and after each test, so Take
 * returns only that test's lines. The helpers stamped and line make an entry and its expected text
 * from a fixed date.
 */
#include "foundation/HistoryLog.h"

#include "foundation/TextUtilities.h"
#include "host/gsroot/DebugOutput.h"

#include <gtest/gtest.h>

#include <string>

namespace orvanta {
namespace {

class HistoryLogTest : public ::testing::Test {
protected:
    // Clearing on both sides keeps one test's printed lines out of the next test's Take.
    void SetUp() override { GS::DebugOutput::Clear(); }
    void TearDown() override { GS::DebugOutput::Clear(); }

    // An entry stamped at a fixed time, one second per text.
    static HistoryLog::Entry stamped(const char* text, int second)
    {
        DateTime time(2020, 7, 2, 13, 45, second);
        time.setMicroseconds(123456);
        return HistoryLog::Entry{time, String(text)};
    }

    static std::string line(const char* text, int second)
    {
        // Seconds are padded to two digits and the microseconds are always 123456, so line("a", 1)
        // gives "2020-07-02 13:45:01.123456\ta\n".
        return "2020-07-02 13:45:" + std::string(second < 10 ? "0" : "") + std::to_string(second) + ".123456\t" + text +
               "\n";
    }
};

TEST_F(HistoryLogTest, NewLogIsEmpty)
{
    const HistoryLog log(3);
    EXPECT_EQ(log.getCapacity(), 3u);
    EXPECT_EQ(log.getCount(), 0u);
    EXPECT_EQ(log.getWriteIndex(), 0u);
    EXPECT_EQ(log.toText(), "");
    // Unwritten slots read back as empty entries with a default DateTime.
    EXPECT_TRUE(log.getEntry(0).isEmpty());
    EXPECT_EQ(log.getEntry(2).time, DateTime());
}

TEST_F(HistoryLogTest, EntriesFillTheSlotsInOrder)
{
    HistoryLog log(3);
    log.put(stamped("a", 1));
    log.put(stamped("b", 2));
    EXPECT_EQ(log.getCount(), 2u);
    EXPECT_EQ(log.getWriteIndex(), 2u);
    EXPECT_EQ(std::string(log.toText().cStr()), line("a", 1) + line("b", 2));
}

TEST_F(HistoryLogTest, RingOrderAfterWrapping)
{
    const struct {
        int added;
        std::uint64_t writeIndex;
        const char* slots;  // texts of slots 0, 1, 2
    } cases[] = {
        {3, 0, "abc"}, {4, 1, "dbc"}, {5, 2, "dec"}, {6, 0, "def"}, {7, 1, "gef"},
    };
    // Each case puts 'a', 'b', ... with the second equal to the index. With 4 added, 'd' overwrote
    // slot 0 and the write index is 4 mod 3 = 1, giving "dbc". The expected text is built from the
    // slots string, each letter's second being its distance from 'a'.
    for (const auto& c : cases) {
        HistoryLog log(3);
        std::string expectedText;
        for (int index = 0; index < c.added; ++index) {
            // A one-character C string per entry.
            const char text[] = {static_cast<char>('a' + index), '\0'};
            log.put(stamped(text, index));
        }
        for (int slot = 0; slot < 3; ++slot) {
            const char text[] = {c.slots[slot], '\0'};
            EXPECT_EQ(log.getEntry(static_cast<std::uint64_t>(slot)).text, text) << c.added << " slot " << slot;
            expectedText += line(text, c.slots[slot] - 'a');
        }
        EXPECT_EQ(log.getWriteIndex(), c.writeIndex) << c.added;
        EXPECT_EQ(log.getCount(), 3u) << c.added;
        // Slot order, not age order: the newest come first once wrapped.
        EXPECT_EQ(std::string(log.toText().cStr()), expectedText) << c.added;
    }
}

TEST_F(HistoryLogTest, IndexesWrapAtTheCapacity)
{
    HistoryLog log(3);
    for (const char* text : {"a", "b", "c", "d"})
        log.put(stamped(text, 0));
    // getEntry wraps its argument: 4 mod 3 = 1 reads "b", and 3 mod 3 = 0 reads "d", which
    // overwrote "a".
    EXPECT_EQ(log.getEntry(4).text, "b");
    EXPECT_EQ(log.getEntry(3).text, "d");
    EXPECT_EQ(log.wrapIndex(4), 1u);
    EXPECT_EQ(log.wrapIndex(3), 0u);
    EXPECT_EQ(log.wrapIndex(2), 2u);
}

TEST_F(HistoryLogTest, ClearStartsAgainAtSlotZero)
{
    HistoryLog log(3);
    for (const char* text : {"a", "b", "c", "d"})
        log.put(stamped(text, 0));
    // clear resets both count and write index, so the next put goes to slot 0.
    log.clear();
    EXPECT_EQ(log.getCount(), 0u);
    EXPECT_EQ(log.getWriteIndex(), 0u);
    EXPECT_EQ(log.toText(), "");
    log.put(stamped("e", 5));
    EXPECT_EQ(log.getEntry(0).text, "e");
    // The old slots are emptied too: slot 1 no longer holds "b".
    EXPECT_TRUE(log.getEntry(1).isEmpty());
    EXPECT_EQ(log.getCount(), 1u);
}

TEST_F(HistoryLogTest, AnEmptyTextEndsCountAndText)
{
    HistoryLog log(4);
    log.put(stamped("a", 1));
    log.put(stamped("", 2));
    log.put(stamped("c", 3));
    // The empty text in slot 1 ends the count and the text even though "c" sits in slot 2. All
    // three puts still advanced the write index to 3.
    EXPECT_EQ(log.getCount(), 1u);
    EXPECT_EQ(std::string(log.toText().cStr()), line("a", 1));
    EXPECT_EQ(log.getEntry(2).text, "c");
    EXPECT_EQ(log.getWriteIndex(), 3u);
}

TEST_F(HistoryLogTest, EveryEntryIsPrintedToTheDebugOutput)
{
    HistoryLog log(2);
    // Capacity 2 with three puts: the debug output keeps all three lines, including the one
    // overwritten, because each put prints when it arrives.
    log.put(stamped("BLOCKED: Migrate Objects", 10));
    log.put(stamped("b", 11));
    log.put(stamped("c", 12));
    EXPECT_EQ(GS::DebugOutput::Take(), line("BLOCKED: Migrate Objects", 10) + line("b", 11) + line("c", 12));
}

TEST_F(HistoryLogTest, PrintfCharactersInTheTextArePrintedAsTheyAre)
{
    HistoryLog log(1);
    // Percent sequences come out literally, so the text is not used as a format string.
    log.put(stamped("100% %s done", 0));
    EXPECT_EQ(GS::DebugOutput::Take(), line("100% %s done", 0));
}

TEST_F(HistoryLogTest, AddStampsTheCurrentTime)
{
    HistoryLog log(2);
    // The two DateTime(true) readings bracket add, so the stamped time must lie between them; the
    // printed line is built from that same time.
    const DateTime before(true);
    log.add(String("now"));
    const DateTime after(true);
    const HistoryLog::Entry entry = log.getEntry(0);
    EXPECT_EQ(entry.text, "now");
    EXPECT_LE(before, entry.time);
    EXPECT_LE(entry.time, after);
    EXPECT_EQ(GS::DebugOutput::Take(), std::string(dateTimeToText(entry.time).cStr()) + "\tnow\n");
}

TEST_F(HistoryLogTest, CopiesAreIndependent)
{
    HistoryLog log(3);
    log.put(stamped("a", 1));
    // Both the copy and the assignment are made before the second put, which they must not see;
    // the assignment also takes capacity 3 from a log made with 1.
    HistoryLog copy(log);
    HistoryLog assigned(1);
    assigned = log;
    log.put(stamped("b", 2));
    EXPECT_EQ(copy.getCount(), 1u);
    EXPECT_EQ(copy.getWriteIndex(), 1u);
    EXPECT_EQ(assigned.getCapacity(), 3u);
    EXPECT_EQ(assigned.getCount(), 1u);
    EXPECT_EQ(log.getCount(), 2u);
    // The copy's own next put lands in its slot 1 and leaves the original's "b" alone.
    copy.put(stamped("x", 3));
    EXPECT_EQ(copy.getEntry(1).text, "x");
    EXPECT_EQ(log.getEntry(1).text, "b");
}

TEST_F(HistoryLogTest, CapacityIsAtLeastOne)
{
    // A requested capacity of 0 becomes 1; every put replaces the single slot, and the write index
    // wraps straight back to 0.
    HistoryLog log(0);
    EXPECT_EQ(log.getCapacity(), 1u);
    log.put(stamped("a", 1));
    log.put(stamped("b", 2));
    EXPECT_EQ(log.getCount(), 1u);
    EXPECT_EQ(log.getEntry(0).text, "b");
    EXPECT_EQ(log.getWriteIndex(), 0u);
}

}  // namespace
}  // namespace orvanta
