#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "foundation/Guid.h"
#include "foundation/String.h"
#include "persistence/NameTable.h"
#include "persistence/Package.h"
#include "persistence/RecordTexts.h"
#include "persistence/ShippingRole.h"
#include "persistence/UniqueName.h"
#include "persistence/UserDataRecord.h"
#include "persistence/UserDatabaseCollection.h"
#include "persistence/XMLAssemblyProxy.h"
#include "persistence/XMLMap.h"
#include "persistence/XMLMapProxy.h"
#include "persistence/XMLPair.h"
#include "persistence/XMLTypeProxy.h"
#include "persistence/XMLUnitKey.h"

namespace orvanta {

/// A package of named, dated records of one class keyed by Guid. Records are shared between
/// copies of a database (clone shares, copyFiltered copies); a deleted record keeps its place
/// with its cut flag set until it is removed; names are kept unique with a trailing number;
/// merging keeps, per Guid, the record with the later edit time.
///
/// Record derives from UserDataRecord; Database is the concrete class deriving from this one.
/// The XML form is the database's element holding "default" (the current record's Guid, only
/// when there is one) and "records" with one element per record carrying the attribute "key".
template <class Record, class Database, class Collection = UserDatabaseCollection, class Key = Guid>
class UserDatabase : public Package {
public:
    /// A shared record.
    using RecordPtr = std::shared_ptr<Record>;
    /// A (Guid, record) pair.
    using Entry = std::pair<Key, RecordPtr>;

    /// A predicate over records; existing is the entry already in a target database (an empty
    /// pair when none).
    class Filter {
    public:
        virtual ~Filter() = default;
        /// Answers whether entry passes.
        virtual bool accept(const Entry& entry, const Entry& existing) const = 0;
    };
    /// A shared filter.
    using FilterPtr = std::shared_ptr<Filter>;
    /// The filters of a view; all must accept.
    using FilterList = std::list<FilterPtr>;

    /// The records by Guid, shipped as the XML map "records".
    class RecordList : public std::map<Key, RecordPtr>, public XMLMap {
    public:
        using Base = std::map<Key, RecordPtr>;

        /// Answers a new (Guid key, empty record) pair for the record class's element name, else null.
        ShippingPtr getChild(const String& tag, const String&) override
        {
            std::unique_ptr<Record> record = newEmptyRecord();
            if (!record || !(tag == record->getTag()))
                return nullptr;
            record->resetValue();
            return std::make_unique<XMLPair>(std::make_unique<XMLUnitKey<Key>>(Key(), "key", true), std::move(record));
        }
        /// Stores the record of a read pair under its key; false for anything but a (Guid key,
        /// record) pair and for a key already present.
        bool insert(Shipping& child) override
        {
            // Each read record is asked so: the casts are remembered per class.
            auto pair = shippingRole<XMLPair>(&child);
            if (pair == nullptr)
                return false;
            auto key = shippingRole<XMLUnitKey<Key>>(pair->getKey());
            auto record = shippingRole<Record>(pair->getValue());
            if (key == nullptr || record == nullptr)
                return false;
            // Files are written in key order: each entry then goes after the last one, found
            // without a search.
            const std::size_t before = Base::size();
            auto entry = Base::try_emplace(Base::end(), key->getKey());
            if (Base::size() == before)
                return false;
            pair->releaseValue().release();
            try {
                entry->second = RecordPtr(record);
            } catch (...) {
                Base::erase(entry);
                throw;
            }
            return true;
        }
        /// Answers a new record with its defaults, owned by the caller.
        virtual std::unique_ptr<Record> newEmptyRecord() const
        {
            if constexpr (std::is_default_constructible_v<Record>)
                return std::make_unique<Record>();
            else
                return nullptr;
        }
        /// Answers the entries that hold a record, sorted by lower-cased name; entries of equal
        /// names keep Guid order.
        std::shared_ptr<std::vector<Entry>> getSortedRecords() const
        {
            // Each name lowered once rather than at every comparison.
            std::vector<std::pair<String, const typename Base::value_type*>> keyed;
            keyed.reserve(Base::size());
            for (const auto& entry : *this) {
                if (entry.second)
                    keyed.emplace_back(entry.second->getName().toLower(), &entry);
            }
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto& first, const auto& second) { return first.first < second.first; });
            auto sorted = std::make_shared<std::vector<Entry>>();
            sorted->reserve(keyed.size());
            for (const auto& [name, entry] : keyed)
                sorted->emplace_back(entry->first, entry->second);
            return sorted;
        }

