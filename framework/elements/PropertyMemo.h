#pragma once

#include <memory>
#include <vector>

#include "elements/PropertyLink.h"
#include "elements/PropertyList.h"
#include "elements/PropertyName.h"

namespace API {
struct Property;
}

namespace orvanta {

class Element;
class Setting;

/// Gives an element its property values: read from the host on first use
/// (only definitions that apply to the element's classification items),
/// changed here, written back by commit.
class PropertyMemo {
public:
    PropertyMemo() = default;
    /// Deep-copies the list (properties with their flags) when the source has one.
    PropertyMemo(const PropertyMemo& other);
    PropertyMemo& operator=(const PropertyMemo&) = delete;
    virtual ~PropertyMemo();

    /// Reads the element's applicable properties from the host once.
    void load();
    /// Answers the list (loads first).
    PropertyList& getProperties();
    /// Answers the property of the named definition, or null (loads first).
    Property* findProperty(const PropertyName& name);
    /// Answers the property of the linked definition, or null (loads first).
    Property* findProperty(const PropertyLink& link);
    /// Answers a copy of the value setting at index, or null (loads first).
    std::unique_ptr<Setting> getValue(const PropertyName& name, std::size_t index);
    /// Answers a copy of the value setting at index, or null (loads first).
    std::unique_ptr<Setting> getValue(const PropertyTemplate& definition, std::size_t index);
    /// Answers whether a property of the same definition is held (and, with
    /// compareValues, equal).
    bool hasProperty(const Property& property, bool compareValues);
    /// Answers whether property applies to this memo's element.
    bool isApplicable(const Property& property) const;
    /// Answers whether a property is modified or one was removed.
    bool isModified() const;
    /// Adds or replaces property and marks it modified.
    bool setProperty(const Property& property);
    /// Sets a value, making the property from its definition when missing.
    bool setValue(const PropertyName& name, const Setting& value, std::size_t index);
    /// Sets a value, making the property from definition when missing.
    bool setValue(const PropertyTemplate& definition, const Setting& value, std::size_t index);
    /// Removes the property of the named definition.
    bool removeProperty(const PropertyName& name);
    /// Removes the property of definition.
    bool removeProperty(const PropertyTemplate& definition);
    /// Removes every property of the group.
    bool removeGroup(const Guid& groupGuid);
    /// Removes every property of the group named groupName.
    bool removeGroup(const String& groupName);
    /// Appends the links of the held properties that links lacks.
    void collectLinks(PropertyLinkList& links);
    /// Removes every property when loaded.
    void clear();
    /// Sets every modified flag; false on an unloaded memo asked to clear.
    bool setModified(bool flag);
    /// Loads the memos of earlier, changed and this; takes nothing over and
    /// answers false (also when either element carries no property memo).
    bool applyChanges(const Element& earlier, const Element& changed);
    /// Reads again from the host the values of the held properties (only
    /// those links names, when given); loads instead when nothing is loaded.
    void reloadValues(const PropertyLinkList* links = nullptr);
    /// Replaces the list by the values of the default element of the
    /// element's type; false when the element or a host read fails.
    bool loadDefaults();
    /// Appends a host record for every applicable (and, with modifiedOnly,
    /// modified) property; answers false when one of them cannot be written.
    bool collectHostProperties(std::vector<API::Property>& records, bool modifiedOnly) const;
    /// Writes the properties to the element (all of them, or the modified
    /// ones) or, as default, to its type's default element, and sends the
    /// removals. False when a property cannot be written or the host refuses;
    /// the flags of what was not written stay set.
    bool commit(bool asDefault, bool all);
    /// Writes the modified properties as the defaults of the element's type;
    /// false when the host refuses, a modified property cannot be written or
    /// a removal is pending (the host takes none for a default element). The
    /// modified flags stay set.
    bool storeAsDefault();

protected:
    /// Answers the element this memo belongs to, or null.
    const Element* getElement() const;

private:
    std::unique_ptr<PropertyList> properties;
};

}  // namespace orvanta
