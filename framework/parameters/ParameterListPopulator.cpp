/*
 * Fills another list from a memo store, either by matching names through assignValues or by a
 * whole deep copy. Both first read the store into this populator and stop when that read fails.
 */
#include "parameters/ParameterListPopulator.h"

namespace orvanta {

void ParameterListPopulator::loadPart(std::uint64_t, ElementMemoStore*&) {}

bool ParameterListPopulator::populate(ParameterList& target, MemoStore& store, bool skipSizes, bool allowRowChange,
                                      bool allowColumnChange)
{
    if (!loadFrom(store))
        return false;
    target.assignValues(*this, skipSizes, allowRowChange, allowColumnChange);
    return true;
}

bool ParameterListPopulator::populate(ParameterList& target, MemoStore& store)
{
    if (!loadFrom(store))
        return false;
    // Copies only the ParameterList part, through its deep-copying operator=.
    target = *this;
    return true;
}

}  // namespace orvanta
