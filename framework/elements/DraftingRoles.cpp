/*
 * Maps numbered drafting roles onto a record's pen word, arrow pen and line-type word. Roles 0 and
 * 1 (isPlanRole) use the pen and line-type words, and role 17 uses the arrow pen. Any other role
 * yields an empty attribute from the getters and is ignored by the setters.
 */
#include "elements/DraftingRoles.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/LineStyle.h"
#include "attributes/Pen.h"
#include "elements/Element.h"
#include "elements/ElementMemoStore.h"
#include "elements/PlanRoles.h"

namespace orvanta {

Pen* draftingPen(std::int32_t penWord, std::int16_t arrowPen, std::int32_t role)
{
    if (isPlanRole(role))
        return new Pen(AttributeLink(penWord, AttributeType::Pen));
    // Role 17 is checked only after the plan roles, so it reaches the arrow pen alone.
    if (role == 17)
        return new Pen(AttributeLink(arrowPen, AttributeType::Pen));
    return new Pen();
}

void setDraftingPen(std::int32_t& penWord, std::int16_t& arrowPen, const Pen& pen, std::int32_t role)
{
    if (isPlanRole(role))
        penWord = pen.getLink().getIndexRecord();
    else if (role == 17)
        arrowPen = static_cast<std::int16_t>(pen.getIndex());
}

LineStyle* draftingLineStyle(std::int32_t styleWord, std::int32_t role)
{
    if (!isPlanRole(role))
        return new LineStyle();
    // The cast keeps only the low 16 bits of the word; for example, 65541 becomes index 5.
    return new LineStyle(AttributeLink(static_cast<std::int16_t>(styleWord), AttributeType::LineStyle));
}

void setDraftingLineStyle(std::int32_t& styleWord, const LineStyle& style, std::int32_t role)
{
    if (isPlanRole(role))
        styleWord = style.getLink().getIndexRecord();
}

}  // namespace orvanta
