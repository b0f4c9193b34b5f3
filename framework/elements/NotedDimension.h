#pragma once

// What the dimensions share whose text is the note of their record's part:
// the text's font, pen, size and style, the host's defaults and the full
// record, all of the part's member "note".

#include "elements/Dimension.h"
#include "elements/RecordElement.h"
#include "host/api/ElementRecords.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A dimension holding its host record, whose part is the member part of
/// API::Element (of type Part) with its text in Part::note.
template <typename Part, Part API::Element::*part>
class NotedDimension : public RecordElement<Dimension> {
public:
    /// Answers a new font of the text.
    virtual Font* getFont() const;
    /// Answers a new pen of the text.
    virtual Pen* getTextPen() const;
    /// Answers the text size.
    virtual double getTextSize() const;
    /// Sets the text's font.
    virtual void setFont(const Font& font);
    /// Sets the text's pen.
    virtual void setTextPen(const Pen& pen);
    /// Sets the text size.
    virtual void setTextSize(double value);
    /// Takes the host's default record again.
    virtual void resetToDefaults();

    /// Roles 0 and 1: a new style of the text; null otherwise.
    TextStyle* getTextStyle(std::int32_t role) const override;
    /// Roles 0 and 1: writes style into the text.
    void setTextStyle(const TextStyle& style, std::int32_t role) override;
    /// A full record of the dimension.
    std::unique_ptr<API::Element> makeHostElement() const override;

protected:
    /// A dimension of link with an empty record.
    explicit NotedDimension(const ElementLink& link);
    /// The dimension of link with source's header and part.
    NotedDimension(const API::Element& source, const ElementLink& link);
    NotedDimension(const NotedDimension& other) = default;
    ~NotedDimension() override = default;
};

extern template class NotedDimension<API::LinearDimensionPart, &API::Element::linearDimension>;
extern template class NotedDimension<API::AngularDimensionPart, &API::Element::angularDimension>;
extern template class NotedDimension<API::LevelDimensionPart, &API::Element::levelDimension>;

}  // namespace orvanta
