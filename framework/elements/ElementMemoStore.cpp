/*
 * Implements the memo store's accessors over a host element memo: each field gets a read accessor
 * and a slot accessor that answers the field's address in the written memo. Read accessors take
 * most fields from the read source and a few from the written memo, so a store built with a
 * separate read source reads one memo and fills another; with none given, the two are the same
 * memo. The attribute-definition handle fields throw on either accessor. On destruction the store
 * frees the written memo unless it is borrowed.
 */
#include "elements/ElementMemoStore.h"

#include "host/api/ElementRecords.h"
#include "foundation/Memory.h"
#include "foundation/TracedException.h"

#include <cstring>

namespace orvanta {

namespace {

// Reports a field this store does not carry by throwing a TracedException tagged bad_alloc with
// the store-qualified field name, for example ElementMemoStore::<field>; it never returns, so the
// accessors built on it need no return statement.
[[noreturn]] void lacking(const char* field)
{
    throw TracedException("bad_alloc", String("ElementMemoStore::") + field);
}

}  // namespace

// The host disposes the memo's handles before the struct itself is freed with delete, so the memo
// must have been allocated with new, as the store's constructor does when given null.
void HostMemoDeleter::operator()(API::ElementMemo* memo) const
{
    API::disposeElementMemo(memo);
    delete memo;
}

// The readSource fallback reads this->memo, which is already set here only because memo is
// declared before readSource; swapping their declaration order would make the fallback read an
// uninitialised pointer.
ElementMemoStore::ElementMemoStore(API::ElementMemo* memo, const API::ElementMemo* readSource)
    : memo(memo != nullptr ? memo : new API::ElementMemo()), readSource(readSource != nullptr ? readSource : this->memo)
{
}

ElementMemoStore::~ElementMemoStore()
{
    // A borrowed memo belongs to someone else, so neither its handles nor the struct are freed
    // here.
    if (!borrowed)
        HostMemoDeleter()(memo);
}

// Most fields read the read source; a few are only ever taken from the memo
// the store writes (the host hands them back there).
#define ORVANTA_READ_SOURCE_FIELD(name)      \
    GSHandle ElementMemoStore::name() const  \
    {                                        \
        return readSource->name;             \
    }                                        \
    GSHandle* ElementMemoStore::name##Slot() \
    {                                        \
        return &memo->name;                  \
    }
#define ORVANTA_MEMO_FIELD(name)             \
    GSHandle ElementMemoStore::name() const  \
    {                                        \
        return memo->name;                   \
    }                                        \
    GSHandle* ElementMemoStore::name##Slot() \
    {                                        \
        return &memo->name;                  \
    }
#define ORVANTA_LACKING_FIELD(name)          \
    GSHandle ElementMemoStore::name() const  \
    {                                        \
        lacking(#name);                      \
    }                                        \
    GSHandle* ElementMemoStore::name##Slot() \
    {                                        \
        lacking(#name);                      \
    }

ORVANTA_READ_SOURCE_FIELD(coords)
ORVANTA_READ_SOURCE_FIELD(pends)
ORVANTA_READ_SOURCE_FIELD(parcs)
ORVANTA_READ_SOURCE_FIELD(vertexIDs)
ORVANTA_READ_SOURCE_FIELD(params)
ORVANTA_READ_SOURCE_FIELD(gables)
ORVANTA_READ_SOURCE_FIELD(roofSides)
ORVANTA_READ_SOURCE_FIELD(meshPolyZ)
ORVANTA_READ_SOURCE_FIELD(meshLevelCoords)
ORVANTA_READ_SOURCE_FIELD(meshLevelEnds)
ORVANTA_READ_SOURCE_FIELD(dimElems)
ORVANTA_READ_SOURCE_FIELD(bezierDirs)
ORVANTA_READ_SOURCE_FIELD(textContent)
ORVANTA_READ_SOURCE_FIELD(textLineStarts)
ORVANTA_READ_SOURCE_FIELD(beamHoles)
ORVANTA_READ_SOURCE_FIELD(linkList)
ORVANTA_READ_SOURCE_FIELD(pictHdl)
ORVANTA_READ_SOURCE_FIELD(paragraphs)
ORVANTA_READ_SOURCE_FIELD(drawingData)
API_ATTRIBUTE_DEF_MEMO_OWN_HANDLE_FIELDS(ORVANTA_LACKING_FIELD)
ORVANTA_MEMO_FIELD(sectionLineCoords)
ORVANTA_MEMO_FIELD(sectionDistanceCoords)
ORVANTA_MEMO_FIELD(sectionDepthCoords)
ORVANTA_READ_SOURCE_FIELD(cWallSegments)
ORVANTA_READ_SOURCE_FIELD(cWallFrames)
ORVANTA_READ_SOURCE_FIELD(cWallPanels)
ORVANTA_READ_SOURCE_FIELD(cWallJunctions)
ORVANTA_READ_SOURCE_FIELD(cWallAccessories)
ORVANTA_READ_SOURCE_FIELD(cWSegGridMesh)
ORVANTA_READ_SOURCE_FIELD(cWSegPatternCells)
ORVANTA_MEMO_FIELD(cWallPanelDefaults)
ORVANTA_READ_SOURCE_FIELD(roofEdgeTypes)
ORVANTA_READ_SOURCE_FIELD(sideMaterials)
ORVANTA_MEMO_FIELD(additionalPolyCoords)
ORVANTA_MEMO_FIELD(additionalPolyPends)
ORVANTA_MEMO_FIELD(additionalPolyParcs)
ORVANTA_MEMO_FIELD(additionalPolyVertexIDs)
ORVANTA_READ_SOURCE_FIELD(additionalPolyEdges)
ORVANTA_READ_SOURCE_FIELD(shellContours)
ORVANTA_MEMO_FIELD(morphBody)
ORVANTA_MEMO_FIELD(morphMaterialMapTable)
ORVANTA_MEMO_FIELD(beamSegments)
ORVANTA_MEMO_FIELD(columnSegments)
ORVANTA_MEMO_FIELD(assemblySegmentCuts)
ORVANTA_MEMO_FIELD(assemblySegmentSchemes)
ORVANTA_MEMO_FIELD(assemblySegmentProfiles)
ORVANTA_MEMO_FIELD(wallFirstOpenings)
ORVANTA_MEMO_FIELD(wallSecondOpenings)

#undef ORVANTA_READ_SOURCE_FIELD
#undef ORVANTA_MEMO_FIELD
#undef ORVANTA_LACKING_FIELD

GSPtr ElementMemoStore::cWSegContour() const
{
    return readSource->cWSegContour;
}

GSPtr* ElementMemoStore::cWSegContourSlot()
{
    // The block is allocated only when the written memo has none, so repeated slot calls keep one
    // block, and it is zeroed so no leftover bytes reach the host; the read accessor above still
    // reads the read source, so a fresh block shows there only when both memos are the same.
    if (memo->cWSegContour == nullptr) {
        memo->cWSegContour = allocatePtr(API::CWSegContourBlockSize);
        std::memset(memo->cWSegContour, 0, API::CWSegContourBlockSize);
    }
    return &memo->cWSegContour;
}

API::CWSegmentPattern ElementMemoStore::cWSegPrimaryPattern() const
{
    return readSource->cWSegPrimaryPattern;
}

API::CWSegmentPattern* ElementMemoStore::cWSegPrimaryPatternSlot()
{
    return &memo->cWSegPrimaryPattern;
}

API::CWSegmentPattern ElementMemoStore::cWSegSecondaryPattern() const
{
    return readSource->cWSegSecondaryPattern;
}

API::CWSegmentPattern* ElementMemoStore::cWSegSecondaryPatternSlot()
{
    return &memo->cWSegSecondaryPattern;
}

// Answers the written memo's pointer, not the read source's, and this field has no slot accessor.
API::ShellShapeRecord* ElementMemoStore::shellShapes()
{
    return memo->shellShapes;
}

}  // namespace orvanta
