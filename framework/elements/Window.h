#pragma once

// The host's windows (element type 4, library parts of kind 2): a joinery
// whose part must be a window part.

#include "elements/Joinery.h"

#include <cstdint>

namespace orvanta {

/// A window.
class Window : public Joinery {
public:
    /// The host element type of windows.
    static constexpr std::uint8_t WindowType = static_cast<std::uint8_t>(API::WindowType);
    /// The library-part kind of window parts.
    static constexpr std::int32_t Kind = ComponentLink::WindowKind;

    /// The factory: a new window of record and link (its part of the
    /// record's index in the link's project Library), or null for another type.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new, unplaced window with the host's default window record (without
    /// memo; the cleared record when the host has none), switched to its part
    /// with the part's sizes and parameters.
    Window();
    /// A new, unplaced window with the host's default window settings, its
    /// memo parts too when withMemo; zeros and no part when the host has none.
    explicit Window(bool withMemo);
    /// A new, unplaced window placing the part of component, with the host's
    /// default settings otherwise.
    explicit Window(const ComponentLink& component);
    /// The window of link as record holds it; no memo part is read.
    Window(const API::Element& record, const ElementLink& link);
    /// A deep copy: record, parameters, gables, IFC data, properties and classifications.
    Window(const Window& other);
    ~Window() override;

    /// Answers a heap copy.
    Element* clone() const override;
    /// Takes a link of a window part or of no kind (made a window part);
    /// ignores any other kind.
    void setComponent(const ComponentLink& link, bool keepSizes, bool rebuild) override;

protected:
    /// The windows' quantity block.
    QuantityBlock quantityBlock() const override;
};

}  // namespace orvanta
