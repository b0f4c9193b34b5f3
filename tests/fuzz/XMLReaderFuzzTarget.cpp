// Feeds arbitrary bytes to the XML reader through the trees the system reads
// its files into: a preference store of packages, module data loaded into a
// store, and a "migrationDatabase" collection import. Any input must leave
// the process running and give back every block of host memory it took.

#include "foundation/DataBufferIn.h"
#include "foundation/DateTime.h"
#include "foundation/Guid.h"
#include "foundation/MemoryBlock.h"
#include "foundation/String.h"
#include "persistence/Package.h"
#include "persistence/PackageStore.h"
#include "persistence/UserDataRecord.h"
#include "persistence/UserDatabase.h"
#include "persistence/UserDatabaseCollection.h"
#include "persistence/XMLArray.h"
#include "persistence/XMLArrayProxy.h"
#include "persistence/XMLAssemblyProxy.h"
#include "persistence/XMLDateTime.h"
#include "persistence/XMLMap.h"
#include "persistence/XMLMapProxy.h"
#include "persistence/XMLReader.h"
#include "persistence/XMLTypeProxy.h"

#include "FuzzTarget.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orvanta;

// Inputs beyond this add nothing but time.
constexpr std::size_t maxInput = 1 << 20;

class EntryList;

// A record of every value kind the system ships, nesting a list of its own kind.
class Entry : public XMLAssembly {
public:
    Entry();
    ~Entry() override;
    std::uint64_t getChildCount() const override { return tags.size(); }
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    ShippingPtr getChild(const String& tag, const String& prefix) override;
    const char* getTag() const override { return "entry"; }
    void resetValue() override;

    static constexpr std::array<const char*, 11> tags = {"name",  "id",   "kind", "count", "ratio",  "flag",
                                                         "small", "guid", "edit", "note",  "entries"};
    String name;
    std::uint32_t id = 0;
    String kind;
    std::int32_t count = 0;
    double ratio = 0;
    bool flag = false;
    std::int16_t small = 0;
    Guid guid;
    DateTime edit;
    String note;
    std::unique_ptr<EntryList> entries;
};

// A list of entries, made one per item element read.
class EntryList : public XMLArray {
public:
    explicit EntryList(const char* tag) : tag(tag) {}
    std::uint64_t getChildCount() const override { return items.size(); }
    ShippingPtr makeChild(std::uint64_t index, bool) override
    {
        return index < items.size() ? std::make_unique<XMLAssemblyProxy>(items[index].get()) : nullptr;
    }
    ShippingPtr getChild(const String& name, const String&) override
    {
        if (!(name == "entry"))
            return nullptr;
        items.push_back(std::make_unique<Entry>());
        return std::make_unique<XMLAssemblyProxy>(items.back().get());
    }
    const char* getTag() const override { return tag; }
    void resetValue() override { items.clear(); }

    const char* tag;
    std::vector<std::unique_ptr<Entry>> items;
};

Entry::Entry() = default;

Entry::~Entry() = default;

ShippingPtr Entry::makeChild(std::uint64_t index, bool attributesOnly)
{
    switch (index) {
    case 0:
        return std::make_unique<XMLTypeProxy<String>>(&name, "name", true);
    case 1:
        return std::make_unique<XMLTypeProxy<std::uint32_t>>(&id, "id", true);
    case 2:
        return std::make_unique<XMLTypeProxy<String>>(&kind, "kind", true, "ns");
    default:
        break;
    }
    if (attributesOnly)
        return nullptr;
    switch (index) {
    case 3:
        return std::make_unique<XMLTypeProxy<std::int32_t>>(&count, "count");
    case 4:
        return std::make_unique<XMLTypeProxy<double>>(&ratio, "ratio");
    case 5:
        return std::make_unique<XMLTypeProxy<bool>>(&flag, "flag");
    case 6:
        return std::make_unique<XMLTypeProxy<std::int16_t>>(&small, "small");
    case 7:
        return std::make_unique<XMLTypeProxy<Guid>>(&guid, "guid");
    case 8:
        return std::make_unique<XMLDateTime>(edit, "edit");
    case 9:
        return std::make_unique<XMLTypeProxy<String>>(&note, "note");
    case 10:
        if (!entries)
            entries = std::make_unique<EntryList>("entries");
        return std::make_unique<XMLArrayProxy>(entries.get());
    default:
        return nullptr;
    }
}

