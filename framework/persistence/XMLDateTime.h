#pragma once

#include <cstdint>

#include "foundation/DateTime.h"
#include "foundation/SmallObject.h"
#include "persistence/XMLUnit.h"

namespace orvanta {

/// A unit for the packed date and time, in one of five text formats:
/// 0 YYYY-MM-DDTHH:MM:SS, 1 YYYY-MM-DD, 2 HH:MM:SS, 3 format 0 with the zone, 4 format 2 with
/// the zone. The zone is "Z" for UTC, else a sign, two hour digits, ":" and two minute digits.
/// Microseconds are neither written nor read.
class XMLDateTime : public XMLUnit, public SmallObject {
public:
    /// Binds the unit to member (not owned) under tag.
    XMLDateTime(DateTime& member, const char* tag, bool attribute = false, const char* prefix = nullptr);
    /// A unit with a value of its own, set to the current time.
    explicit XMLDateTime(const char* tag, bool attribute = false, const char* prefix = nullptr);
    XMLDateTime(const XMLDateTime&) = delete;
    XMLDateTime& operator=(const XMLDateTime&) = delete;

    /// Sets the text format (0 to 4).
    virtual void setFormat(std::int32_t format);
    /// Answers the value read and written.
    virtual DateTime* getValuePointer() const;
    /// Answers the text format.
    virtual std::int32_t getFormat() const;
    /// Answers whether a text was given to readText since the last reset.
    virtual bool wasRead() const;

    /// Writes the value in the format; always true.
    bool writeText(String& out) override;
    /// Reads the value in the format; false, value unchanged, for a malformed text.
    bool readText(const String& text) override;
    /// Answers whether the last text read was well formed.
    bool finishRead() override;
    /// The current time (format 1 without time, format 2 without date); not read, valid.
    void resetValue() override;

    /// Answers the tag.
    const char* getTag() const override;
    /// Answers the prefix, or null.
    const char* getPrefix() const override;

private:
    DateTime* value_;
    DateTime ownValue_;
    const char* tag_;
    const char* prefix_;
    std::int32_t format_ = 0;
    bool wasRead_ = false;
    bool valid_ = true;
};

}  // namespace orvanta
