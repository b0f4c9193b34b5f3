#pragma once

// A layer combination (type code 8): a named set of layer states, the states
// kept in its definition memo as a layer state map.

#include "elements/LayerMapMemo.h"
#include "attributes/RecordAttribute.h"

namespace orvanta {

/// A layer combination of the project.
class LayerCombination : public RecordAttribute<LayerCombination, AttributeType::LayerCombination>,
                         public LayerMapMemo {
public:
    /// A new combination: zero-filled record, empty link, no layer states.
    LayerCombination();
    /// The combination of link; record and states are read on first use.
    explicit LayerCombination(const AttributeLink& link);
    /// The combination of a host record (copied) and link; the states are
    /// read on first use.
    LayerCombination(const API::Attribute& record, const AttributeLink& link);
    /// Copies link, record and the layer states.
    LayerCombination(const LayerCombination& other) = default;
    /// Copies link, record and the layer states.
    LayerCombination& operator=(const LayerCombination& other) = default;
    ~LayerCombination() override;

    /// Answers the link's 16-bit index negated (upper half 0).
    std::int32_t getIndex() const override;
    /// Answers a new host definition memo with a status record per layer of
    /// the project (the record then counts them), owned by the caller; null
    /// when there are no states to write.
    API::AttributeDefMemo* makeHostMemo() const override;
    /// Reads the record, then the states through the link's Specification;
    /// without a Specification the part is marked loaded without states.
    void loadPart(std::uint64_t mask, ElementMemoStore*& store) override;
};

}  // namespace orvanta
