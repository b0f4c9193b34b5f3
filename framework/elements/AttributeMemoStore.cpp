#include "elements/AttributeMemoStore.h"

#include "api/AttributeRecords.h"
#include "api/ElementRecords.h"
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
    if (!borrowed) {
        API::disposeAttributeDefMemo(memo);
        delete memo;
    }
}

#define ORVANTA_ATTRIBUTE_FIELD(name)                                \
    GSHandle AttributeMemoStore::name() const { return memo->name; } \
    GSHandle* AttributeMemoStore::name##Slot() { return &memo->name; }
#define ORVANTA_LACKING_FIELD(name)                                  \
    GSHandle AttributeMemoStore::name() const { lacking(#name); }    \
    GSHandle* AttributeMemoStore::name##Slot() { lacking(#name); }

ORVANTA_LACKING_FIELD(coords)
ORVANTA_LACKING_FIELD(pends)
ORVANTA_LACKING_FIELD(parcs)
ORVANTA_LACKING_FIELD(vertexIDs)
ORVANTA_ATTRIBUTE_FIELD(params)
ORVANTA_LACKING_FIELD(gables)
ORVANTA_LACKING_FIELD(roofSides)
ORVANTA_LACKING_FIELD(meshPolyZ)
ORVANTA_LACKING_FIELD(meshLevelCoords)
ORVANTA_LACKING_FIELD(meshLevelEnds)
ORVANTA_LACKING_FIELD(dimElems)
ORVANTA_LACKING_FIELD(bezierDirs)
ORVANTA_LACKING_FIELD(textContent)
ORVANTA_LACKING_FIELD(textLineStarts)
ORVANTA_LACKING_FIELD(beamHoles)
ORVANTA_LACKING_FIELD(linkList)
ORVANTA_LACKING_FIELD(pictHdl)
ORVANTA_LACKING_FIELD(paragraphs)
ORVANTA_LACKING_FIELD(drawingData)
ORVANTA_ATTRIBUTE_FIELD(ltype_dashItems)
ORVANTA_ATTRIBUTE_FIELD(ltype_lineItems)
ORVANTA_ATTRIBUTE_FIELD(fill_lineItems)
ORVANTA_ATTRIBUTE_FIELD(fill_lineLength)
ORVANTA_ATTRIBUTE_FIELD(cwall_compItems)
ORVANTA_ATTRIBUTE_FIELD(cwall_compLItems)
ORVANTA_ATTRIBUTE_FIELD(layer_statItems)
ORVANTA_LACKING_FIELD(sectionLineCoords)
ORVANTA_LACKING_FIELD(sectionDistanceCoords)
ORVANTA_LACKING_FIELD(sectionDepthCoords)
ORVANTA_MEMO_HANDLE_FIELDS_B(ORVANTA_LACKING_FIELD)
ORVANTA_MEMO_HANDLE_FIELDS_C(ORVANTA_LACKING_FIELD)
ORVANTA_MEMO_HANDLE_FIELDS_D(ORVANTA_LACKING_FIELD)

#undef ORVANTA_ATTRIBUTE_FIELD
#undef ORVANTA_LACKING_FIELD

GSPtr AttributeMemoStore::cWSegContour() const
{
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
