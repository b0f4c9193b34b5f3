#pragma once

#include "runtime/FileEvent.h"

#include <memory>

namespace Modeler {
class Sight;
}

namespace orvanta {

/// A host file request about the 3D model: a FileEvent with the host's sight
/// of the 3D window, shared with the host (its reference count is raised
/// while the event holds it).
class File3DEvent : public FileEvent {
public:
    /// Takes file (may be null) and shares sight (may be null).
    File3DEvent(const String& text, std::int32_t value, std::unique_ptr<DataFile> file, std::int32_t firstValue,
                std::int32_t secondValue, std::shared_ptr<Modeler::Sight> sight);
    /// As a FileEvent copy; the sight is shared, not copied.
    File3DEvent(const File3DEvent& other);
    File3DEvent& operator=(const File3DEvent&) = delete;
    /// Deletes the file and releases the sight.
    ~File3DEvent() override;

    /// Answers the host's sight, or null.
    const std::shared_ptr<Modeler::Sight>& getSight() const { return sight; }

private:
    std::shared_ptr<Modeler::Sight> sight;
};

}  // namespace orvanta
