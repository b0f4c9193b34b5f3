/*
 * Wraps an IFC type name together with its setting kind, which is looked up in a name table built
 * on first use and released on demand.
 */
#include "elements/IFCValueType.h"

#include <map>

#include "elements/IFCData.h"
#include "elements/IFCSetting.h"

namespace orvanta {

namespace {

std::unique_ptr<std::map<String, std::int32_t>>& table()
{
    // The table lives behind a pointer so that releaseTable can free it and typeNames can rebuild
    // it on the next lookup.
    static std::unique_ptr<std::map<String, std::int32_t>> names;
    return names;
}

const std::map<String, std::int32_t>& typeNames()
{
    auto& names = table();
    if (!names) {
        names = std::make_unique<std::map<String, std::int32_t>>(std::map<String, std::int32_t>{
            {"IfcAreaMeasure", IFCSetting::RealKind},
            {"IfcBoolean", IFCSetting::BooleanKind},
            {"IfcCalendarDate", IFCSetting::TimeKind},
            {"IfcCountMeasure", IFCSetting::Int64Kind},
            {"IfcGloballyUniqueId", IFCSetting::IDKind},
            {"IfcIdentifier", IFCSetting::StringKind},
            {"IfcInteger", IFCSetting::Int64Kind},
            {"IfcLabel", IFCSetting::StringKind},
            {"IfcLengthMeasure", IFCSetting::LengthKind},
            {"IfcLogical", IFCSetting::BooleanKind},
            {"IfcMassMeasure", IFCSetting::RealKind},
            {"IfcMassPerLengthMeasure", IFCSetting::RealKind},
            {"IfcParameterValue", IFCSetting::RealKind},
            {"IfcReal", IFCSetting::RealKind},
            {"IfcText", IFCSetting::StringKind},
            {"IfcVolumeMeasure", IFCSetting::RealKind},
        });
    }
    return *names;
}

}  // namespace

IFCValueType::IFCValueType(const String& name)
    : typeName(IFCData::registerName(name)), kind(name.isEmpty() ? 0 : kindOf(name))
{
}

String IFCValueType::getTypeNameText() const
{
    // A type without a name, as the default constructor makes, answers the empty text.
    return typeName ? *typeName : String();
}

std::int32_t IFCValueType::kindOf(const String& name)
{
    const auto& names = typeNames();
    const auto found = names.find(name);
    // Lookup matches the exact text, so a name outside the table, such as
    // "IfcPositiveLengthMeasure" or a known name in other letter case, is held as text.
    return found != names.end() ? found->second : IFCSetting::StringKind;
}

void IFCValueType::releaseTable()
{
    table().reset();
}

}  // namespace orvanta