        /// Answers the entry at index (below the number of entries) in Guid order. Asking for
        /// the indices one after another, as the writer does, costs a lookup each.
        typename Base::iterator entryAt(std::uint64_t index)
        {
            auto entry = Base::end();
            // Goes on from the entry answered last, found again by its key.
            if (walk_.valid && walk_.size == Base::size() && (index == walk_.index || index == walk_.index + 1)) {
                auto found = Base::find(walk_.key);
                if (found != Base::end())
                    entry = index == walk_.index ? found : std::next(found);
            }
            if (entry == Base::end())
                entry = std::next(Base::begin(), static_cast<std::ptrdiff_t>(index));
            walk_ = {true, index, entry->first, Base::size()};
            return entry;
        }
        /// Answers the number of entries.
        std::uint64_t getChildCount() const override { return Base::size(); }
        /// Answers the pair of entry index; null with attributesOnly or for an entry without record.
        ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override
        {
            if (attributesOnly || index >= Base::size())
                return nullptr;
            auto entry = entryAt(index);
            if (!entry->second)
                return nullptr;
            return std::make_unique<XMLPair>(std::make_unique<XMLUnitKey<Key>>(entry->first, "key", true),
                                             std::make_unique<XMLAssemblyProxy>(entry->second.get()));
        }
        /// Answers "records".
        const char* getTag() const override { return "records"; }
        /// Erases every entry.
        void clear() override { Base::clear(); }
        /// Erases every entry.
        void resetValue() override { clear(); }

