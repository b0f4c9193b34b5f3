#pragma once

#include "foundation/DateTime.h"
#include "foundation/Guid.h"
#include "foundation/String.h"

namespace API {
struct ClassificationSystem;
}

namespace orvanta {

/// A classification system of the project: its name, description, source,
/// edition version and edition date. One made from a Guid reads its host
/// record on first use; every accessor makes sure of that first.
class ClassificationSystem {
public:
    /// The system with guid, not read yet (texts and date empty).
    explicit ClassificationSystem(const Guid& guid);
    /// The system of a host record (read).
    explicit ClassificationSystem(const API::ClassificationSystem& record);

    /// Answers the Guid (null when the host did not know the system).
    const Guid& getGuid();
    /// Answers the name.
    const String& getName();
    /// Answers the description.
    const String& getDescription();
    /// Answers the source.
    const String& getSource();
    /// Answers the edition version.
    const String& getEditionVersion();
    /// Answers the edition date (date part only).
    const DateTime& getDate();
    /// Sets the name.
    void setName(const String& text);
    /// Sets the description.
    void setDescription(const String& text);
    /// Sets the source.
    void setSource(const String& text);
    /// Sets the edition version.
    void setEditionVersion(const String& text);
    /// Sets the edition date (its time of day is dropped).
    void setDate(const DateTime& date);
    /// Marks the system changed or not.
    void setChanged(bool state);

    /// Takes the Guid the host gave the system when it was stored (nothing is read).
    void takeGuid(const Guid& stored) { guid = stored; }
    /// Reads the system from the host once: a failed read leaves the Guid null.
    void ensureLoaded();
    /// Takes Guid, texts and date of record; always true.
    bool readHost(const API::ClassificationSystem& record);
    /// Writes Guid, texts and date into record; false (record untouched) when
    /// the name is empty.
    bool writeHost(API::ClassificationSystem& record);

private:
    Guid guid;
    String name;
    String description;
    String source;
    String editionVersion;
    DateTime date;
    bool loaded = false;
    bool changed = false;
};

}  // namespace orvanta
