/*
 * Pairs an element link with a model pointer that is not owned and with the element's position.
 * Assignment and equality use the link and position only, so a link always keeps the model it was
 * built with.
 */
#include "attributes/Element3DLink.h"

namespace orvanta {

Element3DLink::Element3DLink(std::int32_t index, ModelProxy* model) : model(model), modelIndex(index) {}

Element3DLink::Element3DLink(const ElementLink& link, ModelProxy* model, std::int32_t index)
    : ElementLink(link), model(model), modelIndex(index)
{
}

Element3DLink& Element3DLink::operator=(const Element3DLink& other)
{
    // The model pointer is deliberately not copied.
    ElementLink::operator=(other);
    modelIndex = other.modelIndex;
    return *this;
}

bool Element3DLink::operator==(const Element3DLink& other) const
{
    return ElementLink::operator==(other) && modelIndex == other.modelIndex;
}

}  // namespace orvanta
