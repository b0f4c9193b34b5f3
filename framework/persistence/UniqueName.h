#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/String.h"
#include "persistence/NameTable.h"

namespace orvanta {

/// Answers a name unlike every name in names: proposed itself when
/// no name equals it, else its base (proposed less its trailing digits) followed by one more
/// than the highest number that follows the base in any name, padded with "0" to the width of
/// proposed's trailing digits ("Style" gives "Style1", "Copy 007" gives "Copy 008").
/// clash is set when a name equals proposed.
String makeUniqueName(const String& proposed, const std::vector<const String*>& names, bool& clash);

/// The numbers that follow each base (a name less its trailing digits) among taken names, so
/// that the numbered name makeUniqueName answers on a clash costs a lookup. Names may be taken
/// more than once.
class NameNumbers {
public:
    /// Counts the number of name as taken once more.
    void add(std::string_view name);
    /// Takes back one use of the number of name, which must have been added.
    void remove(std::string_view name);
    /// Answers what makeUniqueName answers for proposed when a taken name equals it.
    String numbered(std::string_view proposed) const;

private:
    // The numbers of one base as two heaps: those added and those taken back. The highest
    // number added and not taken back is on top once equal tops are dropped together, with
    // no allocation a number as a tree would need.
    struct Heaps {
        std::vector<std::uint64_t> added;
        std::vector<std::uint64_t> removed;
    };
    NameTable<Heaps> numbers_;
};

}  // namespace orvanta
