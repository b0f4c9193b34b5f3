#pragma once

// The dialog library's mouse position. The stand-in host has no pointer:
// the position is (0, 0) unless a test places it.

#include <cstdint>

/// Gives the mouse position in screen coordinates (dialId 0) or in the
/// coordinates of a dialog; answers false for null outputs.
bool DGGetMousePosition(std::int16_t dialId, std::int16_t* x, std::int16_t* y);

/// Places the stand-in mouse pointer, in screen coordinates.
void DGSetMousePosition(std::int16_t x, std::int16_t y);

/// The mouse-position record: the dialog and item under the pointer, the
/// position in the dialog and on the screen, and the modifier keys held
/// (bits of DG::KeyModifier) at offset 16.
struct DGMousePosData {
    std::int16_t dialId = 0;
    std::int16_t itemId = 0;
    std::int16_t localX = 0;
    std::int16_t localY = 0;
    std::int16_t globalX = 0;
    std::int16_t globalY = 0;
    std::int16_t reserved[2] = {};
    std::int16_t modifiers = 0;
    std::int16_t reserved2 = 0;
};
static_assert(sizeof(DGMousePosData) == 20);

/// Fills data for a dialog (0: the screen); answers false for null data.
bool DGGetMousePosition(std::int16_t dialId, DGMousePosData* data);

/// Sets the modifier keys the stand-in user holds (bits of DG::KeyModifier).
void DGSetMouseModifiers(std::int16_t modifiers);
