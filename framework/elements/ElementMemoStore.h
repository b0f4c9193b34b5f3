#pragma once

// The memo store over a host element memo.

#include "elements/MemoStore.h"

#include <memory>

namespace API {
struct ElementMemo;
}

namespace orvanta {

/// Frees a host element memo, its handles first.
struct HostMemoDeleter {
    void operator()(API::ElementMemo* memo) const;
};

/// A host element memo owned by the caller.
using HostMemoPointer = std::unique_ptr<API::ElementMemo, HostMemoDeleter>;

/// Accessors over a host element memo. Read accessors read the read source,
/// except those of the section-line, panel-default, additional-polygon
/// coordinate, morph and assembly-segment fields, which read the memo itself.
class ElementMemoStore : public MemoStore {
public:
    /// A store over memo (a new zero-filled one when null); read accessors
    /// read readSource, or memo when none is given. The store owns memo
    /// unless borrowed; readSource is never owned.
    explicit ElementMemoStore(API::ElementMemo* memo = nullptr, const API::ElementMemo* readSource = nullptr);
    /// Unless borrowed, has the memo's handles disposed and frees it.
    ~ElementMemoStore() override;
    ElementMemoStore(const ElementMemoStore&) = delete;
    ElementMemoStore& operator=(const ElementMemoStore&) = delete;

    /// Answers the memo.
    API::ElementMemo* getMemo() const { return memo; }
    // The accessors; the contour slot allocates the block (zero-filled) on
    // first use, the pattern reads answer copies of the read source's records.
    ORVANTA_MEMO_DECLARE_OVERRIDES

private:
    API::ElementMemo* memo;
    const API::ElementMemo* readSource;
};

}  // namespace orvanta
