/*
 * Builds font attributes on the record base; only the default constructor makes its record at
 * once, the others leave reading to the base.
 */
#include "attributes/Font.h"

namespace orvanta {

Font::Font() : RecordAttribute(AttributeLink())
{
    record = makeNewRecord();
}

Font::Font(const String& name) : RecordAttribute(AttributeLink(name, AttributeType::Font)) {}

Font::Font(const AttributeLink& link) : RecordAttribute(link) {}

Font::Font(const API::Attribute& source, const AttributeLink& link) : RecordAttribute(source, link) {}

Font::~Font() = default;

}  // namespace orvanta
