#pragma once

#include <memory>

#include "elements/PropertyLink.h"
#include "elements/PropertyName.h"
#include "elements/PropertyValueList.h"

namespace API {
struct Property;
}

namespace orvanta {

class Element;
class PropertyDatabase;
class PropertyGroup;
class PropertyTemplate;

/// One property of one element: its own values for one definition, or the
/// definition's default.
class Property {
public:
    /// A property of definition without values.
    explicit Property(std::shared_ptr<PropertyTemplate> definition);
    /// A property of definition holding value at index 0 (when the definition accepts it).
    Property(std::shared_ptr<PropertyTemplate> definition, const PropertyValue& value);
    /// A property of the definition the property database has for link,
    /// showing the default.
    explicit Property(const PropertyLink& link);
    /// A property of the definition for link holding value at index 0.
    Property(const PropertyLink& link, const PropertyValue& value);
    /// The property of a host record.
    explicit Property(const API::Property& record);
    /// Copies the values and both flags, sharing the definition.
    Property(const Property& other);
    /// Copies values and the uses-default flag and marks this one modified.
    Property& operator=(const Property& other);
    ~Property();

    /// Answers the shown value at index; throws TracedException
    /// ("out_of_range" past the shown count, "bad_access" for a default without definition).
    const PropertyValue& getValue(std::size_t index) const;
    /// Answers the shown value count.
    std::size_t getValueCount() const;
    /// Answers the definition's link; a null Guid without a definition.
    PropertyLink getLink() const;
    /// Answers the definition, or empty.
    const std::shared_ptr<PropertyTemplate>& getTemplate() const { return definition; }
    /// Answers the definition's group, or empty.
    std::shared_ptr<PropertyGroup> getGroup() const;
    /// Answers the group's Guid; null without definition or group.
    Guid getGroupGuid() const;
    /// Answers the definition's name and its group's name.
    PropertyName getPropertyName() const;
    /// Answers the definition's description.
    String getDescription() const;
    /// Answers the group's name.
    String getGroupName() const;
    /// Answers whether the definition's default is given by expressions.
    bool hasExpression() const;
    /// Answers whether the definition is an enumeration.
    bool isEnumeration() const;
    /// Answers whether the definition holds several values.
    bool isMultiValue() const;
    /// Answers whether the property is empty; with defaultIsSet, showing the
    /// default never counts as empty.
    bool isEmpty(bool defaultIsSet) const;
    /// Answers whether the definition has no usable default.
    bool isDefaultEmpty() const;
    /// Answers whether the property shows the definition's default.
    bool usesDefault() const { return useDefault; }
    /// Answers whether the property changed since read or committed.
    bool isModified() const { return modified; }
    /// Sets or clears the modified flag.
    void setModified(bool flag) { modified = flag; }
    /// Answers whether both are of one definition with equal values.
    bool equals(const Property& other) const;
    /// Answers whether the definition is available for an item of the element's classification.
    bool isApplicableTo(const Element& element) const;

    /// Sets the value at index (taking over the default first); false when
    /// the definition refuses it or a single-value property would grow.
    bool setValue(const PropertyValue& value, std::size_t index);
    /// Sizes the own values; false above 1 for a single-value definition.
    bool setValueCount(std::size_t count);
    /// Removes the value at index (taking over the default first).
    bool removeValue(std::size_t index);
    /// Shows the default or, when flag is clear, takes it over as own values.
    void setUseDefault(bool flag);
    /// Makes the values empty (state 1) or set (state 2).
    void setEmpty(bool flag);
    /// Makes the default the property's own values; false without a definition.
    bool adoptDefault();
    /// Takes the current definition object from database (or the project's)
    /// and drops own values it no longer accepts.
    bool refreshDefinition(PropertyDatabase* database);
    /// Takes definition, values and uses-default flag from a host record.
    bool readHost(const API::Property& record);
    /// Writes definition, values and uses-default flag into a host record;
    /// false without a definition or own values, or when the definition refuses.
    bool writeHost(API::Property& record) const;

private:
    bool showsDefault() const;
    std::size_t ownCount() const;
    void takeOverDefault();

    std::unique_ptr<PropertyValueList> values;
    std::shared_ptr<PropertyTemplate> definition;
    bool useDefault = false;
    bool modified = false;
};

}  // namespace orvanta
