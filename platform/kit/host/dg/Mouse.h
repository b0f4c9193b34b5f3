#pragma once

// The dialog library's mouse position. The stand-in host has no pointer:
// the position is (0, 0) unless a test places it.

#include <cstdint>

/// Gives the mouse position in screen coordinates (dialId 0) or in the
/// coordinates of a dialog; answers false for null outputs.
bool DGGetMousePosition(std::int16_t dialId, std::int16_t* x, std::int16_t* y);

/// Places the stand-in mouse pointer, in screen coordinates.
void DGSetMousePosition(std::int16_t x, std::int16_t y);
