#pragma once

// Colours of the attribute previews in the drawing context's 8-bit form.

#include "attributes/Colour.h"
#include "host/graphix/NativeContext.h"

namespace orvanta {

/// Answers the colour's four channels as bytes, floor(c * 255 + 0.5).
inline NewDisplay::Color displayColour(const Colour& colour)
{
    const auto channels = colour.toRGBA8();
    return NewDisplay::Color{channels[0], channels[1], channels[2], channels[3]};
}

/// Answers the colour's red, green and blue as bytes with alpha 255.
inline NewDisplay::Color opaqueColour(const Colour& colour)
{
    NewDisplay::Color result = displayColour(colour);
    result.alpha = 255;
    return result;
}

}  // namespace orvanta
