/*
 * Ships the ordered sources of a migration as the "sources" element, one child per source. Reading
 * picks the kind from the child's tag, appends an empty source of that kind and returns a proxy
 * that fills it in place. Writing wraps each stored source, and its own tag and children come from
 * its kind.
 */
#include "SourceList.h"

#include "CalculationSource.h"
#include "ParameterSource.h"
#include "ValueSource.h"

#include "persistence/XMLAssemblyProxy.h"

namespace migration {

orvanta::ShippingPtr SourceList::getChild(const orvanta::String& tag, const orvanta::String&)
{
    std::unique_ptr<Source> source;
    if (tag == "valueSource")
        source = std::make_unique<ValueSource>();
    else if (tag == "parameterSource")
        source = std::make_unique<ParameterSource>();
    else if (tag == "calculationSource")
        source = std::make_unique<CalculationSource>();
    else
        return nullptr;
    // The source is appended before being read, so sources keep the order of their elements in the
    // file.
    push_back(source.get());
    return std::make_unique<orvanta::XMLAssemblyProxy>(source.release());
}

std::uint64_t SourceList::getChildCount() const
{
    return size();
}

orvanta::ShippingPtr SourceList::makeChild(std::uint64_t index, bool attributesOnly)
{
    // Null entries are counted in the size but write no element.
    if (attributesOnly || index >= size() || (*this)[index] == nullptr)
        return nullptr;
    return std::make_unique<orvanta::XMLAssemblyProxy>((*this)[index]);
}

const char* SourceList::getTag() const
{
    return "sources";
}

void SourceList::resetValue()
{
    clearItems();
}

void SourceList::clear()
{
    clearItems();
}

}  // namespace migration
