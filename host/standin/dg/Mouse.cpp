#include "host/dg/Mouse.h"

namespace {

std::int16_t mouseX = 0;
std::int16_t mouseY = 0;
std::int16_t mouseModifiers = 0;

}  // namespace

bool DGGetMousePosition(std::int16_t, std::int16_t* x, std::int16_t* y)
{
    if (x == nullptr || y == nullptr)
        return false;
    // No dialog has a window of its own here, so every dialog shares the screen's coordinates.
    *x = mouseX;
    *y = mouseY;
    return true;
}

void DGSetMousePosition(std::int16_t x, std::int16_t y)
{
    mouseX = x;
    mouseY = y;
}

bool DGGetMousePosition(std::int16_t dialId, DGMousePosData* data)
{
    if (data == nullptr)
        return false;
    *data = DGMousePosData{};
    data->dialId = dialId;
    data->localX = data->globalX = mouseX;
    data->localY = data->globalY = mouseY;
    data->modifiers = mouseModifiers;
    return true;
}

void DGSetMouseModifiers(std::int16_t modifiers)
{
    mouseModifiers = modifiers;
}
