/*
 * Supplies the fixed-text source kind: its clone, its "valueSource" tag, and the word and text tag
 * Source uses for descriptions and shipping.
 */
#include "ValueSource.h"

namespace migration {

std::unique_ptr<Source> ValueSource::clone() const
{
    return std::make_unique<ValueSource>(*this);
}

const char* ValueSource::getTag() const
{
    return "valueSource";
}

const char* ValueSource::getKindWord() const
{
    return "Value";
}

const char* ValueSource::getTextTag() const
{
    return "value";
}

}  // namespace migration
