#pragma once

// What an element placing a library part, its link and its parameter part need
// of the loaded libraries: finding a part, making its source and reading its
// default parameters. The project's Library implements it, so they reach their
// part without knowing the project.

#include "host/gsroot/MemoryManager.h"

#include <cstdint>

namespace orvanta {

class ComponentLink;
class ComponentParameterMemo;
class ComponentSource;
class Library;
class String;

class LibraryPort {
public:
    /// The port of library (null for null). The project's Library answers
    /// it, as only it knows it is one.
    static LibraryPort* of(Library* library);
    /// The parameter part of source when the library made it for an object
    /// part (an ObjectSource), else null. The project answers it, as only it
    /// knows the source classes.
    static ComponentParameterMemo* objectPartOf(ComponentSource* source);

    /// A new source of link's part (owned by the caller), or null for an
    /// empty link, a part the host does not give or a kind without creator.
    virtual ComponentSource* getSource(const ComponentLink& link) = 0;
    /// Answers the index of the part of document name and kind, else of that
    /// document name and any kind, else of file name name + ".gsm"; 0 when
    /// none. kind receives the found part's resolved kind.
    virtual std::int32_t findByName(const String& name, std::int32_t& kind) = 0;
    /// Answers the index of the part of a unique id and kind (0: any); 0 when
    /// none. kind receives the resolved kind.
    virtual std::int32_t findByUniqueId(const String& uniqueId, std::int32_t& kind) = 0;
    /// Answers the part's default parameter handle (owned by the caller) and
    /// writes the count of further parameters and sizes A and B; null
    /// without furtherCount or on a host error.
    virtual GSHandle getParameters(const ComponentLink& link, std::int32_t* furtherCount, double* a, double* b) = 0;

protected:
    LibraryPort() = default;
    LibraryPort(const LibraryPort&) = default;
    LibraryPort& operator=(const LibraryPort&) = default;
    // Never deleted through the port: the project owns its library.
    ~LibraryPort() = default;
};

}  // namespace orvanta
