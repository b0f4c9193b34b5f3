/*
 * Gives the calculation source its copy and the fixed words naming its element, its kind and its
 * text element.
 */
#include "CalculationSource.h"

namespace migration {

std::unique_ptr<Source> CalculationSource::clone() const
{
    return std::make_unique<CalculationSource>(*this);
}

const char* CalculationSource::getTag() const
{
    return "calculationSource";
}

const char* CalculationSource::getKindWord() const
{
    return "Calc";
}

const char* CalculationSource::getTextTag() const
{
    return "calculation";
}

}  // namespace migration
