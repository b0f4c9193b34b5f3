#pragma once

// The stand-in host's IFC data per element: properties, attributes and
// classification references.

#include "standin/RequestHandlers.h"
#include "host/api/IfcRecords.h"
#include "host/api/RequestRecords.h"

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace API {

/// The IFC data of one element.
struct IfcElementData {
    /// Properties stored with the element.
    std::vector<IFCProperty> properties;
    /// Properties the host only previews (answered when not asked for stored ones only).
    std::vector<IFCProperty> previewProperties;
    std::vector<IFCAttribute> attributes;
    std::vector<IFCClassificationReference> references;
};

/// Ifc data of the open project.
class IfcStore {
public:
    IfcStore() = default;
    IfcStore(const IfcStore&) = delete;
    IfcStore& operator=(const IfcStore&) = delete;

    // ---- Building (tests and project files) ----

    /// Adds or replaces (by name and set name) a property of element; with
    /// preview, one the host only previews.
    void addProperty(const GuidRecord& element, const IFCProperty& property, bool preview = false);
    /// Adds or replaces (by name) an attribute of element.
    void addAttribute(const GuidRecord& element, const IFCAttribute& attribute);
    /// Appends a classification reference of element.
    void addReference(const GuidRecord& element, const IFCClassificationReference& reference);

    // ---- Reading back ----

    /// Answers the stored property of element with name and set name, or null.
    const IFCProperty* findProperty(const GuidRecord& element, const std::string& name,
                                    const std::string& setName) const;
    /// Answers the attribute of element with name, or null.
    const IFCAttribute* findAttribute(const GuidRecord& element, const std::string& name) const;
    /// Answers the IFC data of element, or null when it has none.
    const IfcElementData* findElement(const GuidRecord& element) const;

    /// Replaces the content by the project file's "ifc" section; throws
    /// std::runtime_error naming the bad place (the content is then unchanged).
    void load(const nlohmann::json& section);
    /// Answers the content as the project file's "ifc" section (null when
    /// there is nothing to keep, so the section is left out).
    nlohmann::json save() const;

    /// Registers the IFC requests' handlers, told the store by find.
    static void registerHandlers(RequestHandlers& handlers, std::function<IfcStore&()> find);

private:
    std::map<GuidRecord, IfcElementData> elements;
};

}  // namespace API
