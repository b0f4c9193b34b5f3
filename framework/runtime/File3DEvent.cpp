/*
 * Adds the host's 3D-window sight to a file event. A copy goes through FileEvent's copy, which
 * clones the file, while the sight is shared rather than copied.
 */
#include "runtime/File3DEvent.h"

#include "foundation/DataFile.h"
#include "host/modeler/Sight.h"

namespace orvanta {

File3DEvent::File3DEvent(const String& text, std::int32_t value, std::unique_ptr<DataFile> file,
                         std::int32_t firstValue, std::int32_t secondValue, std::shared_ptr<Modeler::Sight> sight)
    : FileEvent(text, value, std::move(file), firstValue, secondValue), sight(std::move(sight))
{
}

File3DEvent::File3DEvent(const File3DEvent& source) = default;

File3DEvent::~File3DEvent() = default;

}  // namespace orvanta
