/*
 * Element holds a list of mesh bodies numbered from 1. AddMeshBody returns the new count, which is
 * the number of the body just added. GetMeshBody throws std::out_of_range for any other number,
 * even when the output pointer is null.
 */
#include "host/modeler/Element.h"

#include <stdexcept>

namespace ModelerAPI {

std::int32_t Element::GetMeshBodyCount() const
{
    return static_cast<std::int32_t>(bodies.size());
}

void Element::GetMeshBody(std::int32_t index, MeshBody* body) const
{
    if (index < 1 || static_cast<std::size_t>(index) > bodies.size())
        throw std::out_of_range("Element::GetMeshBody");
    if (body != nullptr)
        *body = bodies[static_cast<std::size_t>(index - 1)];
}

std::int32_t Element::AddMeshBody(const MeshBody& body)
{
    bodies.push_back(body);
    return static_cast<std::int32_t>(bodies.size());
}

}  // namespace ModelerAPI
