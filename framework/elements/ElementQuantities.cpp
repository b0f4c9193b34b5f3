/*
 * Builds one host quantity request: the caller marks wanted entries in the mask, and fetch sends
 * that mask with the element's Guid and reads the answer into the value record and the composite
 * list.
 */
#include "elements/ElementQuantities.h"

#include "attributes/ElementLink.h"
#include "runtime/Host.h"

#include <cstring>

namespace orvanta {

ElementQuantities::ElementQuantities()
{
    std::memset(&values, 0, sizeof values);
    std::memset(&wanted, 0, sizeof wanted);
    pointRequestAtOwnRecords();
}

ElementQuantities::ElementQuantities(const ElementQuantities& other)
    : composites(other.composites), values(other.values), wanted(other.wanted)
{
    pointRequestAtOwnRecords();
}

ElementQuantities& ElementQuantities::operator=(const ElementQuantities& other)
{
    if (this != &other) {
        composites = other.composites;
        values = other.values;
        wanted = other.wanted;
        pointRequestAtOwnRecords();
    }
    return *this;
}

ElementQuantities::~ElementQuantities() = default;

// request carries pointers to this object's own values and composites, so every constructor and
// assignment re-points it; a memberwise copy would leave it pointing into the source object.
void ElementQuantities::pointRequestAtOwnRecords()
{
    request = API::Quantities{};
    request.elements = &values;
    request.composites = &composites;
}

void ElementQuantities::markWanted(void* entry)
{
    *static_cast<std::uint8_t*>(entry) = API::QuantityWanted;
}

bool ElementQuantities::fetch(const ElementLink& link)
{
    std::memset(&values, 0, sizeof values);
    API::QuantityParameters parameters;
    parameters.minOpeningSize = MinimumOpeningSize;
    std::vector<API::ElemPartQuantity> parts;
    const bool freeForm = link.getElementId().type == FreeFormType;
    // Element-part quantities are asked for only for free-form elements (type 45), into the local
    // parts vector; the pointer is reset to null before returning because parts dies with this
    // call.
    request.elemPartQuantities = freeForm ? &parts : nullptr;
    composites.clear();

    API::QuantityQuery query;
    query.guid = Host::toGuidRecord(link.getGuid());
    query.parameters = &parameters;
    query.mask = &wanted;
    const bool ok = Host::call<Requests::GetQuantities>(&query, &request) == 0;
    if (!ok) {
        // A failing host may have written part of an answer.
        std::memset(&values, 0, sizeof values);
        composites.clear();
    }
    // Only the first part's three values are copied into the free-form block; any further parts
    // are ignored.
    if (freeForm && ok && !parts.empty()) {
        const API::FreeFormQuantity& first = parts.front().quantity.freeForm;
        values.freeForm.value5 = first.value5;
        values.freeForm.value6 = first.value6;
        values.freeForm.value7 = first.value7;
    }
    request.elemPartQuantities = nullptr;
    return ok;
}

}  // namespace orvanta
