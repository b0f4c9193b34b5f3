#include "parameters/Parameter.h"

#include "api/LibraryRecords.h"
#include "parameters/AngleParameter.h"
#include "parameters/FinishParameter.h"
#include "parameters/IntegerParameter.h"
#include "parameters/LengthParameter.h"
#include "parameters/RealParameter.h"
#include "parameters/StringParameter.h"
#include "parameters/TitleParameter.h"

#include <typeinfo>

namespace orvanta {

Parameter::Parameter(const API::LibraryParameter& record)
    : columns(record.arrayFlag == API::ParArray ? static_cast<std::uint32_t>(record.dim2 < 1 ? 1 : record.dim2) : 0),
      name(String::ofField(record.name)),
      description(String::ofField(record.description)),
      hostType(record.typeId),
      index(record.index),
      flags(record.flags)
{
}

bool Parameter::unpack(const API::LibraryParameter&)
{
    return true;
}

bool Parameter::pack(API::LibraryParameter&) const
{
    return true;
}

bool Parameter::equals(const Parameter& other) const
{
    return typeid(*this) == typeid(other) && getHostType() == other.getHostType() && name == other.name &&
           columns == other.columns;
}

bool Parameter::assign(const Parameter&, bool, bool)
{
    return false;
}

bool Parameter::toHostParameter(API::LibraryParameter& record) const
{
    record = API::LibraryParameter{};
    record.typeId = getHostType();
    record.arrayFlag = columns != 0 ? API::ParArray : 0;
    record.index = index;
    // Whole characters that fit the name field with its NUL.
    name.copyTo(record.name, name.getLength(static_cast<std::int32_t>(sizeof(record.name)) - 1));
    description.copyToUTF16(record.description, 256);
    record.dim1 = static_cast<std::int32_t>(columns != 0 ? getRowCount() : 0);
    record.dim2 = static_cast<std::int32_t>(columns);
    record.flags = flags;
    return pack(record);
}

std::unique_ptr<Parameter> makeParameter(const API::LibraryParameter& record)
{
    std::unique_ptr<Parameter> parameter;
    switch (record.typeId) {
    case API::ParIntegerType:
    case API::ParLineStyleType:
    case API::ParFillType:
    case API::ParPenType:
    case API::ParMaterialType:
        parameter = std::make_unique<IntegerParameter>(record);
        break;
    case API::ParFinishType:
        parameter = std::make_unique<FinishParameter>(record);
        break;
    case API::ParLengthType:
        parameter = std::make_unique<LengthParameter>(record);
        break;
    case API::ParAngleType:
        parameter = std::make_unique<AngleParameter>(record);
        break;
    case API::ParRealType:
    case API::ParSwitchType:
    case API::ParColourType:
    case API::ParIntensityType:
    case API::ParBooleanType:
        parameter = std::make_unique<RealParameter>(record);
        break;
    case API::ParTextType:
        parameter = std::make_unique<StringParameter>(record);
        break;
    case API::ParSeparatorType:
    case API::ParTitleType:
        parameter = std::make_unique<TitleParameter>(record);
        break;
    default:
        return nullptr;
    }
    if (!parameter->unpack(record))
        return nullptr;
    return parameter;
}

}  // namespace orvanta
