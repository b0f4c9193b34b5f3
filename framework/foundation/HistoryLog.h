#pragma once

// The most recent texts of one kind, each stamped with the time it was
// logged, in a ring of fixed capacity. Every entry is also printed at once to
// the host's debug output.

#include "foundation/DateTime.h"
#include "foundation/String.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvanta {

/// A ring of time-stamped texts.
class HistoryLog {
public:
    /// One logged text and its time; an entry with an empty text is empty.
    struct Entry {
        DateTime time;
        String text;

        /// Answers whether the text is empty.
        bool isEmpty() const { return text.isEmpty(); }
        /// Answers the time as dateTimeToText writes it, a tab, the text and "\n".
        String toLine() const;
    };

    /// capacity empty entries (at least 1), write index 0.
    explicit HistoryLog(std::uint64_t capacity);
    /// A copy of the write index and of every entry.
    HistoryLog(const HistoryLog& other);
    /// Copies the write index and every entry of other.
    HistoryLog& operator=(const HistoryLog& other);

    /// Logs text with the current local time (see put).
    void add(const String& text);
    /// Prints the entry's line to the debug output, stores it at the write
    /// index and advances the write index, wrapping at the capacity.
    void put(const Entry& entry);
    /// Empties every entry and sets the write index to 0.
    void clear();
    /// Answers the number of entries from slot 0 up to the first empty one.
    std::uint64_t getCount() const;
    /// Answers a copy of the entry in slot index modulo the capacity.
    Entry getEntry(std::uint64_t index) const;
    /// Answers index modulo the capacity.
    std::uint64_t wrapIndex(std::uint64_t index) const;
    /// Answers the number of slots.
    std::uint64_t getCapacity() const { return entries->size(); }
    /// Answers the slot the next entry goes to.
    std::uint64_t getWriteIndex() const { return writeIndex; }
    /// Answers the lines of the entries from slot 0 up to the first empty one,
    /// in slot order (once the ring has wrapped the newest come first).
    String toText() const;

private:
    std::uint64_t writeIndex = 0;
    std::unique_ptr<std::vector<Entry>> entries;
};

}  // namespace orvanta
