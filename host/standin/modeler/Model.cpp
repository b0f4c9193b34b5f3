/*
 * Model owns the elements, materials and textures of a scene, each in a list numbered from 1, plus
 * optional bounds. The Add calls return the new item's number. Lookups differ on a bad number:
 * GetElement throws std::out_of_range, while GetMaterial and GetTexture leave the output
 * untouched.
 */
#include "host/modeler/Model.h"

#include <stdexcept>

namespace ModelerAPI {

namespace {

// The item of a number counted from 1, or null outside the list.
template <class Item>
const Item* numbered(const std::vector<Item>& items, std::int32_t index)
{
    // Zero, negative numbers and numbers past the end all give null rather than throwing.
    if (index < 1 || static_cast<std::size_t>(index) > items.size())
        return nullptr;
    return &items[static_cast<std::size_t>(index - 1)];
}

template <class Item>
std::int32_t append(std::vector<Item>& items, const Item& item)
{
    items.push_back(item);
    return static_cast<std::int32_t>(items.size());
}

}  // namespace

void Model::GetBounds(Box3D* box) const
{
    // Until SetBounds has run, the caller's box is left as it was.
    if (box != nullptr && hasBounds)
        *box = bounds;
}

void Model::SetBounds(const Box3D& box)
{
    bounds = box;
    hasBounds = true;
}

std::int32_t Model::GetElementCount() const
{
    return static_cast<std::int32_t>(elements.size());
}

void Model::GetElement(std::int32_t index, Element* element) const
{
    const Element* found = numbered(elements, index);
    if (found == nullptr)
        throw std::out_of_range("Model::GetElement");
    if (element != nullptr)
        *element = *found;
}

std::int32_t Model::GetMaterialCount() const
{
    return static_cast<std::int32_t>(materials.size());
}

void Model::GetMaterial(const AttributeIndex& index, Material* material) const
{
    // The attribute index is looked up as a plain 1-based number, so 0 or a value past the end
    // finds nothing.
    const Material* found = numbered(materials, index.GetIndex());
    if (found != nullptr && material != nullptr)
        *material = *found;
}

std::int32_t Model::GetTextureCount() const
{
    return static_cast<std::int32_t>(textures.size());
}

void Model::GetTexture(const AttributeIndex& index, Texture* texture) const
{
    const Texture* found = numbered(textures, index.GetIndex());
    if (found != nullptr && texture != nullptr)
        *texture = *found;
}

std::int32_t Model::AddElement(const Element& element)
{
    return append(elements, element);
}

std::int32_t Model::AddMaterial(const Material& material)
{
    return append(materials, material);
}

std::int32_t Model::AddTexture(const Texture& texture)
{
    return append(textures, texture);
}

}  // namespace ModelerAPI
