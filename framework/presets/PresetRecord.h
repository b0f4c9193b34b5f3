#pragma once


#include <cstdint>

#include "foundation/String.h"
#include "parameters/Setting.h"
#include "persistence/UserDataRecord.h"

namespace orvanta {

/// A user data record of one preset type (a saved style); its element name is its type name.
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
};

} // namespace orvanta
