// XML rows: the framework's reader and writer beside pugixml (load or build,
// copied into plain records) and expat (SAX), on the same files.
#include "BenchRatio.h"
#include "BenchSize.h"

#include "foundation/DataBufferIn.h"
#include "foundation/DataBufferOut.h"
#include "foundation/DataFile.h"
#include "foundation/Guid.h"
#include "foundation/String.h"
#include "persistence/UserDataRecord.h"
#include "persistence/UserDatabase.h"
#include "persistence/UserDatabaseCollection.h"
#include "persistence/XMLArray.h"
#include "persistence/XMLArrayProxy.h"
#include "persistence/XMLAssemblyProxy.h"
#include "persistence/XMLReader.h"
#include "persistence/XMLTypeProxy.h"
#include "persistence/XMLWriter.h"

#include <benchmark/benchmark.h>
#include <expat.h>
#include <pugixml.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace orvanta;
using bench::RowTimer;

// Row arguments are byte targets for the generated files, built from these units.
constexpr std::int64_t kilobyte = 1024;
constexpr std::int64_t megabyte = 1024 * 1024;

// The record pattern of the reader's tests: an attribute, texts, a number and a flag.
class BenchRecord : public XMLAssembly {
public:
    // Matches the tag against `tags` and hands the matching index to makeChild, so the order of
    // `tags` and the switch cases must agree. Unknown tags give nullptr, and the prefix is
    // ignored.
    ShippingPtr getChild(const String& tag, const String&) override
    {
        for (std::size_t index = 0; index < tags.size(); ++index) {
            if (tag == tags[index])
                return makeChild(index, false);
        }
        return nullptr;
    }
    std::uint64_t getChildCount() const override { return tags.size(); }
    ShippingPtr makeChild(std::uint64_t index, bool) override
    {
        switch (index) {
        case 0:
            // Only id passes true, and in the generated files id is the one field written as an
            // attribute of record.
            return std::make_unique<XMLTypeProxy<String>>(&id, tags[0], true);
        case 1:
            return std::make_unique<XMLTypeProxy<String>>(&name, tags[1]);
        case 2:
            return std::make_unique<XMLTypeProxy<std::int32_t>>(&number, tags[2]);
        case 3:
            return std::make_unique<XMLTypeProxy<bool>>(&flag, tags[3]);
        case 4:
            return std::make_unique<XMLTypeProxy<String>>(&note, tags[4]);
        default:
            return nullptr;
        }
    }
    const char* getTag() const override { return "record"; }

    static constexpr std::array<const char*, 5> tags = {"id", "name", "number", "flag", "note"};
    String id;
    String name;
    std::int32_t number = 0;
    bool flag = false;
    String note;
};

// The list of records: each "record" start tag adds one.
class BenchRecords : public XMLArray {
public:
    // Each "record" start tag appends a new BenchRecord and returns a proxy to it, so records grow
    // in document order. Any other tag gives nullptr. Holding unique_ptrs keeps each record's
    // address fixed while the vector grows.
    ShippingPtr getChild(const String& tag, const String&) override
    {
        if (!(tag == "record"))
            return nullptr;
        records.push_back(std::make_unique<BenchRecord>());
        return std::make_unique<XMLAssemblyProxy>(records.back().get());
    }
    std::uint64_t getChildCount() const override { return records.size(); }
    ShippingPtr makeChild(std::uint64_t index, bool) override
    {
        return index < records.size() ? std::make_unique<XMLAssemblyProxy>(records[index].get()) : nullptr;
    }
    const char* getTag() const override { return "records"; }
    void resetValue() override { records.clear(); }

    std::vector<std::unique_ptr<BenchRecord>> records;
};

// A user database record: the base record's name and edit time, a number and a note.
class BenchConfig : public UserDataRecord {
public:
    explicit BenchConfig(const String& name = String()) : UserDataRecord(name) {}
    BenchConfig(const BenchConfig&) = default;

