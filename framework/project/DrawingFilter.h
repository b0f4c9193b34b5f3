#pragma once

// Which elements of a drawing a walk visits: host element-list flags, element
// types, selected elements only, elements with add-on user data only.

#include "foundation/Guid.h"
#include "project/Drawing.h"

#include <cstdint>
#include <vector>

namespace orvanta {

/// A filter over the elements of a drawing. An element type matches a filter
/// type when the type bytes are equal and the variations are equal or either
/// is 0; a filter without types takes every element.
class Drawing::Filter {
public:
    /// The host flag that asks for the renovation-filter test.
    static constexpr std::int32_t RenovationTest = 0x400;

    /// A filter with host flags and one type (the null id: every type).
    Filter(std::int32_t flags, const element_id& type, bool selectedOnly = false, bool userDataOnly = false);
    /// A filter with one type (the null id: every type) and flags 0.
    Filter(const element_id& type, bool selectedOnly = false, bool userDataOnly = false);
    /// A filter of every type with flags 0.
    explicit Filter(bool selectedOnly = false, bool userDataOnly = false);
    Filter(const Filter& other) = default;
    Filter& operator=(const Filter& other) = default;
    virtual ~Filter() = default;

    /// Answers a new copy owned by the caller.
    virtual Filter* clone() const;
    /// Answers whether a loaded element is kept; the base keeps every element.
    virtual bool accept(const Element& element) const;

    /// Adds a type: the null type empties the list (every type); a type that
    /// an entry already matches adds nothing.
    void addType(const element_id& id);
    /// Answers the type at index, the null id outside the list.
    element_id getType(std::size_t index) const;
    /// Answers the number of types (0: every type).
    std::size_t getTypeCount() const { return types.size(); }
    /// Answers whether a type of the list matches id (false for an empty list).
    bool hasType(const element_id& id) const;
    /// Answers whether id passes the type list (true for an empty list).
    bool matchesType(const element_id& id) const;
    /// Asks the host's element filter test for link's element with the
    /// flags and, when the renovation test is asked for, the renovation
    /// filter (the active one when none is set).
    bool passesHostTest(const ElementLink& link) const;
    /// Answers the renovation filter Guid that host queries take: null unless
    /// the renovation test is asked for.
    Guid getQueryRenovationFilter() const;

    /// Host element-list filter flags.
    std::int32_t flags = 0;
    /// Element types, 16 bits each (type byte low, variation byte high).
    std::vector<std::uint16_t> types;
    /// The renovation filter of the renovation test; null: the host's active one.
    Guid renovationFilter;
    /// Only the drawing's selected elements are visited.
    bool selectedOnly = false;
    /// Only elements with add-on user data are loaded.
    bool userDataOnly = false;
    /// In a cut plane, section elements are resolved to the model elements
    /// they stand for before the type test.
    bool resolveSectionElements = true;
};

}  // namespace orvanta
