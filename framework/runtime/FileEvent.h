#pragma once

#include "runtime/HostEvent.h"
#include "foundation/String.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class DataFile;

/// A host file request, key ('HOST','FILE'), host code 0: a text, a value,
/// the file it concerns and two further values, all as the host gives them.
class FileEvent : public HostEvent {
public:
    /// Takes file (may be null).
    FileEvent(const String& text, std::int32_t value, std::unique_ptr<DataFile> file, std::int32_t firstValue,
              std::int32_t secondValue);
    /// Copies the values and makes a new DataFile of the same file (its
    /// clone), so that each event closes and deletes only its own.
    FileEvent(const FileEvent& other);
    FileEvent& operator=(const FileEvent&) = delete;
    /// Deletes the file.
    ~FileEvent() override;

    /// Answers the host's text.
    const String& getText() const { return text; }
    /// Answers the host's value.
    std::int32_t getValue() const { return value; }
    /// Answers the file (owned by the event), or null.
    DataFile* getFile() const { return file.get(); }
    /// Answers the first of the two further values.
    std::int32_t getFirstValue() const { return firstValue; }
    /// Answers the second of the two further values.
    std::int32_t getSecondValue() const { return secondValue; }

private:
    String text;
    std::int32_t value;
    std::unique_ptr<DataFile> file;
    std::int32_t firstValue;
    std::int32_t secondValue;
};

}  // namespace orvanta
