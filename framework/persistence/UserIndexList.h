#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/Guid.h"
#include "foundation/String.h"
#include "persistence/XMLArray.h"
#include "persistence/XMLTypeProxy.h"

namespace orvanta {

/// A list of record Guids of a user database, shipped as one "index" element per Guid under
/// the list's tag, with lookups of the records through the database. Record is the
/// database's record class, Database the user database holding them.
template <class Record, class Database>
class UserIndexList : public std::vector<Guid>, public XMLArray {
public:
    /// A shared record.
    using RecordPtr = std::shared_ptr<Record>;
    /// A record with its index in the list.
    using Entry = std::pair<std::uint64_t, RecordPtr>;

    /// An empty list shipped under tag (a constant text), looking records up in database
    /// (not owned; may be null).
    explicit UserIndexList(const char* tag, Database* database = nullptr) : tag_(tag), database_(database) {}
    UserIndexList(const UserIndexList& other) = default;
    UserIndexList& operator=(const UserIndexList& other) = default;

    /// Answers the database the lookups use: the list's own, or null.
    virtual Database* getDatabase() const { return database_; }
    /// Sets the list's own database (not owned; null for none).
    void setDatabase(Database* database) { database_ = database; }

    /// Answers the record of the Guid at index, adding a placeholder record to the database when
    /// it lacks it; null past the end or without a database.
    RecordPtr getRecordAt(std::uint64_t index) const
    {
        Database* database = getDatabase();
        if (database == nullptr || index >= size())
            return nullptr;
        return database->getRecordOrPlaceholder((*this)[index], true);
    }
    /// Answers every Guid's record with its index, in list order, each looked up as
    /// getRecordAt does; with sorted, ordered by lower-cased record name (stable; entries
    /// without record first). Empty without a database.
    std::vector<Entry> getRecords(bool sorted) const
    {
        std::vector<Entry> entries;
        Database* database = getDatabase();
        if (database == nullptr)
            return entries;
        entries.reserve(size());
        for (std::uint64_t index = 0; index < size(); ++index)
            entries.emplace_back(index, database->getRecordOrPlaceholder((*this)[index], true));
        if (sorted) {
            std::vector<std::pair<String, std::uint64_t>> keys;
            keys.reserve(entries.size());
            for (std::uint64_t index = 0; index < entries.size(); ++index)
                keys.emplace_back(entries[index].second ? entries[index].second->getName().toLower() : String(), index);
            std::stable_sort(keys.begin(), keys.end(), [&](const auto& first, const auto& second) {
                const bool firstEmpty = !entries[first.second].second;
                const bool secondEmpty = !entries[second.second].second;
                if (firstEmpty != secondEmpty)
                    return firstEmpty;
                return first.first < second.first;
            });
            std::vector<Entry> ordered;
            ordered.reserve(entries.size());
            for (const auto& key : keys)
                ordered.push_back(entries[key.second]);
            entries = std::move(ordered);
        }
        return entries;
    }

    /// Appends a null Guid for "index" and answers a unit reading into it; null for other tags.
    ShippingPtr getChild(const String& tag, const String&) override
    {
        if (!(tag == "index"))
            return nullptr;
        push_back(Guid());
        return std::make_unique<XMLTypeProxy<Guid>>(&back(), "index");
    }
    /// Answers the number of Guids.
    std::uint64_t getChildCount() const override { return size(); }
    /// Answers an "index" element holding the Guid at index.
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override
    {
        if (attributesOnly || index >= size())
            return nullptr;
        return std::make_unique<XMLTypeProxy<Guid>>(&(*this)[index], "index");
    }
    /// Answers the tag.
    const char* getTag() const override { return tag_; }
    /// Empties the list.
    void resetValue() override { std::vector<Guid>::clear(); }
    /// Empties the list.
    void clear() override { std::vector<Guid>::clear(); }

private:
    const char* tag_;
    Database* database_;
};

}  // namespace orvanta
