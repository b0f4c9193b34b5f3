#include "attributes/ElementLink.h"

namespace orvanta {

ElementLink::ElementLink(std::uint8_t elementType, std::int32_t variation)
    : id{elementType, variation}
{
}

ElementLink::~ElementLink() = default;

ElementId ElementLink::getElementId() const
{
    return id;
}

}  // namespace orvanta
