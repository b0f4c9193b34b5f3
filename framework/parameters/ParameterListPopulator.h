#pragma once

// A parameter memo that reads a memo store's parameters into a temporary
// list and hands them to another list.

#include "parameters/ParameterMemo.h"

namespace orvanta {

class MemoStore;

/// Reads the parameters of a memo store; its owner loads nothing.
class ParameterListPopulator : public ParameterMemo {
public:
    ParameterListPopulator() = default;

    /// Does nothing: the populator holds only what it reads.
    void loadPart(std::uint64_t mask, ElementMemoStore*& store) override;

    /// Reads store's parameters; false (target untouched) when they cannot
    /// be read, else target takes their values (assignValues with the flags).
    bool populate(ParameterList& target, MemoStore& store, bool skipSizes, bool allowRowChange, bool allowColumnChange);
    /// Reads store's parameters; false (target untouched) when they cannot
    /// be read, else target becomes a deep copy of them.
    bool populate(ParameterList& target, MemoStore& store);
};

}  // namespace orvanta
