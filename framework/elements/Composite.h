#pragma once

// The composite structure attribute (type code 5): a build-up of skins of
// building materials separated by lines. The record holds the total
// thickness; the skins and lines are the attribute's definition memo, held
// by the ConstructionMemo part. As a Pattern a composite presents its index
// negated, so one element field can name a fill or a composite.

#include "elements/ConstructionMemo.h"
#include "attributes/Pattern.h"
#include "attributes/RecordAttribute.h"

#include <cstdint>

namespace orvanta {

/// A composite structure of the project.
class Composite : public RecordAttribute<Composite, AttributeType::Composite>, public Pattern, public ConstructionMemo {
public:
    /// A new composite: zero-filled record, empty link, empty memo.
    Composite();
    /// The composite of link; record and memo are read on first use.
    explicit Composite(const AttributeLink& link);
    /// The composite of a host record (copied) and link; the memo is read on first use.
    Composite(const API::Attribute& record, const AttributeLink& link);
    /// Copies link, record and memo (with its loaded flag).
    Composite(const Composite& other) = default;
    /// Copies link, record and memo (with its loaded flag).
    Composite& operator=(const Composite& other) = default;
    ~Composite() override;

    /// Answers whether the composite exists in the host.
    bool isValid() const override { return Attribute::isValid(); }
    /// Answers the link's 16-bit index negated (upper half 0).
    std::int32_t getIndex() const override;
    /// Answers the link.
    const AttributeLink& getLink() const override { return Attribute::getLink(); }
    /// Answers the name.
    String getName() const override { return Attribute::getName(); }
    /// Equal indices.
    bool operator==(const Composite& other) const { return getIndex() == other.getIndex(); }

    /// Answers the record's total thickness.
    double getTotalThickness() const;
    /// Answers a new host definition memo holding the skins and lines, owned
    /// by the caller; null when the memo is not loaded (complete).
    API::AttributeDefMemo* makeHostMemo() const override;
    /// Reads the record, then the memo through the link's Specification;
    /// without a Specification the part is marked loaded without lists.
    void loadPart(std::uint64_t mask, ElementMemoStore*& store) override;

    /// Draws the skins side by side as bands of their building materials'
    /// cut fills, as wide as their share of the total thickness; nothing on
    /// the null context or when the total thickness is not above 0.
    void drawPreview(NewDisplay::NativeContext& context, const ScreenPoint& size) const override;
};

}  // namespace orvanta