ShippingPtr Entry::getChild(const String& tag, const String&)
{
    for (std::size_t index = 0; index < tags.size(); ++index) {
        if (tag == tags[index])
            return makeChild(index, false);
    }
    return nullptr;
}

void Entry::resetValue()
{
    name.clear();
    id = 0;
    kind.clear();
    count = 0;
    ratio = 0;
    flag = false;
    small = 0;
    guid = Guid();
    edit = DateTime();
    note.clear();
    entries.reset();
}

// Entries keyed by name: a map node, so the reader inserts what it has read.
class EntryIndex : public XMLMap {
public:
    std::uint64_t getChildCount() const override { return 0; }
    ShippingPtr makeChild(std::uint64_t, bool) override { return nullptr; }
    ShippingPtr getChild(const String& name, const String&) override
    {
        if (!(name == "entry"))
            return nullptr;
        pending = std::make_unique<Entry>();
        return std::make_unique<XMLAssemblyProxy>(pending.get());
    }
    bool insert(Shipping&) override
    {
        if (!pending)
            return false;
        counts[pending->name.cStr()] = pending->count;
        pending.reset();
        return true;
    }
    const char* getTag() const override { return "index"; }
    void resetValue() override { counts.clear(); }

    std::unique_ptr<Entry> pending;
    std::map<std::string, std::int32_t> counts;
};

// A package holding one entry, a list and an index.
class FuzzPackage : public Package {
public:
    FuzzPackage(std::uint32_t code, const char* tag) : code(code), tag(tag), list("list") {}
    FuzzPackage(const FuzzPackage& other) : Package(other), code(other.code), tag(other.tag), list("list") {}

    std::unique_ptr<Package> clone() const override { return std::make_unique<FuzzPackage>(*this); }
    std::uint32_t getCode() const override { return code; }
    const char* getTag() const override { return tag; }
    std::uint64_t getChildCount() const override { return 3; }
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override
    {
        if (attributesOnly)
            return nullptr;
        switch (index) {
        case 0:
            return std::make_unique<XMLAssemblyProxy>(&entry);
        case 1:
            return std::make_unique<XMLArrayProxy>(&list);
        case 2:
            return std::make_unique<XMLMapProxy>(&byName);
        default:
            return nullptr;
        }
    }
    ShippingPtr getChild(const String& name, const String&) override
    {
        if (name == "entry")
            return makeChild(0, false);
        if (name == "list")
            return makeChild(1, false);
        if (name == "index")
            return makeChild(2, false);
        return nullptr;
    }
    void resetValue() override
    {
        entry.resetValue();
        list.resetValue();
        byName.resetValue();
    }

    std::uint32_t code;
    const char* tag;
    Entry entry;
    EntryList list;
    EntryIndex byName;
};

// A user record with one value of its own, as the configuration records are.
class FuzzRecord : public UserDataRecord {
public:
    FuzzRecord() = default;
    FuzzRecord(const FuzzRecord& other) = default;
    std::unique_ptr<UserDataRecord> clone() const override { return std::make_unique<FuzzRecord>(*this); }
    const char* getTag() const override { return "configuration"; }
    std::uint64_t getChildCount() const override { return UserDataRecord::getChildCount() + 1; }
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override
    {
        if (index < UserDataRecord::getChildCount())
            return UserDataRecord::makeChild(index, attributesOnly);
        if (index == UserDataRecord::getChildCount() && !attributesOnly)
            return std::make_unique<XMLTypeProxy<std::int32_t>>(&value, "value");
        return nullptr;
    }
    ShippingPtr getChild(const String& name, const String& prefix) override
    {
        if (name == "value")
            return makeChild(UserDataRecord::getChildCount(), false);
        return UserDataRecord::getChild(name, prefix);
    }
    void resetValue() override
    {
        UserDataRecord::resetValue();
        value = 0;
    }

    std::int32_t value = 0;
};

