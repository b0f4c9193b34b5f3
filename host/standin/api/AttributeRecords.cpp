/*
 * Clears, copies and disposes attribute records and attribute-definition memos. An Attribute is
 * handled as raw bytes, but a surface-type record also owns a heap Location for its texture file.
 * Copying therefore gives the copy its own Location, and disposing deletes it. Memo copying
 * duplicates the parameter handle with its grids and each handle field listed below. Memo disposal
 * frees the parameter handle and the handle fields the memo macro lists.
 */
#include "host/api/AttributeRecords.h"

#include "host/api/LibraryRecords.h"
#include "host/api/MemoHandleFields.h"

#include "host/io/Location.h"

#include <cstring>

namespace API {

namespace {

constexpr std::uint8_t SurfaceType = 6;

// Answers the handle BMHandleToHandle makes from source, or null for a null source. copy starts
// null, so the result stays null if the call sets nothing.
GSHandle copyHandle(GSHandle source)
{
    if (source == nullptr)
        return nullptr;
    GSHandle copy = nullptr;
    BMHandleToHandle(source, &copy);
    return copy;
}

}  // namespace

void clearAttribute(Attribute& record)
{
    std::memset(static_cast<void*>(&record), 0, sizeof(Attribute));
}

void copyAttribute(Attribute& destination, const Attribute& source)
{
    if (&destination == &source)
        return;
    // The byte copy shares the source's Location pointer. The next line replaces it, so the two
    // records do not delete the same object.
    std::memcpy(static_cast<void*>(&destination), &source, sizeof(Attribute));
    if (source.header.typeID == SurfaceType && source.surface.texture.fileLocation != nullptr)
        destination.surface.texture.fileLocation = new IO::Location(*source.surface.texture.fileLocation);
}

void disposeAttributeRecord(Attribute& record)
{
    // Only surface records carry a Location, so the texture member is read only for that type.
    if (record.header.typeID == SurfaceType) {
        delete record.surface.texture.fileLocation;
        record.surface.texture.fileLocation = nullptr;
    }
}

void disposeAttributeDefMemo(AttributeDefMemo* memo)
{
    if (memo == nullptr)
        return;
    // Parameter records hold grid handles of their own.
    disposeParameterHandle(&memo->params);
#define API_KILL_FIELD(name) BMKillHandle(&memo->name);
    API_ATTRIBUTE_DEF_MEMO_OWN_HANDLE_FIELDS(API_KILL_FIELD)
#undef API_KILL_FIELD
}

void copyAttributeDefMemo(AttributeDefMemo& destination, const AttributeDefMemo& source)
{
    // Each handle is duplicated rather than shared, so destination and source can be disposed one
    // without the other.
    destination.params = copyParameterHandle(source.params);
    destination.ltype_dashItems = copyHandle(source.ltype_dashItems);
    destination.ltype_lineItems = copyHandle(source.ltype_lineItems);
    destination.fill_lineItems = copyHandle(source.fill_lineItems);
    destination.fill_lineLength = copyHandle(source.fill_lineLength);
    destination.cwall_compItems = copyHandle(source.cwall_compItems);
    destination.cwall_compLItems = copyHandle(source.cwall_compLItems);
    destination.layer_statItems = copyHandle(source.layer_statItems);
}

}  // namespace API
