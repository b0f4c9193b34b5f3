/*
 * Implements a column over its own copy of a host element record. The constructors fill the header
 * and column part either from the host's defaults or from a given record, and most getters and
 * setters read or write fields of that copy. Quantities are fetched from the host on each call,
 * either through ElementQuantities or through the quantity helper. Fills and line styles are
 * mapped by role to attribute indices, and the length is measured on the 3D model along the
 * column's tilted axis. Memo loading and writing are handed to the shared assembly memo helpers.
 */
#include "elements/Column.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/Fill.h"
#include "attributes/LineStyle.h"
#include "attributes/Storey.h"
#include "elements/Element3D.h"
#include "elements/ElementMemoStore.h"
#include "elements/ElementQuantities.h"
#include "geometry/Leveller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <numbers>

namespace orvanta {

namespace {

// The tolerance given to the Leveller in getLength.
constexpr double tolerance = 1e-5;

}  // namespace

// ---- Construction -----------------------------------------------------------------

Element* Column::create(const API::Element& record, const ElementLink& link)
{
    // Null means another type; nothrow new also gives null when allocation fails, so callers check
    // a single result.
    if (record.header.typeId != API::ColumnType)
        return nullptr;
    return new (std::nothrow) Column(record, link);
}

// The column starts with a link built from the column type and no element, then takes the host
// defaults.
Column::Column() : HostQuantities(ElementLink(element_id(ColumnType, 0), 0))
{
    takeDefaults();
}

Column::Column(const API::Element& source, const ElementLink& link) : HostQuantities(link)
{
    record.header = source.header;
    record.column = source.column;
}

Column::Column(const Column& other)
    : HostQuantities(other), GableMemo(other), IFCMemo(other), ConstructionProfile(other), PropertyMemo(other),
      ClassificationMemo(other), AssemblyElement(other)
{
}

Column::~Column() = default;

void Column::takeDefaults()
{
    API::Element defaults;
    // Only the header and column part of the default element are kept. Resetting the record first
    // leaves every other part zero, and hasMemo is turned on whatever the defaults say.
    Element::loadDefaults(defaults, nullptr);
    record = API::Element();
    record.header = defaults.header;
    record.column = defaults.column;
    record.header.hasMemo = true;
}

Element* Column::clone() const
{
    return new Column(*this);
}

bool Column::isAssembly() const
{
    return true;
}

bool Column::isOnStorey(const Storey& storey) const
{
    return isOnStorey(storey, 0.0);
}

bool Column::isOnStorey(const Storey& storey, double given) const
{
    // Example with given 0, bottom 3.0, height 3.0 and a storey at level 5.0 with height 3.0:
    // 3+3-5 = 1 and 5+3-3 = 5 are both positive, so the answer is true. With bottom 8.0 the second
    // term is 5+3-8 = 0, so a column that only touches the storey top does not count.
    if (isHomeStoreyOnly())
        return Element::isOnStorey(storey);
    const double bottom = getBottomElevation(true);
    return bottom + getHeight() - storey.getLevel() > given && storey.getLevel() + storey.getHeight() - bottom > given;
}

bool Column::isHomeStoreyOnly() const
{
    // A zero field means the column is shown on its home storey only.
    return record.column.onReachedStoreys == 0;
}

// ---- Quantities --------------------------------------------------------------------

double Column::getFirstSideArea() const
{
    return getSideAreaA();
}

double Column::getVolume() const
{
    ElementQuantities quantities;
    // Both fields are marked before a single fetch, so the host is asked once.
    quantities.markWanted(&quantities.mask()->column.extra1);
    quantities.markWanted(&quantities.mask()->column.extra2);
    quantities.fetch(link);
    const API::ColumnQuantity& values = quantities.getValuesAs<API::ColumnQuantity>();
    return values.extra2 + values.extra1;
}

double Column::getExtraQuantity7() const
{
    return quantity(&API::ColumnQuantity::extra7);
}

// ---- Attributes by role ------------------------------------------------------------

Pattern* Column::getFillOrComposite(std::int32_t role) const
{
    const auto index = static_cast<std::int16_t>(record.column.fill);
    // Only role 5 has a fill, and index 0 means none. The Fill is allocated on the heap for the
    // caller.
    if (role != 5 || index == 0)
        return nullptr;
    return new Fill(AttributeLink(index, AttributeType::Fill));
}

void Column::setFillOrComposite(const Pattern& pattern, std::int32_t role)
{
    // Every other role is ignored.
    if (role == 5)
        record.column.fill = pattern.getLink().getIndex();
}

void Column::setLineStyle(const LineStyle& style, std::int32_t role)
{
    // Every other role is ignored.
    if (role == 0 || role == 1)
        record.column.lineStyle = style.getLink().getIndex();
}

// ---- Geometry ----------------------------------------------------------------------

double Column::getHeight() const
{
    return record.column.height;
}

double Column::getLength() const
{
    const double rotation = getRotation();
    CadPoint axis(0.0, 0.0, 0.0);
    // The axis end is reached by moving the height along the rotation plus a quarter turn, tilted
    // by the slant angle less a quarter turn. The levelled x of each vertex is then its position
    // along that axis.
    axis.movePolar(getHeight(), rotation + std::numbers::pi / 2.0, getSlantAngle() - std::numbers::pi / 2.0);
    const Leveller leveller(Vector3(axis.getX(), axis.getY(), axis.getZ()), rotation + std::numbers::pi / 2.0,
                            tolerance);
    const std::shared_ptr<Element3D> model = build3DModel();
    // Without a model, or with no vertices, the plain height is the answer.
    if (model == nullptr || model->getVertexCount(std::numeric_limits<std::int32_t>::max()) == 0)
        return getHeight();
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    // The length is the spread of levelled x over every vertex of every body. For example, values
    // from 0.1 to 3.1 give 3.0.
    for (std::int32_t body = 0; body < model->getBodyCount(); ++body)
        for (std::int32_t i = 0; i < model->getVertexCount(body); ++i) {
            CadPoint vertex = model->getVertex(body, i);
            const double x = leveller.level(vertex).getX();
            low = std::min(low, x);
            high = std::max(high, x);
        }
    return high - low;
}

PolyEdge Column::getSectionEdge(bool second) const
{
    // Example with rotation 0, location (1, 2) and first extent 0.4: the edge runs from (0.8, 2)
    // to (1.2, 2).
    const double angle = getRotation() + (second ? std::numbers::pi / 2.0 : 0.0);
    const double length = second ? getExtentY() : getExtentX();
    CadPoint start = getLocation();
    CadPoint end = start;
    start.movePolar2D(-length / 2.0, angle);
    end.movePolar2D(length / 2.0, angle);
    return PolyEdge(start, PolyPoint(end, 0.0, 0));
}

PolyEdge Column::getPathEdge() const
{
    return getSectionEdge(false);
}

double Column::getRotation() const
{
    return record.column.rotation;
}

double Column::getSectionAngle() const
{
    return record.column.sectionAngle;
}

double Column::getSlantAngle() const
{
    return record.column.slantAngle;
}

void Column::setRotation(double value)
{
    record.column.rotation = value;
}

void Column::setSectionAngle(double value)
{
    record.column.sectionAngle = value;
}

void Column::setSlantAngle(double value)
{
    record.column.slantAngle = value;
}

void Column::setHeight(double value)
{
    record.column.height = value;
}

bool Column::getRecordFlag() const
{
    return record.column.recordFlag != 0;
}

std::uint16_t Column::getRecordCode() const
{
    return record.column.recordCode;
}

std::int16_t Column::getRecordValue() const
{
    return record.column.recordValue;
}

void Column::emptyOperation() {}

std::int32_t Column::getProfileCode() const
{
    // Any nonzero slanted field gives 3.
    return record.column.slanted != 0 ? 3 : 0;
}

// ---- Assembly ----------------------------------------------------------------------

// ---- Host records and memo -------------------------------------------------------------

std::unique_ptr<API::Element> Column::makeHostElement() const
{
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->column = record.column;
    // Called after the header copy, so the values the link fills in take the place of the stored
    // ones.
    link.fillElemHead(made->header, true);
    return made;
}

void Column::loadMemo(std::uint64_t mask, ElementMemoStore*& store)
{
    loadAssemblyMemo(*this, *this, mask, store);
}

API::ElementMemo* Column::makeHostMemo(std::uint64_t& mask) const
{
    // The cast is needed because the assembly helper takes a non-const column.
    return makeAssemblyMemo(*const_cast<Column*>(this), mask);
}

// ---- The column's own operations ----------------------------------------------------------

void Column::resetToDefaults()
{
    // Throws away every change made to the record since construction.
    takeDefaults();
}

const API::Element& Column::getColumnRecord() const
{
    return record;
}

API::Element& Column::editColumnRecord()
{
    return record;
}

}  // namespace orvanta
