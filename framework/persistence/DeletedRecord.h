#pragma once

#include <cstdint>
#include <memory>

#include "persistence/UserDataRecord.h"

namespace orvanta {

/// The trace a record leaves when it is purged from a user database for good: kept in the
/// deleted database under the purged record's Guid, it names the package code of the database
/// it was purged from. A trace marked cut is void (the record came back). Shipped as
/// "deletedRecord" whose attribute "code" holds the four characters of the code.
class DeletedRecord : public UserDataRecord {
public:
    /// A trace of no database, named name.
    explicit DeletedRecord(const String& name = String());
    /// Copies the record and the code.
    DeletedRecord(const DeletedRecord& other);

    /// Answers the package code of the database the record was purged from (0: none).
    std::uint32_t getDatabaseCode() const;
    /// Stores code, touching the record when it differs.
    void setDatabaseCode(std::uint32_t code);

    /// Answers a copy.
    std::unique_ptr<UserDataRecord> clone() const override;
    /// Answers "deletedRecord".
    const char* getTag() const override;
    /// Answers the base's children and "code".
    std::uint64_t getChildCount() const override;
    /// Answers the base's children, then "code" (an attribute, left out for code 0).
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// Looks up the base's tags and "code".
    ShippingPtr getChild(const String& tag, const String& prefix) override;
    /// Empties the record and the code.
    void resetValue() override;

private:
    std::uint32_t code_ = 0;
};

}  // namespace orvanta
