#pragma once

#include "host/modeler/AttributeIndex.h"
#include "host/modeler/Element.h"
#include "host/modeler/Material.h"
#include "host/modeler/ModelerRecords.h"
#include "host/modeler/Texture.h"

#include <cstdint>
#include <vector>

namespace ModelerAPI {

/// The host's 3D model of the 3D window: its elements, materials and
/// textures (each numbered from 1) and its bounding box. The stand-in's
/// export fills it; tests may fill it directly.
class Model {
public:
    Model() = default;

    /// Fills the model's bounding box; an empty model leaves it unchanged.
    void GetBounds(Box3D* box) const;
    /// Sets the model's bounding box (the model is no longer empty).
    void SetBounds(const Box3D& box);
    /// Answers whether bounds were set.
    bool HasBounds() const { return hasBounds; }

    /// Answers the number of elements.
    std::int32_t GetElementCount() const;
    /// Fills the element of a number counted from 1; throws std::out_of_range
    /// outside the model.
    void GetElement(std::int32_t index, Element* element) const;
    /// Answers the number of materials.
    std::int32_t GetMaterialCount() const;
    /// Fills the material of an attribute index (its index from 1); an index
    /// outside the model leaves material unchanged.
    void GetMaterial(const AttributeIndex& index, Material* material) const;
    /// Answers the number of textures.
    std::int32_t GetTextureCount() const;
    /// Fills the texture of an attribute index (its index from 1); an index
    /// outside the model leaves texture unchanged.
    void GetTexture(const AttributeIndex& index, Texture* texture) const;

    /// Appends an element and answers its number (from 1).
    std::int32_t AddElement(const Element& element);
    /// Appends a material and answers its number (from 1).
    std::int32_t AddMaterial(const Material& material);
    /// Appends a texture and answers its number (from 1).
    std::int32_t AddTexture(const Texture& texture);

private:
    Box3D bounds;
    bool hasBounds = false;
    std::vector<Element> elements;
    std::vector<Material> materials;
    std::vector<Texture> textures;
};

}  // namespace ModelerAPI
