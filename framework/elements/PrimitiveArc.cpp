#include "elements/PrimitiveArc.h"

#include "elements/PrimitiveTarget.h"
#include "host/api/PrimitiveRecords.h"
#include "geometry/Vector3.h"

#include <cmath>
#include <numbers>

namespace orvanta {

namespace {

constexpr double FullTurn = 2.0 * std::numbers::pi;
// getPosition2D codes: at the start, on the arc, at the end.
constexpr std::int32_t OnArcPositions = 2 | 4 | 8;

double sweepOf(const API::ArcPrimitive& record)
{
    double sweep = std::fmod(record.endAngle - record.beginAngle, FullTurn);
    if (sweep < 0.0)
        sweep += FullTurn;
    if (record.reflected != 0)
        sweep -= FullTurn;
    return sweep;
}

}  // namespace

PrimitiveArc::PrimitiveArc(const API::ArcPrimitive& record, bool has2DScript, bool has3DScript)
    : CadArc(CadPoint(record.centre, 0.0), record.radius, sweepOf(record), record.beginAngle, Vector3(0.0, 0.0, 1.0)),
      Primitive(record.head, static_cast<std::uint16_t>(record.lineType), has2DScript, has3DScript),
      ratio(record.ratio), axisAngle(record.axisAngle)
{
}

PrimitiveArc::PrimitiveArc(const CadArc& arc, std::int16_t sourceTag, std::int32_t pen, std::int32_t lineType,
                           bool has2DScript, bool has3DScript)
    : CadArc(arc), Primitive(sourceTag, pen, lineType, has2DScript, has3DScript)
{
}

bool PrimitiveArc::isInside2D(const CadPoint& point, double tolerance) const
{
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

}  // namespace orvanta
