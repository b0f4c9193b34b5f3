/*
 * Implements ComponentLink construction by index, host pair, name or unique id, falling back to
 * the current project's library when none is given. Name and unique-id lookups go through the
 * library's LibraryPort, which also reports the resolved kind.
 */
#include "elements/ComponentLink.h"

#include "elements/LibraryPort.h"
#include "elements/ProjectPort.h"
#include "runtime/Host.h"

namespace orvanta {

namespace {

Library* currentLibrary()
{
    // This answers null when there is no project port, so links made then keep no library.
    ProjectPort* project = ProjectPort::of(Host::get().getProject());
    return project != nullptr ? project->getLibrary() : nullptr;
}

}  // namespace

ComponentLink::ComponentLink(std::int32_t index, std::int32_t kind, Library* library)
    : kind(kind), index(index), library(library)
{
    // Only a link naming a part picks up the current library; the empty link (index 0) stays
    // without one.
    if (this->library == nullptr && index != 0)
        this->library = currentLibrary();
}

ComponentLink::ComponentLink(const HostPart& part, Library* library) : ComponentLink(part.index, part.kind, library) {}

ComponentLink::ComponentLink(const String& name, std::int32_t kind, Library* library)
    : kind(kind), library(library != nullptr ? library : currentLibrary())
{
    // With no library, index stays 0 from its member default.
    if (this->library == nullptr)
        return;
    // found goes in as the requested kind and comes back as the lookup's kind; 0 means none
    // resolved, so the requested kind is kept.
    std::int32_t found = kind;
    index = LibraryPort::of(this->library)->findByName(name, found);
    if (found != 0)
        this->kind = found;
}

ComponentLink::ComponentLink(const char* name, std::int32_t kind, Library* library)
    : ComponentLink(String(name), kind, library)
{
}

ComponentLink::ComponentLink(const FamilyGuid& uniqueId, std::int32_t kind, Library* library)
    : kind(kind), library(library != nullptr ? library : currentLibrary())
{
    if (this->library == nullptr)
        return;
    std::int32_t found = kind;
    index = LibraryPort::of(this->library)->findByUniqueId(uniqueId, found);
    if (found != 0)
        this->kind = found;
}

ComponentLink* ComponentLink::clone() const
{
    return new ComponentLink(*this);
}

ComponentLink& ComponentLink::operator=(const HostPart& part)
{
    kind = part.kind;
    index = part.index;
    // Dropping the library leaves the pair bound to no library until one is set.
    library = nullptr;
    return *this;
}

bool ComponentLink::operator==(const ComponentLink& other) const
{
    return index == other.index && kind == other.kind && library == other.library;
}

// The library is not compared, so two links that differ only in library are unordered yet unequal
// under operator==; for example, (kind 4, index 9) in two libraries.
bool ComponentLink::operator<(const ComponentLink& other) const
{
    if (kind != other.kind)
        return kind < other.kind;
    return index < other.index;
}

}  // namespace orvanta
