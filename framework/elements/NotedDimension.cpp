/*
 * Implements the text accessors once for each dimension part whose text lives in the part's note.
 * Every getter and setter reaches the note through the member pointer part into record, so one
 * template body serves linear, angular and level dimensions. Fonts and pens are stored in the note
 * as indices and answered as new attribute objects. The host defaults and the full host record are
 * both taken by part, so no subclass has to name its record member.
 */
#include "elements/NotedDimension.h"

#include "attributes/Font.h"
#include "attributes/Pen.h"
#include "attributes/TextStyle.h"

namespace orvanta {

template <typename Part, Part API::Element::*part>
NotedDimension<Part, part>::NotedDimension(const ElementLink& link) : RecordElement(link)
{
}

template <typename Part, Part API::Element::*part>
NotedDimension<Part, part>::NotedDimension(const API::Element& source, const ElementLink& link) : RecordElement(link)
{
    // Only the header and the chosen part are copied from source; every other part of record keeps
    // what the RecordElement constructor gave it.
    record.header = source.header;
    record.*part = source.*part;
}

template <typename Part, Part API::Element::*part>
Font* NotedDimension<Part, part>::getFont() const
{
    return fontOf((record.*part).note.font);
}

template <typename Part, Part API::Element::*part>
Pen* NotedDimension<Part, part>::getTextPen() const
{
    return penOf((record.*part).note.pen);
}

template <typename Part, Part API::Element::*part>
double NotedDimension<Part, part>::getTextSize() const
{
    return (record.*part).note.size;
}

template <typename Part, Part API::Element::*part>
void NotedDimension<Part, part>::setFont(const Font& font)
{
    (record.*part).note.font = indexOf(font);
}

template <typename Part, Part API::Element::*part>
void NotedDimension<Part, part>::setTextPen(const Pen& pen)
{
    (record.*part).note.pen = indexOf(pen);
}

template <typename Part, Part API::Element::*part>
void NotedDimension<Part, part>::setTextSize(double value)
{
    (record.*part).note.size = value;
}

template <typename Part, Part API::Element::*part>
void NotedDimension<Part, part>::resetToDefaults()
{
    takeDefaults(part);
}

template <typename Part, Part API::Element::*part>
TextStyle* NotedDimension<Part, part>::getTextStyle(std::int32_t role) const
{
    // For any role that isPlanRole rejects, the answer is null, and setTextStyle then leaves the
    // note unchanged.
    return isPlanRole(role) ? new TextStyle((record.*part).note) : nullptr;
}

template <typename Part, Part API::Element::*part>
void NotedDimension<Part, part>::setTextStyle(const TextStyle& style, std::int32_t role)
{
    if (isPlanRole(role))
        style.writeNote((record.*part).note);
}

template <typename Part, Part API::Element::*part>
std::unique_ptr<API::Element> NotedDimension<Part, part>::makeHostElement() const
{
    return makeRecord(part);
}

// The member definitions exist only in this file, so these three instantiations, which match the
// header's extern declarations, are the only ones that link; a new dimension part needs its own
// line here.
template class NotedDimension<API::LinearDimensionPart, &API::Element::linearDimension>;
template class NotedDimension<API::AngularDimensionPart, &API::Element::angularDimension>;
template class NotedDimension<API::LevelDimensionPart, &API::Element::levelDimension>;

}  // namespace orvanta
