#pragma once

#include "foundation/Guid.h"
#include "foundation/String.h"

namespace API {
struct ClassificationSystem;
}

namespace orvanta {

/// A classification system of the project; its name is read from the host
/// on first use.
class ClassificationSystem {
public:
    /// The system with guid; its name comes from the host on first use.
    explicit ClassificationSystem(const Guid& guid);
    /// The system of a host record (loaded).
    explicit ClassificationSystem(const API::ClassificationSystem& record);

    /// Answers the system's Guid.
    const Guid& getGuid() const { return guid; }
    /// Answers the name, read from the host on first use (empty when the
    /// host does not know the system).
    const String& getName();

private:
    Guid guid;
    String name;
    bool loaded = false;
};

}  // namespace orvanta
