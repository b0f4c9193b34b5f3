/*
 * Keeps one registry of preset types for the whole add-on library and builds the project's preset
 * database on it. registerPresetType stores prototypes, part names, aliases and naming rules. The
 * first registration that finds no 'PSET' package type also registers the package and subscribes
 * an editor and an updater with the add-on. The static lookups resolve an empty type name to the
 * current type, so selectPart decides which type new records take. XML reading makes each record
 * from a reset copy of the prototype its tag names, and creating or inserting records applies the
 * naming rule of the record's type.
 */
#include "presets/PresetDatabase.h"

#include <string>
#include <typeinfo>
#include <vector>

#include <algorithm>

#include "runtime/Addon.h"
#include "runtime/AddonIdentity.h"
#include "runtime/Host.h"
#include "foundation/DataBufferIn.h"
#include "foundation/DataFile.h"
#include "foundation/TracedException.h"
#include "parameters/StringParameter.h"
#include "presets/LegacyStyleFile.h"
#include "persistence/RecordTexts.h"
#include "persistence/UniqueName.h"
#include "persistence/XMLPair.h"
#include "persistence/XMLReader.h"
#include "persistence/XMLUnitKey.h"
#include "presets/PresetEditor.h"
#include "presets/PresetUpdater.h"
#include "elements/ComponentLink.h"
#include "elements/ComponentSource.h"
#include "project/Library.h"

namespace orvanta {

namespace {

// One registry per add-on library; made by the first registration. It owns the styles editor
// and updater that the first registration subscribes with the add-on.
struct Registry {
    // Drops the subscriptions before the unique_ptr members delete the editor and updater.
    ~Registry() { unsubscribe(); }

    void unsubscribe()
    {
        // An add-on that already ended took its subscriptions with it.
        if (addon != nullptr && Host::getAddon() == addon) {
            addon->unsubscribe(editor.get());
            addon->unsubscribe(updater.get());
        }
    }

    // Prototype and naming rule, keyed by type name.
    PresetDatabase::PresetMap types;
    // Type name to the library part name it was registered for; selectPart searches it in reverse.
    std::map<String, String> partNames;
    // Alias to type name; a later registration with the same alias takes it over.
    std::map<String, String> aliases;
    // current is trusted only while hasCurrent is set and the type is still registered; findEntry
    // repairs it otherwise.
    String current;
    bool hasCurrent = false;
    Addon* addon = nullptr;
    std::unique_ptr<PresetEditor> editor;
    std::unique_ptr<PresetUpdater> updater;
};

std::unique_ptr<Registry>& registry()
{
    // A function-local static, so the registry exists only after the first registration and
    // closeRegistry can reset it to null.
    static std::unique_ptr<Registry> instance;
    return instance;
}

// The entry of name, the current one for an empty name (the first becoming current when none
// is); null without registry or when absent.
PresetDatabase::PresetEntry* findEntry(const String& name)
{
    Registry* reg = registry().get();
    if (reg == nullptr || reg->types.empty())
        return nullptr;
    if (!name.isEmpty()) {
        auto found = reg->types.find(name);
        return found == reg->types.end() ? nullptr : &found->second;
    }
    // The first type in map order becomes current: with types "Door" and "Wall" and none chosen,
    // "Door" is picked. This happens even from const callers.
    if (!reg->hasCurrent || reg->types.count(reg->current) == 0) {
        reg->current = reg->types.begin()->first;
        reg->hasCurrent = true;
    }
    return &reg->types.find(reg->current)->second;
}

std::unique_ptr<PresetRecord> copyOf(const PresetRecord& record)
{
    // copy() yields the base record type; the cast checks that it really is a PresetRecord.
    std::unique_ptr<UserDataRecord> copy = record.copy();
    auto typed = dynamic_cast<PresetRecord*>(copy.get());
    if (typed == nullptr)
        return nullptr;
    // Ownership moves to the typed pointer only after the cast succeeds; on failure the copy is
    // destroyed by its own unique_ptr.
    copy.release();
    return std::unique_ptr<PresetRecord>(typed);
}

// A (key, record) pair for an element of a registered type (the current one for an empty tag);
// null for other elements, so that they are skipped.
ShippingPtr makePresetPair(const String& tag)
{
    PresetDatabase::PresetEntry* entry = findEntry(tag);
    if (entry == nullptr || !entry->prototype)
        return nullptr;
    std::unique_ptr<PresetRecord> record = copyOf(*entry->prototype);
    if (!record)
        return nullptr;
    // Resets the copy so that the prototype's values do not leak into the record about to be read.
    record->resetValue();
    return std::make_unique<XMLPair>(std::make_unique<XMLUnitKey<Guid>>(Guid(), "key", true), std::move(record));
}

// The records of a preset database: elements are made from the registered prototypes.
class PresetRecordsProxy : public XMLMapProxy {
public:
    using XMLMapProxy::XMLMapProxy;

