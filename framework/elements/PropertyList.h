#pragma once

#include <memory>
#include <vector>

#include "elements/Property.h"
#include "elements/PropertyLink.h"
#include "foundation/Containers.h"

namespace orvanta {

/// The properties of one element, at most one per definition when they enter
/// through put, in insertion order.
class PropertyList : public Vector<Property> {
public:
    PropertyList() = default;
    PropertyList(const PropertyList&) = default;
    PropertyList& operator=(const PropertyList&) = default;
    ~PropertyList() override = default;

    /// Answers whether the list holds no property.
    bool isEmpty() const { return empty(); }
    /// Answers the property at index (no bounds check).
    Property& get(std::size_t index) const { return *(*this)[index]; }
    /// Answers the first property of the definition named name, or null.
    Property* find(const PropertyName& name) const;
    /// Answers the property of the definition link names, or null.
    Property* find(const PropertyLink& link) const;
    /// Answers the property of definition, or null.
    Property* find(const PropertyTemplate& definition) const;
    /// Adds a copy of property or assigns it to the held one of its
    /// definition; with mark the held one is marked modified. False for a
    /// property without definition or Guid.
    bool put(const Property& property, bool mark);
    /// Answers a copy of the value setting at index, or null.
    std::unique_ptr<Setting> getValue(const PropertyName& name, std::size_t index) const;
    /// Answers a copy of the value setting at index, or null.
    std::unique_ptr<Setting> getValue(const PropertyTemplate& definition, std::size_t index) const;
    /// Sets the value at index, making the property from its definition when missing.
    bool setValue(const PropertyName& name, const Setting& value, std::size_t index);
    /// Sets the value at index, making the property from its definition when missing.
    bool setValue(const PropertyTemplate& definition, const Setting& value, std::size_t index);
    /// Deletes the property of the named definition; false when none.
    bool remove(const PropertyName& name);
    /// Deletes the property of definition; false when none.
    bool remove(const PropertyTemplate& definition);
    /// Deletes every property of the group named groupName.
    bool removeGroup(const String& groupName);
    /// Deletes every property of the group with groupGuid.
    bool removeGroup(const Guid& groupGuid);
    /// Deletes every property; false when already empty.
    bool clear();
    /// Answers whether any property is modified or a property was removed.
    bool isModified() const;
    /// Sets every property's modified flag; clearing also forgets the
    /// removals (they were sent), setting keeps them pending. Answers whether
    /// any flag changed.
    bool setModified(bool flag);
    /// Appends the link of every property whose Guid links lacks.
    void collectLinks(PropertyLinkList& links) const;
    /// Takes nothing over; always false.
    bool applyChanges(const PropertyList& earlier, const PropertyList& changed);
    /// Forgets the removals (the host took them); the properties' flags stay.
    void forgetRemovals();
    /// Answers whether a property was removed or the list cleared since setModified.
    bool isChanged() const { return changed; }
    /// Answers the links of the properties removed since setModified, so that
    /// their removal can be sent to the host.
    const PropertyLinkList& getRemovedLinks() const { return removed; }

private:
    Property* findByGuid(const Guid& guid) const;
    bool eraseWhere(const Guid& guid, bool byGroup);

    bool changed = false;
    PropertyLinkList removed;
};

/// Answers whether links holds the Guid of link.
bool containsLink(const PropertyLinkList& links, const PropertyLink& link);
/// Keeps, in order, only the links whose Guid allowed holds.
PropertyLinkList& retainLinks(PropertyLinkList& links, const PropertyLinkList& allowed);
/// Appends every added Guid links lacks; an empty list becomes a copy of added.
/// changes (when given and links was not empty) becomes the old list without
/// the added Guids, followed by the appended ones.
PropertyLinkList& mergeLinks(PropertyLinkList& links, const PropertyLinkList& added,
                             PropertyLinkList* changes = nullptr);
/// mergeLinks with the links of properties.
void mergePropertyLinks(PropertyLinkList& links, const PropertyList& properties, PropertyLinkList* changes = nullptr);
/// Appends the links only links holds to onlyHere and those only other holds
/// to onlyThere; true when either is non-empty.
bool diffLinks(const PropertyLinkList& links, const PropertyLinkList& other, PropertyLinkList& onlyHere,
               PropertyLinkList& onlyThere);
/// Removes the first occurrence of each Guid of removed.
PropertyLinkList& removeLinks(PropertyLinkList& links, const PropertyLinkList& removed);

}  // namespace orvanta