    private:
        // The entry makeChild answered last.
        struct Walk {
            bool valid = false;
            std::uint64_t index = 0;
            Key key{};
            std::size_t size = 0;
        };
        Walk walk_;
    };

    /// A view of a database for collection files: it ships the database, letting through only
    /// the records that every filter accepts.
    class FilteredProxy : public XMLAssemblyProxy {
    public:
        /// The records of a view: writes only accepted records; reading adds accepted records to
        /// the database, the newer one winning, and never empties it.
        class RecordProxy : public XMLMapProxy {
        public:
            /// The records of view's database, whose names stay indexed while the proxy lives.
            explicit RecordProxy(FilteredProxy* view) : XMLMapProxy(&view->database_->records_), view_(view)
            {
                view_->database_->beginNameIndex();
            }
            RecordProxy(const RecordProxy&) = delete;
            RecordProxy& operator=(const RecordProxy&) = delete;
            ~RecordProxy() override { view_->database_->endNameIndex(); }

            /// Answers the pair of entry index, or null when the view rejects its record.
            ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override
            {
                RecordList& records = view_->database_->records_;
                if (!attributesOnly && index < records.size()) {
                    auto entry = records.entryAt(index);
                    if (entry->second && !view_->accept(Entry(entry->first, entry->second), Entry()))
                        return nullptr;
                }
                return XMLMapProxy::makeChild(index, attributesOnly);
            }
            /// Adds the record of a read pair when the view accepts it; always true, so
            /// duplicates or rejected records never fail the read.
            bool insert(Shipping& child) override
            {
                auto pair = shippingRole<XMLPair>(&child);
                if (pair == nullptr)
                    return true;
                UserDatabase& database = *view_->database_;
                RecordList& records = database.records_;
                Key key{};
                Entry existing;
                auto place = records.end();
                if (auto unitKey = shippingRole<XMLUnitKey<Key>>(pair->getKey())) {
                    key = unitKey->getKey();
                    // Files are written in key order: most keys come after every present one.
                    place = records.empty() || records.rbegin()->first < key ? records.end() : records.lower_bound(key);
                    if (place != records.end() && place->first == key)
                        existing = Entry(place->first, place->second);
                }
                auto record = shippingRole<Record>(pair->getValue());
                if (record == nullptr)
                    return true;
                pair->releaseValue().release();
                Entry entry(key, RecordPtr(record));
                if (view_->accept(entry, existing)) {
                    // Adding looks the key up and stores it again: both reuse this lookup.
                    PlaceHint hint(database, key, place);
                    database.addRecord(entry);
                }
                return true;
            }
            /// Does nothing: entering the records through a view keeps the database's records.
            void resetValue() override {}

        private:
            FilteredProxy* view_;
        };

        /// A view of database (borrowed) through filters.
        FilteredProxy(UserDatabase* database, FilterList filters)
            : XMLAssemblyProxy(database), database_(database), filters_(std::move(filters))
        {
        }

        /// Looks up "default" or "records"; null for other tags.
        ShippingPtr getChild(const String& tag, const String&) override
        {
            std::uint64_t index = childIndexOf(tag);
            return index < 2 ? makeChild(index, false) : nullptr;
        }
        /// Answers whether every filter accepts (an empty list accepts everything).
        virtual bool accept(const Entry& entry, const Entry& existing) const
        {
            return std::all_of(filters_.begin(), filters_.end(),
                               [&](const FilterPtr& filter) { return !filter || filter->accept(entry, existing); });
        }
        /// Answers the filtered records for index 1, the database's own child otherwise.
        ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override
        {
            if (index == 1)
                return std::make_unique<RecordProxy>(this);
            return XMLAssemblyProxy::makeChild(index, attributesOnly);
        }
        /// Answers the database shown.
        UserDatabase* getDatabase() const { return database_; }

    private:
        UserDatabase* database_;
        FilterList filters_;
    };

    UserDatabase() = default;
    /// Shares the records and the current record of other.
    UserDatabase(const UserDatabase& other) = default;
    UserDatabase& operator=(const UserDatabase&) = delete;

    /// Looks up "default" or "records"; null for other tags.
    ShippingPtr getChild(const String& tag, const String&) override
    {
        std::uint64_t index = childIndexOf(tag);
        return index < 2 ? makeChild(index, false) : nullptr;
    }
    /// Answers a clone (sharing the records).
    std::unique_ptr<Package> makeSaveCopy() const override { return clone(); }
    /// Takes in every record of another database of this kind, the newer record winning per Guid.
    void merge(const Package& other) override
    {
        auto database = dynamic_cast<const UserDatabase*>(&other);
        if (database == nullptr || database == this)
            return;
        for (const auto& entry : database->records_)
            addRecord(Entry(entry.first, entry.second));
    }

    /// Answers an empty database of the class holding copies of the records that filter accepts
    /// (all with no filter) under the same Guids; the current record is not carried over.
    virtual std::unique_ptr<Database> copyFiltered(const FilterPtr& filter) const
    {
        std::unique_ptr<Package> empty = cloneEmpty();
        auto database = dynamic_cast<Database*>(empty.get());
        if (database == nullptr)
            return nullptr;
        empty.release();
        std::unique_ptr<Database> copy(database);
        RecordList& records = static_cast<UserDatabase&>(*copy).records_;
        for (const auto& entry : records_) {
            if (entry.second && (!filter || filter->accept(Entry(entry.first, entry.second), Entry())))
                records.insert_or_assign(entry.first, copyRecord(*entry.second));
        }
        return copy;
    }
    /// Answers the first entry.
    typename RecordList::const_iterator begin() const { return records_.begin(); }
    /// Answers the first entry.
    typename RecordList::iterator begin() { return records_.begin(); }
    /// Answers the position past the last entry.
    typename RecordList::const_iterator end() const { return records_.end(); }
    /// Answers the position past the last entry.
    typename RecordList::iterator end() { return records_.end(); }

    /// Makes a record (a copy of the record of templateKey, else a new one named name or
    /// "Untitled"), stores it with a unique name under wanted (a new Guid when null), replacing
    /// what was there, and answers its Guid.
    virtual Key createRecord(const Key& templateKey, const String& name, const Key& wanted)
    {
        RecordPtr record;
        String useName;
        if (RecordPtr original = getRecord(templateKey, false)) {
            record = copyRecord(*original);
            useName = original->getName();
        } else {
            record = RecordPtr(records_.newEmptyRecord());
            useName = name.isEmpty() ? getRecordText(untitledRecordText) : name;
        }
        if (!record)
            return Key{};
        record->rename(useName);
        Key key = wanted;
        if (!isValidKey(key))
            generateGuid(key);
        makeNameUnique(*record);
        storeRecord(key, record);
        return key;
    }
    /// Sets the cut flag of the record of key (cut or not); false when there is none.
    virtual bool setCut(const Key& key, bool cut)
    {
        auto entry = records_.find(key);
        if (entry == records_.end() || !entry->second)
            return false;
        entry->second->setCut(cut);
        return true;
    }
    /// Removes the record of key for good; false when absent.
    virtual bool removeRecord(const Key& key)
    {
        auto entry = find(key);
        if (entry == end())
            return false;
        erase(entry);
        return true;
    }
    /// Sets the collection's root tag and hands it a view of this database (export), or of the
    /// copy an import reads into.
    virtual void ship(Collection& collection, bool forImport, const FilterList& filters) = 0;
    /// Removes every entry without a record.
    virtual void purgeEmpty()
    {
        hint_.active = false;
        for (auto entry = records_.begin(); entry != records_.end();) {
            if (entry->second)
                ++entry;
            else
                entry = records_.erase(entry);
        }
    }
    /// Answers the entries with a record sorted by lower-cased name.
    virtual std::shared_ptr<std::vector<Entry>> getSortedRecords() const { return records_.getSortedRecords(); }
    /// Gives record a name unlike every other record's; a cut record holding the wanted name
    /// gives it up and takes the numbered name instead.
    virtual void makeNameUnique(Record& record)
    {
        makeNameUniqueAmong(record, [](const Record&) { return true; });
    }
    /// makeNameUnique over only the records that counts accepts. While names are indexed
    /// (beginNameIndex), group names the records counts accepts, the same counts for the same
    /// group, and counts is kept until the index ends.
    void makeNameUniqueAmong(Record& record, const std::function<bool(const Record&)>& counts,
                             const std::string& group = std::string())
    {
        const String& name = record.getName();
        bool clash = false;
        String unique;
        Record* clashing = nullptr;
        if (naming_.depth > 0) {
            NameGroup& names = nameGroup(group, counts);
            if (Holders* holders = names.holders.find(std::string_view(name.cStr()))) {
                clash = true;
                unique = names.numbers.numbered(name.cStr());
                clashing = holders->back().second;
            }
        } else {
            std::vector<const String*> names;
            for (const auto& entry : records_) {
                if (!entry.second || !counts(*entry.second))
                    continue;
                names.push_back(&entry.second->getName());
                if (entry.second->getName() == name)
                    clashing = entry.second.get();
            }
            unique = makeUniqueName(name, names, clash);
        }
        // Most names are free: the record keeps its name and nothing is renamed.
        if (!clash)
            return;
        const String proposed = name;
        renameIndexed(record, unique);
        if (clashing != nullptr && clashing != &record && clashing->isCut()) {
            renameIndexed(record, proposed);
            // The cut record's edit time stays, so that a real record arriving later still wins.
            DateTime edited = clashing->getEditTime();
            renameIndexed(*clashing, unique);
            clashing->setEditTime(edited);
        }
    }
    /// Keeps the names of the records indexed until the matching endNameIndex, so that making
    /// many names unique (an import) costs a lookup each instead of a pass over every record.
    /// Records must then be stored, replaced, erased and renamed by this class's operations.
    /// Calls nest.
    void beginNameIndex() { ++naming_.depth; }
    /// Ends a beginNameIndex; the last one drops the index.
    void endNameIndex()
    {
        if (naming_.depth > 0 && --naming_.depth == 0)
            naming_.groups.clear();
    }
    /// Fills key with a new value.
    virtual void generateGuid(Key& key) { key.generate(); }
    /// Takes in entry: nothing for a null Guid or no record; a present record is replaced only
    /// when it is older; an absent Guid is inserted with its name made unique.
    virtual void addRecord(const Entry& entry)
    {
        if (!isValidKey(entry.first) || !entry.second)
            return;
        auto present = hintedFind(entry.first);
        if (present != end() && !present->second) {
            erase(present);
            present = end();
        }
        if (present != end()) {
            if (present->second->isOlderThan(*entry.second))
                replace(present, entry);
            return;
        }
        insertRecord(entry);
    }
    /// Stores entry's record under its Guid (a new one when null) with the name createRecord
    /// would give a new record named like it; the edit time changes only with the name.
    virtual void insertRecord(const Entry& entry)
    {
        // A record class without defaults cannot be made, so createRecord would store nothing.
        if (!entry.second || !std::is_default_constructible_v<Record>)
            return;
        Record& record = *entry.second;
        const String proposed = record.getName();
        const DateTime edited = record.getEditTime();
        // Named in place: a new record made first only to take its name costs one per import.
        record.rename(proposed.isEmpty() ? getRecordText(untitledRecordText) : proposed);
        Key key = entry.first;
        if (!isValidKey(key))
            generateGuid(key);
        makeNameUnique(record);
        if (record.getName() == proposed)
            record.setEditTime(edited);
        storeRecord(key, entry.second);
    }
    /// Answers the entry of key, or end.
    typename RecordList::const_iterator find(const Key& key) const { return records_.find(key); }
    /// Answers the entry of key, or end.
    typename RecordList::iterator find(const Key& key) { return records_.find(key); }
    /// Removes the entry, releasing its record.
    virtual void erase(typename RecordList::iterator position)
    {
        hint_.active = false;
        forgetName(position->second.get());
        records_.erase(position);
    }
    /// Gives the entry at position the record of entry.
    virtual void replace(typename RecordList::iterator position, const Entry& entry)
    {
        forgetName(position->second.get());
        position->second = entry.second;
        rememberName(position->first, position->second.get());
    }

    /// Answers the record of key; empty for a null or absent Guid, or with skipCut a cut record.
    RecordPtr getRecord(const Key& key, bool skipCut) const
    {
        if (!isValidKey(key))
            return nullptr;
        auto entry = records_.find(key);
        if (entry == records_.end() || !entry->second || (skipCut && entry->second->isCut()))
            return nullptr;
        return entry->second;
    }
    /// Answers the record of key (cut or not); when absent and create is set, a new cut
    /// placeholder named "Missing " (made unique) with the empty edit date.
    RecordPtr getRecordOrPlaceholder(const Key& key, bool create)
    {
        if (!isValidKey(key))
            return nullptr;
        if (RecordPtr record = getRecord(key, false))
            return record;
        if (!create)
            return nullptr;
        Key made = createRecord(Key{}, getRecordText(missingRecordText), key);
        RecordPtr placeholder = getRecord(made, false);
        placeholder->setCut(true);
        placeholder->setEditTime(DateTime());
        return placeholder;
    }
    /// Answers the current record when it is present and not cut; otherwise the first record
    /// (Guid order) that is not cut becomes current, or the null Guid.
    Key getCurrentRecordGuid()
    {
        if (getRecord(current_, true))
            return current_;
        current_ = Key{};
        for (const auto& entry : records_) {
            if (entry.second && !entry.second->isCut()) {
                current_ = entry.first;
                break;
            }
        }
        return current_;
    }
    /// Makes key current when a record that is not cut has it; otherwise nothing.
    void setCurrentRecord(const Key& key)
    {
        if (getRecord(key, true))
            current_ = key;
    }
    /// Answers the Guid of the first record (Guid order) named name, skipping except; null when none.
    Key findRecordByName(const String& name, const Key& except) const
    {
        for (const auto& entry : records_) {
            if (entry.second && entry.first != except && entry.second->getName() == name)
                return entry.first;
        }
        return Key{};
    }
    /// Answers the records.
    const RecordList& getRecords() const { return records_; }

    /// Empties the records, then resets the current record.
    void clear() override
    {
        hint_.active = false;
        records_.clear();
        naming_.groups.clear();
        resetValue();
    }
    /// Sets the current record to the null Guid.
    void resetValue() override { current_ = Key{}; }
    /// Drops entries left without a record; true.
    bool finishRead() override
    {
        purgeEmpty();
        return true;
    }
    /// Answers 2: "default" and "records".
    std::uint64_t getChildCount() const override { return 2; }
    /// Answers false: the database is never written as an empty-element tag.
    bool hasAttributes() const override { return false; }
    /// Answers "default" (disabled without a current record) or "records".
    ShippingPtr makeChild(std::uint64_t index, bool) override
    {
        if (index == 0) {
            auto current = std::make_unique<XMLTypeProxy<Key>>(&current_, "default");
            current->setEnabled(isValidKey(current_));
            return current;
        }
        if (index == 1)
            return std::make_unique<XMLMapProxy>(&records_);
        return nullptr;
    }

