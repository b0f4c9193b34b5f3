/*
 * Keeps each element's IFC properties, attributes and classification references in a map keyed by
 * Guid, and moves that map to and from the project file's "ifc" section and the host's IFC
 * requests. One set of bind functions describes each record once and serves both directions: load
 * builds a RecordBinder over the section with a place name to read, and save builds one over an
 * empty object to write. Properties (by name and set name) and attributes (by name) replace an
 * earlier record with the same key, while references accumulate. Preview properties are held apart
 * from stored ones, and only the property query with storedOnly off returns them.
 */
#include "standin/IfcStore.h"

#include "host/api/HostRequests.h"
#include "standin/RecordJson.h"
#include "standin/api/RequestParameters.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace API {

namespace {

using nlohmann::json;

// Two properties are the same record when both name and set name match; type, description and
// values play no part, so a write with new values replaces the old record.
bool sameProperty(const IFCProperty& first, const IFCProperty& second)
{
    return first.head.propertyName == second.head.propertyName &&
           first.head.propertySetName == second.head.propertySetName;
}

// Replaces the first held record that same matches, keeping its position in the vector, or appends
// when none matches. Each lookup is a linear scan.
template <typename Record, typename Same>
void putRecord(std::vector<Record>& records, const Record& record, Same same)
{
    auto found = std::find_if(records.begin(), records.end(), [&](const Record& held) { return same(held, record); });
    if (found != records.end())
        *found = record;
    else
        records.push_back(record);
}

// Attributes are keyed by name alone.
bool sameAttribute(const IFCAttribute& first, const IFCAttribute& second)
{
    return first.name == second.name;
}

// Binds the keys of one property value; the same calls read the fields in load and write them in
// save.
void bindValue(RecordBinder& b, IFCPropertyValue& value)
{
    b.field("type", value.valueType);
    b.field("primitive", value.primitiveType);
    b.field("real", value.realValue);
    b.field("integer", value.intValue);
    b.field("boolean", value.boolValue);
    b.field("text", value.stringValue);
}

// Keys the property's head fields and its values: "value", "lower" and "upper" are single nested
// values, the others lists of values, each bound with bindValue.
void bindProperty(RecordBinder& b, IFCProperty& property)
{
    b.field("propertyType", property.head.propertyType);
    b.field("set", property.head.propertySetName);
    b.field("name", property.head.propertyName);
    b.field("description", property.head.propertyDescription);
    b.field("flag", property.head.flag);
    b.record("value", property.singleValue, bindValue);
    b.records("list", property.listValues, bindValue);
    b.record("lower", property.lowerBound, bindValue);
    b.record("upper", property.upperBound, bindValue);
    b.records("enumeration", property.enumerationValues, bindValue);
    b.records("chosen", property.chosenValues, bindValue);
    b.records("defining", property.definingValues, bindValue);
    b.records("defined", property.definedValues, bindValue);
}

// hasValue travels beside value, so a saved attribute keeps whether it had a value.
void bindAttribute(RecordBinder& b, IFCAttribute& attribute)
{
    b.field("name", attribute.name);
    b.field("type", attribute.valueType);
    b.field("value", attribute.value);
    b.field("hasValue", attribute.hasValue);
    b.field("flag", attribute.flag);
}

// Bound as the nested "classification" record of a reference.
void bindClassification(RecordBinder& b, IFCClassification& classification)
{
    b.field("source", classification.source);
    b.field("edition", classification.edition);
    b.field("name", classification.name);
}

// Each optional text is kept with its has-flag, so an empty text and an absent one stay apart
// across a save and load.
void bindReference(RecordBinder& b, IFCClassificationReference& reference)
{
    b.field("name", reference.name);
    b.field("location", reference.location);
    b.field("hasLocation", reference.hasLocation);
    b.field("itemReference", reference.itemReference);
    b.field("hasItemReference", reference.hasItemReference);
    b.field("description", reference.description);
    b.field("hasDescription", reference.hasDescription);
    b.record("classification", reference.classification, bindClassification);
}

// One element's entry: its Guid with its data.
struct ElementEntry {
    // Written as the "element" key; load refuses the null Guid here.
    GuidRecord element;
    IfcElementData data;
};

// One entry of the "elements" array: the element's Guid followed by its four lists.
void bindEntry(RecordBinder& b, ElementEntry& entry)
{
    b.field("element", entry.element);
    b.records("properties", entry.data.properties, bindProperty);
    b.records("previewProperties", entry.data.previewProperties, bindProperty);
    b.records("attributes", entry.data.attributes, bindAttribute);
    b.records("references", entry.data.references, bindReference);
}

}  // namespace

// Indexing the map creates an empty entry for an unknown element, so the first write for a Guid
// makes it known to findElement.
void IfcStore::addProperty(const GuidRecord& element, const IFCProperty& property, bool preview)
{
    IfcElementData& data = elements[element];
    putRecord(preview ? data.previewProperties : data.properties, property, sameProperty);
}

// A second attribute with the same name replaces the first one in place.
void IfcStore::addAttribute(const GuidRecord& element, const IFCAttribute& attribute)
{
    putRecord(elements[element].attributes, attribute, sameAttribute);
}

// No key is checked: adding the same reference twice lists it twice.
void IfcStore::addReference(const GuidRecord& element, const IFCClassificationReference& reference)
{
    elements[element].references.push_back(reference);
}

const IfcElementData* IfcStore::findElement(const GuidRecord& element) const
{
    const auto found = elements.find(element);
    return found != elements.end() ? &found->second : nullptr;
}

