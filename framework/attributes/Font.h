#pragma once

// The font attribute (type code 10): the header's name is the font family.

#include "attributes/RecordAttribute.h"

namespace orvanta {

/// A font of the project.
class Font : public RecordAttribute<Font, AttributeType::Font> {
public:
    /// A new font: zero-filled record, empty link.
    Font();
    /// The font whose family name is name in the current Specification
    /// (index 0 when there is none); the record is read on first use.
    explicit Font(const String& name);
    /// The font of link; the record is read on first use (a zero-filled one
    /// when the Specification has none; the link stays).
    explicit Font(const AttributeLink& link);
    /// The font of a host record (copied) and link.
    Font(const API::Attribute& record, const AttributeLink& link);
    Font(const Font& other) = default;
    Font& operator=(const Font& other) = default;
    ~Font() override;

    /// Equal indices.
    bool operator==(const Font& other) const { return getIndex() == other.getIndex(); }
};

}  // namespace orvanta
