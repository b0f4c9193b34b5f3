#pragma once

// The memo store over a host attribute definition memo. It has the
// parameters field and the line-style, fill, composite and layer-combination
// fields; every element-only field throws.

#include "elements/MemoStore.h"

namespace API {
struct AttributeDefMemo;
}

namespace orvanta {

/// Accessors over a host attribute definition memo.
class AttributeMemoStore : public MemoStore {
public:
    /// A store over memo (a new zero-filled one when null), owned unless borrowed.
    explicit AttributeMemoStore(API::AttributeDefMemo* memo = nullptr);
    /// Unless borrowed, has the memo's handles disposed and frees it.
    ~AttributeMemoStore() override;
    AttributeMemoStore(const AttributeMemoStore&) = delete;
    AttributeMemoStore& operator=(const AttributeMemoStore&) = delete;

    /// Answers the memo.
    API::AttributeDefMemo* getMemo() const { return memo; }
    // The accessors; those of element-only fields throw.
    ORVANTA_MEMO_DECLARE_OVERRIDES

private:
    API::AttributeDefMemo* memo;
};

}  // namespace orvanta
