#pragma once

// Names one library part of the loaded libraries: its kind, its index in the
// host's table of loaded parts (from 1) and the Library it belongs to.

#include "attributes/FamilyGuid.h"
#include "foundation/String.h"

#include <cstdint>

namespace orvanta {

class Library;

/// A library part reference; valid when its index is not 0.
class ComponentLink {
public:
    /// Library-part kinds (host type codes); other codes are kept as they come.
    enum Kind : std::int32_t {
        UnknownKind = 0,
        WindowKind = 2,
        DoorKind = 3,
        ObjectKind = 4,
        LampKind = 5,
        ZoneStampKind = 6,
        PropertyKind = 7,
        LabelKind = 9,
        MacroKind = 10,
        PictureKind = 11,
        SkylightKind = 13
    };

    /// A library part as the host's records name it: kind, then index.
    struct HostPart {
        std::int32_t kind = 0;
        std::int32_t index = 0;
    };

    /// The empty link: kind 0, index 0, no library.
    ComponentLink() = default;
    /// The part a host (kind, index) pair names in library; without a
    /// library a non-zero index takes the current project's library.
    explicit ComponentLink(const HostPart& part, Library* library = nullptr);
    /// A link to the part of index and kind in library; without a library a
    /// non-zero index takes the current project's library.
    ComponentLink(std::int32_t index, std::int32_t kind, Library* library = nullptr);
    /// The part found by name (document name with kind, any kind, then file
    /// name + ".gsm") in library, or the current project's; the kind becomes
    /// the part's resolved kind (the requested one when none resolves). No
    /// library or no match: index 0.
    ComponentLink(const String& name, std::int32_t kind, Library* library = nullptr);
    /// The same from a text literal.
    ComponentLink(const char* name, std::int32_t kind, Library* library = nullptr);
    /// The part of a unique id text in library, or the current project's; the
    /// kind as for a name. No library or no match: index 0.
    ComponentLink(const FamilyGuid& uniqueId, std::int32_t kind, Library* library = nullptr);
    ComponentLink(const ComponentLink& other) = default;
    ComponentLink& operator=(const ComponentLink& other) = default;
    virtual ~ComponentLink() = default;

    /// A new heap copy, owned by the caller.
    virtual ComponentLink* clone() const;

    /// Takes a host (kind, index) pair and drops the library.
    ComponentLink& operator=(const HostPart& part);

    /// Answers whether the link names a part (index not 0).
    bool isValid() const { return index != 0; }
    /// Answers the kind.
    std::int32_t getKind() const { return kind; }
    /// Answers the index (0: none).
    std::int32_t getIndex() const { return index; }
    /// Answers the library (not owned), or null.
    Library* getLibrary() const { return library; }
    /// Sets the kind.
    void setKind(std::int32_t value) { kind = value; }
    /// Sets the index.
    void setIndex(std::int32_t value) { index = value; }
    /// Sets the library (not owned).
    void setLibrary(Library* value) { library = value; }

    /// Equal when index, kind and library are equal.
    bool operator==(const ComponentLink& other) const;
    bool operator!=(const ComponentLink& other) const { return !(*this == other); }
    /// Orders by kind, then index (the library is not compared).
    bool operator<(const ComponentLink& other) const;
    /// The reverse order of operator<.
    bool operator>(const ComponentLink& other) const { return other < *this; }

    std::int32_t kind = 0;
    std::int32_t index = 0;
    Library* library = nullptr;
};

}  // namespace orvanta
