#pragma once

#include <map>
#include <memory>
#include <vector>

#include "elements/IFCData.h"
#include "foundation/Containers.h"

namespace API {
struct IFCAttribute;
struct IFCClassificationReference;
struct IFCProperty;
}  // namespace API

namespace orvanta {

class IFCAttribute;
class IFCClassificationReference;
class IFCProperty;

/// The IFC data of one element, in the host's order, with name caches built
/// on first request and kept up to date by every add and remove.
class IFCDataList : public List<IFCData> {
public:
    /// Names by key: property names by set name, or every attribute (or
    /// reference) name under the empty key; in list order.
    using NameMap = std::map<String, std::vector<String>>;

    IFCDataList();
    /// Makes an empty list: items are never copied from another list.
    IFCDataList(const IFCDataList& other);
    IFCDataList& operator=(const IFCDataList&) = delete;
    ~IFCDataList() override;

    /// Answers the first property named name in the set setName (in any set
    /// when setName is empty), or null; the list keeps it.
    virtual IFCProperty* findProperty(const String& name, const String& setName) const;
    /// Answers the first attribute named name, or null.
    virtual IFCAttribute* findAttribute(const String& name) const;
    /// Answers the first classification reference named name, or null.
    virtual IFCClassificationReference* findClassificationReference(const String& name) const;
    /// Replaces the property of the same name and set by property (appended);
    /// null does nothing.
    virtual void addProperty(std::unique_ptr<IFCProperty> property);
    /// Replaces the attribute of the same name by attribute (appended); null
    /// does nothing.
    virtual void addAttribute(std::unique_ptr<IFCAttribute> attribute);
    /// Deletes the first property with the name and set name of property;
    /// null does nothing (property may be the held item itself).
    virtual void removeProperty(const IFCProperty* property);
    /// Deletes the first attribute with the name of attribute; null does nothing.
    virtual void removeAttribute(const IFCAttribute* attribute);

    /// Appends an item per host property; false when one could not be made
    /// (it is skipped).
    bool addProperties(const std::vector<API::IFCProperty>& records);
    /// Appends an item per host attribute; false when one could not be made.
    bool addAttributes(const std::vector<API::IFCAttribute>& records);
    /// Appends an item per host classification reference.
    bool addClassificationReferences(const std::vector<API::IFCClassificationReference>& records);

    /// Answers the property names by set name.
    const NameMap& getPropertySetNames();
    /// Answers the attribute names under the empty key.
    const NameMap& getAttributeNames();
    /// Answers the classification reference names under the empty key.
    const NameMap& getClassificationReferenceNames();

private:
    std::unique_ptr<NameMap> setNames;
    std::unique_ptr<NameMap> attributeNames;
    std::unique_ptr<NameMap> referenceNames;
};

}  // namespace orvanta