    std::unique_ptr<UserDataRecord> clone() const override { return std::make_unique<BenchConfig>(*this); }
    const char* getTag() const override { return "benchRecord"; }
    // Five children: indexes 0 to 2 come from UserDataRecord, 3 is value and 4 is note.
    std::uint64_t getChildCount() const override { return 5; }
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override
    {
        if (index < 3)
            return UserDataRecord::makeChild(index, attributesOnly);
        // When attributesOnly is set, indexes 3 and 4 give nullptr, so only the base record's
        // first three children are offered.
        if (attributesOnly)
            return nullptr;
        if (index == 3)
            return std::make_unique<XMLTypeProxy<std::int32_t>>(&value, "value");
        if (index == 4)
            return std::make_unique<XMLTypeProxy<String>>(&note, "note");
        return nullptr;
    }
    // Only "value" and "note" are handled here; every other tag, with its prefix, goes to the base
    // record.
    ShippingPtr getChild(const String& tag, const String& prefix) override
    {
        if (tag == "value")
            return makeChild(3, false);
        if (tag == "note")
            return makeChild(4, false);
        return UserDataRecord::getChild(tag, prefix);
    }
    void resetValue() override
    {
        // The base fields are reset first and then this record's own fields, so a reused record
        // keeps no old value or note.
        UserDataRecord::resetValue();
        value = 0;
        note.clear();
    }

    std::int32_t value = 0;
    String note;
};

class BenchDatabase : public UserDatabase<BenchConfig, BenchDatabase> {
public:
    BenchDatabase() = default;
    BenchDatabase(const BenchDatabase&) = default;

    std::unique_ptr<Package> clone() const override { return std::make_unique<BenchDatabase>(*this); }
    std::unique_ptr<Package> cloneEmpty() const override { return std::make_unique<BenchDatabase>(); }
    // importCollectionRow finds the imported database in a collection by this same code.
    std::uint32_t getCode() const override { return 'BNDB'; }
    const char* getTag() const override { return "benchDatabase"; }
    // The collection element is named "benchCollection", the path the pugixml import row reads:
    // benchCollection, then benchDatabase, then records.
    void ship(UserDatabaseCollection& collection, bool forImport, const FilterList& filters) override
    {
        shipInto(collection, forImport, filters, "benchCollection", true);
    }
};

// The peers' copy of a record.
struct PlainRecord {
    std::string id;
    std::string name;
    std::int32_t number = 0;
    bool flag = false;
    std::string note;
};

// The benchmark files' folder, removed with everything in it when the program
// ends. It owns the path: a function-local static would be gone by then.
struct Folder {
    // The process id in the name gives each process of this program its own folder, including a
    // child started to run a row fresh.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("orvanta_bench_" + std::to_string(::getpid()));

    Folder() { std::filesystem::create_directories(path); }
    ~Folder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
} benchFolder;

const std::filesystem::path& folder()
{
    return benchFolder.path;
}

std::string noteText(std::int64_t index)
{
    // The note holds all five characters that escaped() replaces, so every record exercises each
    // entity when read.
    return "Note " + std::to_string(index) + " on walls & slabs, <kept> as \"text\" in 'quotes'";
}

// Replaces &, <, >, " and ' with their entities, leaving other characters as they are. For
// example, "a<b" becomes "a&lt;b".
std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A document of records of about bytes bytes, in the writer's layout.
std::string recordsDocument(std::int64_t bytes)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<records>\n";
    // The size is checked before each record, so the document passes `bytes` by up to one record
    // plus the closing tag. A target smaller than the header gives no records at all.
    for (std::int64_t index = 0; static_cast<std::int64_t>(text.size()) < bytes; ++index) {
        text += "\t<record id=\"r" + std::to_string(index) + "\">\n";
        text += "\t\t<name>Record " + std::to_string(index) + "</name>\n";
        text += "\t\t<number>" + std::to_string(index * 7) + "</number>\n";
        // Even indexes get true, odd ones false.
        text += std::string("\t\t<flag>") + (index % 2 == 0 ? "true" : "false") + "</flag>\n";
        text += "\t\t<note>" + escaped(noteText(index)) + "</note>\n";
        text += "\t</record>\n";
    }
    text += "</records>\n";
    return text;
}

