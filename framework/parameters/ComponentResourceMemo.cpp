/*
 * Keeps a library part's sections in a map of owned handles ordered by code. The map is filled
 * from the host the first time a getter or setSection finds it empty. readSections lists the
 * part's section headers, reads each section and passes it to storeEntry. When the memo is also a
 * ParameterMemo, storeEntry sends the parameter section into that memo's parameters instead of
 * storing its bytes. getSection and getSectionAt build that section again on each request, so the
 * caller owns what they answer for it; for every other section the memo keeps ownership.
 */
#include "parameters/ComponentResourceMemo.h"

#include "host/api/LibraryRecords.h"
#include "elements/ElementMemoStore.h"
#include "runtime/Host.h"
#include "foundation/Memory.h"
#include "foundation/String.h"
#include "parameters/ParameterMemo.h"

#include <cstring>

namespace orvanta {

namespace {

bool sameContent(GSHandle first, GSHandle second)
{
    // Handles of different sizes differ; a size of zero compares equal without reading either
    // handle's memory.
    const std::int32_t size = getHandleSize(first);
    if (size != getHandleSize(second))
        return false;
    return size == 0 || std::memcmp(*first, *second, static_cast<std::size_t>(size)) == 0;
}

}  // namespace

ComponentResourceMemo::ComponentResourceMemo(const ComponentResourceMemo& other)
{
    // Each handle is cloned so that each memo disposes only its own handles; null entries stay
    // null.
    for (const auto& [code, handle] : other.sections)
        sections[code] = handle != nullptr ? cloneHandle(handle) : nullptr;
}

ComponentResourceMemo::~ComponentResourceMemo()
{
    for (auto& entry : sections)
        disposeHandle(entry.second);
}

bool ComponentResourceMemo::isTextSection(std::uint32_t code)
{
    return API::isTextSection(code);
}

bool ComponentResourceMemo::readSections()
{
    const std::int32_t index = getPartIndex();
    // Index 0 names no part, so nothing is asked of the host and the map stays empty.
    if (index == 0)
        return false;
    API::LibrarySectionList list;
    list.index = index;
    if (Host::call<Requests::ListLibraryPartSections>(&list) != API::NoError)
        return false;
    std::int32_t error = API::NoError;
    // The header handle holds a packed array, so its byte size divided by the size of one header
    // gives the section count.
    const std::size_t count = static_cast<std::size_t>(getHandleSize(list.headers)) / sizeof(API::LibrarySectionHeader);
    // The loop stops at the first host error that is not a missing section; the sections read
    // before it stay stored.
    for (std::size_t i = 0; i < count && error == API::NoError; ++i) {
        const auto header = reinterpret_cast<const API::LibrarySectionHeader*>(*list.headers)[i];
        GS::UniString text;
        API::LibrarySectionRead read;
        read.index = index;
        read.header = header;
        read.text = isTextSection(header.code) ? &text : nullptr;
        const std::int32_t result = Host::call<Requests::ReadLibraryPartSection>(&read);
        if (result == API::NoError) {
            // For a text section, the host's text replaces the raw content when the text has
            // characters or the raw content is empty.
            if (read.text != nullptr && (text.GetLength() != 0 || getHandleSize(read.content) == 0)) {
                disposeHandle(read.content);
                String(text).toHandle(read.content);
            }
            storeEntry(header.code, read.content);
        } else if (result == static_cast<std::int32_t>(API::ErrMissingSection)) {
            // A missing section keeps its code. The parameter section goes through storeEntry so
            // the parameters get loaded; any other code stays with no content.
            if (isBuiltSection(header.code))
                storeEntry(header.code, nullptr);
            else
                sections.emplace(header.code, nullptr);
        } else {
            error = result;
        }
    }
    disposeHandle(list.headers);
    return error == API::NoError;
}

void ComponentResourceMemo::storeEntry(std::uint32_t code, GSHandle handle)
{
    // The parameter section of a parameter memo is never kept as data: the parameters are loaded
    // from the part, the code is kept with no content and the given handle is freed.
    if (code == ParameterSection) {
        if (auto* parameters = dynamic_cast<ParameterMemo*>(this)) {
            parameters->ensureLoaded(ParameterMemo::PartMask);
            sections.emplace(code, nullptr);
            disposeHandle(handle);
            return;
        }
    }
    auto found = sections.find(code);
    if (found != sections.end()) {
        // The old handle is freed before it is replaced. A null handle erases the code, and a null
        // handle for an unknown code adds nothing.
        disposeHandle(found->second);
        if (handle == nullptr)
            sections.erase(found);
        else
            found->second = handle;
    } else if (handle != nullptr) {
        sections.emplace(code, handle);
    }
}

std::size_t ComponentResourceMemo::getSectionCount()
{
    // An empty map counts as not yet read, so a part with no sections is read again on every call.
    if (sections.empty())
        readSections();
    return sections.size();
}

GSHandle ComponentResourceMemo::buildParameterHandle()
{
    auto* parameters = dynamic_cast<ParameterMemo*>(this);
    if (parameters == nullptr)
        return nullptr;
    ElementMemoStore store;
    if (!parameters->storeTo(store))
        return nullptr;
    // Clearing the store's slot takes the handle out of the store, so the caller owns it, as
    // getSection promises.
    GSHandle handle = store.params();
    *store.paramsSlot() = nullptr;
    return handle;
}

std::vector<std::uint32_t> ComponentResourceMemo::getSectionCodes()
{
    if (sections.empty())
        readSections();
    std::vector<std::uint32_t> codes;
    for (const auto& entry : sections)
        codes.push_back(entry.first);
    return codes;
}

bool ComponentResourceMemo::isBuiltSection(std::uint32_t code) const
{
    return code == ParameterSection && dynamic_cast<const ParameterMemo*>(this) != nullptr;
}

GSHandle ComponentResourceMemo::getSection(std::uint32_t code)
{
    if (sections.empty())
        readSections();
    // For the built section a new handle is answered on every call, never the stored entry.
    if (isBuiltSection(code))
        return buildParameterHandle();
    auto found = sections.find(code);
    return found != sections.end() ? found->second : nullptr;
}

GSHandle ComponentResourceMemo::getSectionAt(std::size_t position, std::uint32_t& code)
{
    if (sections.empty())
        readSections();
    if (position >= sections.size())
        return nullptr;
    // The map is ordered by code, so position counts codes in ascending numeric order; stepping to
    // it takes time linear in position.
    auto entry = std::next(sections.begin(), static_cast<std::ptrdiff_t>(position));
    code = entry->first;
    if (!isBuiltSection(code))
        return entry->second;
    GSHandle parameters = buildParameterHandle();
    // When no parameter handle can be built, or the host refuses to build the section, the stored
    // entry is answered instead.
    if (parameters == nullptr)
        return entry->second;
    const double a = getSizeA();
    const double b = getSizeB();
    GSHandle section = nullptr;
    return buildParameterSection(getPartRecord(), parameters, a, b, section) == API::NoError ? section : entry->second;
}

std::int32_t ComponentResourceMemo::buildParameterSection(const API::LibraryPart& part, GSHandle parameters, double a,
                                                          double b, GSHandle& section)
{
    API::ParameterSectionBuild build;
    build.part = &part;
    build.parameters = parameters;
    build.a = a;
    build.b = b;
    const std::int32_t result = Host::call<Requests::BuildParameterSection>(&build);
    // The parameter handle is freed whatever the host answers, and section takes build.section
    // whatever the result.
    API::disposeParameterHandle(&build.parameters);
    section = build.section;
    return result;
}

void ComponentResourceMemo::setSection(std::uint32_t code, GSHandle handle)
{
    // Reading before storing keeps the part's other sections: otherwise the map would no longer be
    // empty, would count as read, and they would never be loaded.
    if (sections.empty())
        readSections();
    storeEntry(code, handle);
}

bool ComponentResourceMemo::removeSection(std::uint32_t code)
{
    // Unlike the getters this does not read first, so it answers false for every code before the
    // first read.
    auto found = sections.find(code);
    if (found == sections.end())
        return false;
    disposeHandle(found->second);
    sections.erase(found);
    return true;
}

bool ComponentResourceMemo::isSameSections(const ComponentResourceMemo& other) const
{
    if (sections.size() != other.sections.size())
        return false;
    // Both maps are ordered by code, so once the sizes match, walking them side by side compares
    // the same positions pair by pair.
    for (auto mine = sections.begin(), theirs = other.sections.begin(); mine != sections.end(); ++mine, ++theirs)
        if (mine->first != theirs->first || !sameContent(mine->second, theirs->second))
            return false;
    return true;
}

}  // namespace orvanta