protected:
    /// Ships this database into collection under rootTag: the database itself for an export;
    /// for an import an empty database (emptyCopy) or a full copy, owned by the collection until
    /// taken out.
    void shipInto(Collection& collection, bool forImport, const FilterList& filters, const char* rootTag,
                  bool emptyCopy)
    {
        collection.setTag(rootTag);
        if (!forImport) {
            collection.add(std::make_unique<FilteredProxy>(this, filters), this, false);
            return;
        }
        std::unique_ptr<Package> made = emptyCopy ? cloneEmpty() : std::unique_ptr<Package>(copyFiltered(nullptr));
        auto database = dynamic_cast<UserDatabase*>(made.get());
        if (database == nullptr)
            return;
        auto view = std::make_unique<FilteredProxy>(database, filters);
        collection.add(std::move(view), made.release(), true);
    }
    /// Stores record under key, replacing what was there, with the name it has.
    void storeRecord(const Key& key, const RecordPtr& record)
    {
        const std::size_t before = records_.size();
        auto entry =
            hint_.active && hint_.key == key ? records_.try_emplace(hint_.place, key) : records_.try_emplace(key).first;
        const bool added = records_.size() != before;
        if (!added && swapHeldName(key, entry->second.get(), record.get())) {
            entry->second = record;
            return;
        }
        if (!added)
            forgetName(entry->second.get());
        entry->second = record;
        rememberName(key, record.get());
    }

