#pragma once

// A saved style: a user data record of one preset type with named fields
// that the style definitions move to and from placed library parts.

#include <cstdint>

#include "foundation/String.h"
#include "parameters/Setting.h"
#include "persistence/UserDataRecord.h"
#include "presets/PresetField.h"

namespace orvanta {

/// A user data record of one preset type (a saved style); its element name is its type name.
/// The base has no fields; record classes of a style type add theirs.
class PresetRecord : public UserDataRecord {
public:
    using UserDataRecord::UserDataRecord;

    /// Answers the record's type name: its element name.
    virtual String getTypeName() const { return String(getTag()); }
    /// Gives the record's own setting called name the value of setting (element index); record
    /// classes without that setting ignore it.
    virtual void setLegacyValue(const String& name, const Setting& setting, std::int32_t index)
    {
        (void)name;
        (void)setting;
        (void)index;
    }
    /// Told true before and false after the end-of-reading check of a legacy import.
    virtual void setLegacyLoading(bool loading) { (void)loading; }

    /// Answers the field called name, or null when the record has none.
    virtual const PresetField* getField(const String& name) const
    {
        (void)name;
        return nullptr;
    }
    /// Answers the field called name for change, or null.
    virtual PresetField* editField(const String& name) { return const_cast<PresetField*>(getField(name)); }
    /// Answers the number of fields.
    virtual std::uint64_t getFieldCount() const { return 0; }
    /// Answers the name of the field at index; empty past the end.
    virtual String getFieldName(std::uint64_t index) const
    {
        (void)index;
        return String();
    }
    /// Answers the record embedded for the field at index (a nested style kept in this record),
    /// or null; most fields have none.
    virtual const PresetRecord* getSubRecord(std::uint64_t index) const
    {
        (void)index;
        return nullptr;
    }
    /// Answers the embedded record of the field at index for change, or null.
    virtual PresetRecord* editSubRecord(std::uint64_t index) { return const_cast<PresetRecord*>(getSubRecord(index)); }
};

}  // namespace orvanta
