/*
 * Implements the memo store over a host attribute definition memo. Fields the attribute memo has
 * are read, and addressed, straight from it. Fields that only element memos have throw
 * TracedException "bad_alloc" with the accessor's name. Reading or addressing such a field through
 * this store therefore fails instead of returning a value.
 */
#include "elements/AttributeMemoStore.h"

#include "host/api/AttributeRecords.h"
#include "host/api/ElementRecords.h"
#include "foundation/TracedException.h"

namespace orvanta {

namespace {

[[noreturn]] void lacking(const char* field)
{
    throw TracedException("bad_alloc", String("AttributeMemoStore::") + field);
}

}  // namespace

AttributeMemoStore::AttributeMemoStore(API::AttributeDefMemo* memo)
    : memo(memo != nullptr ? memo : new API::AttributeDefMemo())
{
}

AttributeMemoStore::~AttributeMemoStore()
{
    // A borrowed memo is left for its owner. An owned memo has its handles disposed before the
    // struct itself is deleted.
    if (!borrowed) {
        API::disposeAttributeDefMemo(memo);
        delete memo;
    }
}

// Each field gets a reader that answers the handle and a Slot accessor that answers its address,
// so callers can replace the handle in place.
#define ORVANTA_ATTRIBUTE_FIELD(name)          \
    GSHandle AttributeMemoStore::name() const  \
    {                                          \
        return memo->name;                     \
    }                                          \
    GSHandle* AttributeMemoStore::name##Slot() \
    {                                          \
        return &memo->name;                    \
    }
// lacking never returns, so the throwing forms need no return statement.
#define ORVANTA_LACKING_FIELD(name)            \
    GSHandle AttributeMemoStore::name() const  \
    {                                          \
        lacking(#name);                        \
    }                                          \
    GSHandle* AttributeMemoStore::name##Slot() \
    {                                          \
        lacking(#name);                        \
    }

API_ATTRIBUTE_DEF_MEMO_HANDLE_FIELDS(ORVANTA_ATTRIBUTE_FIELD)
API_ELEMENT_MEMO_OWN_HANDLE_FIELDS(ORVANTA_LACKING_FIELD)

#undef ORVANTA_ATTRIBUTE_FIELD
#undef ORVANTA_LACKING_FIELD

GSPtr AttributeMemoStore::cWSegContour() const
{
    // The curtain-wall segment and shell fields are written out by hand, because their types are
    // not GSHandle.
    lacking("cWSegContour");
}

GSPtr* AttributeMemoStore::cWSegContourSlot()
{
    lacking("cWSegContour");
}

API::CWSegmentPattern AttributeMemoStore::cWSegPrimaryPattern() const
{
    lacking("cWSegPrimaryPattern");
}

API::CWSegmentPattern* AttributeMemoStore::cWSegPrimaryPatternSlot()
{
    lacking("cWSegPrimaryPattern");
}

API::CWSegmentPattern AttributeMemoStore::cWSegSecondaryPattern() const
{
    lacking("cWSegSecondaryPattern");
}

API::CWSegmentPattern* AttributeMemoStore::cWSegSecondaryPatternSlot()
{
    lacking("cWSegSecondaryPattern");
}

API::ShellShapeRecord* AttributeMemoStore::shellShapes()
{
    lacking("shellShapes");
}

}  // namespace orvanta
