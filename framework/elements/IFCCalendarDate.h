#pragma once

#include <memory>

#include "elements/IFCValueProperty.h"

namespace orvanta {

/// An IFC property holding a date.
class IFCCalendarDate : public IFCValueProperty {
public:
    /// A property holding value's date (value taken as a date or its text).
    IFCCalendarDate(const Setting& value, const String& name, const String& setName, const String& typeName,
                    const String& description);
    IFCCalendarDate(const IFCCalendarDate& other);
    ~IFCCalendarDate() override;

    /// Answers a copy with its own value.
    std::unique_ptr<IFCData> clone() const override;
    /// Answers 5.
    std::int32_t getDataType() const override { return CalendarDateType; }
    /// Writes the head and the date; false unless the head is complete.
    bool writeHost(API::IFCProperty& record) const override;
};

}  // namespace orvanta
