#pragma once

// The fill attribute (type code 4): hatches, solid fills, bit patterns and
// gradients. A fill paints itself into a rectangle of a drawing context,
// which the previews of fills, building materials and composites use.

#include "attributes/Colour.h"
#include "attributes/Pattern.h"
#include "attributes/RecordAttribute.h"

#include <cstdint>

namespace orvanta {

/// A fill of the project.
class Fill : public RecordAttribute<Fill, AttributeType::Fill>, public Pattern {
public:
    /// Fill kinds the drawing tells apart; every other kind draws as a bit pattern.
    static constexpr std::int32_t LinearGradient = 4;
    static constexpr std::int32_t RadialGradient = 5;

    /// A new fill: zero-filled record, empty link.
    Fill();
    /// The fill of link; the record is read on first use.
    explicit Fill(const AttributeLink& link);
    /// The fill named name in the current Specification; when name is not
    /// empty and no valid fill has it, a new record carrying the name.
    explicit Fill(const String& name);
    /// The fill of a host record (copied) and link.
    Fill(const API::Attribute& record, const AttributeLink& link);
    Fill(const Fill& other) = default;
    Fill& operator=(const Fill& other) = default;
    ~Fill() override;

    /// Answers whether the fill exists in the host.
    bool isValid() const override { return Attribute::isValid(); }
    /// Answers the fill's index.
    std::int32_t getIndex() const override { return Attribute::getIndex(); }
    /// Answers the link.
    const AttributeLink& getLink() const override { return Attribute::getLink(); }
    /// Answers the name.
    String getName() const override { return Attribute::getName(); }

    /// Answers the fill kind (4 linear gradient, 5 radial gradient, ...).
    std::int32_t getFillKind() const;
    /// Equal indices.
    bool operator==(const Fill& other) const { return getIndex() == other.getIndex(); }

    /// Paints the rectangle (left, top, right, bottom) with the fill in the
    /// given colours and frames it in the frame colour; nothing on the null context.
    virtual void drawPattern(NewDisplay::NativeContext& context, int left, int top, int right, int bottom,
                             const Colour& foreground, const Colour& background, const Colour& frame) const;
    /// Paints the whole cell (0, 0, size.x, size.y) black on white, framed black.
    void drawPreview(NewDisplay::NativeContext& context, const ScreenPoint& size) const override;
};

}  // namespace orvanta
