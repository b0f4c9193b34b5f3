#pragma once

// One field of a saved style: a value that moves to and from a parameter of
// a placed library part, and a flag that takes the field out of that
// exchange. Identifier fields hold the Guids of other style records: the
// nested styles.

#include "foundation/Guid.h"

#include <cstdint>
#include <vector>

namespace orvanta {

class Parameter;
class PresetRecord;

/// A field of a preset record.
class PresetField {
public:
    PresetField() = default;
    PresetField(const PresetField&) = default;
    PresetField& operator=(const PresetField&) = default;
    virtual ~PresetField();

    /// Answers the flag; when it is not 0 the field is neither loaded into
    /// nor stored from a part.
    std::uint8_t getFlag() const { return flag; }
    /// Sets the flag.
    void setFlag(std::uint8_t value) { flag = value; }

    /// Writes the value into parameter at row; answers whether the parameter
    /// changed.
    virtual bool writeTo(Parameter& parameter, std::uint32_t row) const = 0;
    /// Takes the value from parameter at row.
    virtual void readFrom(const Parameter& parameter, std::uint32_t row) = 0;

private:
    std::uint8_t flag = 0;
};

/// The setting kind of fields that identify another record.
class IDSetting;

/// A field holding values of Value in the manner of Kind.
template <class Kind, class Value>
class PresetFieldType;

/// A field holding the Guids of other style records (at least one, index 0
/// first), each shown in a part as the Guid's text.
template <>
class PresetFieldType<IDSetting, Guid> : public PresetField {
public:
    /// One null Guid.
    PresetFieldType() = default;

    /// Answers the Guid at index; the null Guid past the end.
    Guid getGuid(std::uint32_t index = 0) const;
    /// Sets the Guid at index, adding null Guids before it as needed.
    void setGuid(const Guid& guid, std::uint32_t index = 0);
    /// Answers the number of Guids.
    std::uint32_t getCount() const { return static_cast<std::uint32_t>(guids.size()); }
    /// Answers the index of the Guid of a candidate record, -1 when the
    /// field does not hold it.
    virtual std::int32_t find(const Guid& guid, const PresetRecord& record) const;

    /// Writes the text of the Guid at index 0 into a text parameter at row.
    bool writeTo(Parameter& parameter, std::uint32_t row) const override;
    /// Reads the Guid at index 0 from a text parameter at row (null for a
    /// text that is not a Guid).
    void readFrom(const Parameter& parameter, std::uint32_t row) override;

private:
    std::vector<Guid> guids = std::vector<Guid>(1);
};

/// The identifier field.
using PresetIdentifierField = PresetFieldType<IDSetting, Guid>;

}  // namespace orvanta
