#pragma once

// An element link together with the element's place in a 3D model.

#include "attributes/ElementLink.h"

#include <cstdint>

namespace orvanta {

class ModelProxy;

/// An element of a 3D model: its link, the model and its position there.
class Element3DLink : public ElementLink {
public:
    /// The position meaning none.
    static constexpr std::int32_t NoIndex = 0x7FFFFFFF;

    /// A default element link at position index of model (not owned).
    Element3DLink(std::int32_t index, ModelProxy* model);
    /// The element of link at position index of model (not owned).
    Element3DLink(const ElementLink& link, ModelProxy* model, std::int32_t index);
    /// Copies every field.
    Element3DLink(const Element3DLink& other) = default;
    /// Takes the element link and the position; the model stays this one's.
    Element3DLink& operator=(const Element3DLink& other);

    /// Answers the model holding the element, or null.
    ModelProxy* getModel() const { return model; }
    /// Answers the element's position in the model (NoIndex for none).
    std::int32_t getModelIndex() const { return modelIndex; }

    /// Equal element links and positions; the model is not compared.
    bool operator==(const Element3DLink& other) const;

private:
    ModelProxy* model = nullptr;
    std::int32_t modelIndex = NoIndex;
};

}  // namespace orvanta
