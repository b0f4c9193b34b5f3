#pragma once

// The sections of a library part by four-character code (scripts, texts,
// parameters, pictures ...), read from the host on first use. Text sections
// are kept as UTF-8 text with its NUL. When the owner is also a parameter
// memo, its parameters are the 'PARD' section: that section is built from
// them whenever it is asked for and never kept as raw data.

#include "host/gsroot/MemoryManager.h"

#include <cstdint>
#include <map>
#include <vector>

namespace API {
struct LibraryPart;
}

namespace orvanta {

/// A library part's sections.
class ComponentResourceMemo {
public:
    /// The code of the parameter section.
    static constexpr std::uint32_t ParameterSection = 'PARD';
    /// Section code to an owned handle (null: the section has no content).
    using SectionList = std::map<std::uint32_t, GSHandle>;

    ComponentResourceMemo() = default;
    /// A deep copy (handles cloned).
    ComponentResourceMemo(const ComponentResourceMemo& other);
    ComponentResourceMemo& operator=(const ComponentResourceMemo& other) = delete;
    /// Disposes every handle.
    virtual ~ComponentResourceMemo();

    /// Answers the part's index in the host library (0: no part, nothing is read).
    virtual std::int32_t getPartIndex() const = 0;
    /// Answers the number of sections (read on first use).
    virtual std::size_t getSectionCount();
    /// Answers size A for the parameter section.
    virtual double getSizeA() = 0;
    /// Answers size B for the parameter section.
    virtual double getSizeB() = 0;
    /// Answers the part's host record, for building the parameter section.
    virtual const API::LibraryPart& getPartRecord() const = 0;

    /// Answers the section's handle (owned by the memo), read on first use;
    /// null when absent. 'PARD' of a parameter memo is the one exception: a
    /// new parameter handle built from the parameters, which the caller owns
    /// and frees with API::disposeParameterHandle (null without parameters).
    GSHandle getSection(std::uint32_t code);
    /// Answers the section at position in code order (its code into code);
    /// null past the end. 'PARD' of a parameter memo: a new parameter
    /// section built by the host from the parameters, owned by the caller.
    GSHandle getSectionAt(std::size_t position, std::uint32_t& code);
    /// Answers whether getSection's handle for code is owned by the caller.
    bool isBuiltSection(std::uint32_t code) const;
    /// Stores handle (the memo takes it) under code, reading the sections
    /// first; null erases the section. 'PARD' of a parameter memo: the
    /// handle is disposed and the section kept without content.
    void setSection(std::uint32_t code, GSHandle handle);
    /// Erases the section and disposes its handle; false when absent.
    bool removeSection(std::uint32_t code);
    /// Answers whether the memo holds the section (without reading).
    bool hasSection(std::uint32_t code) const { return sections.count(code) != 0; }
    /// Answers the section codes in order (read on first use).
    std::vector<std::uint32_t> getSectionCodes();
    /// Answers whether sections were read (or set).
    bool areSectionsRead() const { return !sections.empty(); }
    /// Answers whether both hold the same codes with the same contents.
    bool isSameSections(const ComponentResourceMemo& other) const;

    /// Answers whether code is one of the text sections ('1DSC', '2DSC',
    /// '3DSC', 'BMSC', 'CPYR', 'CTXT', 'FMSC', 'PRSC', 'UISC', 'VLSC').
    static bool isTextSection(std::uint32_t code);
    /// Has the host build the 'PARD' section of part from a parameter handle
    /// (disposed here) and sizes A and B; answers the host's result, the new
    /// section (owned by the caller) into section.
    static std::int32_t buildParameterSection(const API::LibraryPart& part, GSHandle parameters, double a, double b,
                                              GSHandle& section);

protected:
    /// Reads every section from the host; false on a host error.
    bool readSections();

private:
    void storeEntry(std::uint32_t code, GSHandle handle);
    GSHandle buildParameterHandle();

    SectionList sections;
};

}  // namespace orvanta
