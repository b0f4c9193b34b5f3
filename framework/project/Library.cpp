/*
 * Finds, reads, makes and writes library parts through host requests, and turns each part record
 * into a ComponentSource. Records go to the addon creators before the built-in ones, and the first
 * creator that answers wins. A part's kind is first resolved against the standard parent table.
 * The loaded library folders are cached with the embedded library's position; every call that
 * changes the libraries drops this cache. Walks step through part indexes and ask getSource for
 * each, filtering by name, resolved kind and the filter's accept.
 */
#include "project/Library.h"

#include "host/api/LibraryRecords.h"
#include "attributes/FamilyGuid.h"
#include "runtime/Host.h"
#include "foundation/Directory.h"
#include "foundation/Memory.h"
#include "host/io/FileSystem.h"
#include "project/DoorSource.h"
#include "project/LabelSource.h"
#include "project/LampSource.h"
#include "project/LibraryIterator.h"
#include "project/MacroSource.h"
#include "project/ObjectSource.h"
#include "project/PictureSource.h"
#include "project/PropertySource.h"
#include "project/SkylightSource.h"
#include "project/WindowSource.h"
#include "project/ZoneSource.h"

#include <cstring>
#include <map>

namespace orvanta {

namespace {

using CreatorList = std::multimap<std::int32_t, ComponentSource::Creator>;

// The built-in list is made by initCreators; the addon list is made on the first addCreator. Both
// are deleted by clearCreators.
std::unique_ptr<CreatorList> builtInCreators;
std::unique_ptr<CreatorList> addonCreators;

// A part's own id from its record field, which need not end in a NUL, as a
// terminated text on the stack: each part lookup asks with it six times. Ids
// are ASCII; any other byte takes the text's own reading of whole characters.
struct IdText {
    explicit IdText(const char (&field)[sizeof API::LibraryPart::ownUniqueId])
    {
        // length counts the leading ASCII bytes up to a NUL or the field's end.
        std::size_t length = 0;
        while (length < sizeof field && field[length] != '\0' && static_cast<unsigned char>(field[length]) < 0x80)
            ++length;
        // The scan stopped inside the field on a non-NUL byte, which means a non-ASCII byte. The
        // field is then read as a String, and at most sizeof field bytes of that reading are
        // copied.
        if (length < sizeof field && field[length] != '\0') {
            const String read = String::ofField(field);
            std::strncpy(text, read.cStr(), sizeof field);
        } else {
            // The all-ASCII path copies the bytes directly. For example, "ABC" gives length 3,
            // three bytes copied and a NUL at index 3; a full field of ASCII gets its NUL at the
            // extra last byte.
            std::memcpy(text, field, length);
            text[length] = '\0';
        }
        // The extra byte guarantees termination even when strncpy fills every byte of the field.
        text[sizeof field] = '\0';
    }
    char text[sizeof API::LibraryPart::ownUniqueId + 1];
};

// Deletes the location the host put into a record when the scope ends.
class HostLocation {
public:
    explicit HostLocation(API::LibraryPart& record) : record(record) {}
    ~HostLocation()
    {
        delete record.location;
        record.location = nullptr;
    }
    HostLocation(const HostLocation&) = delete;
    HostLocation& operator=(const HostLocation&) = delete;

private:
    API::LibraryPart& record;
};

ComponentSource* askCreators(const CreatorList* list, const API::LibraryPart& record, const ComponentLink& link)
{
    if (list == nullptr)
        return nullptr;
    // Only creators registered for the record's type id are asked, in the multimap's order: by
    // registration within one key. The first non-null source wins, and null is answered when no
    // list or no creator matches.
    auto [first, last] = list->equal_range(record.typeId);
    for (auto entry = first; entry != last; ++entry)
        if (ComponentSource* source = entry->second(record, link))
            return source;
    return nullptr;
}

// Texts reach the record's UTF-16 fields cut to 127 characters.
void writeName(GS::uchar_t (&field)[256], const String& text)
{
    // The limit is the field's size in bytes, 256.
    text.copyToUTF16(field, 256);
}

void writeId(char (&field)[128], const String& text)
{
    // At most 127 bytes of whole characters are copied. The copy writes no NUL itself, so callers
    // pass a zero-initialized record.
    text.copyTo(field, text.getLength(static_cast<std::int32_t>(sizeof(field)) - 1));
}

// The text a text section's handle holds (UTF-8 with its NUL).
String sectionText(GSHandle handle)
{
    const std::int32_t size = getHandleSize(handle);
    // The handle's size counts the trailing NUL, which is dropped; an empty or missing handle
    // gives the empty String.
    return size > 0 ? String(*handle, size - 1) : String();
}

}  // namespace

const Library::StandardParent Library::standardParents[6] = {
    {"{11E85B84-8DD1-491B-A2FE-337454A91545}-{9CD857B9-18A7-4F56-80E4-3E80CF98C51C}", ComponentLink::DoorKind},
    {"{BDB8C3EE-4019-46C8-91D0-7A8DE0A5EC6D}-{1A63DAB2-6C58-40F5-A8CF-66C24221E66B}", ComponentLink::LabelKind},
    {"{51A838E5-0F40-4F6D-A658-CF2845581749}-{0FEEC221-485B-4E33-AB14-BEF539A03456}", ComponentLink::LampKind},
    {"{8F157ABA-E5C9-48B6-9DCE-68F0F02A808E}-{09EA47C2-E2A1-4805-94C8-B19BB097C5D7}", ComponentLink::PropertyKind},
    {"{4ABD0A6E-634B-4931-B3AA-9BEE01F35CDF}-{71F409AA-4D0A-4152-BF03-8E77782C8DD6}", ComponentLink::WindowKind},
    {"{A73622DE-E40A-4E63-ADB7-52D13422BD06}-{8BAE3C2B-6B64-4F5B-8144-851BE94F4F39}", ComponentLink::ZoneStampKind},
};

// ---- Filter ----

Library::Filter::Filter(const String& pattern, std::int32_t kind, bool cacheCount, bool secondFlag)
    : pattern(pattern, String("*")), kind(kind), cacheCount(cacheCount), secondFlag(secondFlag)
{
}

bool Library::Filter::accept(const ComponentSource&) const
{
    // The base filter accepts every source.
    return true;
}

// ---- Library ----

Library::Library(Project* project, std::int32_t value) : project(project), value(value) {}

Library::~Library() = default;

LibraryPort* LibraryPort::of(Library* library)
{
    // A plain upcast, so a null library answers null.
    return library;
}

ComponentParameterMemo* LibraryPort::objectPartOf(ComponentSource* source)
{
    // Answers null when the source is not an ObjectSource.
    return dynamic_cast<ObjectSource*>(source);
}

void Library::reset()
{
    folders.reset();
    // Dropping the cached folders makes the next getFolders ask the host again.
    embeddedIndex = -1;
}

String Library::getTypeName() const
{
    return String("Library");
}

std::int32_t Library::search(API::LibraryPart& record, std::int32_t& kind) const
{
    const std::int32_t result = Host::call<Requests::SearchLibraryPart>(&record);
    // The location the host puts into the record is freed at once; callers of search never see it.
    delete record.location;
    record.location = nullptr;
    if (result != API::NoError) {
        // On failure the kind becomes what resolveKind gives for an empty id: the 0 passed, with
        // no host call. The answered index is 0, meaning not found.
        kind = resolveKind("", 0);
        return 0;
    }
    // The answered kind is the resolved kind of the found part, so a part derived from a standard
    // parent reports that parent's kind.
    kind = resolveKind(IdText(record.ownUniqueId).text, record.typeId);
    return record.index;
}

std::int32_t Library::findByName(const String& name, std::int32_t& kind)
{
    API::LibraryPart record;
    writeName(record.documentName, name);
    record.typeId = kind;
    // A failed search sets kind to 0, so the two fallbacks search without a kind. They retry the
    // document name, then the file name built from name and ".gsm".
    std::int32_t found = search(record, kind);
    if (found == 0) {
        record = API::LibraryPart{};
        writeName(record.documentName, name);
        found = search(record, kind);
    }
    if (found == 0) {
        record = API::LibraryPart{};
        writeName(record.fileName, String(name, String(".gsm")));
        found = search(record, kind);
    }
    return found;
}

std::int32_t Library::findByUniqueId(const String& uniqueId, std::int32_t& kind)
{
    API::LibraryPart record;
    writeId(record.ownUniqueId, uniqueId);
    record.typeId = kind;
    return search(record, kind);
}

std::int32_t Library::findByParentId(const String& parentId, std::int32_t& kind, std::int32_t index)
{
    API::LibraryPart record;
    writeId(record.parentUniqueId, parentId);
    record.typeId = kind;
    record.index = index;
    return search(record, kind);
}

std::int32_t Library::findByHostId(std::int16_t hostId)
{
    API::LibraryPartIdentity identity;
    if (Host::call<Requests::GetLibraryPartIdentity>(&hostId, &identity) != API::NoError)
        return 0;
    std::int32_t kind = 0;
    // The host's short id is turned into the part's unique id, which is then searched for with any
    // kind.
    return findByUniqueId(String::ofField(identity.uniqueId), kind);
}

std::size_t Library::getChildren(const ComponentLink& link, std::vector<ComponentLink>& children)
{
    // An unknown link leaves children unchanged. Like every other path, it answers the vector's
    // size, which counts entries the caller already had.
    std::unique_ptr<ComponentSource> source(getSource(link));
    if (source == nullptr)
        return children.size();
    const FamilyGuid parentId = source->getUniqueId();
    std::int32_t kind = link.kind;
    // Each search passes the index just found, and the loop ends when a search answers 0. kind is
    // updated by every search.
    std::int32_t found = findByParentId(parentId, kind, 0);
    while (found != 0) {
        children.emplace_back(found, 0, this);
        found = findByParentId(parentId, kind, found);
    }
    return children.size();
}

std::int32_t Library::getPartCount() const
{
    std::int32_t count = 0;
    // A failed request counts as an empty library.
    if (Host::call<Requests::CountLibraryParts>(&count) != API::NoError)
        return 0;
    return count;
}

std::int32_t Library::resolveKind(const String& uniqueId, std::int32_t kind) const
{
    return resolveKind(uniqueId.cStr(), kind);
}

std::int32_t Library::resolveKind(const char* uniqueId, std::int32_t kind) const
{
    // An empty id derives from nothing: no need to ask.
    if (*uniqueId == '\0')
        return kind;
    // Each part's source asks this: the same request as FamilyGuid::isSubtypeOf,
    // with the texts as they are rather than an id made per parent.
    for (const StandardParent& parent : standardParents)
        if (Host::call<Requests::CheckLibraryPartParent>(uniqueId, parent.uniqueId) == API::NoError)
            return parent.kind;
    return kind;
}

ComponentSource* Library::makeSource(API::LibraryPart& record, ComponentLink& link)
{
    // The resolved kind is written into both the record and the link, so every creator sees the
    // same kind.
    record.typeId = resolveKind(IdText(record.ownUniqueId).text, record.typeId);
    link.kind = record.typeId;
    // Addon creators are asked first, so an addon can replace a built-in source for the same kind.
    if (ComponentSource* source = askCreators(addonCreators.get(), record, link))
        return source;
    return askCreators(builtInCreators.get(), record, link);
}

ComponentSource* Library::getSource(const ComponentLink& link, const Filter* filter)
{
    // An empty link (index 0) names no part: the host is not asked.
    if (link.index <= 0)
        return nullptr;
    ComponentLink copy(link);
    API::LibraryPart record;
    record.typeId = copy.kind;
    record.index = copy.index;
    if (Host::call<Requests::GetLibraryPart>(&record) != API::NoError) {
        // The location is freed here by hand because the HostLocation guard is made only after a
        // successful request.
        delete record.location;
        return nullptr;
    }
    HostLocation hostLocation(record);
    // The host's type id wins when it gives one; otherwise the link's kind is written into the
    // record for the creators.
    if (record.typeId != 0)
        copy.kind = record.typeId;
    else
        record.typeId = copy.kind;
    // The name filter runs before any source is made, so parts rejected by name never reach the
    // creators.
    if (filter != nullptr && !filter->matches(String::ofField(record.documentName)))
        return nullptr;
    copy.library = this;
    // Held in a unique_ptr so that a source rejected by the kind or accept check below is deleted.
    std::unique_ptr<ComponentSource> source(makeSource(record, copy));
    // The kind compared is the part's resolved one, not the link's: a walk's
    // link carries the filter's own kind, which would let every part pass.
    if (source != nullptr && filter != nullptr &&
        ((filter->getKind() != 0 && filter->getKind() != copy.kind) || !filter->accept(*source)))
        return nullptr;
    return source.release();
}

bool Library::exists(const ComponentLink& link)
{
    // The source is made only to be tested and deleted at once.
    return std::unique_ptr<ComponentSource>(getSource(link)) != nullptr;
}

// ---- Library folders ----

const FileList& Library::getFolders()
{
    if (folders != nullptr)
        return *folders;
    folders = std::make_unique<FileList>();
    // The cache is made before the request, so a failed request leaves an empty list cached until
    // the next reset.
    embeddedIndex = -1;
    std::vector<API::LibraryInfo> libraries;
    std::int32_t embedded = -1;
    if (Host::call<Requests::GetLibraries>(&libraries, &embedded) != API::NoError)
        return *folders;
    for (std::size_t i = 0; i < libraries.size(); ++i) {
        // Host libraries that are not folders are skipped, so positions in the list can differ
        // from the host's indexes.
        if (!IO::FileSystem::IsFolder(libraries[i].location))
            continue;
        folders->append(std::make_unique<Directory>(libraries[i].location));
        // The embedded index is mapped to the filtered list. For example, host libraries [A, B, C]
        // where A is no folder and C is embedded give the list [B, C] and embeddedIndex 1.
        if (static_cast<std::int32_t>(i) == embedded)
            embeddedIndex = static_cast<std::int32_t>(folders->size()) - 1;
    }
    return *folders;
}

const Directory* Library::getEmbeddedLibrary()
{
    const FileList& list = getFolders();
    if (embeddedIndex < 0)
        return nullptr;
    // Answers null when the embedded entry is not a Directory.
    return dynamic_cast<const Directory*>(list.at(static_cast<std::size_t>(embeddedIndex)));
}

bool Library::hasLibraryWithin(const File& file)
{
    return getFolders().hasFolderWithin(file);
}

bool Library::setLibraries(const std::vector<const File*>& files)
{
    reset();
    std::vector<API::LibraryInfo> libraries;
    for (const File* file : files) {
        API::LibraryInfo info;
        // A null file still adds an entry, with a default location, so the host gets one entry per
        // element of files.
        if (file != nullptr)
            info.location = file->getLocation();
        libraries.push_back(info);
    }
    return Host::call<Requests::SetLibraries>(&libraries) == API::NoError;
}

bool Library::addLibrary(const Directory& folder)
{
    reset();
    // The cache is dropped even when the folder does not exist and nothing is sent.
    if (!folder.exists())
        return false;
    IO::Location location = folder.getLocation();
    return Host::call<Requests::AddLibrary>(&location) == API::NoError;
}

bool Library::reloadLibraries()
{
    reset();
    std::vector<API::LibraryInfo> libraries;
    // The host's current library list is read and passed back unchanged to the reload request.
    if (Host::call<Requests::GetLibraries>(&libraries, nullptr) != API::NoError)
        return false;
    return Host::call<Requests::ReloadLibraries>(&libraries) == API::NoError;
}

bool Library::deleteFile(const File& file)
{
    reset();
    IO::Location location = file.getLocation();
    lastError = Host::call<Requests::DeleteLibraryPart>(&location);
    return lastError == API::NoError;
}

bool Library::deleteFiles(const std::vector<const File*>& files)
{
    reset();
    std::vector<IO::Location> locations;
    for (const File* file : files)
        locations.push_back(file != nullptr ? file->getLocation() : IO::Location());
    lastError = Host::call<Requests::DeleteLibraryParts>(&locations);
    return lastError == API::NoError;
}

// ---- Making and writing parts ----

ComponentSource* Library::createPart(std::int32_t kind, const Directory& folder, std::uint32_t ownerId)
{
    return createPartAt(kind, folder, ownerId);
}

ComponentSource* Library::createPart(std::int32_t kind, const File& file, std::uint32_t ownerId)
{
    return createPartAt(kind, file, ownerId);
}

// The host makes a new part file in a folder, or a part of the file given.
ComponentSource* Library::createPartAt(std::int32_t kind, const File& place, std::uint32_t ownerId)
{
    // A place that does not exist is refused before any host call, and lastError is left
    // unchanged.
    if (!place.exists())
        return nullptr;
    API::LibraryPart record;
    record.typeId = kind;
    record.ownerId = ownerId;
    // The location is heap-allocated for the host, and the HostLocation guard below deletes it on
    // every path.
    record.location = new IO::Location(place.getLocation());
    HostLocation location(record);
    lastError = Host::call<Requests::CreateLibraryPart>(&record);
    if (lastError != API::NoError)
        return nullptr;
    // The new part's link uses the index the host answered; makeSource then resolves its kind.
    ComponentLink link(record.index, kind, this);
    return makeSource(record, link);
}

GSHandle Library::getParameters(const ComponentLink& link, std::int32_t* furtherCount, double* a, double* b)
{
    // Without furtherCount nothing is asked and null is answered.
    if (furtherCount == nullptr)
        return nullptr;
    API::LibraryParameterRequest request;
    request.index = link.index;
    const std::int32_t result = Host::call<Requests::GetLibraryPartParameters>(&request);
    // a, b and furtherCount are written even when the request fails; only the parameter handle is
    // given back then.
    if (a != nullptr)
        *a = request.a;
    if (b != nullptr)
        *b = request.b;
    *furtherCount = request.furtherCount;
    if (result != API::NoError) {
        API::disposeParameterHandle(&request.parameters);
        return nullptr;
    }
    return request.parameters;
}

namespace {

// Writes one section of source into the host's part of record: 'PARD' is set
// up from the parameters first. Answers the host's result.
std::int32_t writeSection(ParametricSource& source, const API::LibraryPart& record, std::uint32_t code,
                          Requests::Choice<const API::LibrarySectionWrite*> request)
{
    API::LibrarySectionWrite write;
    write.index = record.index;
    write.header.code = code;
    GS::UniString text;
    // The parameter section is not taken from the source. It is rebuilt from the source's
    // parameters and its sizes a and b, and that built handle is disposed after the write.
    if (code == ComponentResourceMemo::ParameterSection) {
        GSHandle parameters = source.makeParameterHandle();
        const double a = source.getSizeA();
        const double b = source.getSizeB();
        GSHandle section = nullptr;
        const std::int32_t result = ComponentResourceMemo::buildParameterSection(record, parameters, a, b, section);
        if (result != API::NoError) {
            disposeHandle(section);
            return result;
        }
        write.content = section;
        write.header.size = getHandleSize(section);
        const std::int32_t written = Host::call(request, &write);
        disposeHandle(section);
        return written;
    }
    GSHandle content = source.getSection(code);
    // Text sections are sent as UTF-16 text without their NUL; all others go as the raw handle.
    if (ComponentResourceMemo::isTextSection(code)) {
        text = sectionText(content).toUniString();
        write.text = &text;
    } else {
        write.content = content;
    }
    // The size is the handle's size even for text sections.
    write.header.size = getHandleSize(content);
    return Host::call(request, &write);
}

void takeIdentity(ComponentSource& source, const API::LibraryPart& record)
{
    source.setUniqueId(String::ofField(record.ownUniqueId));
    source.setParentUniqueId(String::ofField(record.parentUniqueId));
    source.setRecordValue(record.recordValue);
}

}  // namespace

bool Library::storeSource(ComponentSource& source)
{
    auto* parametric = dynamic_cast<ParametricSource*>(&source);
    if (parametric == nullptr)
        return false;
    const ComponentLink& link = source.getLink();
    const std::vector<std::uint32_t> codes = parametric->getSectionCodes();
    // A part already in this library is updated section by section, and the first failing section
    // stops the save. Any other source is created anew.
    if (link.index != 0 && link.library == this) {
        for (std::uint32_t code : codes)
            if (writeSection(*parametric, source.getRecord(), code, Requests::UpdateLibraryPartSection{}) !=
                API::NoError)
                return false;
        API::LibraryPart record;
        record.typeId = link.kind;
        record.index = link.index;
        // The part is read back only to take its identity. A failed read still answers true,
        // because the sections were written.
        const std::int32_t result = Host::call<Requests::GetLibraryPart>(&record);
        HostLocation location(record);
        if (result == API::NoError)
            takeIdentity(source, record);
        return true;
    }
    API::LibraryPart record = source.getRecord();
    std::int32_t overwrite = 1;
    // Overwriting is switched on only around the create request and switched off right after.
    // Neither switch's result is checked.
    Host::call<Requests::SetLibraryPartOverwrite>(&overwrite);
    lastError = Host::call<Requests::CreateLibraryPart>(&record);
    overwrite = 0;
    Host::call<Requests::SetLibraryPartOverwrite>(&overwrite);
    // The record still points at the source's own location.
    if (lastError != API::NoError)
        return false;
    for (std::uint32_t code : codes) {
        // A part missing some of its sections is not saved: with overwriting
        // on, the save would replace a sound file by the half-written part.
        if (const std::int32_t result = writeSection(*parametric, record, code, Requests::AddLibraryPartSection{});
            result != API::NoError) {
            lastError = result;
            return false;
        }
    }
    lastError = Host::call<Requests::SaveLibraryPart>(&record);
    if (lastError != API::NoError)
        return false;
    // The source is relinked to the saved part's host index and type, then takes its identity.
    source.setLink(ComponentLink(record.index, record.typeId, this));
    takeIdentity(source, record);
    return true;
}

// ---- Walks ----

LibraryIterator Library::begin(const Filter& filter, bool writeBack)
{
    // A forward walk starts before index 1, at index 0, with the filter's kind or 1.
    const ComponentLink start(0, filter.getKind() != 0 ? filter.getKind() : 1, this);
    return LibraryIterator(*this, start, filter, true, writeBack);
}

LibraryIterator Library::rbegin(const Filter& filter, bool writeBack)
{
    // A backward walk starts one past the last part so that its first step lands on the last
    // index. Without a filter kind it uses kind 12.
    const ComponentLink start(getPartCount() + 1, filter.getKind() != 0 ? filter.getKind() : 12, this);
    return LibraryIterator(*this, start, filter, false, writeBack);
}

ComponentSource* Library::step(ComponentLink& link, Filter& filter, bool forward)
{
    if (forward) {
        // With caching on, a count stored by an earlier step is reused instead of asking the host
        // again. It is stored only when a source is found.
        const std::int32_t count =
            filter.isCachingCount() && filter.getCount() > 0 ? filter.getCount() : getPartCount();
        while (link.index < count) {
            ++link.index;
            // Rejected or unreadable indexes are skipped; the walk ends with null once the index
            // reaches count.
            if (ComponentSource* source = getSource(link, &filter)) {
                filter.setCount(count);
                return source;
            }
        }
        return nullptr;
    }
    // Backward walks clear the cached count. They stop after index 1, so index 0 is never asked.
    filter.setCount(0);
    while (link.index > 1) {
        --link.index;
        if (ComponentSource* source = getSource(link, &filter))
            return source;
    }
    return nullptr;
}

// ---- Source creators ----

void Library::initCreators()
{
    // Each call replaces the built-in list with a fresh one, dropping any creator added to it
    // before.
    builtInCreators = std::make_unique<CreatorList>();
    const std::pair<std::int32_t, ComponentSource::Creator> creators[] = {
        {DoorSource::Kind, &DoorSource::create},         {LabelSource::Kind, &LabelSource::create},
        {LampSource::Kind, &LampSource::create},         {MacroSource::Kind, &MacroSource::create},
        {PictureSource::Kind, &PictureSource::create},   {ObjectSource::Kind, &ObjectSource::create},
        {PropertySource::Kind, &PropertySource::create}, {ZoneSource::Kind, &ZoneSource::create},
        {WindowSource::Kind, &WindowSource::create},     {SkylightSource::Kind, &SkylightSource::create},
    };
    for (const auto& creator : creators)
        builtInCreators->emplace(creator.first, creator.second);
}

void Library::addCreator(std::int32_t kind, ComponentSource::Creator creator)
{
    // The addon list is made on the first registration. Equal kinds are kept in registration
    // order, so the earlier creator is asked first.
    if (addonCreators == nullptr)
        addonCreators = std::make_unique<CreatorList>();
    addonCreators->emplace(kind, creator);
}

void Library::clearCreators()
{
    builtInCreators.reset();
    addonCreators.reset();
}

bool Library::hasCreators()
{
    // Only the built-in list is checked; addon creators alone do not count.
    return builtInCreators != nullptr;
}

}  // namespace orvanta
