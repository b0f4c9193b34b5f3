/*
 * Holds a host file request under key ('HOST','FILE') with host code 0, owning at most one
 * DataFile.
 */
#include "runtime/FileEvent.h"

#include "foundation/DataFile.h"

namespace orvanta {

FileEvent::FileEvent(const String& text, std::int32_t value, std::unique_ptr<DataFile> file, std::int32_t firstValue,
                     std::int32_t secondValue)
    : HostEvent('FILE', 0), text(text), value(value), file(std::move(file)), firstValue(firstValue),
      secondValue(secondValue)
{
}

// A copy clones the file instead of sharing it, because each event owns and deletes its own
// DataFile; a null file stays null.
FileEvent::FileEvent(const FileEvent& source)
    : HostEvent(source), text(source.text), value(source.value), file(source.file ? source.file->clone() : nullptr),
      firstValue(source.firstValue), secondValue(source.secondValue)
{
}

FileEvent::~FileEvent() = default;

}  // namespace orvanta
