#include "parameters/ParameterList.h"

#include "environment/Host.h"
#include "parameters/LongParameter.h"
#include "parameters/RealParameter.h"
#include "parameters/StringParameter.h"

namespace orvanta {

namespace {

// Makes the parameter of a host record; null for a kind the list does not know.
std::unique_ptr<Parameter> makeParameter(const API::CommandParameter& record)
{
    const String name = String::ofField(record.name);
    switch (record.kind) {
    case API::CommandParameter::Long:
        return std::make_unique<LongParameter>(name, static_cast<std::int32_t>(record.longValue));
    case API::CommandParameter::Real:
        return std::make_unique<RealParameter>(name, record.realValue);
    case API::CommandParameter::Text:
        return std::make_unique<StringParameter>(name, String(record.text));
    default:
        return nullptr;
    }
}

}  // namespace

ParameterList::ParameterList(API::CommandParameterHandle handle)
{
    readCommandParameters(handle);
}

ParameterList::ParameterList(const ParameterList& other)
{
    *this = other;
}

ParameterList& ParameterList::operator=(const ParameterList& other)
{
    if (this == &other)
        return *this;
    std::vector<std::unique_ptr<Parameter>> copies;
    copies.reserve(other.parameters.size());
    for (const auto& parameter : other.parameters)
        copies.push_back(parameter->clone());
    parameters = std::move(copies);
    return *this;
}

ParameterList::~ParameterList() = default;

void ParameterList::readCommandParameters(API::CommandParameterHandle handle)
{
    parameters.clear();
    if (handle == nullptr)
        return;
    std::int32_t count = 0;
    if (Host::request('NCLP', &handle, &count) != API::NoError || count <= 0)
        return;
    std::vector<std::unique_ptr<Parameter>> read(static_cast<std::size_t>(count));
    for (std::int32_t index = count - 1; index >= 0; --index) {
        API::CommandParameter record;
        record.index = index;
        if (Host::request('GCLP', &handle, &record) != API::NoError)
            return;
        std::unique_ptr<Parameter> parameter = makeParameter(record);
        if (parameter == nullptr)
            return;
        read[static_cast<std::size_t>(index)] = std::move(parameter);
    }
    parameters = std::move(read);
}

std::int32_t ParameterList::getCount() const
{
    return static_cast<std::int32_t>(parameters.size());
}

const Parameter* ParameterList::getParameter(std::int32_t index) const
{
    if (index < 0 || index >= getCount())
        return nullptr;
    return parameters[static_cast<std::size_t>(index)].get();
}

const Parameter* ParameterList::findParameter(const String& name) const
{
    for (const auto& parameter : parameters)
        if (parameter->getName() == name)
            return parameter.get();
    return nullptr;
}

void ParameterList::addParameter(std::unique_ptr<Parameter> parameter)
{
    if (parameter != nullptr)
        parameters.push_back(std::move(parameter));
}

void ParameterList::clear()
{
    parameters.clear();
}

}  // namespace orvanta
