#include "ParameterMigration.h"

#include "NamedValueUnit.h"

#include "persistence/XMLArrayProxy.h"

#include <array>

namespace migration {

namespace {

using ActionUnit = NamedValueUnit<ParameterMigration::Action>;
using Action = ParameterMigration::Action;

constexpr std::array<ActionUnit::Name, 6> actionNames{{{Action::keepDefault, "keepDefault"},
                                                       {Action::copyMatching, "copyMatching"},
                                                       {Action::copyParameter, "copyParameter"},
                                                       {Action::copySources, "copySources"},
                                                       {Action::applyValue, "applyValue"},
                                                       {Action::applyCalculation, "applyCalculation"}}};

constexpr std::uint64_t actionChild = 3;
constexpr std::uint64_t sourcesChild = 4;

}  // namespace

ParameterMigration::ParameterMigration(const orvanta::String& name) : UserDataRecord(name) {}

std::unique_ptr<orvanta::UserDataRecord> ParameterMigration::clone() const
{
    return std::make_unique<ParameterMigration>(*this);
}

const char* ParameterMigration::getTag() const
{
    return "parameterMigration";
}

std::uint64_t ParameterMigration::getChildCount() const
{
    return sourcesChild + 1;
}

orvanta::ShippingPtr ParameterMigration::makeChild(std::uint64_t index, bool attributesOnly)
{
    if (index < actionChild)
        return UserDataRecord::makeChild(index, attributesOnly);
    if (attributesOnly)
        return nullptr;
    if (index == actionChild)
        return std::make_unique<ActionUnit>(&action, "action", actionNames.data(), actionNames.size(), false);
    if (index == sourcesChild) {
        auto list = std::make_unique<orvanta::XMLArrayProxy>(&sources);
        list->setEnabled(!sources.empty());
        return list;
    }
    return nullptr;
}

orvanta::ShippingPtr ParameterMigration::getChild(const orvanta::String& tag, const orvanta::String& prefix)
{
    if (tag == "action")
        return makeChild(actionChild, false);
    if (tag == "sources")
        return std::make_unique<orvanta::XMLArrayProxy>(&sources);
    return UserDataRecord::getChild(tag, prefix);
}

void ParameterMigration::resetValue()
{
    UserDataRecord::resetValue();
    action = Action::keepDefault;
    sources.clearItems();
}

}  // namespace migration
