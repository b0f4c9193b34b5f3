/*
 * Keeps one trace per purged Guid, recording the package code of the database that record was
 * purged from. recordPurged makes a trace live, or creates it, and voidReturned cuts live traces
 * whose records have turned up again. Copies share the records, and names are never made unique.
 */
#include "persistence/DeletedDatabase.h"

namespace orvanta {

void DeletedDatabase::recordPurged(const Guid& guid, std::uint32_t code)
{
    if (!guid.isValid())
        return;
    RecordPtr trace = getRecord(guid, false);
    if (!trace) {
        // A new trace is created under the purged Guid and then looked up again. If it still
        // cannot be found, the call gives up without error.
        createRecord(Guid(), String(), guid);
        trace = getRecord(guid, false);
    }
    if (!trace)
        return;
    trace->setDatabaseCode(code);
    trace->setCut(false);
}

std::size_t DeletedDatabase::voidReturned(std::uint32_t code, const std::function<bool(const Guid&)>& holds)
{
    std::size_t voided = 0;
    for (const auto& entry : *this) {
        // holds is called only for live, non-null traces of the given code, because the checks
        // before it short-circuit.
        if (entry.second && !entry.second->isCut() && entry.second->getDatabaseCode() == code && holds(entry.first)) {
            entry.second->setCut(true);
            ++voided;
        }
    }
    return voided;
}

std::unique_ptr<Package> DeletedDatabase::clone() const
{
    return std::make_unique<DeletedDatabase>(*this);
}

std::unique_ptr<Package> DeletedDatabase::cloneEmpty() const
{
    return std::make_unique<DeletedDatabase>();
}

std::uint32_t DeletedDatabase::getCode() const
{
    return Code;
}

void DeletedDatabase::ship(UserDatabaseCollection& collection, bool forImport, const FilterList& filters)
{
    shipInto(collection, forImport, filters, getTag(), true);
}

void DeletedDatabase::makeNameUnique(DeletedRecord&) {}

const char* DeletedDatabase::getTag() const
{
    return "deletedDatabase";
}

}  // namespace orvanta
