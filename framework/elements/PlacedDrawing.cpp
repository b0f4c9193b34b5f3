/*
 * Keeps a placed drawing's host record and its two memo parts, the outline and the drawing data,
 * and maps outlines between layout and source-view coordinates. getOutlineInView undoes the
 * placement (location, angle, scale) and then applies the view's transformation;
 * setOutlineFromView runs the same steps in reverse. The source view is looked up through the
 * navigator only when first needed and cached in sourceItem, which assignLink and detach clear.
 * loadMemo and makeHostMemo pass both parts through one memo store, using OutlineMask and the
 * drawing-data part's mask to name the parts a memo carries.
 */
#include "elements/PlacedDrawing.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/Pen.h"
#include "elements/ElementMemoStore.h"
#include "elements/WholeMemoPart.h"
#include "runtime/Host.h"
#include "foundation/Memory.h"
#include "geometry/Matrix3x3.h"
#include "geometry/Matrix4x4.h"
#include "geometry/ZRotater.h"
#include "elements/ComponentLink.h"
#include "project/NavigationData.h"
#include "project/Navigator.h"
#include "project/View.h"

#include <cstring>

namespace orvanta {

namespace {

constexpr double AngleTolerance = 0.00001;
// The text mode under which a record text field is read; any other mode gives an empty string.
constexpr std::int32_t TextUsed = 2;
constexpr std::int32_t DefaultValue680 = 4;
constexpr std::uint64_t OutlineMask = 0x1;

// Reads up to the first zero byte, or all N bytes when there is none, so an unterminated field is
// never read past its end.
template <std::size_t N>
String textOf(const char (&field)[N], std::int32_t mode)
{
    if (mode != TextUsed)
        return String();
    return String(std::string(field, strnlen(field, N)).c_str());
}

// upperLeftOf gives the 3x3 linear part of a 4x4 transformation, and offsetOf gives its
// translation column, z included.
Matrix3x3 upperLeftOf(const Matrix4x4& m)
{
    return Matrix3x3(m(0, 0), m(0, 1), m(0, 2), m(1, 0), m(1, 1), m(1, 2), m(2, 0), m(2, 1), m(2, 2));
}

CadPoint offsetOf(const Matrix4x4& m)
{
    return CadPoint(m(0, 3), m(1, 3), m(2, 3));
}

Matrix3x3 planScale(double factor)
{
    return Matrix3x3(factor, 0.0, 0.0, 0.0, factor, 0.0, 0.0, 0.0, 0.0);
}

// The inverse of matrix, or false: the geometry's inverse answers the
// identity for a matrix it cannot invert.
bool invert(const Matrix3x3& matrix, Matrix3x3& inverse)
{
    if (matrix.determinant() == 0.0)
        return false;
    inverse = matrix.inverse();
    // An identity result counts as failure unless matrix itself is the identity, whose inverse
    // really is the identity.
    return !(inverse == Matrix3x3::identity()) || matrix == Matrix3x3::identity();
}

}  // namespace

Element* PlacedDrawing::create(const API::Element& record, const ElementLink& link)
{
    // Any other type gives null, and nothing is built.
    if (record.header.typeId != PlacedDrawingType)
        return nullptr;
    return new PlacedDrawing(record, link);
}

PlacedDrawing::PlacedDrawing(const NavigationData& item) : RecordElement(ElementLink(element_id(PlacedDrawingType, 0)))
{
    // The reset keeps whatever source Guid the record already held, so the item's Guid is written
    // afterwards.
    resetToDefaults();
    record.placedDrawing.sourceItem = Host::toGuidRecord(item.getGuid());
}

PlacedDrawing::PlacedDrawing(const API::Element& source, const ElementLink& link) : RecordElement(link)
{
    record.header = source.header;
    record.placedDrawing = source.placedDrawing;
}

// sourceItem is not copied; the copy finds its source again in getSourceView.
PlacedDrawing::PlacedDrawing(const PlacedDrawing& other)
    : RecordElement(other), DrawingDataMemo(other), PolygonMemo(other)
{
}

PlacedDrawing::~PlacedDrawing() = default;

Element* PlacedDrawing::clone() const
{
    return new PlacedDrawing(*this);
}

void PlacedDrawing::resetToDefaults()
{
    API::Element defaults;
    Element::loadDefaults(defaults, nullptr);
    // The source Guid is saved because the record is zeroed next, so a reset keeps pointing at the
    // same view.
    const API::GuidRecord source = record.placedDrawing.sourceItem;
    record = API::Element();
    record.header = defaults.header;
    record.placedDrawing = defaults.placedDrawing;
    record.placedDrawing.sourceItem = source;
    record.placedDrawing.scale1 = 1.0;
    record.placedDrawing.value680 = DefaultValue680;
    // hasMemo starts false; makeHostElement sets it again from what the parts hold.
    record.header.hasMemo = false;
}

void PlacedDrawing::assignLink(const ElementLink& other)
{
    Element::assignLink(other);
    // The cached item was found through the old link's Guid, so it is looked up again on the next
    // request.
    sourceItem.reset();
}

void PlacedDrawing::detach()
{
    Element::detach();
    sourceItem.reset();
}

// ---- Roles and geometry
// ---------------------------------------------------------

Pen* PlacedDrawing::getPen(std::int32_t role) const
{
    // The pen index is read as unsigned 16 bits, so a stored -1 becomes 65535. Roles other than 0
    // and 1 get pen 0.
    const std::int32_t index = role == 0 || role == 1 ? static_cast<std::uint16_t>(record.placedDrawing.pen) : 0;
    return new Pen(AttributeLink(index, AttributeType::Pen));
}

void PlacedDrawing::setPen(const Pen& pen, std::int32_t role)
{
    if (role == 0 || role == 1)
        record.placedDrawing.pen = static_cast<std::int16_t>(pen.getLink().getIndexRecord() & 0xFFFF);
}

CadPoint PlacedDrawing::getLocation() const
{
    return CadPoint(record.placedDrawing.location.x, record.placedDrawing.location.y, 0.0);
}

void PlacedDrawing::setLocation(const CadPoint& location)
{
    record.placedDrawing.location = API_Coord{location.getX(), location.getY()};
}

std::unique_ptr<CadPolygon> PlacedDrawing::getOutline() const
{
    const CadPolygon* outline = getPolygon();
    // A clone is returned, so the caller may change it without touching the held part.
    return outline != nullptr ? std::unique_ptr<CadPolygon>(outline->clone()) : nullptr;
}

// ---- Own values
// -----------------------------------------------------------------

String PlacedDrawing::getRecordText2() const
{
    return textOf(record.placedDrawing.text2, record.placedDrawing.text2Mode);
}

String PlacedDrawing::getRecordText1() const
{
    return textOf(record.placedDrawing.text1, record.placedDrawing.text1Mode);
}

CadPoint PlacedDrawing::getSecondPosition() const
{
    return CadPoint(record.placedDrawing.secondPosition.x, record.placedDrawing.secondPosition.y, 0.0);
}

Guid PlacedDrawing::getSourceItemGuid() const
{
    return Host::toGuid(record.placedDrawing.sourceItem);
}

API::DrawingLinkRecord PlacedDrawing::fetchLink(bool& found) const
{
    API::DrawingLinkRecord link;
    const API::GuidRecord guid = Host::toGuidRecord(getGuid());
    // found is true only when the host answers 0 to GetDrawingLink.
    found = Host::call<Requests::GetDrawingLink>(&guid, &link) == 0;
    // The host's object and block are ours either way.
    delete link.object;
    link.object = nullptr;
    if (link.data != nullptr)
        disposePtr(link.data);
    // Callers read only guid and code from the returned record.
    return link;
}

Guid PlacedDrawing::getLinkGuid() const
{
    bool found = false;
    const API::DrawingLinkRecord link = fetchLink(found);
    return found ? Host::toGuid(link.guid) : Guid();
}

std::int32_t PlacedDrawing::getLinkCode() const
{
    bool found = false;
    const API::DrawingLinkRecord link = fetchLink(found);
    return found ? link.code : 0;
}

void PlacedDrawing::setRecordFlag(std::uint8_t flag)
{
    record.placedDrawing.recordFlag = flag;
}

void PlacedDrawing::setBounds(const Cube& bounds)
{
    record.placedDrawing.bounds =
        API_Box{bounds.getMin().getX(), bounds.getMin().getY(), bounds.getMax().getX(), bounds.getMax().getY()};
}

void PlacedDrawing::setSecondPosition(const CadPoint& position)
{
    record.placedDrawing.secondPosition = API_Coord{position.getX(), position.getY()};
}

void PlacedDrawing::setLibraryPartByName(const String& name)
{
    Library* library = Host::get().getLibrary();
    // The part index comes from resolving name in the project's library through ComponentLink.
    record.placedDrawing.libraryPartIndex =
        library == nullptr || name.isEmpty() ? 0 : ComponentLink(name, 0, library).getIndex();
}

// ---- Source view
// ----------------------------------------------------------------

const NavigationData* PlacedDrawing::getSourceView() const
{
    // A cached item is returned without asking the navigator again.
    if (sourceItem != nullptr)
        return sourceItem.get();
    Navigator* navigator = Host::get().getNavigator();
    if (navigator == nullptr)
        return nullptr;
    // The key pairs the link Guid with the view map number, so only items of the view map are
    // found.
    const Navigator::Node node = navigator->getNode(NavigationData::Key{getLinkGuid(), NavigationData::ViewMapNumber});
    // An invalid node leaves the cache empty, so a later call asks the navigator again.
    if (node.isValid())
        sourceItem.reset(node.getItem()->clone());
    return sourceItem.get();
}

double PlacedDrawing::scale() const
{
    // The two factors are multiplied; scale1 defaults to 1, so a fresh drawing scales by scale2
    // alone.
    return record.placedDrawing.scale2 * record.placedDrawing.scale1;
}

std::unique_ptr<CadPolygon> PlacedDrawing::getOutlineInView() const
{
    // dynamic_cast gives null when the source item is not a View, and then no outline is answered.
    auto* view = dynamic_cast<View*>(const_cast<NavigationData*>(getSourceView()));
    if (view == nullptr)
        return nullptr;
    std::unique_ptr<CadPolygon> outline = getOutline();
    // A zero scale has no inverse: the outline would become infinite.
    if (outline == nullptr || scale() == 0.0)
        return nullptr;
    *outline -= getLocation();
    // With the location already removed, rotating by minus the angle and dividing by the scale
    // undo the placement; for example, location (10, 0), angle 0 and scale 2 take the layout point
    // (14, 0) to (2, 0).
    ZRotater(-record.placedDrawing.angle, AngleTolerance).rotatePolygon(*outline);
    *outline *= planScale(1.0 / scale());
    // The view's offset is removed before its 3x3 part is applied; setOutlineFromView applies the
    // inverse first and adds the offset afterwards, so the two methods are exact opposites.
    const Matrix4x4 transformation = view->getTransformation();
    *outline -= offsetOf(transformation);
    *outline *= upperLeftOf(transformation);
    return outline;
}

bool PlacedDrawing::setOutlineFromView(const CadPolygon& given)
{
    auto* view = dynamic_cast<View*>(const_cast<NavigationData*>(getSourceView()));
    if (view == nullptr)
        return false;
    const Matrix4x4 transformation = view->getTransformation();
    Matrix3x3 inverse;
    // With a singular view matrix, neither the outline nor outlineFromView changes.
    if (!invert(upperLeftOf(transformation), inverse))
        return false;
    std::unique_ptr<CadPolygon> outline(given.clone());
    *outline *= inverse;
    *outline += offsetOf(transformation);
    *outline *= planScale(scale());
    // Rotation and then location come last, reversing the first steps of getOutlineInView.
    ZRotater(record.placedDrawing.angle, AngleTolerance).rotatePolygon(*outline);
    *outline += getLocation();
    // This is this class's adoptPolygon, so the new outline is marked closed before the part takes
    // it.
    adoptPolygon(outline.release());
    record.placedDrawing.outlineFromView = 1;
    return true;
}

// ---- Host record and memo
// -------------------------------------------------------

std::unique_ptr<API::Element> PlacedDrawing::makeHostElement() const
{
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->placedDrawing = record.placedDrawing;
    // The link fills the element head over the copied header.
    link.fillElemHead(made->header, true);
    // The outline part writes its counts into the copy's polygon header.
    getHostCounts(made->placedDrawing.polygon);
    // hasMemo is set when either part has content; getDrawingData is called on a non-const this.
    made->header.hasMemo = getPolygon() != nullptr || const_cast<PlacedDrawing*>(this)->getDrawingData() != nullptr;
    return made;
}

void PlacedDrawing::loadMemo(std::uint64_t mask, ElementMemoStore*& store)
{
    Element::loadMemo(mask, store);
    // Outside bulk loading, a part that is not loaded or not valid has its bit forced on, so it is
    // read even when the caller's mask leaves it out.
    if (!Element::isBulkLoading()) {
        if (!(PolygonMemo::isLoaded() && PolygonMemo::isPartValid()))
            mask |= OutlineMask;
        if (!(DrawingDataMemo::isLoaded() && DrawingDataMemo::isPartValid()))
            mask |= DrawingDataMemo::getPartMask();
    }
    // When no memo can be fetched, as for an unplaced drawing, both parts count as loaded and stay
    // empty.
    if (!fetchOwnerMemo(*this, mask, store)) {
        PolygonMemo::setLoaded(true);
        DrawingDataMemo::setLoaded(true);
        return;
    }
    // Each part reads only when its bit is set, so a part that is loaded and valid is not read
    // again unless it is asked for.
    if ((mask & OutlineMask) != 0)
        PolygonMemo::loadFrom(*store);
    if ((mask & DrawingDataMemo::getPartMask()) != 0)
        DrawingDataMemo::loadFrom(*store);
}

API::ElementMemo* PlacedDrawing::makeHostMemo(std::uint64_t& mask) const
{
    mask = 0;
    ElementMemoStore store;
    // An outline-less drawing stores no outline: that is no failure.
    const bool outlined = getPolygon() == nullptr || PolygonMemo::storeTo(store);
    if (!outlined || !DrawingDataMemo::storeTo(store))
        return nullptr;
    API::ElementMemo* memo = store.getMemo();
    // The memo is handed to the caller, so the store is marked borrowed before it goes out of
    // scope.
    store.setBorrowed(true);
    // The mask names only the parts the memo carries; for example, an outline-less drawing with
    // drawing data answers only the drawing-data bit.
    mask = (memo->coords != nullptr ? OutlineMask : 0) |
           (memo->drawingData != nullptr ? DrawingDataMemo::getPartMask() : 0);
    return memo;
}

void PlacedDrawing::adoptPolygon(CadPolygon* outline)
{
    // A null outline is passed on unchanged.
    if (outline != nullptr)
        outline->setClosed(true);
    PolygonMemo::adoptPolygon(outline);
}

API::PolygonHeader& PlacedDrawing::getHostHeader(MemoStore&)
{
    // The outline's counts live in the record itself, not in the part.
    return record.placedDrawing.polygon;
}

}  // namespace orvanta
