/*
 * Wraps each roof part the host hands over while decomposing a roof into a Roof appended to the
 * caller's list.
 */
#include "elements/PolyRoofConverter.h"

#include "elements/Roof.h"

#include <memory>

namespace orvanta {

PolyRoofConverter::PolyRoofConverter(Vector<Roof>& roofs, Drawing* drawing) : roofs(roofs), drawing(drawing) {}

API::ErrorCode PolyRoofConverter::generatePartElement(const API::ElementHeader&, const API::PartIdentifier& part,
                                                      const API::Element& record, const API::ElementMemo& memo)
{
    if (record.header.typeId != API::RoofType)
        return API::NoError;
    auto roof = std::make_unique<Roof>(record, ElementLink(record.header, drawing), &memo, &part);
    // The unique_ptr keeps the roof until push_back returns; only then does release hand it to the
    // list.
    roofs.push_back(roof.get());
    roof.release();
    return API::NoError;
}

}  // namespace orvanta