private:
    static bool isValidKey(const Key& key) { return key.isValid(); }

    // Index of a child tag: 0 "default", 1 "records", 2 for any other.
    static std::uint64_t childIndexOf(const String& tag)
    {
        if (tag == "default")
            return 0;
        return tag == "records" ? 1 : 2;
    }

    static RecordPtr copyRecord(const Record& record)
    {
        std::unique_ptr<UserDataRecord> copy = record.copy();
        auto typed = dynamic_cast<Record*>(copy.get());
        if (typed == nullptr)
            return nullptr;
        copy.release();
        return RecordPtr(typed);
    }

    // The records holding a name, in key order: on a clash the last one hands the name over.
    // Nearly every name has one holder, kept without a heap block of its own.
    using Holders = boost::container::small_vector<std::pair<Key, Record*>, 1>;

    // The names of the records one makeNameUniqueAmong group counts, while names are indexed.
    // One entry a name: an import adds tens of thousands.
    struct NameGroup {
        std::function<bool(const Record&)> counts;
        NameTable<Holders> holders;
        NameNumbers numbers;
    };
    struct NameIndexing {
        NameIndexing() = default;
        // A copy of a database starts without index.
        NameIndexing(const NameIndexing&) {}
        int depth = 0;
        std::map<std::string, NameGroup> groups;
    };

    // The group's index, made from the records the first time it is asked for.
    NameGroup& nameGroup(const std::string& group, const std::function<bool(const Record&)>& counts)
    {
        auto found = naming_.groups.find(group);
        if (found != naming_.groups.end())
            return found->second;
        NameGroup& made = naming_.groups[group];
        made.counts = counts;
        for (const auto& entry : records_)
            addName(made, entry.first, entry.second.get());
        return made;
    }
    // The place of record among the holders of its present name in names, or null.
    static std::pair<Key, Record*>* heldPlace(NameGroup& names, const Record& record)
    {
        Holders* holders = names.holders.find(std::string_view(record.getName().cStr()));
        if (holders == nullptr)
            return nullptr;
        for (auto& place : *holders) {
            if (place.second == &record)
                return &place;
        }
        return nullptr;
    }
    static void addName(NameGroup& names, const Key& key, Record* record)
    {
        if (record == nullptr || !names.counts(*record))
            return;
        const char* name = record->getName().cStr();
        Holders& holders = names.holders.obtain(name);
        auto place = std::lower_bound(
            holders.begin(), holders.end(), key,
            [](const std::pair<Key, Record*>& held, const Key& wanted) { return held.first < wanted; });
        if (place != holders.end() && place->first == key) {
            place->second = record;
            return;
        }
        holders.emplace(place, key, record);
        names.numbers.add(name);
    }
    void rememberName(const Key& key, Record* record)
    {
        for (auto& group : naming_.groups)
            addName(group.second, key, record);
    }
    // Renames record, keeping the groups that hold it up to date.
    void renameIndexed(Record& record, const String& name)
    {
        // Most names are unique already: nothing to rename nor to look up.
        if (record.getName() == name)
            return;
        const std::pair<Key, Record*>* held = nullptr;
        for (auto& group : naming_.groups) {
            if (auto place = heldPlace(group.second, record))
                held = place;
        }
        if (held == nullptr) {
            record.rename(name);
            return;
        }
        const Key key = held->first;
        forgetName(&record);
        record.rename(name);
        rememberName(key, &record);
    }
    // Where replacing held by fresh under key leaves every group's names as they are (the
    // same name, counted alike), hands fresh held's place without taking the name out and
    // back in; false, nothing done, when it would not.
    bool swapHeldName(const Key& key, Record* held, Record* fresh)
    {
        if (held == nullptr || fresh == nullptr || held == fresh || !(held->getName() == fresh->getName()))
            return false;
        for (auto& group : naming_.groups) {
            NameGroup& names = group.second;
            auto place = heldPlace(names, *held);
            if (place == nullptr || !(place->first == key) || !names.counts(*fresh) ||
                heldPlace(names, *fresh) != nullptr)
                return false;
        }
        for (auto& group : naming_.groups)
            heldPlace(group.second, *held)->second = fresh;
        return true;
    }
    // Takes record's present name out of every group that holds it.
    void forgetName(Record* record)
    {
        if (record == nullptr)
            return;
        for (auto& group : naming_.groups) {
            NameGroup& names = group.second;
            Holders* holders = names.holders.find(std::string_view(record->getName().cStr()));
            if (holders == nullptr)
                continue;
            Holders& held = *holders;
            auto place = std::find_if(held.begin(), held.end(),
                                      [record](const std::pair<Key, Record*>& one) { return one.second == record; });
            if (place == held.end())
                continue;
            held.erase(place);
            names.numbers.remove(record->getName().cStr());
            if (held.empty())
                names.holders.erase(record->getName().cStr());
        }
    }

    // Where a key's entry is or goes, from the lookup an import makes before adding a record,
    // so that adding it does not search again. Erasing drops it: its place may be gone.
    struct Hint {
        Hint() = default;
        // A copy of a database starts without hint: the place is in the other's records.
        Hint(const Hint&) {}
        bool active = false;
        Key key{};
        typename RecordList::iterator place{};
    };
    // Offers place, the first entry not before key, to the lookups while it lives.
    class PlaceHint {
    public:
        PlaceHint(UserDatabase& database, const Key& key, typename RecordList::iterator place) : database_(database)
        {
            database_.hint_.active = true;
            database_.hint_.key = key;
            database_.hint_.place = place;
        }
        PlaceHint(const PlaceHint&) = delete;
        PlaceHint& operator=(const PlaceHint&) = delete;
        ~PlaceHint() { database_.hint_.active = false; }

    private:
        UserDatabase& database_;
    };
    // find, answered from the hint when it is for key.
    typename RecordList::iterator hintedFind(const Key& key)
    {
        if (!hint_.active || !(hint_.key == key))
            return records_.find(key);
        const auto place = hint_.place;
        return place != records_.end() && place->first == key ? place : records_.end();
    }

    RecordList records_;
    Key current_{};
    NameIndexing naming_;
    Hint hint_;
};

}  // namespace orvanta
