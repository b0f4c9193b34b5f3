/*
 * Keeps an element's properties as a vector of Property pointers, matched by definition Guid. It
 * also keeps the links of removed properties plus a changed flag, so a commit can send deletions.
 * Name lookups resolve through the host's property database to a definition whose Guid is then
 * matched. put and setValue add or replace entries, the erase paths move links into removed, and
 * setModified(false) or forgetRemovals drop that record once the host has it. The free functions
 * treat PropertyLinkList as an ordered set of Guids for merging and diffing.
 */
#include "elements/PropertyList.h"

#include <algorithm>

#include "elements/PropertyGroup.h"
#include "elements/PropertyTemplate.h"
#include "runtime/Host.h"
#include "project/PropertyDatabase.h"

namespace orvanta {

namespace {

PropertyDatabase* database()
{
    // May be null; every name lookup then answers nothing.
    return Host::get().getPropertyDatabase();
}

std::shared_ptr<PropertyTemplate> definitionNamed(const PropertyName& name)
{
    PropertyDatabase* properties = database();
    return properties != nullptr ? properties->findDefinition(name) : nullptr;
}

}  // namespace

Property* PropertyList::findByGuid(const Guid& guid) const
{
    // An invalid Guid never matches; otherwise the first property in insertion order whose link
    // equals guid wins.
    if (!guid.isValid()) {
        return nullptr;
    }
    for (Property* property : *this) {
        if (property->getLink() == guid) {
            return property;
        }
    }
    return nullptr;
}

Property* PropertyList::find(const PropertyName& name) const
{
    // Without a database or a definition of that name the answer is null, whatever properties are
    // held.
    auto definition = definitionNamed(name);
    return definition ? findByGuid(*definition) : nullptr;
}

Property* PropertyList::find(const PropertyLink& link) const
{
    return findByGuid(link);
}

Property* PropertyList::find(const PropertyTemplate& definition) const
{
    return findByGuid(definition);
}

bool PropertyList::put(const Property& property, bool mark)
{
    if (!property.getLink().isValid() || !property.getTemplate()) {
        return false;
    }
    // A re-added definition leaves removed, so a remove followed by put sends no deletion for a
    // property that exists again; changed stays as it was. A held property is assigned over in
    // place and keeps its position.
    Property* held = findByGuid(property.getLink());
    if (held == nullptr) {
        removeLinks(removed, {property.getLink()});
        push_back(new Property(property));
        // back() is the pointer just pushed.
        held = back();
    } else {
        *held = property;
    }
    // Host reads pass false, so loaded values do not count as edits.
    if (mark) {
        held->setModified(true);
    }
    return true;
}

std::unique_ptr<Setting> PropertyList::getValue(const PropertyName& name, std::size_t index) const
{
    const Property* property = find(name);
    // An index past the value count answers null; clone gives the caller its own copy.
    if (property == nullptr || index >= property->getValueCount()) {
        return nullptr;
    }
    return property->getValue(index).getValue().clone();
}

std::unique_ptr<Setting> PropertyList::getValue(const PropertyTemplate& definition, std::size_t index) const
{
    const Property* property = find(definition);
    if (property == nullptr || index >= property->getValueCount()) {
        return nullptr;
    }
    return property->getValue(index).getValue().clone();
}

bool PropertyList::setValue(const PropertyName& name, const Setting& value, std::size_t index)
{
    auto definition = definitionNamed(name);
    return definition && setValue(*definition, value, index);
}

bool PropertyList::setValue(const PropertyTemplate& definition, const Setting& value, std::size_t index)
{
    Property* property = find(definition);
    // A missing property is made from the database's definition, put marked modified, and then
    // found again, because put stores a new copy and not the temporary.
    if (property == nullptr) {
        PropertyDatabase* properties = database();
        auto shared = properties != nullptr ? properties->getDefinition(PropertyLink(definition)) : nullptr;
        if (!shared || !put(Property(shared), true)) {
            return false;
        }
        property = find(definition);
        if (property == nullptr) {
            return false;
        }
    }
    return property->setValue(PropertyValue(value), index);
}

bool PropertyList::eraseWhere(const Guid& guid, bool byGroup)
{
    bool erased = false;
    for (auto position = begin(); position != end();) {
        // With byGroup false the key is the property's own link and the loop stops at the first
        // match. With byGroup true, every property whose group Guid matches is erased. Each erased
        // link enters removed once, and an invalid guid matches nothing.
        const Guid key = byGroup ? (*position)->getGroupGuid() : Guid((*position)->getLink());
        if (guid.isValid() && key == guid) {
            if (!containsLink(removed, (*position)->getLink())) {
                removed.push_back((*position)->getLink());
            }
            position = erase(position);
            erased = true;
            if (!byGroup) {
                break;
            }
        } else {
            ++position;
        }
    }
    changed = changed || erased;
    return erased;
}

bool PropertyList::remove(const PropertyName& name)
{
    auto definition = definitionNamed(name);
    return definition && eraseWhere(*definition, false);
}

bool PropertyList::remove(const PropertyTemplate& definition)
{
    return eraseWhere(definition, false);
}

bool PropertyList::removeGroup(const String& groupName)
{
    PropertyDatabase* properties = database();
    auto group = properties != nullptr ? properties->findGroup(groupName) : nullptr;
    // The found group's name must match exactly before its Guid is used; getName may refresh the
    // group from the host.
    return group && group->getName() == groupName && eraseWhere(group->getGuid(), true);
}

bool PropertyList::removeGroup(const Guid& groupGuid)
{
    return eraseWhere(groupGuid, true);
}

bool PropertyList::clear()
{
    if (empty()) {
        return false;
    }
    // The links are saved before the items go, so the host can be told to delete them.
    collectLinks(removed);
    clearItems();
    changed = true;
    return true;
}

bool PropertyList::isModified() const
{
    // changed covers removals, which leave no property behind to carry a flag.
    return changed || std::any_of(begin(), end(), [](const Property* property) { return property->isModified(); });
}

bool PropertyList::setModified(bool flag)
{
    bool any = false;
    for (Property* property : *this) {
        // Each old flag is compared with flag before it is overwritten.
        any = any || property->isModified() != flag;
        property->setModified(flag);
    }
    if (flag) {
        // Marking everything modified must not drop removals the host has
        // not taken yet: they stay pending for the next commit.
        return any;
    }
    // When clearing, pending removals also count as a change, and they are dropped here.
    any = any || changed;
    forgetRemovals();
    return any;
}

void PropertyList::forgetRemovals()
{
    changed = false;
    removed.clear();
}

void PropertyList::collectLinks(PropertyLinkList& links) const
{
    for (const Property* property : *this) {
        if (!containsLink(links, property->getLink())) {
            links.push_back(property->getLink());
        }
    }
}

bool PropertyList::applyChanges(const PropertyList&, const PropertyList&)
{
    return false;
}

bool containsLink(const PropertyLinkList& links, const PropertyLink& link)
{
    return std::find(links.begin(), links.end(), link) != links.end();
}

PropertyLinkList& retainLinks(PropertyLinkList& links, const PropertyLinkList& allowed)
{
    // Order of the kept links is preserved.
    std::erase_if(links, [&allowed](const PropertyLink& link) { return !containsLink(allowed, link); });
    return links;
}

PropertyLinkList& mergeLinks(PropertyLinkList& links, const PropertyLinkList& added, PropertyLinkList* changes)
{
    if (links.empty()) {
        // An empty list takes a copy of added, duplicates included, and changes is left untouched.
        links = added;
        return links;
    }
    PropertyLinkList appended;
    for (const auto& link : added) {
        if (!containsLink(links, link)) {
            links.push_back(link);
            appended.push_back(link);
        }
    }
    if (changes != nullptr) {
        PropertyLinkList result;
        // The first links.size() - appended.size() entries are the old list. For example, links
        // {A,B} with added {B,C} become {A,B,C}, and changes becomes {A,C}: old A kept, B dropped
        // as added, C appended.
        for (std::size_t index = 0; index < links.size() - appended.size(); ++index) {
            if (!containsLink(added, links[index])) {
                result.push_back(links[index]);
            }
        }
        result.insert(result.end(), appended.begin(), appended.end());
        *changes = std::move(result);
    }
    return links;
}

void mergePropertyLinks(PropertyLinkList& links, const PropertyList& properties, PropertyLinkList* changes)
{
    PropertyLinkList added;
    for (const Property* property : properties) {
        added.push_back(property->getLink());
    }
    mergeLinks(links, added, changes);
}

bool diffLinks(const PropertyLinkList& links, const PropertyLinkList& other, PropertyLinkList& onlyHere,
               PropertyLinkList& onlyThere)
{
    // Both output lists are appended to and not cleared, so the answer also reflects entries from
    // earlier calls.
    for (const auto& link : links) {
        if (!containsLink(other, link)) {
            onlyHere.push_back(link);
        }
    }
    for (const auto& link : other) {
        if (!containsLink(links, link)) {
            onlyThere.push_back(link);
        }
    }
    return !onlyHere.empty() || !onlyThere.empty();
}

PropertyLinkList& removeLinks(PropertyLinkList& links, const PropertyLinkList& removed)
{
    for (const auto& link : removed) {
        // Each entry of removed erases one occurrence at most, so a duplicated entry erases two.
        if (auto found = std::find(links.begin(), links.end(), link); found != links.end()) {
            links.erase(found);
        }
    }
    return links;
}

}  // namespace orvanta
