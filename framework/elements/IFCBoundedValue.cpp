/*
 * An IFC property with a lower and an upper bound, each an owned setting made empty by makeSetting
 * from the type. Either bound is null when makeSetting yields nothing. The setters then skip that
 * bound, the copy keeps it null, and writeHost passes the null on to writeValue.
 */
#include "elements/IFCBoundedValue.h"

#include "host/api/IfcRecords.h"

namespace orvanta {

IFCBoundedValue::IFCBoundedValue(const String& name, const String& setName, const String& typeName,
                                 const String& description)
    : IFCProperty(name, setName, typeName, description), lower(makeSetting(nullptr, nullptr)),
      upper(makeSetting(nullptr, nullptr))
{
}

IFCBoundedValue::IFCBoundedValue(const IFCBoundedValue& other)
    : IFCProperty(other), lower(other.lower ? std::make_unique<IFCSetting>(*other.lower) : nullptr),
      upper(other.upper ? std::make_unique<IFCSetting>(*other.upper) : nullptr)
{
}

IFCBoundedValue::~IFCBoundedValue() = default;

std::unique_ptr<IFCData> IFCBoundedValue::clone() const
{
    return std::make_unique<IFCBoundedValue>(*this);
}

void IFCBoundedValue::setLowerBound(const Setting& source)
{
    // A null bound ignores the assignment.
    if (lower) {
        lower->assign(source);
    }
}

void IFCBoundedValue::setUpperBound(const Setting& source)
{
    if (upper) {
        upper->assign(source);
    }
}

bool IFCBoundedValue::writeHost(API::IFCProperty& record) const
{
    // The head and both bounds are written into separate locals before being combined, so a
    // failing head still lets both bounds be written.
    const bool head = writeHead(record);
    const bool lowerWritten = writeValue(record.lowerBound, lower.get(), nullptr);
    const bool upperWritten = writeValue(record.upperBound, upper.get(), nullptr);
    return head && lowerWritten && upperWritten;
}

}  // namespace orvanta
