#pragma once

#include "attributes/AttributeLink.h"

#include <cstdint>

namespace orvanta {

/// The layer attribute: its host attribute type.
constexpr std::int16_t LayerAttributeType = 1;

/// A layer of the project, known by its attribute link.
class Layer {
public:
    /// The layer of a link of the layer type.
    explicit Layer(const AttributeLink& link = AttributeLink(LayerAttributeType, 0)) : link(link) {}
    /// The layer of an attribute index.
    Layer(const AttributeLink& typeLink, std::int32_t index) : link(typeLink.getType(), index) {}
    virtual ~Layer() = default;
    Layer(const Layer&) = default;
    /// Copies the link.
    Layer& operator=(const Layer&) = default;

    /// Answers the layer's attribute index.
    std::int32_t getIndex() const { return link.getIndex(); }
    /// Answers the layer's attribute link.
    const AttributeLink& getLink() const { return link; }

private:
    AttributeLink link;
};

}  // namespace orvanta