// Searches only the stored properties, so a property added with preview is not found here.
const IFCProperty* IfcStore::findProperty(const GuidRecord& element, const std::string& name,
                                          const std::string& setName) const
{
    const IfcElementData* data = findElement(element);
    if (data == nullptr)
        return nullptr;
    const auto found = std::find_if(data->properties.begin(), data->properties.end(), [&](const IFCProperty& held) {
        return held.head.propertyName == name && held.head.propertySetName == setName;
    });
    return found != data->properties.end() ? &*found : nullptr;
}

const IFCAttribute* IfcStore::findAttribute(const GuidRecord& element, const std::string& name) const
{
    const IfcElementData* data = findElement(element);
    if (data == nullptr)
        return nullptr;
    const auto found = std::find_if(data->attributes.begin(), data->attributes.end(),
                                    [&](const IFCAttribute& held) { return held.name == name; });
    return found != data->attributes.end() ? &*found : nullptr;
}

// Everything is read into a separate map first and moved in only when each entry passed, so a
// refusal leaves the current content as it was. The place names lead to the bad value, such as
// "ifc.elements[2].element" for the third entry.
void IfcStore::load(const json& section)
{
    const std::string place = "ifc";
    RecordBinder reader(section, place);
    std::vector<ElementEntry> entries;
    reader.records("elements", entries, bindEntry);
    std::map<GuidRecord, IfcElementData> loaded;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string entryPlace = place + ".elements[" + std::to_string(i) + "]";
        if (entries[i].element == GuidRecord())
            refuseJson(entryPlace + ".element", "the null Guid names no element");
        // emplace fails when the Guid was already taken by an earlier entry, which is refused
        // rather than merged.
        if (!loaded.emplace(entries[i].element, std::move(entries[i].data)).second)
            refuseJson(entryPlace + ".element", "the element is listed twice");
    }
    elements = std::move(loaded);
}

json IfcStore::save() const
{
    // Null tells the caller there is nothing to keep, so the section can be left out of the file.
    if (elements.empty())
        return nullptr;
    std::vector<ElementEntry> entries;
    // Entries follow the map's order of Guids, so saving the same content gives the same text.
    for (const auto& [element, data] : elements)
        entries.push_back(ElementEntry{element, data});
    json out = json::object();
    RecordBinder writer(out);
    writer.records("elements", entries, bindEntry);
    return out;
}

void IfcStore::registerHandlers(RequestHandlers& handlers, std::function<IfcStore&()> find)
{
    StoreHandlers<IfcStore> ifc(handlers, needsFirstParameter, std::move(find));
    // The answer is cleared first, so an element with no data answers an empty list; stored
    // properties come before preview ones.
    ifc.on<Requests::GetIfcProperties>([](IfcStore& store, void* parameter1, void*) -> ErrorCode {
        auto* query = Requests::first<Requests::GetIfcProperties>(parameter1);
        query->properties.clear();
        if (const IfcElementData* data = store.findElement(query->element)) {
            query->properties = data->properties;
            if (!query->storedOnly)
                query->properties.insert(query->properties.end(), data->previewProperties.begin(),
                                         data->previewProperties.end());
        }
        return NoError;
    });
    // An element with no IFC data answers an empty attribute list with NoError rather than an
    // error.
    ifc.on<Requests::GetIfcAttributes>([](IfcStore& store, void* parameter1, void*) -> ErrorCode {
        auto* query = Requests::first<Requests::GetIfcAttributes>(parameter1);
        const IfcElementData* data = store.findElement(query->element);
        query->attributes = data != nullptr ? data->attributes : std::vector<IFCAttribute>();
        return NoError;
    });
    ifc.on<Requests::GetIfcReferences>([](IfcStore& store, void* parameter1, void*) -> ErrorCode {
        auto* query = Requests::first<Requests::GetIfcReferences>(parameter1);
        const IfcElementData* data = store.findElement(query->element);
        query->references = data != nullptr ? data->references : std::vector<IFCClassificationReference>();
        return NoError;
    });
    // A property needs a non-null element, a name and a set name; it is stored, not previewed.
    ifc.on<Requests::SetIfcProperty>([](IfcStore& store, void* parameter1, void*) -> ErrorCode {
        ErrorCode result = NoError;
        const auto* write = Requests::first<Requests::SetIfcProperty>(parameter1);
        if (write->element == GuidRecord() || write->property.head.propertyName.empty() ||
            write->property.head.propertySetName.empty())
            result = ErrBadParameters;
        else
            store.addProperty(write->element, write->property);
        return result;
    });
    ifc.on<Requests::SetIfcAttribute>([](IfcStore& store, void* parameter1, void*) -> ErrorCode {
        ErrorCode result = NoError;
        const auto* write = Requests::first<Requests::SetIfcAttribute>(parameter1);
        if (write->element == GuidRecord() || write->attribute.name.empty())
            result = ErrBadParameters;
        else
            store.addAttribute(write->element, write->attribute);
        return result;
    });
    // Removes from the stored properties each one matching the name and set name of the given
    // property; ErrNotFound when the element is unknown or nothing matched.
    ifc.on<Requests::RemoveIfcProperty>([](IfcStore& store, void* parameter1, void*) -> ErrorCode {
        ErrorCode result = NoError;
        const auto* write = Requests::first<Requests::RemoveIfcProperty>(parameter1);
        auto found = store.elements.find(write->element);
        if (found == store.elements.end() || std::erase_if(found->second.properties, [write](const IFCProperty& held) {
                                                 return sameProperty(held, write->property);
                                             }) == 0)
            result = ErrNotFound;
        return result;
    });
}

}  // namespace API
