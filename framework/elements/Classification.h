#pragma once

#include <cstdint>
#include <memory>

#include "elements/ClassificationName.h"
#include "foundation/Guid.h"
#include "foundation/String.h"

namespace API {
struct ClassificationItem;
}

namespace orvanta {

class ClassificationSystem;

/// A classification item of one classification system: identifier, name,
/// description and parent. One made from a Guid reads its host record on
/// first use; every getter and setter but getApplicability makes sure of that
/// first.
class Classification {
public:
    /// The item with guid, not read yet (read already when guid is null).
    explicit Classification(const Guid& guid);
    /// The item of a host record, read at once (readHost).
    explicit Classification(const API::ClassificationItem& record);
    /// A read item with guid, id and name in the system the project's
    /// classification database gives for systemGuid.
    Classification(const Guid& guid, const Guid& systemGuid, const String& id, const String& name);

    /// Answers the Guid (null when the host did not know the item).
    const Guid& getGuid();
    /// Answers the item's system, or empty.
    std::shared_ptr<ClassificationSystem> getSystem();
    /// Answers the Guid of the item's system; null without one.
    Guid getSystemGuid();
    /// Answers the identifier.
    const String& getId();
    /// Answers the name.
    const String& getName();
    /// Answers the description.
    const String& getDescription();
    /// Answers the parent's Guid; null at the top of the system.
    const Guid& getParentGuid();
    /// Answers the system's name; empty without a system.
    String getSystemName();
    /// Answers the item's name with its system's name.
    ClassificationName getClassificationName();
    /// Answers the system's name (when withSystem), ":" and the identifier,
    /// " " and the name, each separator only between non-empty parts: "S:10 Wall".
    String getFullName(bool withSystem);
    /// Answers which elements may carry the item: 1 all but zones, 2 zones
    /// only, 3 every element; the project's items answer 3. Does not read the item.
    std::int32_t getApplicability() const { return applicability; }
    /// Sets the applicability code.
    void setApplicability(std::int32_t code) { applicability = code; }
    /// Answers whether a setter changed the item since it was read.
    bool isChanged();

    /// Sets the system and marks the item changed.
    void setSystem(const std::shared_ptr<ClassificationSystem>& newSystem);
    /// Sets the identifier; marks the item changed when it differs.
    void setId(const String& text);
    /// Sets the name; marks the item changed when it differs.
    void setName(const String& text);
    /// Sets the description; marks the item changed when it differs.
    void setDescription(const String& text);
    /// Sets the parent's Guid; marks the item changed when it differs.
    void setParentGuid(const Guid& parent);

    /// Takes the Guid the host gave the item when it was stored (nothing is read).
    void takeGuid(const Guid& stored) { guid = stored; }
    /// Reads the item from the host once: a failed read leaves the Guid null.
    void ensureLoaded();
    /// Takes the item from record, its system and parent asked of the host;
    /// false (texts untouched, not read) when the host cannot give its system.
    bool readHost(const API::ClassificationItem& record);
    /// Writes Guid and texts into record; false for an item not read, without
    /// identifier, name or system. Does not read the item.
    bool writeHost(API::ClassificationItem& record) const;

private:
    void markChanged(bool differs);

    Guid guid;
    Guid parentGuid;
    String id;
    String name;
    String description;
    std::shared_ptr<ClassificationSystem> system;
    std::int32_t applicability = 3;
    bool loaded = false;
    bool changed = false;
};

}  // namespace orvanta
