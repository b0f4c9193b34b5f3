/*
 * Keeps, for each attribute configuration record, a map from attribute type code to a list of
 * mappings from an old attribute to its replacement, and ships that map as XML. When writing, the
 * record's own children come first and the map follows as one extra child; each map entry becomes
 * an XMLPair whose TypeKey writes the type's word. When reading, AttributeMap::getChild hands out
 * an empty pair for the reader to fill, and insert then moves the pair's list into the map.
 * findMapping and makeMapping look mappings up and edit them in the same shared map.
 */
#include "AttributeConfiguration.h"

#include "NamedValueUnit.h"

#include "attributes/Attribute.h"
#include "persistence/XMLArrayProxy.h"
#include "persistence/XMLMapProxy.h"
#include "persistence/XMLPair.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>

namespace migration {

namespace {

using KeyUnit = NamedValueUnit<orvanta::attribute_id>;

// Only these five type codes have a word; any other code cannot be written as the "key" attribute.
constexpr std::array<KeyUnit::Name, 5> typeNames{{{orvanta::AttributeType::Pen, "pen"},
                                                  {orvanta::AttributeType::Composite, "composite"},
                                                  {orvanta::AttributeType::Fill, "fill"},
                                                  {orvanta::AttributeType::Finish, "finish"},
                                                  {orvanta::AttributeType::Material, "material"}}};

// The number of children of the base record; the map is the child right after them, at index 3.
constexpr std::uint64_t mapChild = 3;

// The type code a map entry owns, held before the unit that ships it.
struct KeyCode {
    orvanta::attribute_id code = 0;
};

// The key of a map entry: its type code as the attribute "key".
class TypeKey : private KeyCode, public KeyUnit {
public:
    explicit TypeKey(orvanta::attribute_id type, bool attribute = true)
        : KeyCode{type}, KeyUnit(&this->code, "key", typeNames.data(), typeNames.size(), attribute)
    {
    }
    orvanta::attribute_id getCode() const { return code; }
    bool hasWord() const
    {
        return std::any_of(typeNames.begin(), typeNames.end(), [&](const auto& name) { return name.value == code; });
    }
};

}  // namespace

attribute_index AttributeConfiguration::absoluteIndex(const orvanta::Attribute& attribute)
{
    // Keeps the low 16 bits as a signed value and drops the sign: 0xFFFB reads as -5 and gives 5,
    // and 0x10003 gives 3.
    return static_cast<attribute_index>(std::abs(static_cast<std::int16_t>(attribute.getIndex() & 0xFFFF)));
}

orvanta::ShippingPtr AttributeConfiguration::AttributeMap::getChild(const orvanta::String& tag, const orvanta::String&)
{
    if (!(tag == "attributeMapping"))
        return nullptr;
    return std::make_unique<orvanta::XMLPair>(std::make_unique<TypeKey>(0), std::make_unique<AttributeMappingList>(),
                                              "attributeMapping");
}

bool AttributeConfiguration::AttributeMap::insert(orvanta::Shipping& child)
{
    auto pair = dynamic_cast<orvanta::XMLPair*>(&child);
    if (pair == nullptr)
        return false;
    auto key = dynamic_cast<TypeKey*>(pair->getKey());
    auto list = dynamic_cast<AttributeMappingList*>(pair->getValue());
    // A type that already has a list is refused, and the pair keeps its own list.
    if (key == nullptr || list == nullptr || count(key->getCode()) != 0)
        return false;
    // Takes the list out of the pair so the pair's destruction leaves the list to the map.
    pair->releaseValue().release();
    emplace(key->getCode(), list);
    return true;
}

std::uint64_t AttributeConfiguration::AttributeMap::getChildCount() const
{
    return size();
}

orvanta::ShippingPtr AttributeConfiguration::AttributeMap::makeChild(std::uint64_t index, bool)
{
    if (index >= size())
        return nullptr;
    // Walks from the start of the map, so index is the position in ascending type order.
    auto entry = std::next(begin(), static_cast<std::ptrdiff_t>(index));
    // The writer passes over an attribute without text; as an element the key fails the write.
    if (!TypeKey(entry->first).hasWord())
        return std::make_unique<TypeKey>(entry->first, false);
    return std::make_unique<orvanta::XMLPair>(std::make_unique<TypeKey>(entry->first),
                                              std::make_unique<orvanta::XMLArrayProxy>(entry->second),
                                              "attributeMapping");
}

const char* AttributeConfiguration::AttributeMap::getTag() const
{
    return "attributeMap";
}

void AttributeConfiguration::AttributeMap::resetValue()
{
    Map::clear();
}

void AttributeConfiguration::AttributeMap::clear()
{
    Map::clear();
}

AttributeConfiguration::AttributeConfiguration(const orvanta::String& name) : UserDataRecord(name) {}

std::unique_ptr<orvanta::UserDataRecord> AttributeConfiguration::clone() const
{
    return std::make_unique<AttributeConfiguration>(*this);
}

const char* AttributeConfiguration::getTag() const
{
    return "attributeConfiguration";
}

std::uint64_t AttributeConfiguration::getChildCount() const
{
    return mapChild + 1;
}

orvanta::ShippingPtr AttributeConfiguration::makeChild(std::uint64_t index, bool attributesOnly)
{
    if (index < mapChild)
        return UserDataRecord::makeChild(index, attributesOnly);
    // No map element is written in an attributes-only pass, or when the map is missing or empty.
    if (index == mapChild && !attributesOnly && map && !map->empty())
        return std::make_unique<orvanta::XMLMapProxy>(map.get());
    return nullptr;
}

orvanta::ShippingPtr AttributeConfiguration::getChild(const orvanta::String& tag, const orvanta::String& prefix)
{
    if (tag == "attributeMap") {
        if (!map)
            map = std::make_shared<AttributeMap>();
        return std::make_unique<orvanta::XMLMapProxy>(map.get());
    }
    return UserDataRecord::getChild(tag, prefix);
}

void AttributeConfiguration::resetValue()
{
    // Drops only this record's share of the map; copies that share it keep it.
    map.reset();
    UserDataRecord::resetValue();
}

AttributeMapping* AttributeConfiguration::findMapping(const orvanta::Attribute& attribute) const
{
    if (!map)
        return nullptr;
    auto entry = map->find(attribute.getTypeCode());
    if (entry == map->end() || entry->second == nullptr)
        return nullptr;
    const attribute_index index = absoluteIndex(attribute);
    const orvanta::String name = attribute.getName();
    for (AttributeMapping& mapping : *entry->second) {
        // Either match is enough, so the first mapping in list order that shares the index or the
        // name wins.
        if (mapping.oldIndex == index || mapping.oldName == name)
            return &mapping;
    }
    return nullptr;
}

AttributeMapping* AttributeConfiguration::makeMapping(const orvanta::Attribute& original,
                                                      const orvanta::Attribute& replacement, bool use)
{
    if (original.getTypeCode() != replacement.getTypeCode())
        return nullptr;
    if (!map)
        map = std::make_shared<AttributeMap>();
    // operator[] adds a null entry for a new type, and the next lines replace it with a fresh
    // list.
    AttributeMappingList*& list = (*map)[original.getTypeCode()];
    if (list == nullptr)
        list = new AttributeMappingList;
    AttributeMapping* mapping = findMapping(original);
    if (mapping == nullptr) {
        list->emplace_back();
        mapping = &list->back();
    }
    // All five fields are overwritten, so a mapping that was found by name also takes the
    // original's current index.
    mapping->oldIndex = absoluteIndex(original);
    mapping->oldName = original.getName();
    mapping->newIndex = absoluteIndex(replacement);
    mapping->newName = replacement.getName();
    mapping->use = use;
    // Copies of this record share the map, so the change shows in each of them.
    touch();
    return mapping;
}

}  // namespace migration
