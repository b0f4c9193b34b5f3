#pragma once

// The stand-in host's property groups, definitions and values, and its
// classification systems and items, with the element assignments of both.

#include "standin/RequestHandlers.h"
#include "host/api/PropertyRecords.h"

#include <map>
#include <set>

#include <nlohmann/json_fwd.hpp>
#include <utility>
#include <vector>

namespace API {

/// Property and classification data of the open project.
class PropertyStore {
public:
    PropertyStore() = default;
    PropertyStore(const PropertyStore&) = delete;
    PropertyStore& operator=(const PropertyStore&) = delete;

    // ---- Building (tests and project files) ----

    /// Adds or replaces a group.
    void addGroup(const PropertyGroup& group);
    /// Adds or replaces a definition (definitions keep the order they came in).
    void addDefinition(const PropertyDefinition& definition);
    /// Stores the value of a definition for a placed element.
    void setElementValue(const GuidRecord& element, const GuidRecord& definition, const PropertyValue& value);
    /// Stores the value of a definition for the default element of a type.
    void setDefaultValue(std::int32_t typeId, std::int32_t variationId, const GuidRecord& definition,
                         const PropertyValue& value);
    /// Adds a classification system.
    void addSystem(const ClassificationSystem& system);
    /// Adds a classification item (its system and parent as the record names
    /// them; the item goes last among its siblings).
    void addItem(const ClassificationItem& item);
    /// Classifies a placed element with item.
    void classify(const GuidRecord& element, const GuidRecord& item);
    /// Classifies the default element of a type with item.
    void classifyDefault(std::int32_t typeId, std::int32_t variationId, const GuidRecord& item);
    /// Makes every later request with selector fail with error (NoError heals it).
    void failSelector(Selector selector, ErrorCode error);
    /// Makes writes of definition's values to elements fail.
    void refuseWrites(const GuidRecord& definition);

    // ---- Reading back ----

    /// Answers the element's own value of definition, or null.
    const PropertyValue* findElementValue(const GuidRecord& element, const GuidRecord& definition) const;
    /// Answers the default element's value of definition, or null.
    const PropertyValue* findDefaultValue(std::int32_t typeId, std::int32_t variationId,
                                          const GuidRecord& definition) const;
    /// Answers the items of a placed element in order.
    std::vector<GuidRecord> itemsOf(const GuidRecord& element) const;
    /// Answers the items of the default element of a type in order.
    std::vector<GuidRecord> defaultItemsOf(std::int32_t typeId, std::int32_t variationId) const;
    /// Answers the selectors answered so far, in order.
    const std::vector<Selector>& getLog() const { return log; }
    /// Forgets the log.
    void clearLog() { log.clear(); }

    /// Replaces the content by the project file's "properties" section;
    /// throws std::runtime_error naming the bad place (the content is then
    /// unchanged).
    void load(const nlohmann::json& section);
    /// Answers the content as the project file's "properties" section (null
    /// when there is nothing to keep, so the section is left out).
    nlohmann::json save() const;

    /// Registers the property and classification requests' handlers, told
    /// the store by find.
    static void registerHandlers(RequestHandlers& handlers, std::function<PropertyStore&()> find);

private:
    using TypeKey = std::pair<std::int32_t, std::int32_t>;
    using ValueMap = std::map<GuidRecord, PropertyValue>;

    const PropertyDefinition* findDefinition(const GuidRecord& guid) const;
    Property makeProperty(const PropertyDefinition& definition, const ValueMap* values) const;
    ErrorCode writeValues(ValueMap& target, const std::vector<Property>& properties);
    static void registerPropertyHandlers(StoreHandlers<PropertyStore>& handlers);
    static void registerClassificationHandlers(StoreHandlers<PropertyStore>& handlers);
    ErrorCode answerItemRelation(Selector selector, void* parameter1, void* parameter2);
    ErrorCode writeGroup(Selector selector, PropertyGroup& record);
    ErrorCode writeDefinition(Selector selector, PropertyDefinition& record);
    ErrorCode createItem(ClassificationItemCreation& creation);
    GuidRecord newGuid();
    std::vector<GuidRecord>* itemListOf(const GuidRecord& element, std::int32_t typeId, std::int32_t variationId,
                                        bool placed);

    std::vector<PropertyGroup> groups;
    std::vector<PropertyDefinition> definitions;
    std::map<GuidRecord, ValueMap> elementValues;
    std::map<TypeKey, ValueMap> defaultValues;
    std::vector<ClassificationSystem> systems;
    std::vector<ClassificationItem> items;
    std::map<GuidRecord, std::vector<GuidRecord>> elementItems;
    std::map<TypeKey, std::vector<GuidRecord>> defaultItems;
    std::map<Selector, ErrorCode> failures;
    std::set<GuidRecord> unwritable;
    std::vector<Selector> log;
    std::uint32_t guidCounter = 0;
};

}  // namespace API