    ShippingPtr getChild(const String& tag, const String&) override { return makePresetPair(tag); }
};

// A collection view of a preset database whose records are read through the registry.
class PresetView : public PresetDatabase::FilteredProxy {
public:
    using FilteredProxy::FilteredProxy;

    class Records : public RecordProxy {
    public:
        using RecordProxy::RecordProxy;

        ShippingPtr getChild(const String& tag, const String&) override { return makePresetPair(tag); }
    };

    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override
    {
        // Child 1 is the record list; swapping in Records makes its elements come from the
        // registry, and every other child stays the base's.
        if (index == 1)
            return std::make_unique<Records>(this);
        return FilteredProxy::makeChild(index, attributesOnly);
    }
};

}  // namespace

bool PresetDatabase::registerPresetType(std::unique_ptr<PresetRecord>& prototype, const String& partName,
                                        const String& alias, std::int32_t namingRule)
{
    if (!prototype || partName.isEmpty())
        return false;
    String typeName = prototype->getTypeName();
    std::unique_ptr<Registry>& reg = registry();
    // The first registration of a type name wins; prototype stays with the caller because it was
    // never moved.
    if (reg && reg->types.count(typeName) != 0)
        return false;
    if (!reg)
        reg = std::make_unique<Registry>();
    reg->types[typeName] = PresetEntry{std::move(prototype), namingRule};
    reg->partNames[typeName] = partName;
    if (!alias.isEmpty())
        reg->aliases[alias] = typeName;
    // The styles live in the project once a first type exists, edited and updated by two
    // subscribers of the add-on.
    Addon* addon = Host::getAddon();
    // 'PSET' matches getCode, so the package and subscribers are set up once per add-on, not once
    // per type.
    if (addon != nullptr && !addon->hasPackageType('PSET', false)) {
        addon->registerPackage(PresetDatabase(), 0);
        // Removes any earlier subscriptions before the unique_ptr resets below delete the objects
        // they point to.
        reg->unsubscribe();
        reg->addon = addon;
        reg->editor = std::make_unique<PresetEditor>();
        reg->updater = std::make_unique<PresetUpdater>();
        addon->subscribe(reg->editor.get());
        addon->subscribe(reg->updater.get());
    }
    return true;
}

int PresetDatabase::selectPart(const String& name, bool byType)
{
    Registry* reg = registry().get();
    if (reg == nullptr || reg->types.empty())
        return 0;
    String typeName;
    if (byType) {
        typeName = name;
    } else {
        // Linear search; when two types share a part name, the one first in type-name order is
        // chosen.
        for (const auto& part : reg->partNames) {
            if (part.second == name) {
                typeName = part.first;
                break;
            }
        }
    }
    // An unknown name leaves the current type unchanged.
    if (typeName.isEmpty() || reg->types.count(typeName) == 0)
        return 0;
    reg->current = typeName;
    reg->hasCurrent = true;
    return 1;
}

std::unique_ptr<PresetRecord> PresetDatabase::newRecordOfType(const String& typeName, std::int32_t* kind)
{
    PresetEntry* entry = findEntry(typeName);
    if (entry == nullptr || !entry->prototype)
        return nullptr;
    if (kind != nullptr)
        *kind = entry->namingRule;
    return copyOf(*entry->prototype);
}

std::int32_t PresetDatabase::namingRuleOf(const String& typeName)
{
    PresetEntry* entry = findEntry(typeName);
    return entry == nullptr ? 0 : entry->namingRule;
}

std::map<String, String> PresetDatabase::getTypeNames()
{
    Registry* reg = registry().get();
    return reg != nullptr ? reg->partNames : std::map<String, String>();
}

String PresetDatabase::getCurrentType()
{
    return findEntry(String()) == nullptr ? String() : registry()->current;
}

void PresetDatabase::closeRegistry()
{
    registry().reset();
}

bool PresetDatabase::hasRecordOfType(const String& typeName) const
{
    for (const auto& entry : getRecords()) {
        if (entry.second && entry.second->getTypeName() == typeName)
            return true;
    }
    return false;
}

std::shared_ptr<PresetRecord> PresetDatabase::recordFromAlias(const String& alias, const String& name) const
{
    Registry* reg = registry().get();
    if (reg == nullptr)
        return nullptr;
    auto found = reg->aliases.find(alias);
    if (found == reg->aliases.end())
        return nullptr;
    String typeName = found->second;
    // Makes the alias's type current as a side effect, even though this method is const.
    if (selectPart(typeName, true) == 0)
        return nullptr;
    std::unique_ptr<PresetRecord> record = newRecordOfType(typeName, nullptr);
    if (!record)
        return nullptr;
    record->resetValue();
    record->rename(name);
    return std::shared_ptr<PresetRecord>(std::move(record));
}

bool PresetDatabase::fillValueList(StringParameter& parameter, const String& typeName, const Filter* keyFilter) const
{
    // Any text array: a placed part's menu arrives as a plain text parameter with rows.
    if (!parameter.isArray())
        return false;
    std::vector<String> names;
    for (const auto& entry : getRecords()) {
        // Cut records and records of other types are never offered.
        if (!entry.second || entry.second->isCut() || !(entry.second->getTypeName() == typeName))
            continue;
        // The filter sees each entry paired with an empty entry.
        if (keyFilter != nullptr && !keyFilter->accept(Entry(entry.first, entry.second), Entry()))
            continue;
        names.push_back(entry.second->getName());
    }
    const StringParameter& shown = parameter;
    bool changed = false;
    // With no names the list shrinks to one empty row, and this counts as a change only when it
    // was not already in that state.
    if (names.empty()) {
        if (parameter.getRowCount() > 1 || !shown.getValue(0, 0).isEmpty()) {
            parameter.setRowCount(1);
            parameter.setValue(String(), 0, 0);
            changed = true;
        }
        return changed;
    }
    // Only the count is compared here, so the order of names does not matter yet.
    if (parameter.getRowCount() != names.size()) {
        parameter.setRowCount(names.size());
        changed = true;
    }
    std::sort(names.begin(), names.end());
    for (std::uint64_t row = 0; row < names.size(); ++row) {
        // Only differing rows are written. Names {"B","A"} against rows ["A","C","D"] give 2 rows,
        // with row 1 changed from "C" to "B", and the result is true.
        if (!(shown.getValue(row, 0) == names[row])) {
            parameter.setValue(names[row], row, 0);
            changed = true;
        }
    }
    return changed;
}

bool PresetDatabase::importLegacyFile(DataFile& file)
{
    return LegacyStyleFile::import(*this, file);
}

void PresetDatabase::installStarterPresets(const AddonIdentity& identity)
{
    Library* library = Host::get().getLibrary();
    if (library == nullptr || identity.getDisplayName().isEmpty())
        return;
    String base = identity.getDisplayName();
    base += " Starter Presets-";
    std::unique_ptr<ComponentSource> source(
        library->getSource(ComponentLink(base + Host::get().getLanguage(), ComponentLink::MacroKind, library)));
    // Falls back to the "INT" part only when no part exists for the host language.
    if (source == nullptr)
        source.reset(library->getSource(ComponentLink(base + "INT", ComponentLink::MacroKind, library)));
    std::unique_ptr<DataFile> file(source != nullptr ? source->getFile() : nullptr);
    if (file == nullptr || !file->open(DataFile::ReadMode))
        return;
    {
        // The collection shows this database itself, so the file's styles land here.
        UserDatabaseCollection collection;
        // Ships this database, not a copy, so the file's records are read straight into it.
        ship(collection, false, FilterList());
        DataBufferIn stream(file.get(), DataBufferIn::DetectEncoding);
        XMLReader reader(&stream);
        reader.read(collection);
        collection.takePackage(getCode());
    }
    file->close();
}

std::unique_ptr<Package> PresetDatabase::clone() const
{
    return std::make_unique<PresetDatabase>(*this);
}

std::unique_ptr<Package> PresetDatabase::cloneEmpty() const
{
    return std::make_unique<PresetDatabase>();
}

std::uint32_t PresetDatabase::getCode() const
{
    return 'PSET';
}

bool PresetDatabase::keepsOnReset() const
{
    return false;
}

void PresetDatabase::close()
{
    closeRegistry();
}

void PresetDatabase::ship(UserDatabaseCollection& collection, bool forImport, const FilterList& filters)
{
    collection.setTag("orvantaPresets");
    if (!forImport) {
        collection.add(std::make_unique<PresetView>(this, filters), this, false);
        return;
    }
    // An import reads into a copy; the view is built on the copy's pointer before the collection
    // receives that pointer.
    std::unique_ptr<PresetDatabase> copy = copyFiltered(nullptr);
    auto view = std::make_unique<PresetView>(copy.get(), filters);
    collection.add(std::move(view), copy.release(), true);
}

void PresetDatabase::makeNameUnique(PresetRecord& record)
{
    String typeName = record.getTypeName();
    std::int32_t rule = namingRuleOf(typeName);
    // Rule 2 makes the name unique over the whole database, rule 1 only among records of the same
    // type, and any other rule leaves the name alone.
    if (rule == 2) {
        UserDatabase::makeNameUnique(record);
        return;
    }
    if (rule != 1)
        return;
    // Kept by the name index for as long as it lives, so the type name is copied in.
    makeNameUniqueAmong(
        record, [typeName](const PresetRecord& other) { return other.getTypeName() == typeName; },
        std::string("type ") + typeName.cStr());
}

Guid PresetDatabase::createRecord(const Guid& templateKey, const String& name, const Guid& wanted)
{
    // A template key that names an existing record goes to the base; any other key makes a fresh
    // record of the current type.
    if (getRecord(templateKey, false))
        return UserDatabase::createRecord(templateKey, name, wanted);
    RecordPtr record = newNamedRecord(name);
    // The wanted key is used when valid, otherwise a new Guid is generated.
    Guid key = wanted;
    if (!key.isValid())
        generateGuid(key);
    insertRecord(Entry(key, record));
    return key;
}

Guid PresetDatabase::createRecordAsNamed(const String& name)
{
    RecordPtr record = newNamedRecord(name);
    Guid key;
    generateGuid(key);
    // Goes to storeRecord, not insertRecord, so no naming rule renames the record.
    storeRecord(key, record);
    return key;
}

PresetDatabase::RecordPtr PresetDatabase::newNamedRecord(const String& name) const
{
    std::unique_ptr<PresetRecord> made = newRecordOfType(String(), nullptr);
    if (!made) {
        // The message's location is built from RecordList's typeid name.
        std::string where = std::string(typeid(RecordList).name()) + "::RecordList::newEmptyRecord";
        throw TracedException(String("bad_alloc"), String(where.c_str()));
    }
    RecordPtr record(std::move(made));
    record->rename(name.isEmpty() ? getRecordText(untitledRecordText) : name);
    return record;
}

void PresetDatabase::insertRecord(const Entry& entry)
{
    if (!entry.second)
        return;
    // The template makes a record of the current type first; a record of another type must
    // keep its own type's naming rule.
    Guid key = entry.first;
    if (!key.isValid())
        generateGuid(key);
    // The name is made unique before storing, by the rule of the record's own type rather than the
    // current type.
    makeNameUnique(*entry.second);
    storeRecord(key, entry.second);
}

ShippingPtr PresetDatabase::makeChild(std::uint64_t index, bool attributesOnly)
{
    // Child 1 is the record list, read through PresetRecordsProxy so that each element is made
    // from its registered prototype.
    if (index == 1)
        return std::make_unique<PresetRecordsProxy>(const_cast<RecordList*>(&getRecords()));
    return UserDatabase::makeChild(index, attributesOnly);
}

const char* PresetDatabase::getTag() const
{
    return "presetDatabase";
}

}  // namespace orvanta
