#include "ProjectSnapshot.h"

#include "standin/ElementJson.h"
#include "standin/ElementParameters.h"
#include "standin/PartPlacement.h"
#include "host/api/ElementRecords.h"
#include "host/api/LibraryRecords.h"
#include "host/gsroot/UniString.h"

#include <cstring>
#include <iterator>

namespace hostapp {

using nlohmann::json;

std::string utf8Text(const GS::uchar_t* text, std::size_t count)
{
    std::size_t length = 0;
    while (length < count && text[length] != 0)
        ++length;
    return GS::UniString(text, static_cast<GS::USize>(length)).ToCStr();
}

std::vector<StoredParameter> storedParameters(const API::MemoParts& memo)
{
    std::vector<StoredParameter> values;
    const auto stored = memo.find("params");
    if (stored == memo.end())
        return values;
    const std::string bytes = stored->second.bytes();
    for (std::size_t offset = 0; offset + sizeof(API::LibraryParameter) <= bytes.size();
         offset += sizeof(API::LibraryParameter)) {
        API::LibraryParameter record;
        std::memcpy(static_cast<void*>(&record), bytes.data() + offset, sizeof record);
        if (record.arrayFlag == API::ParArray)
            continue;
        StoredParameter parameter;
        parameter.name.assign(record.name, ::strnlen(record.name, sizeof record.name));
        parameter.typeId = record.typeId;
        if (record.typeId == API::ParTextType)
            parameter.text = utf8Text(record.text, std::size(record.text));
        else
            parameter.value = record.value;
        values.push_back(std::move(parameter));
    }
    return values;
}

namespace {

// The element's parameters by name, type and value; records the file keeps
// as bytes (they do not read back byte for byte) are read by name all the same.
json snapshotParameters(const API::MemoParts& memo)
{
    if (std::optional<json> parameters = API::parametersToJson(memo))
        return std::move(*parameters);
    json parameters = json::array();
    for (const StoredParameter& parameter : storedParameters(memo)) {
        const char* type = API::parameterTypeName(parameter.typeId);
        parameters.push_back(
            json{{"name", parameter.name},
                 {"type", type != nullptr ? json(type) : json(parameter.typeId)},
                 {"value", parameter.typeId == API::ParTextType ? json(parameter.text) : json(parameter.value)}});
    }
    return parameters;
}

}  // namespace

ElementSnapshot snapshotOf(const API::HostProject& project)
{
    ElementSnapshot snapshot;
    for (const API::HostElement& element : project.getElements()) {
        json entry = API::elementToJson(project, element);
        if (const std::int32_t index = API::libraryPartOf(element.record); index != 0) {
            const API::StoredPart* part = project.getLibrary().findPart(index);
            entry["partName"] = part != nullptr ? json(part->documentName) : json(index);
        }
        // The file leaves out parameters equal to the part's defaults; a
        // report compares what the element holds.
        if (!entry.contains("parameters"))
            entry["parameters"] = snapshotParameters(element.memo);
        // The other memo blocks are the element's own bytes, not what a user set.
        entry.erase("memo");
        const std::string guid = entry["guid"].get<std::string>();
        snapshot[guid] = std::move(entry);
    }
    return snapshot;
}

}  // namespace hostapp
