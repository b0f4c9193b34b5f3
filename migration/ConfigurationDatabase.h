#pragma once

// What the attribute and the object configuration databases share: a record
// that is not deleted always exists, "Default" when none is left.

#include "foundation/Guid.h"
#include "foundation/String.h"
#include "persistence/UserDatabase.h"

#include <cstdint>

namespace migration {

/// The string list of the configuration texts.
inline constexpr std::int32_t ConfigurationTexts = 32521;
/// Its item naming the default record ("Default").
inline constexpr std::int32_t DefaultRecordText = 1;

/// Answers item of the configuration texts, or fallback when the add-on's
/// resources lack it.
orvanta::String configurationText(std::int32_t item, const char* fallback);

/// A configuration database of Record; Database is the class deriving from it.
template <class Record, class Database>
class ConfigurationDatabase
    : public orvanta::UserDatabase<Record, Database, orvanta::UserDatabaseCollection, orvanta::Guid> {
public:
    using Base = orvanta::UserDatabase<Record, Database, orvanta::UserDatabaseCollection, orvanta::Guid>;

    /// An empty database; unless noDefault, it gains its "Default" record.
    explicit ConfigurationDatabase(bool noDefault)
    {
        if (!noDefault)
            ensureDefaultRecord();
    }
    /// Shares the records and the current record of other.
    ConfigurationDatabase(const ConfigurationDatabase& other) = default;

    /// When every record is deleted (or there is none), adds a record named
    /// "Default" under a new Guid and makes it current.
    void ensureDefaultRecord()
    {
        for (const auto& entry : *this) {
            if (entry.second && !entry.second->isCut())
                return;
        }
        const orvanta::Guid key =
            this->createRecord(orvanta::Guid(), configurationText(DefaultRecordText, "Default"), orvanta::Guid());
        if (this->getRecord(key, true))
            this->setCurrentRecord(key);
    }
    /// Names the collection "migrationDatabase" and adds a view of this
    /// database through filters, or for an import of a new empty one.
    void shipRecords(orvanta::UserDatabaseCollection& collection, bool forImport,
                     const typename Base::FilterList& filters)
    {
        this->shipInto(collection, forImport, filters, "migrationDatabase", true);
    }
    /// Ships through shipRecords.
    void ship(orvanta::UserDatabaseCollection& collection, bool forImport,
              const typename Base::FilterList& filters) override
    {
        shipRecords(collection, forImport, filters);
    }
    /// Ends a read: entries without record go, and a database left without
    /// a usable record gains "Default"; true.
    bool finishRead() override
    {
        Base::finishRead();
        ensureDefaultRecord();
        return true;
    }
};

}  // namespace migration
