/*
 * Builds an arc primitive from one of three sources (a host arc record, a circle element or a
 * plain CadArc) and serves it through the Primitive interface. Hit tests, bounds, moving and
 * drawing all go through the CadArc base. Only the script writer uses the elliptic ratio and axis
 * angle kept beside it. The sweep is signed, and the script writer turns a negative sweep into an
 * ascending pair of angles.
 */
#include "elements/PrimitiveArc.h"

#include "elements/Circle.h"
#include "elements/PrimitiveTarget.h"
#include "host/api/PrimitiveRecords.h"
#include "elements/ScriptOutput.h"
#include "foundation/DataBufferOut.h"
#include "geometry/Vector3.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace orvanta {

namespace {

constexpr double FullTurn = 2.0 * std::numbers::pi;
constexpr double DegreesPerRadian = 57.29577951308232;
// getPosition2D codes: at the start, on the arc, at the end.
constexpr std::int32_t OnArcPositions = 2 | 4 | 8;

// Reduces end minus begin into [0, one turn), then takes the same arc the other way round for a
// reflected record. For begin 350° and end 10° (in radians), fmod gives −340°, adding a turn gives
// 20°, and a reflected record gets 20° − 360° = −340°. Equal angles give 0, or a clockwise whole
// turn when reflected.
double sweepOf(const API::ArcPrimitive& record)
{
    double sweep = std::fmod(record.endAngle - record.beginAngle, FullTurn);
    if (sweep < 0.0)
        sweep += FullTurn;
    if (record.reflected != 0)
        sweep -= FullTurn;
    return sweep;
}

// The element's own arc of a full circle carries no sweep, which the script
// and the drawing take as a circle but the hit test and bounds as a point.
CadArc arcOf(const Circle& element)
{
    CadArc arc = element.getArc();
    if (element.isFullCircle())
        arc.setSweepAngle(element.isClockwise() ? -FullTurn : FullTurn);
    return arc;
}

}  // namespace

// The record's 2D centre is lifted to z 0 and the arc lies in the XY plane (axis +Z). Ratio and
// axis angle are kept only for writeScript2D.
PrimitiveArc::PrimitiveArc(const API::ArcPrimitive& record, bool has2DScript, bool has3DScript)
    : CadArc(CadPoint(record.centre, 0.0), record.radius, sweepOf(record), record.beginAngle, Vector3(0.0, 0.0, 1.0)),
      Primitive(record.head, static_cast<std::uint16_t>(record.lineType), has2DScript, has3DScript),
      ratio(record.ratio), axisAngle(record.axisAngle)
{
}

PrimitiveArc::PrimitiveArc(const Circle& element, bool has2DScript, bool has3DScript)
    : CadArc(arcOf(element)), Primitive(element, has2DScript, has3DScript)
{
}

PrimitiveArc::PrimitiveArc(const CadArc& arc, std::int16_t sourceTag, std::int32_t pen, std::int32_t lineType,
                           bool has2DScript, bool has3DScript)
    : CadArc(arc), Primitive(sourceTag, pen, lineType, has2DScript, has3DScript)
{
}

bool PrimitiveArc::isInside2D(const CadPoint& point, double tolerance) const
{
    // Masking the position code rather than comparing it lets any one of the three positions count
    // as a hit.
    return (getPosition2D(point, tolerance) & OnArcPositions) != 0;
}

bool PrimitiveArc::hitTest(const CadPoint& point, double tolerance) const
{
    return isInside2D(point, tolerance);
}

std::unique_ptr<Cube> PrimitiveArc::getBounds() const
{
    return CadArc::getBounds();
}

void PrimitiveArc::move(const CadPoint& offset)
{
    CadArc::operator+=(offset);
}

bool PrimitiveArc::draw(PrimitiveTarget& target, const CadPoint& offset) const
{
    target.drawArc(*this, offset);
    return true;
}

bool PrimitiveArc::writeScript2D(DataBufferOut& out, ScriptContext* context, const CadPoint& offset,
                                 std::int16_t indent) const
{
    if (!has2DScript())
        return true;
    writeAttributes(out, context, indent, 0, true);
    // Ratios within ScriptNumberStep of 1 are treated as circular and add no transformations.
    const bool elliptic = std::fabs(ratio - 1.0) > ScriptNumberStep;
    if (elliptic) {
        writeScriptTabs(out, indent);
        out << "rot2 ";
        writeScriptNumber(out, axisAngle);
        out << "\n";
        writeScriptTabs(out, indent);
        out << "mulx ";
        writeScriptNumber(out, ratio);
        out << "\n";
    }
    const double sweep = getSweepAngle();
    // fmod keeps the sign, so turns lies in (−turn, turn). A remainder near 0 or near ±one turn, a
    // zero sweep included, is written as a full circle.
    const double turns = std::fmod(sweep, FullTurn);
    writeScriptTabs(out, indent);
    if (std::fabs(turns) <= ScriptNumberStep || std::fabs(std::fabs(turns) - FullTurn) <= ScriptNumberStep) {
        out << "circle2 ";
        writeScriptCoordinates(out, getCentre(), offset, true);
        out << " ";
        writeScriptNumber(out, getRadius());
    } else {
        // arc2 gets its angles in degrees from the lower to the higher. For start 90° and sweep
        // −30°, to is 60°, and the swap gives 60° to 90°, the same span.
        double from = getStartAngle();
        double to = from + sweep;
        if (sweep < 0.0)
            std::swap(from, to);
        out << "arc2 ";
        writeScriptCoordinates(out, getCentre(), offset, true);
        out << " ";
        writeScriptNumber(out, getRadius());
        out << ", ";
        writeScriptNumber(out, from * DegreesPerRadian);
        out << ", ";
        writeScriptNumber(out, to * DegreesPerRadian);
    }
    out << "\n";
    if (elliptic) {
        writeScriptTabs(out, indent);
        out << "del 2\n";
    }
    return scriptResult(out);
}

}  // namespace orvanta
