/*
 * Writes script numbers, tab indents and 2D or 3D coordinates shifted by an offset into a
 * DataBufferOut, and reports from its state whether the writes succeeded.
 */
#include "elements/ScriptOutput.h"

#include "foundation/DataBufferOut.h"
#include "foundation/Formatting.h"
#include "geometry/CadPoint.h"

namespace orvanta {

void writeScriptNumber(DataBufferOut& out, double value)
{
    // toString snaps the value to the script step before formatting it.
    out << toString(value, ScriptNumberStep);
}

void writeScriptTabs(DataBufferOut& out, std::int16_t count)
{
    for (std::int16_t i = 0; i < count; ++i)
        out.put('\t');
}

void writeScriptCoordinates(DataBufferOut& out, const CadPoint& point, const CadPoint& offset, bool trailingComma)
{
    writeScriptNumber(out, point.getX() + offset.getX());
    out << ", ";
    writeScriptNumber(out, point.getY() + offset.getY());
    if (trailingComma)
        out << ",";
}

void writeScriptCoordinates3D(DataBufferOut& out, const CadPoint& point, const CadPoint& offset, bool trailingComma)
{
    // x and y are always followed by a comma, then a space and z, giving "x, y, z".
    writeScriptCoordinates(out, point, offset, true);
    out << " ";
    writeScriptNumber(out, point.getZ() + offset.getZ());
    if (trailingComma)
        out << ",";
}

bool scriptResult(const DataBufferOut& out)
{
    // Either the Bad state or a set Failure bit makes the result false.
    return out.getState() != CadIO::Bad && (out.getState() & CadIO::Failure) == 0;
}

}  // namespace orvanta
