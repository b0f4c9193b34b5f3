/*
 * Keeps the entries in a vector reached through a unique_ptr. put writes at writeIndex and moves
 * it on modulo the capacity, while getCount and toText scan from slot 0 to the first empty entry,
 * so an entry put with an empty text ends both scans at its slot.
 */
#include "foundation/HistoryLog.h"

#include "foundation/TextUtilities.h"
#include "host/gsroot/DebugOutput.h"

namespace orvanta {

String HistoryLog::Entry::toLine() const
{
    String line = dateTimeToText(time);
    line += "\t";
    line += text;
    line += "\n";
    return line;
}

// A capacity of 0 becomes 1 so wrapIndex never takes a remainder by zero.
HistoryLog::HistoryLog(std::uint64_t capacity)
    : entries(std::make_unique<std::vector<Entry>>(capacity > 0 ? capacity : 1))
{
}

HistoryLog::HistoryLog(const HistoryLog& other)
    : writeIndex(other.writeIndex), entries(std::make_unique<std::vector<Entry>>(*other.entries))
{
}

HistoryLog& HistoryLog::operator=(const HistoryLog& other)
{
    if (this != &other) {
        // The copy is made before entries is replaced, so a failing copy leaves this log
        // unchanged.
        auto copy = std::make_unique<std::vector<Entry>>(*other.entries);
        entries = std::move(copy);
        writeIndex = other.writeIndex;
    }
    return *this;
}

void HistoryLog::add(const String& text)
{
    put(Entry{DateTime(true), text});
}

void HistoryLog::put(const Entry& entry)
{
    DBPrintf("%s", entry.toLine().cStr());
    Entry& slot = (*entries)[writeIndex];
    slot.time = entry.time;
    slot.text = entry.text;
    // With capacity 3 and write index 2 the next index is 0, and the oldest entry is overwritten
    // next.
    writeIndex = wrapIndex(writeIndex + 1);
}

void HistoryLog::clear()
{
    for (Entry& entry : *entries)
        entry = Entry();
    writeIndex = 0;
}

std::uint64_t HistoryLog::getCount() const
{
    std::uint64_t count = 0;
    while (count < entries->size() && !(*entries)[count].isEmpty())
        ++count;
    return count;
}

HistoryLog::Entry HistoryLog::getEntry(std::uint64_t index) const
{
    return (*entries)[wrapIndex(index)];
}

std::uint64_t HistoryLog::wrapIndex(std::uint64_t index) const
{
    return index % entries->size();
}

String HistoryLog::toText() const
{
    String text;
    for (const Entry& entry : *entries) {
        if (entry.isEmpty())
            break;
        text += entry.toLine();
    }
    return text;
}

}  // namespace orvanta
