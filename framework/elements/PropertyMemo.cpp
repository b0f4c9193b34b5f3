/*
 * Attaches a property list to an element lazily and moves its values between that list and the
 * host. load creates the list once. When a database, a valid element Guid and classification items
 * exist, it also reads the values of the definitions applicable to those items. Every other
 * accessor goes through getProperties and so loads first. Edits mark properties modified or record
 * removals in the list. commit sends the modified or all applicable properties to the element or
 * the type's default, deletes removals on the element, and clears only the flags of what the host
 * took. The memo finds its element by casting itself, so element-dependent calls do nothing or
 * answer false unless it is mixed into an Element.
 */
#include "elements/PropertyMemo.h"

#include "host/api/PropertyRecords.h"
#include "elements/ClassificationMemo.h"
#include "elements/Element.h"
#include "elements/PropertyTemplate.h"
#include "runtime/Host.h"
#include "project/PropertyDatabase.h"

namespace orvanta {

namespace {

// Reads the placed element's values of the definitions links names and puts
// them into properties unmarked; nothing on a host error.
void readElementValues(PropertyList& properties, const Guid& element, const PropertyLinkList& links)
{
    // No query is sent for an empty list.
    if (links.empty()) {
        return;
    }
    API::ElementPropertyQuery query;
    query.element = Host::toGuidRecord(element);
    for (const auto& link : links) {
        query.definitions.push_back(Host::toGuidRecord(link));
    }
    if (Host::call<Requests::GetElementProperties>(&query) != 0) {
        return;
    }
    for (const auto& record : query.properties) {
        // Values from the host are put unmarked and are assigned over any held property of the
        // same definition.
        properties.put(Property(record), false);
    }
}

}  // namespace

PropertyMemo::PropertyMemo(const PropertyMemo& other)
    : properties(other.properties ? std::make_unique<PropertyList>(*other.properties) : nullptr)
{
}

PropertyMemo::~PropertyMemo() = default;

const Element* PropertyMemo::getElement() const
{
    // Null unless the concrete object also derives from Element.
    return dynamic_cast<const Element*>(this);
}

void PropertyMemo::load()
{
    if (properties) {
        return;
    }
    // The list exists from here on, also without a database: properties that
    // callers set must have somewhere to go.
    properties = std::make_unique<PropertyList>();
    PropertyDatabase* database = Host::get().getPropertyDatabase();
    const Element* element = getElement();
    // The list stays empty but loaded, so load is not tried again for this memo.
    if (database == nullptr || element == nullptr || !element->getGuid().isValid()) {
        return;
    }
    // The classification items come through a cross-cast; an element without that memo, or with no
    // items read, gets no host values.
    auto* classifications = dynamic_cast<ClassificationMemo*>(const_cast<Element*>(element));
    std::vector<Guid> items;
    if (classifications == nullptr || !classifications->getItemGuids(items)) {
        return;
    }
    PropertyLinkList links;
    database->collectApplicable(items, links);
    readElementValues(*properties, element->getGuid(), links);
}

PropertyList& PropertyMemo::getProperties()
{
    load();
    return *properties;
}

Property* PropertyMemo::findProperty(const PropertyName& name)
{
    return getProperties().find(name);
}

Property* PropertyMemo::findProperty(const PropertyLink& link)
{
    return getProperties().find(link);
}

std::unique_ptr<Setting> PropertyMemo::getValue(const PropertyName& name, std::size_t index)
{
    return getProperties().getValue(name, index);
}

std::unique_ptr<Setting> PropertyMemo::getValue(const PropertyTemplate& definition, std::size_t index)
{
    return getProperties().getValue(definition, index);
}

bool PropertyMemo::hasProperty(const Property& property, bool compareValues)
{
    const Property* held = getProperties().find(property.getLink());
    // Without compareValues only the definition's presence counts.
    return held != nullptr && (!compareValues || property.equals(*held));
}

bool PropertyMemo::isApplicable(const Property& property) const
{
    const Element* element = getElement();
    return element != nullptr && property.isApplicableTo(*element);
}

bool PropertyMemo::isModified() const
{
    // Being const, this never loads; an unloaded memo has nothing pending.
    return properties && properties->isModified();
}

bool PropertyMemo::setProperty(const Property& property)
{
    return getProperties().put(property, true);
}

bool PropertyMemo::setValue(const PropertyName& name, const Setting& value, std::size_t index)
{
    return getProperties().setValue(name, value, index);
}

bool PropertyMemo::setValue(const PropertyTemplate& definition, const Setting& value, std::size_t index)
{
    return getProperties().setValue(definition, value, index);
}

bool PropertyMemo::removeProperty(const PropertyName& name)
{
    return getProperties().remove(name);
}

bool PropertyMemo::removeProperty(const PropertyTemplate& definition)
{
    return getProperties().remove(definition);
}

bool PropertyMemo::removeGroup(const Guid& groupGuid)
{
    return getProperties().removeGroup(groupGuid);
}

bool PropertyMemo::removeGroup(const String& groupName)
{
    return getProperties().removeGroup(groupName);
}

void PropertyMemo::collectLinks(PropertyLinkList& links)
{
    getProperties().collectLinks(links);
}

void PropertyMemo::clear()
{
    // An unloaded memo records no removal, so a later commit leaves the host's values in place.
    if (properties) {
        properties->clear();
    }
}

bool PropertyMemo::setModified(bool flag)
{
    // Clearing flags on an unloaded memo would load from the host only to clear them; setting
    // flags loads so there are properties to mark.
    if (!flag && !properties) {
        return false;
    }
    return getProperties().setModified(flag);
}

bool PropertyMemo::applyChanges(const Element& earlier, const Element& changed)
{
    auto* earlierMemo = dynamic_cast<PropertyMemo*>(const_cast<Element*>(&earlier));
    auto* changedMemo = dynamic_cast<PropertyMemo*>(const_cast<Element*>(&changed));
    if (earlierMemo == nullptr || changedMemo == nullptr) {
        return false;
    }
    return getProperties().applyChanges(earlierMemo->getProperties(), changedMemo->getProperties());
}

void PropertyMemo::reloadValues(const PropertyLinkList* links)
{
    // The first call loads everything; later calls only read again.
    if (!properties) {
        load();
        return;
    }
    const Element* element = getElement();
    if (element == nullptr || !element->getGuid().isValid()) {
        return;
    }
    PropertyLinkList held;
    // Only links already held are asked for.
    if (links != nullptr) {
        for (const auto& link : *links) {
            if (properties->find(link) != nullptr) {
                held.push_back(link);
            }
        }
    } else {
        for (const Property* property : *properties) {
            held.push_back(property->getLink());
        }
    }
    readElementValues(*properties, element->getGuid(), held);
}

bool PropertyMemo::loadDefaults()
{
    const Element* element = getElement();
    if (element == nullptr) {
        return false;
    }
    // The list is replaced before the host calls, so on a failure the memo holds an empty list and
    // earlier edits and removals are gone.
    properties = std::make_unique<PropertyList>();
    API::DefaultDefinitionQuery definitions;
    definitions.typeId = element->getType().type;
    definitions.variationId = element->getVariation();
    definitions.filter = 0;
    if (Host::call<Requests::GetDefaultDefinitions>(&definitions) != 0) {
        return false;
    }
    API::DefaultPropertyQuery values;
    values.typeId = definitions.typeId;
    values.variationId = definitions.variationId;
    // The definitions the host lists for the type are passed on to ask for their default values.
    values.definitions = std::move(definitions.definitions);
    if (Host::call<Requests::GetDefaultProperties>(&values) != 0) {
        return false;
    }
    for (const auto& record : values.properties) {
        properties->put(Property(record), false);
    }
    return true;
}

bool PropertyMemo::collectHostProperties(std::vector<API::Property>& records, bool modifiedOnly) const
{
    if (!properties) {
        return true;
    }
    bool complete = true;
    for (const Property* property : *properties) {
        // Inapplicable properties are skipped and do not affect the answer.
        if ((modifiedOnly && !property->isModified()) || !isApplicable(*property)) {
            continue;
        }
        API::Property record;
        if (property->writeHost(record)) {
            records.push_back(record);
        } else if (property->isModified()) {
            // A change that cannot be written is not done: the commit must say so.
            complete = false;
        }
    }
    return complete;
}

bool PropertyMemo::commit(bool asDefault, bool all)
{
    // Answers true with nothing to do when unloaded, or when neither all nor asDefault is asked
    // and nothing is modified.
    if (!properties || (!all && !asDefault && !isModified())) {
        return true;
    }
    const Element* element = getElement();
    // A default write targets type and variation, so it needs no element Guid.
    if (element == nullptr || (!asDefault && !element->getGuid().isValid())) {
        return false;
    }
    API::PropertyWrite write;
    write.element = Host::toGuidRecord(element->getGuid());
    write.typeId = element->getType().type;
    write.variationId = element->getVariation();
    // With all, every applicable property is sent; otherwise only the modified ones.
    const bool complete = collectHostProperties(write.properties, !all);
    if ((asDefault ? Host::call<Requests::SetDefaultProperties>(&write)
                   : Host::call<Requests::SetElementProperties>(&write)) != 0) {
        return false;
    }

    bool removalsDone = true;
    const PropertyLinkList removed = properties->getRemovedLinks();
    if (!removed.empty()) {
        // A default write records no removal, so the pending ones stay pending and the commit
        // answers false.
        if (asDefault) {
            // The host takes no removal from a default element.
            removalsDone = false;
        } else {
            API::PropertyWrite removal;
            removal.element = write.element;
            for (const auto& link : removed) {
                API::Property record;
                record.definition.guid = Host::toGuidRecord(link);
                removal.properties.push_back(record);
            }
            removalsDone = Host::call<Requests::DeleteElementProperties>(&removal) == 0;
        }
    }
    // A default commit returns before any flag is cleared.
    if (asDefault) {
        return complete && removalsDone;
    }
    // Clear the flags of what the host took; a property that could not be
    // written keeps its flag, and so do removals the host did not take.
    for (Property* property : *properties) {
        API::Property record;
        // The same test as in collectHostProperties, so exactly the sent properties lose their
        // flags.
        if (property->writeHost(record) && isApplicable(*property)) {
            property->setModified(false);
        }
    }
    // When both succeed, the list clears every flag and removal. When only removals succeed,
    // removals are dropped and the unwritten properties stay modified, so the call answers false.
    // When removals fail, they stay pending for the next commit.
    if (removalsDone && complete) {
        properties->setModified(false);
    } else if (removalsDone) {
        // The unwritten properties keep their flags.
        properties->forgetRemovals();
    }
    return complete && removalsDone;
}

bool PropertyMemo::storeAsDefault()
{
    const Element* element = getElement();
    if (element == nullptr) {
        return false;
    }
    API::PropertyWrite write;
    // No element Guid is set; the write names only type and variation.
    write.typeId = element->getType().type;
    write.variationId = element->getVariation();
    // Only modified properties are sent, and their flags are not cleared here.
    const bool complete = collectHostProperties(write.properties, true);
    const bool sent = Host::call<Requests::SetDefaultProperties>(&write) == 0;
    // The host takes no removal from a default element: a pending removal is not done.
    const bool removalsPending = properties && !properties->getRemovedLinks().empty();
    return sent && complete && !removalsPending;
}

}  // namespace orvanta
