#pragma once

// What holds a skylight (roofs and shells): only the kind matters to the
// skylight, which answers its holder only when the holder is one.

namespace orvanta {

/// An element that can hold a skylight.
class Shelter {
public:
    Shelter() = default;
    Shelter(const Shelter&) = default;
    Shelter& operator=(const Shelter&) = default;
    /// Lets a shelter be deleted through this view.
    virtual ~Shelter();
};

}  // namespace orvanta
