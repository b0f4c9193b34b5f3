#pragma once

#include <cstdint>

#include "foundation/Guid.h"
#include "elements/ClassificationName.h"
#include "foundation/String.h"

namespace API {
struct ClassificationItem;
}

namespace orvanta {

/// A classification item of one classification system.
class Classification {
public:
    /// The item of a host record.
    explicit Classification(const API::ClassificationItem& record);
    /// An item with guid in system, its id and name.
    Classification(const Guid& guid, const Guid& systemGuid, const String& id, const String& name);

    /// Answers the item's Guid.
    const Guid& getGuid() const { return guid; }
    /// Answers the Guid of the item's system.
    const Guid& getSystemGuid() const { return systemGuid; }
    /// Answers the item's id.
    const String& getId() const { return id; }
    /// Answers the item's classification name.
    const String& getName() const { return name; }
    /// Answers the name of the item's system, as the project's classification
    /// database has it (empty without one or when it does not list the system).
    String getSystemName() const;
    /// Answers the item's name with its system's name.
    ClassificationName getClassificationName() const { return ClassificationName(name, getSystemName()); }
    /// Answers which elements may carry the item: 1 all but zones, 2 zones
    /// only, 3 every element; the project's items answer 3.
    std::int32_t getApplicability() const { return applicability; }
    /// Sets the applicability code.
    void setApplicability(std::int32_t code) { applicability = code; }

private:
    Guid guid;
    Guid systemGuid;
    String id;
    String name;
    std::int32_t applicability = 3;
};

}  // namespace orvanta
