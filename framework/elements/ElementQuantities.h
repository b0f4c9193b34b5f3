#pragma once

// The calculated quantities of one placed element, read from the host: the
// caller marks the values it wants in the mask, fetches them for the
// element's link and reads them back. Nothing is cached: every quantity
// operation makes one of these on the stack and asks the host again.

#include "host/api/ZoneRecords.h"

#include <cstdint>
#include <vector>

namespace orvanta {

class ElementLink;

/// One quantity request and its answer.
class ElementQuantities {
public:
    /// The host element type whose quantities come with element parts.
    static constexpr std::uint8_t FreeFormType = 45;
    /// The calculation parameter every request sends.
    static constexpr double MinimumOpeningSize = 0.00001;

    /// Nothing wanted, nothing fetched.
    ElementQuantities();
    /// Copies the values, the mask and the composite list.
    ElementQuantities(const ElementQuantities& other);
    /// As the copy; assigning itself changes nothing.
    ElementQuantities& operator=(const ElementQuantities& other);
    /// Frees the composite list.
    ~ElementQuantities();

    /// Marks one mask entry (an address inside mask() or compositeMask())
    /// wanted: its first byte becomes 0xFF.
    void markWanted(void* entry);
    /// Answers the element-type blocks of the mask; pick the entry from there.
    API::ElementQuantitiesMask* mask() { return &wanted.elements; }
    /// Answers the composite entries of the mask (volume, area, building
    /// material index).
    API::CompositeQuantity* compositeMask() { return &wanted.composites; }
    /// Asks the host for the wanted quantities of link's element; the values
    /// and the composite list are cleared first. Answers true when the host
    /// reported no error (on an error both stay cleared).
    bool fetch(const ElementLink& link);

    /// Answers the quantity record of the last fetch.
    const API::ElementQuantity& getValues() const { return values; }
    /// Answers the quantity record as the block of one element type.
    template <class Block>
    const Block& getValuesAs() const
    {
        // Every block of the record starts at its beginning.
        return *reinterpret_cast<const Block*>(&values);
    }
    /// Answers the composite skins of the last fetch.
    const std::vector<API::CompositeQuantity>& getComposites() const { return composites; }

    /// Fetches one value of link's element: field of the type's block (block,
    /// e.g. &API::ElementQuantitiesMask::zone); 0 when the host fails.
    template <class Block, class Field>
    static Field fetchValue(const ElementLink& link, Block API::ElementQuantitiesMask::*block, Field Block::*field)
    {
        ElementQuantities quantities;
        quantities.markWanted(&(quantities.mask()->*block.*field));
        quantities.fetch(link);
        return quantities.getValuesAs<Block>().*field;
    }

private:
    void pointRequestAtOwnRecords();

    API::Quantities request;
    std::vector<API::CompositeQuantity> composites;
    API::ElementQuantity values;
    API::QuantitiesMask wanted;
};

}  // namespace orvanta