class FuzzDatabase : public UserDatabase<FuzzRecord, FuzzDatabase> {
public:
    std::unique_ptr<Package> clone() const override { return std::make_unique<FuzzDatabase>(*this); }
    std::unique_ptr<Package> cloneEmpty() const override { return std::make_unique<FuzzDatabase>(); }
    std::uint32_t getCode() const override { return 'FZDB'; }
    const char* getTag() const override { return "configurationDatabase"; }
    void ship(UserDatabaseCollection& collection, bool forImport, const FilterList& filters) override
    {
        shipInto(collection, forImport, filters, "migrationDatabase", true);
    }
};

std::unique_ptr<PackageStore> makeStore()
{
    auto store = std::make_unique<PackageStore>("frameworkPreferenceStore");
    store->adoptPackage(std::make_unique<FuzzPackage>('FZPA', "preferences"), false);
    store->adoptPackage(std::make_unique<FuzzPackage>('FZPB', "moduleData"), false);
    store->adoptPackage(std::make_unique<FuzzDatabase>(), false);
    return store;
}

// With XML_FUZZ_VERBOSE set, each input prints what the three reads answered,
// which shows whether a seed reaches the trees it was written for.
void readAll(const std::uint8_t* data, std::size_t size)
{
    const auto length = static_cast<std::int32_t>(size);
    bool asFile = false;
    bool asModuleData = false;
    bool asImport = false;

    // A preference file: the store is the document's root.
    {
        auto store = makeStore();
        DataBufferIn in(data, length, 99);
        XMLReader reader(&in);
        asFile = reader.read(*store);
        reader.read(*store);
    }
    // Module data: the bare package elements, loaded all or nothing.
    {
        auto store = makeStore();
        const MemoryBlock block(data, length);
        asModuleData = store->loadFromMemoryBlock(block, false);
    }
    // A configuration file import into an empty copy of the database.
    {
        FuzzDatabase database;
        UserDatabaseCollection collection;
        database.ship(collection, true, {});
        DataBufferIn in(data, length, 99);
        XMLReader reader(&in);
        asImport = reader.read(collection);
        if (asImport) {
            PackageStore target;
            collection.moveToStore(target);
        }
    }
    // Character data as the reader decodes it.
    {
        String text(reinterpret_cast<const char*>(data), length);
        XMLReader::unescape(text);
    }
    if (std::getenv("XML_FUZZ_VERBOSE") != nullptr)
        std::fprintf(stderr, "file %d, module data %d, import %d\n", asFile, asModuleData, asImport);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > maxInput)
        return 0;
    expectNoHostMemoryLost(readAll, data, size);
    return 0;
}

// Inputs that push on the reader's limits: deep nesting, long tags, many
// attributes. Long runs stay at 20000 bytes: texts grow a byte at a time, so
// much longer ones cost seconds each (far more under a sanitizer) and would
// make the run's time depend on the machine and its load.
std::vector<std::string> fuzzStressInputs()
{
    constexpr std::size_t run = 20000;
    std::vector<std::string> inputs;
    std::string deepUnknown;
    for (std::size_t i = 0; i < run / 3; ++i)
        deepUnknown += "<a>";
    inputs.push_back(deepUnknown);
    std::string deepKnown = "<frameworkPreferenceStore><preferences><entry>";
    for (int i = 0; i < 20000; ++i)
        deepKnown += "<entries><entry>";
    inputs.push_back(deepKnown);
    std::string closed = deepKnown;
    for (int i = 0; i < 20000; ++i)
        closed += "</entry></entries>";
    closed += "</entry></preferences></frameworkPreferenceStore>";
    inputs.push_back(closed);
    std::string attributes = "<preferences><entry";
    for (int i = 0; i < 1000; ++i)
        attributes += " name='" + std::to_string(i) + "'";
    attributes += "/></preferences>";
    inputs.push_back(attributes);
    inputs.push_back("<" + std::string(run, 'x') + ">");
    inputs.push_back(std::string(run, '<'));
    inputs.push_back(std::string(run, '&'));
    inputs.push_back("<note>&#" + std::string(5000, '9') + ";&#x" + std::string(5000, 'F') + ";</note>");
    inputs.push_back("<!--" + std::string(run, '-'));
    inputs.push_back("<![CDATA[" + std::string(run, ']'));
    inputs.push_back(std::string("<?xml version='1.0' encoding='utf-16'?>\xFF\xFE<\0a\0>\0", 47));
    return inputs;
}
