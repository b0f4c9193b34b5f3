/*
 * Wraps the host's object record for a placed library part: each getter and setter reads or writes
 * fields of record.object, and a role number selects which pen, fill, line style or finish is
 * meant. Part switches go through switchToObjectPart, which checks the kind and the library and
 * finds the part's parameter memo before it writes the part index and the fixed-size flag and
 * hands over to ComponentElem. Sizes are stored either as lengths or as factors of the part's A
 * and B, chosen by the fixed-size flag. Edits are merged field by field from a modified and an
 * unchanged copy, and openSettings round-trips the record and the parameters through the host
 * dialog.
 */
#include "elements/Object.h"

#include "attributes/Fill.h"
#include "attributes/Finish.h"
#include "attributes/LineStyle.h"
#include "attributes/Pen.h"
#include "attributes/Storey.h"
#include "elements/ElementMemoStore.h"
#include "elements/ElementQuantities.h"
#include "elements/PlanRoles.h"
#include "runtime/Host.h"
#include "geometry/Cube.h"
#include "geometry/GeometryConstants.h"
#include "host/api/LibraryRecords.h"
#include "elements/ComponentSource.h"
#include "elements/LibraryPort.h"
#include "elements/ProjectPort.h"

#include <cmath>
#include <cstring>

namespace orvanta {

namespace {

// Used by turnHalf to snap angles that land next to 0 or a full turn to exactly 0.
constexpr double angleTolerance = 1e-5;
constexpr std::int32_t objectKind = ComponentLink::ObjectKind;
constexpr std::int32_t lampKind = ComponentLink::LampKind;

element_id objectType()
{
    // Only the type byte is set; the second value is 0.
    return element_id(static_cast<std::uint8_t>(API::ObjectType), 0);
}

/// x turned by pi into [0, 2 pi), 0 when it comes within the tolerance of a full turn.
double turnHalf(double x)
{
    // Example: x = 3.1415 gives about 6.28318, which is within 1e-5 of 2 pi, so the answer is 0
    // and not a value just under a full turn.
    const double turned = reduceAngle(x + pi);
    if (std::fabs(turned) < angleTolerance || std::fabs(turned - twoPi) < angleTolerance)
        return 0.0;
    return turned;
}

/// The kind a ComponentLink of an object may carry: 0 counts as 4; 0 for any
/// other kind than 4 and 5.
std::int32_t objectKindOf(std::int32_t kind)
{
    // Example: kind 0 gives 4, kind 5 stays 5, and kind 7 gives 0, which switchToObjectPart treats
    // as a refusal.
    if (kind == 0)
        return objectKind;
    return kind == objectKind || kind == lampKind ? kind : 0;
}

Library* libraryOf(const ComponentLink& link)
{
    // The link's own library comes first; otherwise the current host project's library is used,
    // and null when neither exists.
    if (link.getLibrary() != nullptr)
        return link.getLibrary();
    ProjectPort* project = ProjectPort::of(Host::get().getProject());
    return project != nullptr ? project->getLibrary() : nullptr;
}

ElementFillRecord toFillRecord(const API::ElementFillRecord& display)
{
    // First part layout: bytes 0 to 2 are flags 0 to 2, byte 3 is zero, bytes 4 to 5 hold
    // values[0] and bytes 6 to 7 hold values[1].
    std::uint8_t first[8] = {display.flags[0], display.flags[1], display.flags[2], 0};
    std::memcpy(first + 4, &display.values[0], 2);
    std::memcpy(first + 6, &display.values[1], 2);
    std::uint8_t second[4] = {};
    // Second part layout: bytes 0 to 1 hold values[2], byte 2 is flags[3], and byte 3 stays zero.
    std::memcpy(second, &display.values[2], 2);
    second[2] = display.flags[3];
    return ElementFillRecord(first, second);
}

// This is the inverse of toFillRecord over the same byte positions; byte 3 of the first part and
// byte 3 of the second part are not read back.
void fromFillRecord(const ElementFillRecord& source, API::ElementFillRecord& display)
{
    std::uint8_t first[8];
    std::uint8_t second[4];
    source.writeFirstPart(first);
    source.writeSecondPart(second);
    display.flags[0] = first[0];
    display.flags[1] = first[1];
    display.flags[2] = first[2];
    std::memcpy(&display.values[0], first + 4, 2);
    std::memcpy(&display.values[1], first + 6, 2);
    std::memcpy(&display.values[2], second, 2);
    display.flags[3] = second[2];
}

bool isFillRole(std::int32_t role)
{
    // Roles 0, 1 and 3 are the only ones that reach the record's fill; every other role answers
    // null or is ignored.
    return role == 0 || role == 1 || role == 3;
}

double objectQuantity(const ElementLink& link, double API::ObjectQuantity::*value)
{
    // Reads the host's object quantities for link and picks the member named by value.
    return ElementQuantities::fetchValue(link, &API::ElementQuantitiesMask::object, value);
}

}  // namespace

// ---- Construction ------------------------------------------------------------

Element* Object::create(const API::Element& record, const ElementLink& link)
{
    // Only the type is checked here; the library part's kind is fixed to objects (4) whatever part
    // the index names.
    if (record.header.typeId != API::ObjectType)
        return nullptr;
    ProjectPort* project = ProjectPort::of(link.getProject());
    // The library comes from the link's own project, not from the current host project that
    // libraryOf falls back to.
    const ComponentLink component(record.object.libraryPartIndex, objectKind,
                                  project != nullptr ? project->getLibrary() : nullptr);
    return new Object(record, link, component);
}

Object::Object(bool withMemo, std::int32_t hostVariation)
    : RecordElement(ElementLink(objectType(), hostVariation), ComponentLink())
{
    // The host defaults come first, because the default part index used on the next line is read
    // from the record they fill.
    takeHostDefaults(record, withMemo);
    // An empty ComponentLink is passed, so libraryOf decides between its library and the current
    // project's.
    const ComponentLink defaultPart(record.object.libraryPartIndex, objectKind, libraryOf(ComponentLink()));
    // With memo data, the parameters are neither reloaded nor replaced and the sizes are kept;
    // without it, all three are taken from the part. A refusal from switchToObjectPart leaves the
    // default record as it is.
    switchToObjectPart(defaultPart, !withMemo, !withMemo, !withMemo);
}

Object::Object(const ComponentLink& component, std::int32_t hostVariation)
    : RecordElement(ElementLink(objectType(), hostVariation), component)
{
    takeDefaultRecord();
}

Object::Object(const String& name, std::int32_t hostVariation)
    : RecordElement(ElementLink(objectType(), hostVariation), ComponentLink(name, 0))
{
    takeDefaultRecord();
}

Object::Object(const String& name, Library* library, std::int32_t hostVariation)
    : RecordElement(ElementLink(objectType(), hostVariation), ComponentLink(name, objectKind, library))
{
    takeDefaultRecord();
}

Object::Object(const ElementLink& link, const ComponentLink& component) : RecordElement(link, component)
{
    takeDefaultRecord();
}

Object::Object(const API::Element& source, const ElementLink& link, const ComponentLink& component)
    : RecordElement(CopyOf{source}, link, component)
{
}

Object::Object(const Object& other)
    : RecordElement(other), IFCMemo(other), PropertyMemo(other), ClassificationMemo(other)
{
}

Object::~Object() = default;

Element* Object::clone() const
{
    return new Object(*this);
}

bool Object::switchToObjectPart(const ComponentLink& link, bool reloadParameters, bool replaceParameters,
                                bool takeSizes)
{
    // The kind and the library are both checked before anything is written, so a refused link
    // leaves record and component unchanged.
    const std::int32_t kind = objectKindOf(link.getKind());
    if (kind == 0)
        return false;
    Library* library = libraryOf(link);
    if (library == nullptr)
        return false;
    const ComponentLink target(link.getIndex(), kind, library);
    // The source owns the parameter memo that part points into, so part is used only while source
    // is alive in this scope.
    std::unique_ptr<ComponentSource> source(LibraryPort::of(library)->getSource(target));
    ComponentParameterMemo* part = LibraryPort::objectPartOf(source.get());
    if (part == nullptr)
        return false;
    // The record's index and fixed-size flag are written before the base switch, so ComponentElem
    // sees the new part in the record.
    record.object.libraryPartIndex = target.getIndex();
    record.object.fixedSize = isFixedSizePart(target.getIndex());
    ComponentElem::setComponent(target, reloadParameters, replaceParameters);
    // Sizes are read from the part after the switch, so they are the new part's own A and B.
    if (takeSizes) {
        setDefaultA(part->getA());
        setDefaultB(part->getB());
    }
    return true;
}

void Object::takeDefaultRecord()
{
    // Overwrites the whole record with the type's defaults, so the fields set below must come
    // after it.
    Element::loadDefaults(record, nullptr);
    // The parameters are read again from the part's defaults on first use.
    ComponentParameterMemo::setLoaded(false);
    record.object.libraryPartIndex = component.getIndex();
    record.object.secondPoint = API_Coord{0.0, 0.0};
    // A component that is not valid counts as fixed size, so getSizeA and getSizeB then answer the
    // stored values unscaled.
    record.object.fixedSize = component.isValid() ? isFixedSizePart(component.getIndex()) : true;
    // The sizes come from the parameter memo, which was just marked not loaded and so rereads the
    // part's defaults.
    record.object.sizeA = ComponentParameterMemo::getA();
    record.object.sizeB = ComponentParameterMemo::getB();
}

// ---- Element -----------------------------------------------------------------

ElementLink Object::getOwnerLink() const
{
    return getOwnerElementLink();
}

ElementLink Object::getOwnerElementLink() const
{
    ElementLink owner(Host::toGuid(record.object.ownerGuid), getDatabase());
    // Only the low byte of the owner type id is kept, as element_id takes a byte type.
    const auto ownerType = static_cast<std::uint8_t>(record.object.ownerTypeId & 0xFF);
    // An owner the host could not look up keeps the type the record names.
    if (owner.getElementId().type == 0 && ownerType != 0)
        owner.setElementId(element_id(ownerType, 0));
    return owner;
}

ElementFillRecord Object::getLevelReference(bool) const
{
    // The flag argument is ignored; the same display block is used both ways.
    return toFillRecord(record.object.display);
}

void Object::setLevelReference(const ElementFillRecord& reference, bool)
{
    fromFillRecord(reference, record.object.display);
}

double Object::getSideAreaC() const
{
    return objectQuantity(getLink(), &API::ObjectQuantity::surfaceArea);
}

double Object::getSurfaceArea() const
{
    return getSideAreaC();
}

double Object::getVolume() const
{
    return objectQuantity(getLink(), &API::ObjectQuantity::volume);
}

Pen* Object::getPen(std::int32_t role) const
{
    std::int32_t index = 0;
    // Roles 0 and 1 share the contour pen; any role not listed leaves index 0.
    switch (role) {
    case 0:
    case 1:
        index = record.object.contourPen;
        break;
    case 10:
        index = record.object.pen10;
        break;
    case 11:
        index = record.object.pen11;
        break;
    case 12:
        index = record.object.pen12;
        break;
    default:
        break;
    }
    // A new Pen on the heap that the caller must delete.
    return new Pen(AttributeLink(static_cast<std::int16_t>(index), AttributeType::Pen));
}

void Object::setPen(const Pen& pen, std::int32_t role)
{
    const std::int32_t index = pen.getIndex();
    switch (role) {
    // Role 0 writes all four pens, role 1 only the contour pen, roles 6 and 8 alias 11 and 12, and
    // unlisted roles change nothing.
    case 0:
        record.object.contourPen = index;
        record.object.pen10 = index;
        record.object.pen11 = index;
        record.object.pen12 = index;
        break;
    case 1:
        record.object.contourPen = index;
        break;
    case 6:
    case 11:
        record.object.pen11 = index;
        break;
    case 8:
    case 12:
        record.object.pen12 = index;
        break;
    case 10:
        record.object.pen10 = index;
        break;
    default:
        break;
    }
}

Pattern* Object::getFillOrComposite(std::int32_t role) const
{
    // A fill index of 0 means no fill, so the answer is null instead of a Fill of index 0.
    if (!isFillRole(role) || record.object.fill == 0)
        return nullptr;
    return new Fill(AttributeLink(static_cast<std::int16_t>(record.object.fill), AttributeType::Fill));
}

void Object::setFillOrComposite(const Pattern& pattern, std::int32_t role)
{
    // A composite presents its index negated: only fills are taken.
    const auto index = static_cast<std::int16_t>(pattern.getIndex());
    if (isFillRole(role) && index > 0)
        record.object.fill = index;
}

LineStyle* Object::getLineStyle(std::int32_t role) const
{
    // Roles outside isPlanRole answer a LineStyle of index 0 instead of null.
    const auto index = static_cast<std::int16_t>(isPlanRole(role) ? record.object.lineStyle : 0);
    return new LineStyle(AttributeLink(index, AttributeType::LineStyle));
}

void Object::setLineStyle(const LineStyle& style, std::int32_t role)
{
    if (isPlanRole(role))
        record.object.lineStyle = style.getIndex();
}

Finish* Object::getFinish(std::int32_t role) const
{
    // Roles outside isPlanRole answer a Finish of index 0 instead of null.
    const auto index = static_cast<std::int16_t>(isPlanRole(role) ? record.object.finish : 0);
    return new Finish(AttributeLink(index, AttributeType::Finish));
}

void Object::setFinish(const Finish& finish, std::int32_t role)
{
    if (isPlanRole(role))
        record.object.finish = finish.getIndex();
}

std::unique_ptr<CadPolygon> Object::getOutline() const
{
    // The host bounds supply only the centre; the rectangle's size comes from the sizes A and B.
    const std::unique_ptr<Cube> bounds = getBounds(true);
    if (bounds == nullptr)
        return nullptr;
    // getSizeA and getSizeB are not const, so the cast lets this const method call them.
    auto* self = const_cast<Object*>(this);
    const double a = self->getSizeA();
    const double b = self->getSizeB();
    // Example: a = 2 and b = 1 give corners (-1, -0.5) and (1, 0.5), which are then turned by
    // getAngle and moved to the bounds centre.
    const Cube rectangle(-a / 2.0, -b / 2.0, 0.0, a / 2.0, b / 2.0, 0.0);
    auto outline = std::make_unique<CadPolygon>(rectangle, getAngle());
    *outline += bounds->getCentre();
    return outline;
}

double Object::getBottomElevation(bool absolute) const
{
    // Example: a stored level of 0.5 on a storey at 3.0 answers 3.5 when absolute and 0.5
    // otherwise.
    double level = record.object.level;
    if (absolute) {
        if (const Storey* storey = getStorey())
            level += storey->getLevel();
    }
    return level;
}

void Object::setBottomElevation(double elevation, bool absolute)
{
    if (absolute) {
        // The inverse of getBottomElevation: with a storey at 3.0, an absolute 3.5 is stored as
        // 0.5; without a storey the value is stored unchanged.
        if (const Storey* storey = getStorey())
            elevation -= storey->getLevel();
    }
    record.object.level = elevation;
}

CadPoint Object::getLocation() const
{
    // z is always the absolute elevation, so setLocation must take z as absolute too.
    return CadPoint(record.object.location.x, record.object.location.y, getBottomElevation(true));
}

void Object::setLocation(const CadPoint& location)
{
    record.object.location = API_Coord{location.getX(), location.getY()};
    // Goes through setBottomElevation so the storey's level is subtracted before storing.
    setBottomElevation(location.getZ(), true);
}

void Object::applyChanges(const Element& modified, const Element& unchanged)
{
    const auto* changed = dynamic_cast<const Object*>(&modified);
    const auto* before = dynamic_cast<const Object*>(&unchanged);
    // When either element is not an Object, no record field is merged, but the base and IFC
    // changes below are still applied.
    if (changed != nullptr && before != nullptr) {
        API::ObjectPart& mine = record.object;
        const API::ObjectPart& to = changed->record.object;
        const API::ObjectPart& from = before->record.object;
        // Fields are compared byte by byte, so a field changes only when modified differs from
        // unchanged; fields the caller did not touch keep this element's value.
        const auto take = [](auto& field, const auto& newer, const auto& older) {
            if (std::memcmp(&newer, &older, sizeof newer) != 0)
                field = newer;
        };
        take(mine.contourPen, to.contourPen, from.contourPen);
        take(mine.pen10, to.pen10, from.pen10);
        take(mine.pen11, to.pen11, from.pen11);
        take(mine.pen12, to.pen12, from.pen12);
        take(mine.lineStyle, to.lineStyle, from.lineStyle);
        take(mine.finish, to.finish, from.finish);
        take(mine.fill, to.fill, from.fill);
        take(mine.mirrored, to.mirrored, from.mirrored);
        take(mine.fixedSize, to.fixedSize, from.fixedSize);
        take(mine.useObjectPens, to.useObjectPens, from.useObjectPens);
        take(mine.useObjectLineStyle, to.useObjectLineStyle, from.useObjectLineStyle);
        take(mine.useObjectFinishes, to.useObjectFinishes, from.useObjectFinishes);
        take(mine.useObjectFill, to.useObjectFill, from.useObjectFill);
        take(mine.value16, to.value16, from.value16);
        take(mine.angle, to.angle, from.angle);
        take(mine.level, to.level, from.level);
        take(mine.sizeA, to.sizeA, from.sizeA);
        take(mine.sizeB, to.sizeB, from.sizeB);
        take(mine.location, to.location, from.location);
        for (int index = 0; index < 3; ++index)
            take(mine.display.values[index], to.display.values[index], from.display.values[index]);
        for (int index = 0; index < 4; ++index)
            take(mine.display.flags[index], to.display.flags[index], from.display.flags[index]);
        take(mine.libraryPartIndex, to.libraryPartIndex, from.libraryPartIndex);
    }
    // The record merge runs first; the component and IFC data then merge their own parts.
    ComponentElem::applyChanges(modified, unchanged);
    IFCMemo::applyChanges(modified, unchanged);
}

bool Object::openSettings()
{
    std::uint64_t mask = 0;
    // Without a host memo there are no parameters to send, so the dialog is not opened.
    HostMemoPointer memo(makeHostMemo(mask));
    if (memo == nullptr)
        return false;
    API::Element changeMask;
    // Every byte of the mask is set, so the host may change any field.
    std::memset(static_cast<void*>(&changeMask), 0xFF, sizeof changeMask);
    // The record is copied out of a fresh host element, because the host writes its answer into
    // sent.
    API::Element sent = *makeHostElement();
    API::ObjectSettings settings;
    settings.mask = &changeMask;
    settings.params = memo->params;
    // On an error or a cancel, the record and the parameters stay as they were.
    if (Host::call<Requests::OpenObjectSettings>(&sent, &settings) != API::NoError)
        return false;
    record.object = sent.object;
    record.header.layerIndex = sent.header.layerIndex;
    // When the host answers with a new parameter handle, the memo's old handle is disposed before
    // it takes the new one, so only one handle stays in the memo.
    if (settings.params != nullptr && settings.params != memo->params) {
        // The host's parameters replace the memo's, then the list takes them.
        API::disposeParameterHandle(&memo->params);
        memo->params = settings.params;
        // The store reads the memo in place and is marked borrowed before the parameter list loads
        // from it.
        ElementMemoStore store(memo.get());
        store.setBorrowed(true);
        ComponentParameterMemo::loadFrom(store);
    } else {
        // Without new parameters, the part named by the possibly changed index is set again, with
        // reload and replace.
        setComponent(ComponentLink(record.object.libraryPartIndex, objectKind, libraryOf(component)), true, true);
    }
    return true;
}

std::unique_ptr<API::Element> Object::makeHostElement() const
{
    auto made = std::make_unique<API::Element>(newHostRecord());
    // The object part and the header are copied over the fresh host record, then the link fills
    // the header.
    made->object = record.object;
    made->header = record.header;
    link.fillElemHead(made->header, true);
    return made;
}

// ---- Library-part element -------------------------------------------------------

double Object::getAngle() const
{
    // Example: mirrored with a stored 0.5 answers 0.5 + pi; a stored value near pi answers 0 after
    // snapping.
    return isFlipped() ? turnHalf(record.object.angle) : record.object.angle;
}

bool Object::isFlipped() const
{
    return record.object.mirrored;
}

bool Object::getComponentFlag() const
{
    return record.object.fixedSize;
}

void Object::setComponentFlag(bool flag)
{
    record.object.fixedSize = flag;
}

void Object::setComponent(const ComponentLink& link, bool reloadParameters, bool replaceParameters)
{
    switchToObjectPart(link, reloadParameters, replaceParameters, reloadParameters);
}

// ---- Sizes ---------------------------------------------------------------------

double Object::getSizeA()
{
    // Example: not fixed, with a stored factor 1.5 and a part A of 0.8, the answer is 1.2.
    return getComponentFlag() ? record.object.sizeA : record.object.sizeA * ComponentParameterMemo::getA();
}

double Object::getSizeB()
{
    return getComponentFlag() ? record.object.sizeB : record.object.sizeB * ComponentParameterMemo::getB();
}

void Object::setSizeA(double value)
{
    // Example: not fixed, with a part A of 0.8, a value of 1.2 stores the factor 1.5. A part A of
    // 0 stores the value as it is, avoiding a division by zero.
    if (getComponentFlag()) {
        record.object.sizeA = value;
    } else {
        const double part = ComponentParameterMemo::getA();
        record.object.sizeA = part != 0.0 ? value / part : value;
    }
    // Runs after the division, so the division used the part's A from before this call.
    ComponentParameterMemo::setA(value);
}

void Object::setSizeB(double value)
{
    if (getComponentFlag()) {
        record.object.sizeB = value;
    } else {
        const double part = ComponentParameterMemo::getB();
        record.object.sizeB = part != 0.0 ? value / part : value;
    }
    // As in setSizeA, the part's B is read before it is overwritten with value.
    ComponentParameterMemo::setB(value);
}

// ---- Added operations -------------------------------------------------------------

ElementLink Object::getAnchorLink() const
{
    return ElementLink();
}

bool Object::isInWall() const
{
    return false;
}

bool Object::getUseObjectPens() const
{
    return record.object.useObjectPens;
}

bool Object::getUseObjectLineStyle() const
{
    return record.object.useObjectLineStyle;
}

bool Object::getUseObjectFinishes() const
{
    return record.object.useObjectFinishes;
}

bool Object::getDisplayFlags() const
{
    const auto& flags = record.object.display.flags;
    // True only when all three flags are non-zero; flags[3] is not considered.
    return flags[0] != 0 && flags[1] != 0 && flags[2] != 0;
}

bool Object::getDisplayFlag2() const
{
    return record.object.display.flags[1] != 0;
}

bool Object::getDisplayFlag3() const
{
    return record.object.display.flags[2] != 0;
}

void Object::setOwner(const Element& element)
{
    record.object.ownerGuid = Host::toGuidRecord(element.getGuid());
}

void Object::setAnchorLink(const ElementLink&) {}

void Object::setInWall(bool) {}

void Object::setUseObjectPens(bool flag)
{
    record.object.useObjectPens = flag;
}

void Object::setUseObjectLineStyle(bool flag)
{
    record.object.useObjectLineStyle = flag;
}

void Object::setUseObjectFinishes(bool flag)
{
    record.object.useObjectFinishes = flag;
}

void Object::setDisplayFlags(bool flag, bool keep)
{
    // With keep set, no flag changes.
    if (keep)
        return;
    // Writes flags 0 to 2 as 1 or 0; flags[3] is left alone.
    for (int index = 0; index < 3; ++index)
        record.object.display.flags[index] = flag ? 1 : 0;
}

void Object::setDisplayFlag2(bool flag, bool keep)
{
    if (!keep)
        record.object.display.flags[1] = flag ? 1 : 0;
}

void Object::setDisplayFlag3(bool flag, bool keep)
{
    if (!keep)
        record.object.display.flags[2] = flag ? 1 : 0;
}

CadPoint Object::getSecondPoint() const
{
    return CadPoint(record.object.secondPoint.x, record.object.secondPoint.y, 0.0);
}

std::int16_t Object::getValue16() const
{
    return record.object.value16;
}

bool Object::getUseObjectFill() const
{
    return record.object.useObjectFill;
}

std::int32_t Object::getLibraryPartIndex() const
{
    return record.object.libraryPartIndex;
}

void Object::setAngle(double angle)
{
    // Example: 7.0 reduces to about 0.717; when mirrored it is stored as about 3.858, and getAngle
    // turns it back to about 0.717.
    const double reduced = reduceAngle(angle);
    record.object.angle = isFlipped() ? turnHalf(reduced) : reduced;
}

void Object::setSecondPoint(const CadPoint& point)
{
    record.object.secondPoint = API_Coord{point.getX(), point.getY()};
}

void Object::setValue16(std::int16_t value)
{
    record.object.value16 = value;
}

void Object::setUseObjectFill(bool flag)
{
    record.object.useObjectFill = flag;
}

void Object::setFlipped(bool flag)
{
    record.object.mirrored = flag;
}

void Object::clearSecondPoint()
{
    // The 16-bit value is cleared together with the second point.
    record.object.secondPoint = API_Coord{0.0, 0.0};
    record.object.value16 = 0;
}

}  // namespace orvanta
