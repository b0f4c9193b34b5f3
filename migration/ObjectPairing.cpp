/*
 * Resolves, edits, applies and stores one pairing between an original part and its replacement.
 * getReplacement resolves the replacement link the first time it is needed, from the unique ID
 * text through the host's library, and otherwise builds a link from the name alone. setReplacement
 * instead fills the name, ID and link from a part source. collectCustomParameters keeps as custom
 * values the parameters that differ between two lists, and apply writes those values, or the
 * parameter migrations, onto an element. makeChild and getChild expose the fields as XML children
 * by the Child index, which must follow the order of childTags.
 */
#include "ObjectPairing.h"

#include "NamedValueUnit.h"

#include "attributes/FamilyGuid.h"
#include "elements/ComponentElem.h"
#include "elements/Opening.h"
#include "runtime/Host.h"
#include "foundation/Guid.h"
#include "parameters/LengthParameter.h"
#include "parameters/Parameter.h"
#include "parameters/ParameterList.h"
#include "parameters/XMLParameterList.h"
#include "persistence/XMLArrayProxy.h"
#include "persistence/XMLTypeProxy.h"
#include "elements/ComponentLink.h"
#include "elements/ComponentSource.h"
#include "project/Library.h"

#include <array>
#include <map>

namespace migration {

namespace {

using TypeUnit = NamedValueUnit<std::int32_t>;

// Type 4 reads from "object" and from any word the table lacks, and every
// value the table lacks is written as "object".
constexpr std::array<TypeUnit::Name, 7> typeNames{
    {{2, "window"}, {3, "door"}, {4, "object"}, {5, "lamp"}, {6, "zoneStamp"}, {9, "label"}, {13, "skylight"}}};

// Indexed by the Child enum below, so both must keep the same order; getChildCount answers this
// array's size.
constexpr std::array<const char*, 6> childTags{"mappedType",       "originalName",     "mappedName",
                                               "mappedObjectGuid", "customParameters", "parameterList"};

enum Child : std::uint64_t { TypeChild, OriginalChild, MappedChild, GuidChild, CustomChild, MigrationsChild };

// The unique ID to search for: a plain Guid in its canonical text, else the
// text as the library gave it ("{main}-{revision}").
orvanta::FamilyGuid searchedId(const orvanta::String& text)
{
    // A text that does not parse as a valid Guid is passed on unchanged as the family ID.
    const orvanta::Guid guid(text);
    return guid.isValid() ? orvanta::FamilyGuid(guid) : orvanta::FamilyGuid(text);
}

// The first value of the length parameter of the name (ignoring case) in
// list; false for another type under the name, and for a length without values.
bool findLength(const orvanta::ParameterList& list, const char* name, double& value)
{
    // The cast yields null when the name exists but belongs to another parameter type, so that
    // case answers false like a missing name.
    const auto* length = dynamic_cast<const orvanta::LengthParameter*>(list.find(orvanta::String(name)));
    if (length == nullptr || length->getValues().empty())
        return false;
    value = length->getValue(0, 0);
    return true;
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
    // The search runs only while nothing is cached and the ID text is not empty. An index of 0
    // counts as not found. On a hit the found kind also overwrites mappedType.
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
    // A miss or a missing library caches a name-only link with kind 0, even an invalid one, so
    // later calls do not search again and keep answering null.
    if (!replacementLink)
        replacementLink = std::make_shared<orvanta::ComponentLink>(mappedName, 0);
    return replacementLink->isValid() ? replacementLink.get() : nullptr;
}

bool ObjectPairing::setReplacement(const orvanta::ComponentLink& link)
{
    // The link's own library is preferred, and the host's library is used only when the link has
    // none.
    orvanta::Library* library = link.getLibrary() != nullptr ? link.getLibrary() : orvanta::Host::get().getLibrary();
    if (library == nullptr)
        return false;
    std::unique_ptr<orvanta::ComponentSource> source(library->getSource(link));
    if (source == nullptr || !source->isValid())
        return false;
    mappedName = source->getName();
    mappedObjectGuid = source->getUniqueId();
    // A new shared link replaces the cached one. Copies made earlier keep the old link, and
    // mappedType is left unchanged.
    replacementLink = std::make_shared<orvanta::ComponentLink>(source->getLink());
    return true;
}

void ObjectPairing::setCustomParameter(const orvanta::Parameter& parameter)
{
    if (!customParameters)
        customParameters = std::make_shared<orvanta::ParameterList>();
    // Any entry of the same name is erased before the copy is appended, so the new value always
    // ends up last.
    const std::uint64_t index = customParameters->indexOf(parameter.getName());
    if (index != orvanta::ParameterList::NotFound)
        customParameters->erase(index);
    customParameters->append(parameter.clone());
}

void ObjectPairing::collectCustomParameters(const orvanta::ParameterList& before, const orvanta::ParameterList& after)
{
    // Walks before from the end down to 0. The post-decrement test stops before the unsigned index
    // wraps, and an empty list runs no pass. For example, a size of 3 visits 2, 1, 0.
    for (std::size_t position = before.size(); position-- > 0;) {
        const orvanta::Parameter* old = before.at(position);
        if (old == nullptr)
            continue;
        const orvanta::Parameter* changed = after.find(old->getName());
        if (changed == nullptr)
            continue;
        // The name's custom value is dropped first and re-added only when the values differ. So a
        // parameter set back to its before value stops being custom.
        if (customParameters) {
            const std::uint64_t index = customParameters->indexOf(old->getName());
            if (index != orvanta::ParameterList::NotFound)
                customParameters->erase(index);
        }
        if (old->differs(*changed))
            setCustomParameter(*changed);
    }
}

void ObjectPairing::apply(orvanta::ComponentElem& element, orvanta::ComponentElem* original) const
{
    // Returns even when migrations exist, so migrations alone never touch the element.
    if (!customParameters || customParameters->size() == 0)
        return;
    const orvanta::ParameterList& custom = *customParameters;
    if (migrations.empty()) {
        element.assignValues(custom, false, true, false);
        if (auto* opening = dynamic_cast<orvanta::Opening*>(&element)) {
            double size = 0.0;
            // When findLength answers false, size keeps its last value and that setter is skipped.
            // A missing "A" therefore does not block "ZZYZX".
            if (findLength(custom, "A", size))
                opening->setWidth(size);
            if (findLength(custom, "ZZYZX", size))
                opening->setHeight(size);
        }
        return;
    }
    // With migrations present but no database reachable, the element stays as it is.
    const ParameterMigrationDatabase* database = migrations.getDatabase();
    if (database == nullptr)
        return;
    orvanta::ParameterList& parameters = element.getList();
    // Later entries of the same name replace earlier ones.
    std::map<orvanta::String, const orvanta::Parameter*> customByName;
    for (std::size_t index = 0; index < custom.size(); ++index)
        if (const orvanta::Parameter* parameter = custom.at(index))
            customByName[parameter->getName()] = parameter;
    // As with custom values, a later record of the same name replaces an earlier one. Guids the
    // database does not return are skipped.
    std::map<orvanta::String, std::shared_ptr<const ParameterMigration>> migrationByName;
    for (const orvanta::Guid& guid : migrations)
        if (std::shared_ptr<const ParameterMigration> record = database->getRecord(guid, false))
            migrationByName[record->getName()] = record;

    for (std::size_t index = 0; index < parameters.size(); ++index) {
        orvanta::Parameter* target = parameters.at(index);
        if (target == nullptr)
            continue;
        // For each parameter of the element, a migration of its name takes priority over a custom
        // value of that name. Parameters matching neither are left as they are.
        if (auto migration = migrationByName.find(target->getName()); migration != migrationByName.end()) {
            ParameterMigration::apply(*target, migration->second, original);
        } else if (auto value = customByName.find(target->getName()); value != customByName.end()) {
            target->assign(*value->second, true, true);
        }
    }
}

void ObjectPairing::setCustomParameterList(std::unique_ptr<orvanta::ParameterList> list)
{
    // A null list leaves customParameters empty. Copies made before this call keep sharing the old
    // list.
    customParameters = std::shared_ptr<orvanta::ParameterList>(std::move(list));
}

std::uint64_t ObjectPairing::getChildCount() const
{
    return childTags.size();
}

orvanta::ShippingPtr ObjectPairing::makeChild(std::uint64_t index, bool attributesOnly)
{
    // The type is built even for attributesOnly, being the only attribute. It is disabled at type
    // 4, so the default is not written. On reading, words missing from typeNames fall back to 4.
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
        // Answers null for an absent or empty list, so the tag is left out of the output.
        if (!customParameters || customParameters->size() == 0)
            return nullptr;
        return std::make_unique<orvanta::XMLParameterList>(*customParameters, childTags[index]);
    }
    case MigrationsChild: {
        auto list = std::make_unique<orvanta::XMLArrayProxy>(&migrations);
        // Disabled when there are no migration Guids, so an empty "parameterList" is not written.
        list->setEnabled(!migrations.empty());
        return list;
    }
    default:
        return nullptr;
    }
}

orvanta::ShippingPtr ObjectPairing::getChild(const orvanta::String& tag, const orvanta::String&)
{
    // Handled before the loop because makeChild answers null for an absent or empty list, while
    // reading needs a list to fill. The list is created here on demand.
    if (tag == childTags[CustomChild]) {
        if (!customParameters)
            customParameters = std::make_shared<orvanta::ParameterList>();
        return std::make_unique<orvanta::XMLParameterList>(*customParameters, childTags[CustomChild]);
    }
    for (std::uint64_t index = 0; index < childTags.size(); ++index) {
        if (tag == childTags[index]) {
            orvanta::ShippingPtr child = makeChild(index, false);
            // Enables the child so it is read even where makeChild disabled it for writing, such
            // as type 4 or no migrations.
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
