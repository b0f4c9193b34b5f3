#include "parameters/ParameterList.h"

#include "api/LibraryRecords.h"
#include "environment/Host.h"
#include "foundation/Memory.h"
#include "parameters/LongParameter.h"
#include "parameters/RealParameter.h"
#include "parameters/StringParameter.h"

#include <map>
#include <new>

namespace orvanta {

namespace {

// Makes the parameter of a host record; null for a kind the list does not know.
std::unique_ptr<Parameter> makeCommandParameter(const API::CommandParameter& record)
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

// Name to index, the lowest index winning among equal names (exact names).
std::map<String, std::size_t> nameIndex(const ParameterList& list)
{
    std::map<String, std::size_t> names;
    for (std::size_t i = list.size(); i-- > 0;) {
        const Parameter* parameter = list.ParameterList::at(i);
        if (parameter != nullptr)
            names[parameter->getName()] = i;
    }
    return names;
}

bool isSizeName(const String& name)
{
    return name == "A" || name == "B" || name == "ZZYZX";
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
    if (Host::call<Requests::CountCommandParameters>(&handle, &count) != API::NoError || count <= 0)
        return;
    std::vector<std::unique_ptr<Parameter>> read(static_cast<std::size_t>(count));
    for (std::int32_t index = count - 1; index >= 0; --index) {
        API::CommandParameter record;
        record.index = index;
        if (Host::call<Requests::GetCommandParameter>(&handle, &record) != API::NoError)
            return;
        std::unique_ptr<Parameter> parameter = makeCommandParameter(record);
        if (parameter == nullptr)
            return;
        read[static_cast<std::size_t>(index)] = std::move(parameter);
    }
    parameters = std::move(read);
}

std::size_t ParameterList::size() const
{
    return parameters.size();
}

std::size_t ParameterList::indexOf(const String& name) const
{
    const String wanted = name.toLower();
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i] != nullptr && parameters[i]->getName().toLower() == wanted)
            return i;
    return NotFound;
}

Parameter* ParameterList::at(std::size_t index) const
{
    return index < parameters.size() ? parameters[index].get() : nullptr;
}

Parameter* ParameterList::find(const String& name) const
{
    const std::size_t index = indexOf(name);
    return index == NotFound ? nullptr : at(index);
}

void ParameterList::erase(std::size_t index)
{
    if (index < parameters.size())
        parameters.erase(parameters.begin() + static_cast<std::ptrdiff_t>(index));
}

void ParameterList::clear()
{
    parameters.clear();
}

void ParameterList::set(std::unique_ptr<Parameter> parameter, std::size_t index)
{
    if (index < parameters.size())
        parameters[index] = std::move(parameter);
    else
        append(std::move(parameter));
}

void ParameterList::append(std::unique_ptr<Parameter> parameter)
{
    if (parameter != nullptr)
        parameters.push_back(std::move(parameter));
}

void ParameterList::assignValues(const ParameterList& other, bool skipSizes, bool allowRowChange,
                                 bool allowColumnChange)
{
    const auto names = nameIndex(other);
    for (std::size_t i = parameters.size(); i-- > 0;) {
        Parameter* parameter = parameters[i].get();
        if (parameter == nullptr || (skipSizes && isSizeName(parameter->getName())))
            continue;
        auto found = names.find(parameter->getName());
        if (found == names.end())
            continue;
        const Parameter* source = other.parameters[found->second].get();
        parameter->assign(*source, allowRowChange, allowColumnChange);
    }
}

void ParameterList::merge(const ParameterList& newDefaults, const ParameterList& oldDefaults)
{
    const auto newNames = nameIndex(newDefaults);
    for (std::size_t r = oldDefaults.parameters.size(); r-- > 0;) {
        const Parameter* old = oldDefaults.parameters[r].get();
        if (old == nullptr)
            continue;
        const std::size_t i = indexOf(old->getName());
        auto found = newNames.find(old->getName());
        if (found == newNames.end()) {
            if (i != NotFound)
                erase(i);
            continue;
        }
        const Parameter* fresh = newDefaults.parameters[found->second].get();
        Parameter* current = i == NotFound ? nullptr : at(i);
        if (current == nullptr) {
            append(fresh->clone());
        } else if (current->getHostType() == fresh->getHostType()) {
            // The user's value stays unless it is still the old default.
            if (current->equals(*old) && !current->assign(*fresh, true, true))
                set(fresh->clone(), i);
        } else {
            set(fresh->clone(), i);
        }
    }
    const auto oldNames = nameIndex(oldDefaults);
    for (std::size_t n = newDefaults.parameters.size(); n-- > 0;) {
        const Parameter* fresh = newDefaults.parameters[n].get();
        if (fresh != nullptr && oldNames.count(fresh->getName()) == 0)
            append(fresh->clone());
    }
}

bool ParameterList::writeHandle(GSHandle& handle) const
{
    handle = allocateHandle(static_cast<std::int32_t>(parameters.size() * sizeof(API::LibraryParameter)));
    auto* records = reinterpret_cast<API::LibraryParameter*>(*handle);
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        new (&records[i]) API::LibraryParameter();
        if (parameters[i] == nullptr || !parameters[i]->toHostParameter(records[i])) {
            API::disposeParameterHandle(&handle);
            return false;
        }
    }
    return true;
}

bool ParameterList::readHandle(GSHandle handle)
{
    parameters.clear();
    if (handle == nullptr || *handle == nullptr)
        return true;
    const std::size_t count = static_cast<std::size_t>(getHandleSize(handle)) / sizeof(API::LibraryParameter);
    const auto* records = reinterpret_cast<const API::LibraryParameter*>(*handle);
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_ptr<Parameter> parameter = makeParameter(records[i]);
        if (parameter == nullptr) {
            parameters.clear();
            return false;
        }
        parameters.push_back(std::move(parameter));
    }
    return true;
}

bool ParameterList::operator==(const ParameterList& other) const
{
    if (parameters.size() != other.parameters.size())
        return false;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const Parameter* mine = parameters[i].get();
        const Parameter* theirs = other.parameters[i].get();
        if ((mine == nullptr) != (theirs == nullptr) || (mine != nullptr && !mine->equals(*theirs)))
            return false;
    }
    return true;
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
        if (parameter != nullptr && parameter->getName() == name)
            return parameter.get();
    return nullptr;
}

void ParameterList::addParameter(std::unique_ptr<Parameter> parameter)
{
    if (parameter != nullptr)
        parameters.push_back(std::move(parameter));
}

}  // namespace orvanta
