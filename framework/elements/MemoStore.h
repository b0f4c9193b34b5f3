#pragma once

// A uniform accessor table over a host memo: memo parts read their fields
// from a memo the host filled and write their fields into a memo that goes to
// the host, whether it is an element memo or an attribute definition memo.
// Every field has a read accessor (the handle the memo holds, null when the
// field is empty) and a slot accessor (the place of the field inside the
// memo, where a part stores the handle it allocates). A store that lacks a
// field throws from both accessors.

#include "host/api/MemoHandleFields.h"
#include "host/gsroot/MemoryManager.h"

namespace API {
struct CWSegmentPattern;
struct ShellShapeRecord;
}  // namespace API

namespace orvanta {

/// Every handle field of host memos: the element memo's and those only the
/// attribute definition memo has. The curtain-wall segment contour, the two
/// inline pattern records and the shell shapes have accessors of their own
/// types (see MemoStore).
#define ORVANTA_MEMO_HANDLE_FIELDS(X) \
    API_ELEMENT_MEMO_HANDLE_FIELDS(X) \
    API_ATTRIBUTE_DEF_MEMO_OWN_HANDLE_FIELDS(X)

#define ORVANTA_MEMO_DECLARE_PURE(name) \
    virtual GSHandle name() const = 0;  \
    virtual GSHandle* name##Slot() = 0;
#define ORVANTA_MEMO_DECLARE_OVERRIDE(name) \
    GSHandle name() const override;         \
    GSHandle* name##Slot() override;
/// Declares every accessor of a concrete store.
#define ORVANTA_MEMO_DECLARE_OVERRIDES                            \
    ORVANTA_MEMO_HANDLE_FIELDS(ORVANTA_MEMO_DECLARE_OVERRIDE)     \
    GSPtr cWSegContour() const override;                          \
    GSPtr* cWSegContourSlot() override;                           \
    API::CWSegmentPattern cWSegPrimaryPattern() const override;   \
    API::CWSegmentPattern* cWSegPrimaryPatternSlot() override;    \
    API::CWSegmentPattern cWSegSecondaryPattern() const override; \
    API::CWSegmentPattern* cWSegSecondaryPatternSlot() override;  \
    API::ShellShapeRecord* shellShapes() override;

/// The accessor table over a host memo.
class MemoStore {
public:
    virtual ~MemoStore() = default;

    // For each handle field f: f() answers the handle the memo holds (null
    // when empty); fSlot() answers the field's place in the memo. Both throw
    // "bad_alloc" naming the store and the field when the store lacks it.
    API_SHARED_MEMO_HANDLE_FIELDS(ORVANTA_MEMO_DECLARE_PURE)
    API_ELEMENT_MEMO_HANDLE_FIELDS_BEFORE_CONTOUR(ORVANTA_MEMO_DECLARE_PURE)
    API_ATTRIBUTE_DEF_MEMO_OWN_HANDLE_FIELDS(ORVANTA_MEMO_DECLARE_PURE)

    /// Answers the curtain-wall segment contour block, or null.
    virtual GSPtr cWSegContour() const = 0;
    /// Allocates the contour block (zero-filled) on first use and answers its place.
    virtual GSPtr* cWSegContourSlot() = 0;

    API_ELEMENT_MEMO_HANDLE_FIELDS_BEFORE_PATTERNS(ORVANTA_MEMO_DECLARE_PURE)

    /// Answers a copy of the primary pattern record.
    virtual API::CWSegmentPattern cWSegPrimaryPattern() const = 0;
    /// Answers the place of the primary pattern record.
    virtual API::CWSegmentPattern* cWSegPrimaryPatternSlot() = 0;
    /// Answers a copy of the secondary pattern record.
    virtual API::CWSegmentPattern cWSegSecondaryPattern() const = 0;
    /// Answers the place of the secondary pattern record.
    virtual API::CWSegmentPattern* cWSegSecondaryPatternSlot() = 0;

    API_ELEMENT_MEMO_HANDLE_FIELDS_BEFORE_SHAPES(ORVANTA_MEMO_DECLARE_PURE)

    /// Answers the place of the inline shell shape array.
    virtual API::ShellShapeRecord* shellShapes() = 0;

    API_ELEMENT_MEMO_HANDLE_FIELDS_AFTER_SHAPES(ORVANTA_MEMO_DECLARE_PURE)

    /// Marks the memo as taken by the caller (or not): a borrowed memo and
    /// its handles outlive the store.
    void setBorrowed(bool value) { borrowed = value; }
    /// Answers whether the memo is borrowed.
    bool isBorrowed() const { return borrowed; }

protected:
    MemoStore() = default;
    MemoStore(const MemoStore&) = default;
    MemoStore& operator=(const MemoStore&) = default;

    /// Set when the caller has taken the memo.
    bool borrowed = false;
};

}  // namespace orvanta
