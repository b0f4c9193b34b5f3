#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/Guid.h"
#include "persistence/DeletedRecord.h"
#include "persistence/UserDatabase.h"

namespace orvanta {

/// The traces of the records purged from the project's user databases ('DLDB'), one per purged
/// Guid, so that a record purged here is known as purged wherever it turns up again. A
/// project holds it only where an add-on registers it; nothing is ever exported from it.
class DeletedDatabase : public UserDatabase<DeletedRecord, DeletedDatabase, UserDatabaseCollection, Guid> {
public:
    /// The package code.
    static constexpr std::uint32_t Code = 'DLDB';

    /// An empty database.
    DeletedDatabase() = default;
    /// Shares the records of other.
    DeletedDatabase(const DeletedDatabase& other) = default;

    /// Records that guid was purged from the database of code: the trace of guid (made when
    /// there is none) takes code and is marked live.
    void recordPurged(const Guid& guid, std::uint32_t code);
    /// Voids the live traces of code whose Guid holds answers true (records that came back);
    /// answers how many it voided.
    std::size_t voidReturned(std::uint32_t code, const std::function<bool(const Guid&)>& holds);

    /// Answers a database sharing the records.
    std::unique_ptr<Package> clone() const override;
    /// Answers a new empty database.
    std::unique_ptr<Package> cloneEmpty() const override;
    /// Answers 'DLDB'.
    std::uint32_t getCode() const override;
    /// Ships under "deletedDatabase"; an import reads into an empty database.
    void ship(UserDatabaseCollection& collection, bool forImport, const FilterList& filters) override;
    /// Keeps the name: the traces' names mean nothing, and purging many records stays linear.
    void makeNameUnique(DeletedRecord& record) override;
    /// Answers "deletedDatabase".
    const char* getTag() const override;
};

}  // namespace orvanta
