/*
 * A property whose value is a time-kind setting. writeHost sends that date to the host as string
 * text of the form year-month-day, with the string primitive type.
 */
#include "elements/IFCCalendarDate.h"

#include <cstdio>

#include "host/api/IfcRecords.h"

namespace orvanta {

IFCCalendarDate::IFCCalendarDate(const Setting& source, const String& name, const String& setName,
                                 const String& typeName, const String& description)
    : IFCValueProperty(name, setName, typeName, description)
{
    // This replaces the value set up by IFCValueProperty with a time-kind setting, so the date is
    // kept as a date.
    value = std::make_unique<IFCSetting>(IFCSetting::TimeKind);
    value->assign(source);
}

IFCCalendarDate::IFCCalendarDate(const IFCCalendarDate& other) = default;

IFCCalendarDate::~IFCCalendarDate() = default;

std::unique_ptr<IFCData> IFCCalendarDate::clone() const
{
    return std::make_unique<IFCCalendarDate>(*this);
}

bool IFCCalendarDate::writeHost(API::IFCProperty& record) const
{
    // The date travels with the head, so that it comes back as it was.
    const DateTime& date = value->getDateTime();
    char text[32];
    // The year is zero-padded to four digits, and the month and day to two each; snprintf cuts at
    // the 32-byte buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.getYear(), date.getMonth(), date.getDay());
    record.singleValue.stringValue = text;
    record.singleValue.primitiveType = API::IfcPrimitiveString;
    if (getValueType().hasTypeName()) {
        record.singleValue.valueType = getValueType().getTypeNameText().cStr();
    }
    // The head is written last, and only its result is answered.
    return writeHead(record);
}

}  // namespace orvanta