std::string writeFile(const std::string& name, const std::string& text)
{
    const std::string path = (folder() / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The file of a generated document, made once per name.
std::string cachedFile(const std::string& name, const std::function<std::string()>& make)
{
    // Maps file names to written paths. A document is generated and written once per name for the
    // whole process, then shared by every row and size that asks for it.
    static std::map<std::string, std::string> files;
    auto found = files.find(name);
    if (found == files.end())
        found = files.emplace(name, writeFile(name, make())).first;
    return found->second;
}

std::string recordsFile(std::int64_t bytes)
{
    return cachedFile("records" + std::to_string(bytes) + ".xml", [bytes] { return recordsDocument(bytes); });
}

// One element holding a text of length bytes.
std::string longTextFile(std::int64_t length)
{
    // The note cycles through the 26 lowercase letters, so index 26 is 'a' again. The note is
    // exactly `length` bytes, which longTextRow checks.
    return cachedFile("text" + std::to_string(length) + ".xml", [length] {
        std::string text = "<records>\n\t<record id=\"long\">\n\t\t<note>";
        for (std::int64_t index = 0; index < length; ++index)
            text += static_cast<char>('a' + index % 26);
        return text + "</note>\n\t</record>\n</records>\n";
    });
}

// Opens the file for reading with encoding detection and lets the XML reader fill `root`. Returns
// whether the read succeeded.
bool readRecords(const std::string& path, XMLShipping& root)
{
    DataFile file(String(path.c_str()), DataFile::ReadMode);
    DataBufferIn stream(&file, DataBufferIn::DetectEncoding);
    XMLReader reader(&stream);
    return reader.read(root);
}

bool writeRecords(const std::string& path, XMLShipping& root)
{
    // The old file is removed first, so the read-write open with CreateWhenMissing always creates
    // it anew.
    std::filesystem::remove(path);
    DataFile file(String(path.c_str()), DataFile::ReadWriteMode, DataFile::CreateWhenMissing);
    DataBufferOut stream(file);
    XMLWriter writer(&stream);
    return writer.write(root, true, true, true, true);
}

// A database of count records, filled by reading a generated file.
std::string databaseDocument(std::int64_t bytes)
{
    // Each record gets a freshly generated Guid key, so the text differs from run to run. The size
    // rule is the same as in recordsDocument.
    std::string text = "<benchDatabase>\n\t<records>\n";
    for (std::int64_t index = 0; static_cast<std::int64_t>(text.size()) < bytes; ++index) {
        Guid key;
        key.generate();
        text += "\t\t<benchRecord key=\"" + std::string(key.toString().cStr()) + "\">\n";
        text += "\t\t\t<name>Record " + std::to_string(index) + "</name>\n";
        text += "\t\t\t<value>" + std::to_string(index * 7) + "</value>\n";
        text += "\t\t\t<note>" + escaped(noteText(index)) + "</note>\n";
        text += "\t\t</benchRecord>\n";
    }
    return text + "\t</records>\n</benchDatabase>\n";
}

// The database file in the writer's own layout (edit times included).
std::string databaseFile(std::int64_t bytes)
{
    // Reads the raw document into a BenchDatabase and writes it back, so the cached file has the
    // writer's layout and fields. raw.xml and written.xml are scratch files that each generation
    // overwrites.
    return cachedFile("database" + std::to_string(bytes) + ".xml", [bytes] {
        const std::string raw = writeFile("raw.xml", databaseDocument(bytes));
        BenchDatabase database;
        readRecords(raw, database);
        const std::string written = (folder() / "written.xml").string();
        writeRecords(written, database);
        std::ifstream in(written, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    });
}

// The export of a database file as a collection.
std::string collectionFile(std::int64_t bytes)
{
    // Reads the database file, generating it first if needed. It then exports the database into a
    // collection with forImport false and keeps the collection as it was written.
    return cachedFile("collection" + std::to_string(bytes) + ".xml", [bytes] {
        BenchDatabase database;
        readRecords(databaseFile(bytes), database);
        UserDatabaseCollection collection;
        database.ship(collection, false, {});
        const std::string written = (folder() / "written.xml").string();
        writeRecords(written, collection);
        std::ifstream in(written, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    });
}

// Builds the shared key, e.g. key("readRecords", 1048576) gives "readRecords/1048576". An own row
// and its peer use the same key, so the ratio pairs them.
std::string key(const char* row, std::int64_t size)
{
    return std::string(row) + "/" + std::to_string(size);
}

// Bytes processed are the iterations times the file's size, read after the loop. For write rows
// this is the last file written.
void setBytes(benchmark::State& state, const std::string& path)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

// --- peers -----------------------------------------------------------------------------------

std::vector<PlainRecord> pugiRecords(const pugi::xml_node& list, const char* item, const char* keyName,
                                     const char* numberName)
{
    // The item tag, key attribute and number element vary with the layout: record, id and number
    // for plain records, and benchRecord, key and value for databases. Missing children give empty
    // text, 0 or false, so a database record's flag stays false.
    std::vector<PlainRecord> records;
    for (pugi::xml_node node : list.children(item)) {
        PlainRecord record;
        record.id = node.attribute(keyName).value();
        record.name = node.child_value("name");
        record.number = node.child(numberName).text().as_int();
        record.flag = node.child("flag").text().as_bool();
        record.note = node.child_value("note");
        records.push_back(std::move(record));
    }
    return records;
}

// SAX state for expat. `field` points at the string that collects the current element's text.
// `number` and `flag` gather their text until the end tag converts it.
struct ExpatReader {
    std::vector<PlainRecord> records;
    std::string* field = nullptr;
    std::string number;
    std::string flag;
    std::string item;
    std::string keyName;

    static void start(void* data, const XML_Char* name, const XML_Char** attributes)
    {
        auto& self = *static_cast<ExpatReader*>(data);
        // A start tag named `item` opens a new record. The attribute list is name/value pairs
        // ending in null, hence the step of 2, and the `keyName` attribute becomes the id.
        if (self.item == name) {
            self.records.emplace_back();
            for (const XML_Char** at = attributes; *at != nullptr; at += 2) {
                if (self.keyName == at[0])
                    self.records.back().id = at[1];
            }
            return;
        }
        // Every other start tag first drops the previous target. Tags before the first record
        // collect nothing.
        self.field = nullptr;
        if (self.records.empty())
            return;
        const std::string tag(name);
        if (tag == "name")
            self.field = &self.records.back().name;
        else if (tag == "note")
            self.field = &self.records.back().note;
        else if (tag == "number" || tag == "value")
            self.field = &self.number;
        else if (tag == "flag")
            self.field = &self.flag;
    }
    // At any end tag, text gathered for number or flag is converted into the last record. Scratch
    // strings and `field` are then cleared, so text from sibling elements never mixes.
    static void end(void* data, const XML_Char*)
    {
        auto& self = *static_cast<ExpatReader*>(data);
        if (self.field == &self.number && !self.records.empty())
            self.records.back().number = std::atoi(self.number.c_str());
        if (self.field == &self.flag && !self.records.empty())
            self.records.back().flag = self.flag == "true";
        self.number.clear();
        self.flag.clear();
        self.field = nullptr;
    }
    // Expat may deliver one element's text in several pieces, hence appending.
    static void text(void* data, const XML_Char* bytes, int length)
    {
        auto& self = *static_cast<ExpatReader*>(data);
        if (self.field != nullptr)
            self.field->append(bytes, static_cast<std::size_t>(length));
    }
};

// Feeds the file in 64 KiB blocks; the first short read is the last block. For example, a file of
// exactly 65536 bytes takes a full block and then a final call with zero bytes. Returns the number
// of records found.
std::size_t expatRead(const std::string& path)
{
    ExpatReader reader;
    reader.item = "record";
    reader.keyName = "id";
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &reader);
    XML_SetElementHandler(parser, &ExpatReader::start, &ExpatReader::end);
    XML_SetCharacterDataHandler(parser, &ExpatReader::text);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::vector<char> block(65536);
    for (;;) {
        const std::size_t got = std::fread(block.data(), 1, block.size(), file);
        const bool last = got < block.size();
        XML_Parse(parser, block.data(), static_cast<int>(got), last ? 1 : 0);
        if (last)
            break;
    }
    std::fclose(file);
    XML_ParserFree(parser);
    return reader.records.size();
}

// Builds the declaration and the records in the generated layout. The number and flag are assigned
// through pugixml's text conversions.
pugi::xml_document pugiBuild(const std::vector<PlainRecord>& records)
{
    pugi::xml_document document;
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node list = document.append_child("records");
    for (const PlainRecord& record : records) {
        pugi::xml_node node = list.append_child("record");
        node.append_attribute("id") = record.id.c_str();
        node.append_child("name").text() = record.name.c_str();
        node.append_child("number").text() = record.number;
        node.append_child("flag").text() = record.flag;
        node.append_child("note").text() = record.note.c_str();
    }
    return document;
}

// Collects pugixml's output in memory, so the string peer times serialising without a file.
struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

// --- rows ------------------------------------------------------------------------------------

// Large blocks stay in the heap once freed instead of going back to the system: otherwise
// every iteration of a row that makes large blocks (pugixml's document, a long String) pays
// for the system clearing fresh pages, a cost that swings with the machine's load.
[[maybe_unused]] const bool heapKept = [] {
    ::mallopt(M_MMAP_THRESHOLD, 512 * 1024 * 1024);
    ::mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
    return true;
}();

// Times an iteration of this project's row and keeps its mean for the peer's ratio.
template <class Work>
void ownRow(benchmark::State& state, const std::string& rowKey, Work work)
{
    RowTimer timer;
    for (auto _ : state) {
        timer.start();
        work();
        timer.stop();
    }
    bench::keepOwnTime(rowKey, timer.mean());
}

// Times the same way as ownRow but divides by the mean ownRow kept under the same key. The peer
// must therefore run after its own row.
template <class Work>
void peerRow(benchmark::State& state, const std::string& rowKey, Work work)
{
    RowTimer timer;
    for (auto _ : state) {
        timer.start();
        work();
        timer.stop();
    }
    bench::showRatio(state, rowKey, timer.mean());
}

void readRecordsRow(benchmark::State& state)
{
    // The file is generated, or found in the cache, before timing starts. Each iteration reads
    // into fresh BenchRecords.
    const std::string path = recordsFile(state.range(0));
    ownRow(state, key("readRecords", state.range(0)), [&] {
        BenchRecords records;
        if (!readRecords(path, records))
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(records.records.size());
    });
    setBytes(state, path);
}

void readRecordsPugi(benchmark::State& state)
{
    const std::string path = recordsFile(state.range(0));
    peerRow(state, key("readRecords", state.range(0)), [&] {
        // The peer loads the whole tree and then copies it into plain records, so it pays for both
        // steps.
        pugi::xml_document document;
        document.load_file(path.c_str());
        auto records = pugiRecords(document.child("records"), "record", "id", "number");
        benchmark::DoNotOptimize(records.size());
    });
    setBytes(state, path);
}

// Uses the same key as the pugixml row, so both peers get a ratio against the one mean of
// readRecordsRow.
void readRecordsExpat(benchmark::State& state)
{
    const std::string path = recordsFile(state.range(0));
    RowTimer timer;
    for (auto _ : state) {
        timer.start();
        benchmark::DoNotOptimize(expatRead(path));
        timer.stop();
    }
    bench::showRatio(state, key("readRecords", state.range(0)), timer.mean());
    setBytes(state, path);
}

void readDatabaseRow(benchmark::State& state)
{
    const std::string path = databaseFile(state.range(0));
    std::size_t count = 0;
    // `count` keeps the last iteration's record count for the "records" counter.
    ownRow(state, key("readDatabase", state.range(0)), [&] {
        BenchDatabase database;
        if (!readRecords(path, database))
            state.SkipWithError("read failed");
        count = database.getRecords().size();
    });
    state.counters["records"] = static_cast<double>(count);
    setBytes(state, path);
}

void readDatabasePugi(benchmark::State& state)
{
    const std::string path = databaseFile(state.range(0));
    std::size_t count = 0;
    peerRow(state, key("readDatabase", state.range(0)), [&] {
        pugi::xml_document document;
        document.load_file(path.c_str());
        // Databases name their items benchRecord, with a key attribute and a value element.
        auto records = pugiRecords(document.child("benchDatabase").child("records"), "benchRecord", "key", "value");
        count = records.size();
    });
    state.counters["records"] = static_cast<double>(count);
    setBytes(state, path);
}

void importCollectionRow(benchmark::State& state)
{
    const std::string path = collectionFile(state.range(0));
    std::size_t count = 0;
    ownRow(state, key("importCollection", state.range(0)), [&] {
        BenchDatabase target;
        UserDatabaseCollection collection;
        // Exporting the empty target with forImport true prepares the collection to receive;
        // reading the file then fills it. The imported database is found by its code, and the
        // count is 0 if it is missing or of another type.
        target.ship(collection, true, {});
        if (!readRecords(path, collection))
            state.SkipWithError("import failed");
        auto imported = dynamic_cast<BenchDatabase*>(collection.getPackage('BNDB'));
        count = imported != nullptr ? imported->getRecords().size() : 0;
    });
    state.counters["records"] = static_cast<double>(count);
    setBytes(state, path);
}

void importCollectionPugi(benchmark::State& state)
{
    const std::string path = collectionFile(state.range(0));
    std::size_t count = 0;
    peerRow(state, key("importCollection", state.range(0)), [&] {
        pugi::xml_document document;
        document.load_file(path.c_str());
        auto records = pugiRecords(document.child("benchCollection").child("benchDatabase").child("records"),
                                   "benchRecord", "key", "value");
        count = records.size();
    });
    state.counters["records"] = static_cast<double>(count);
    setBytes(state, path);
}

void longTextRow(benchmark::State& state)
{
    const std::string path = longTextFile(state.range(0));
    // The row also fails when the note's byte count differs from the argument, so a cut-short long
    // text does not pass as a fast read.
    ownRow(state, key("longText", state.range(0)), [&] {
        BenchRecords records;
        if (!readRecords(path, records) || records.records.empty() ||
            records.records.front()->note.getByteCount() != state.range(0))
            state.SkipWithError("read failed");
    });
    setBytes(state, path);
}

void longTextPugi(benchmark::State& state)
{
    const std::string path = longTextFile(state.range(0));
    peerRow(state, key("longText", state.range(0)), [&] {
        pugi::xml_document document;
        document.load_file(path.c_str());
        auto records = pugiRecords(document.child("records"), "record", "id", "number");
        benchmark::DoNotOptimize(records.size());
    });
    setBytes(state, path);
}

// The records of a file of about bytes bytes, read once.
BenchRecords& recordsOf(std::int64_t bytes)
{
    static std::map<std::int64_t, std::unique_ptr<BenchRecords>> kept;
    auto& records = kept[bytes];
    if (!records) {
        records = std::make_unique<BenchRecords>();
        readRecords(recordsFile(bytes), *records);
    }
    return *records;
}

// Reads into plain records for the peers, on each call and outside any timer.
std::vector<PlainRecord> plainRecordsOf(std::int64_t bytes)
{
    pugi::xml_document document;
    document.load_file(recordsFile(bytes).c_str());
    return pugiRecords(document.child("records"), "record", "id", "number");
}

void writeRecordsRow(benchmark::State& state)
{
    BenchRecords& records = recordsOf(state.range(0));
    // All write rows share out.xml and overwrite it, and setBytes measures the file just written.
    const std::string path = (folder() / "out.xml").string();
    ownRow(state, key("writeRecords", state.range(0)), [&] {
        if (!writeRecords(path, records))
            state.SkipWithError("write failed");
    });
    setBytes(state, path);
}

void writeRecordsPugi(benchmark::State& state)
{
    const auto plain = plainRecordsOf(state.range(0));
    const std::string path = (folder() / "out.xml").string();
    peerRow(state, key("writeRecords", state.range(0)), [&] {
        // The peer rebuilds its tree from plain records on each iteration, so building counts
        // toward its time as well as saving with tab indentation.
        pugi::xml_document document = pugiBuild(plain);
        document.save_file(path.c_str(), "\t");
    });
    setBytes(state, path);
}

void writeStringRow(benchmark::State& state)
{
    BenchRecords& records = recordsOf(state.range(0));
    std::int64_t bytes = 0;
    ownRow(state, key("writeString", state.range(0)), [&] {
        String text;
        {
            DataBufferOut stream(text);
            XMLWriter writer(&stream);
            writer.write(records, true, true, true, true);
        }
        bytes = text.getByteCount();
    });
    // Uses the byte count of the last iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
}

void writeStringPugi(benchmark::State& state)
{
    const auto plain = plainRecordsOf(state.range(0));
    std::int64_t bytes = 0;
    peerRow(state, key("writeString", state.range(0)), [&] {
        pugi::xml_document document = pugiBuild(plain);
        StringWriter writer;
        document.save(writer, "\t");
        bytes = static_cast<std::int64_t>(writer.text.size());
    });
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
}

BenchDatabase& databaseOf(std::int64_t bytes)
{
    // Keeps one database per size, read once, like recordsOf.
    static std::map<std::int64_t, std::unique_ptr<BenchDatabase>> kept;
    auto& database = kept[bytes];
    if (!database) {
        database = std::make_unique<BenchDatabase>();
        readRecords(databaseFile(bytes), *database);
    }
    return *database;
}

void writeDatabaseRow(benchmark::State& state)
{
    BenchDatabase& database = databaseOf(state.range(0));
    const std::string path = (folder() / "out.xml").string();
    ownRow(state, key("writeDatabase", state.range(0)), [&] {
        if (!writeRecords(path, database))
            state.SkipWithError("write failed");
    });
    setBytes(state, path);
}

void writeDatabasePugi(benchmark::State& state)
{
    pugi::xml_document source;
    source.load_file(databaseFile(state.range(0)).c_str());
    const auto plain = pugiRecords(source.child("benchDatabase").child("records"), "benchRecord", "key", "value");
    const std::string path = (folder() / "out.xml").string();
    // Writes the same fields with a fixed edit attribute and no declaration, rebuilding the tree
    // on each iteration.
    peerRow(state, key("writeDatabase", state.range(0)), [&] {
        pugi::xml_document document;
        pugi::xml_node list = document.append_child("benchDatabase").append_child("records");
        for (const PlainRecord& record : plain) {
            pugi::xml_node node = list.append_child("benchRecord");
            node.append_attribute("key") = record.id.c_str();
            node.append_attribute("edit") = "2026-01-01T00:00:00";
            node.append_child("name").text() = record.name.c_str();
            node.append_child("value").text() = record.number;
            node.append_child("note").text() = record.note.c_str();
        }
        document.save_file(path.c_str(), "\t");
    });
    setBytes(state, path);
}

// Registers the own row first and then the peer as "name/peerName", both in milliseconds, so the
// peer finds the own mean when it runs.
void registerPair(const char* name, void (*own)(benchmark::State&), void (*peer)(benchmark::State&),
                  const char* peerName, std::int64_t size)
{
    benchmark::RegisterBenchmark(name, own)->Arg(size)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string(name) + "/" + peerName).c_str(), peer)
        ->Arg(size)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

ORVANTA_BENCH_ROWS(registerXmlRows)
{
    using orvanta::bench::sizes;
    // Each size gets the read rows, with the expat peer registered after the pugixml one, and both
    // after the own row.
    for (auto size : sizes({1 * megabyte, 10 * megabyte}, 20 * kilobyte)) {
        registerPair("XML/readRecords", readRecordsRow, readRecordsPugi, "pugixml", size);
        benchmark::RegisterBenchmark("XML/readRecords/expat", readRecordsExpat)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond);
        registerPair("XML/readDatabase", readDatabaseRow, readDatabasePugi, "pugixml", size);
        registerPair("XML/importCollection", importCollectionRow, importCollectionPugi, "pugixml", size);
    }
    // Long single texts use their own, smaller sizes.
    for (auto size : sizes({100 * kilobyte, 300 * kilobyte}, 4 * kilobyte))
        registerPair("XML/longText", longTextRow, longTextPugi, "pugixml", size);
    // The write rows use larger sizes; each writes records kept from one read of that size.
    for (auto size : sizes({10 * megabyte, 50 * megabyte}, 20 * kilobyte)) {
        registerPair("XML/writeRecords", writeRecordsRow, writeRecordsPugi, "pugixml", size);
        registerPair("XML/writeString", writeStringRow, writeStringPugi, "pugixml", size);
        registerPair("XML/writeDatabase", writeDatabaseRow, writeDatabasePugi, "pugixml", size);
    }
    // Large texts: the time grows with the text, not its square.
    for (auto size : sizes({1 * megabyte, 10 * megabyte, 50 * megabyte}, 8 * kilobyte))
        registerPair("XML/readText", longTextRow, longTextPugi, "pugixml", size);
}
