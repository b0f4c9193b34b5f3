#include "ObjectPairing.h"

#include "NamedValueUnit.h"

#include "attributes/FamilyGuid.h"
#include "environment/Host.h"
#include "foundation/Guid.h"
#include "parameters/Parameter.h"
#include "parameters/ParameterList.h"
#include "parameters/XMLParameterList.h"
#include "persistence/XMLArrayProxy.h"
#include "persistence/XMLTypeProxy.h"
#include "project/ComponentLink.h"
#include "project/ComponentSource.h"
#include "project/Library.h"

#include <array>

namespace migration {

namespace {

using TypeUnit = NamedValueUnit<std::int32_t>;

// Type 4 reads from "object" and from any word the table lacks, and every
// value the table lacks is written as "object".
constexpr std::array<TypeUnit::Name, 7> typeNames{
    {{2, "window"}, {3, "door"}, {4, "object"}, {5, "lamp"}, {6, "zoneStamp"}, {9, "label"}, {13, "skylight"}}};

constexpr std::array<const char*, 6> childTags{"mappedType",       "originalName",     "mappedName",
                                               "mappedObjectGuid", "customParameters", "parameterList"};

enum Child : std::uint64_t { TypeChild, OriginalChild, MappedChild, GuidChild, CustomChild, MigrationsChild };

// The unique ID to search for: a plain Guid in its canonical text, else the
// text as the library gave it ("{main}-{revision}").
orvanta::FamilyGuid searchedId(const orvanta::String& text)
{
    const orvanta::Guid guid(text);
    return guid.isValid() ? orvanta::FamilyGuid(guid) : orvanta::FamilyGuid(text);
}

}  // namespace

ObjectPairing::ObjectPairing() = default;

ObjectPairing::ObjectPairing(const ObjectPairing& other) = default;

ObjectPairing::ObjectPairing(ObjectPairing&& other) noexcept = default;

ObjectPairing& ObjectPairing::operator=(const ObjectPairing& other) = default;

ObjectPairing& ObjectPairing::operator=(ObjectPairing&& other) noexcept = default;

ObjectPairing::~ObjectPairing() = default;

std::unique_ptr<ObjectPairing> ObjectPairing::clone() const
{
    return std::make_unique<ObjectPairing>(*this);
}

orvanta::ComponentLink* ObjectPairing::getReplacement()
{
    if (!replacementLink && !mappedObjectGuid.isEmpty()) {
        if (orvanta::Library* library = orvanta::Host::get().getLibrary()) {
            std::int32_t kind = 0;
            const std::int32_t index = library->findByUniqueId(searchedId(mappedObjectGuid), kind);
            if (index != 0) {
                replacementLink = std::make_shared<orvanta::ComponentLink>(index, kind, library);
                mappedType = kind;
            }
        }
    }
    if (!replacementLink)
        replacementLink = std::make_shared<orvanta::ComponentLink>(mappedName, 0);
    return replacementLink->isValid() ? replacementLink.get() : nullptr;
}

bool ObjectPairing::setReplacement(const orvanta::ComponentLink& link)
{
    orvanta::Library* library = link.getLibrary() != nullptr ? link.getLibrary() : orvanta::Host::get().getLibrary();
    if (library == nullptr)
        return false;
    std::unique_ptr<orvanta::ComponentSource> source(library->getSource(link));
    if (source == nullptr || !source->isValid())
        return false;
    mappedName = source->getName();
    mappedObjectGuid = source->getUniqueId();
    replacementLink = std::make_shared<orvanta::ComponentLink>(source->getLink());
    return true;
}

void ObjectPairing::setCustomParameter(const orvanta::Parameter& parameter)
{
    if (!customParameters)
        customParameters = std::make_shared<orvanta::ParameterList>();
    const std::uint64_t index = customParameters->indexOf(parameter.getName());
    if (index != orvanta::ParameterList::NotFound)
        customParameters->erase(index);
    customParameters->append(parameter.clone());
}

void ObjectPairing::collectCustomParameters(const orvanta::ParameterList& before, const orvanta::ParameterList& after)
{
    for (std::size_t position = before.size(); position-- > 0;) {
        const orvanta::Parameter* old = before.at(position);
        if (old == nullptr)
            continue;
        const orvanta::Parameter* changed = after.find(old->getName());
        if (changed == nullptr)
            continue;
        if (customParameters) {
            const std::uint64_t index = customParameters->indexOf(old->getName());
            if (index != orvanta::ParameterList::NotFound)
                customParameters->erase(index);
        }
        if (old->differs(*changed))
            setCustomParameter(*changed);
    }
}

void ObjectPairing::setCustomParameterList(std::unique_ptr<orvanta::ParameterList> list)
{
    customParameters = std::shared_ptr<orvanta::ParameterList>(std::move(list));
}

std::uint64_t ObjectPairing::getChildCount() const
{
    return childTags.size();
}

orvanta::ShippingPtr ObjectPairing::makeChild(std::uint64_t index, bool attributesOnly)
{
    if (index == TypeChild) {
        auto type = std::make_unique<TypeUnit>(&mappedType, childTags[TypeChild], typeNames.data(), typeNames.size(),
                                               true, TypeUnit::Fallback{true, DefaultMappedType, "object"});
        type->setEnabled(mappedType != DefaultMappedType);
        return type;
    }
    if (attributesOnly)
        return nullptr;
    switch (index) {
    case OriginalChild:
        return std::make_unique<orvanta::XMLTypeProxy<orvanta::String>>(&originalName, childTags[index]);
    case MappedChild:
        return std::make_unique<orvanta::XMLTypeProxy<orvanta::String>>(&mappedName, childTags[index]);
    case GuidChild:
        return std::make_unique<orvanta::XMLTypeProxy<orvanta::String>>(&mappedObjectGuid, childTags[index]);
    case CustomChild: {
        if (!customParameters || customParameters->size() == 0)
            return nullptr;
        return std::make_unique<orvanta::XMLParameterList>(*customParameters, childTags[index]);
    }
    case MigrationsChild: {
        auto list = std::make_unique<orvanta::XMLArrayProxy>(&migrations);
        list->setEnabled(!migrations.empty());
        return list;
    }
    default:
        return nullptr;
    }
}

orvanta::ShippingPtr ObjectPairing::getChild(const orvanta::String& tag, const orvanta::String&)
{
    if (tag == childTags[CustomChild]) {
        if (!customParameters)
            customParameters = std::make_shared<orvanta::ParameterList>();
        return std::make_unique<orvanta::XMLParameterList>(*customParameters, childTags[CustomChild]);
    }
    for (std::uint64_t index = 0; index < childTags.size(); ++index) {
        if (tag == childTags[index]) {
            orvanta::ShippingPtr child = makeChild(index, false);
            child->setEnabled(true);
            return child;
        }
    }
    return nullptr;
}

const char* ObjectPairing::getTag() const
{
    return "objectPair";
}

}  // namespace migration
