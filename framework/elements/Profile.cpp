/*
 * Wraps a host shell record (header plus shell part) and maps role-numbered attributes (pens, line
 * styles, finishes, fills, composites and materials) onto its fields, mostly through the
 * solidroles helpers. Quantities are never stored: each getter asks ElementQuantities for one
 * ShellQuantity member of this link. The location comes from the bounds, and the memo part comes
 * from ProfileMemo, loaded after Element::loadMemo. A new shell takes the host's defaults for a
 * class, while a read shell copies header and shell part from a host record. Setters only change
 * the record, which makeHostElement hands back with the header refilled from the link.
 */
#include "elements/Profile.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "elements/Composite.h"
#include "attributes/Fill.h"
#include "attributes/Finish.h"
#include "attributes/LineStyle.h"
#include "attributes/Material.h"
#include "attributes/Pen.h"
#include "attributes/Storey.h"
#include "elements/ElementMemoStore.h"
#include "elements/ElementQuantities.h"
#include "elements/SolidRoles.h"
#include "elements/WholeMemoPart.h"

#include <cstdlib>

namespace orvanta {

// The class, narrowed to one byte, becomes part of the element id, and takeDefaults writes the
// same class into the record, so link and record agree for the class constants 0, 1 and 2.
Profile::Profile(std::int32_t shellClass)
    : RecordElement(ElementLink(element_id(ShellType, static_cast<std::uint8_t>(shellClass))))
{
    takeDefaults(shellClass);
}

// Only header and shell part are taken from source, and the link is used as given rather than
// rebuilt from the record's class.
Profile::Profile(const API::Element& source, const ElementLink& link) : RecordElement(link)
{
    record.header = source.header;
    record.shell = source.shell;
}

// Each base is copied in turn, and the ProfileMemo copy gives this shell its own copy of the
// profile polygon.
Profile::Profile(const Profile& other) : RecordElement(other), ProfileMemo(other), FlagTriples(other) {}

Profile::~Profile() = default;

ElementLink Profile::shellLink(const ElementLink& link, std::int32_t shellClass)
{
    // Everything of link is kept but the element id, which is rebuilt from ShellType and the
    // class, so class 1 names a sweep shell.
    ElementLink made(link);
    made.setElementId(element_id(ShellType, static_cast<std::uint8_t>(shellClass)));
    return made;
}

void Profile::takeDefaults(std::int32_t shellClass)
{
    API::Element defaults;
    Element::loadDefaults(defaults, nullptr);
    // The record is reset before the two parts are copied in, so nothing from a former record
    // survives beyond header and shell part.
    record = API::Element();
    record.header = defaults.header;
    record.shell = defaults.shell;
    // The host's defaults may be of another class; the factories read it back.
    record.shell.shellClass = shellClass;
    record.header.hasMemo = true;
}

// ---- Quantities -----------------------------------------------------------------

template <class Field>
Field Profile::quantity(Field API::ShellQuantity::*value) const
{
    // The mask member selects the shell block of the host's quantities, and value picks one field
    // of it.
    return ElementQuantities::fetchValue(link, &API::ElementQuantitiesMask::shell, value);
}

double Profile::getSideAreaA() const
{
    return quantity(&API::ShellQuantity::sideAreaA);
}

double Profile::getSideAreaB() const
{
    return quantity(&API::ShellQuantity::sideAreaB);
}

double Profile::getSideAreaC() const
{
    return quantity(&API::ShellQuantity::sideAreaC);
}

double Profile::getSurfaceArea() const
{
    // Each term makes its own fetchValue call, so side areas 2.0, 3.5 and 0.5 give 6.0.
    return getSideAreaA() + getSideAreaB() + getSideAreaC();
}

double Profile::getVolume() const
{
    return quantity(&API::ShellQuantity::volume);
}

double Profile::getGrossVolume() const
{
    return quantity(&API::ShellQuantity::grossVolume);
}

std::int32_t Profile::getHoleCount() const
{
    return quantity(&API::ShellQuantity::holeCount);
}

double Profile::getHolesVolume() const
{
    // A gross volume of 10.0 and a volume of 8.5 give 1.5; when both requests fail the result is
    // 0.
    return getGrossVolume() - getVolume();
}

double Profile::getHolesPerimeter() const
{
    return quantity(&API::ShellQuantity::holesPerimeter);
}

double Profile::getOutlinePerimeter() const
{
    return quantity(&API::ShellQuantity::outlinePerimeter);
}

double Profile::getOutlineArea() const
{
    return quantity(&API::ShellQuantity::outlineArea);
}

// ---- Roles ----------------------------------------------------------------------

Pen* Profile::getPen(std::int32_t role) const
{
    const API::ShellPart& part = record.shell;
    // Role 12 differs from 11 only by the background field and the last argument; the helper also
    // gets the building material and whether the own cut fill pens are switched on.
    if (role == 11 || role == 12) {
        const std::int16_t own = role == 11 ? part.cutFillPen : part.cutFillBackgroundPen;
        return solidroles::cutFillPen(static_cast<std::int16_t>(part.buildingMaterial), part.ownCutFillPens != 0, own,
                                      role == 12);
    }
    // penField takes a non-const part, so the const is cast away here, and the field is only read;
    // a role without a pen field yields pen index 0.
    const std::int16_t* field = solidroles::penField(const_cast<API::ShellPart&>(part), role);
    return new Pen(AttributeLink(field != nullptr ? *field : std::int16_t{0}, AttributeType::Pen));
}

void Profile::setPen(const Pen& pen, std::int32_t role)
{
    API::ShellPart& part = record.shell;
    const std::int16_t index = pen.getLink().getIndex();
    // Role 0 writes the same pen index into all six fields, so one call recolours every part
    // except role 5's pen.
    if (role == 0) {
        // Role 5's pen stays as it is.
        for (std::int16_t* field :
             {&part.pen8, &part.pen6, &part.pen10, &part.contourPen, &part.cutFillBackgroundPen, &part.cutFillPen})
            *field = index;
        return;
    }
    // A role without a pen field gets a null pointer back and is left unwritten.
    if (std::int16_t* field = solidroles::penField(part, role))
        *field = index;
}

LineStyle* Profile::getLineStyle(std::int32_t role) const
{
    return solidroles::lineStyleOf(record.shell.lineStyle, record.shell.lineStyle4, role);
}

void Profile::setLineStyle(const LineStyle& style, std::int32_t role)
{
    solidroles::writeLineStyle(style, role, record.shell.lineStyle, record.shell.lineStyle4);
}

Finish* Profile::getFinish(std::int32_t role) const
{
    // surfaceField may give null for a role without an own surface, and finishOf receives that
    // pointer along with the building material index.
    return solidroles::finishOf(solidroles::surfaceField(record.shell, role),
                                static_cast<std::int16_t>(record.shell.buildingMaterial));
}

void Profile::setFinish(const Finish& finish, std::int32_t role)
{
    // Only roles that have an own surface field are written; the others are ignored.
    if (API::OwnSurface* surface = solidroles::surfaceField(record.shell, role))
        solidroles::write(finish, *surface);
}

Pattern* Profile::getFillOrComposite(std::int32_t role) const
{
    if (role == 5) {
        // Role 5 reads the fill field directly, and a fill index of 0 gives null instead of a
        // Fill.
        const auto index = static_cast<std::int16_t>(record.shell.fill);
        return index != 0 ? new Fill(AttributeLink(index, AttributeType::Fill)) : nullptr;
    }
    if (role != 0 && role != 1 && role != 3)
        return nullptr;
    if (getStructureKind() == 1) {
        // The sign of the stored composite index is dropped, so -3 and 3 both give composite 3.
        const auto index = static_cast<std::int16_t>(std::abs(record.shell.composite));
        return index != 0 ? new Composite(AttributeLink(index, AttributeType::Composite)) : nullptr;
    }
    const Material material(
        AttributeLink(static_cast<std::int16_t>(record.shell.buildingMaterial), AttributeType::Material));
    // For a shell that is not composite, the building material's cut fill is copied to the heap,
    // or null when its index is 0.
    const Fill fill = material.getCutFill();
    return fill.getLink().getIndex() != 0 ? new Fill(fill) : nullptr;
}

void Profile::setFillOrComposite(const Pattern& pattern, std::int32_t role)
{
    const std::int16_t index = pattern.getLink().getIndex();
    if (index <= 0 || role < 0)
        return;
    if (role == 5) {
        record.shell.fill = index;
        return;
    }
    // A pattern that is not a Composite is ignored for roles 0, 1 and 3, and a Composite also
    // switches the structure kind to 1.
    if ((role == 0 || role == 1 || role == 3) && dynamic_cast<const Composite*>(&pattern) != nullptr) {
        record.shell.structureKind = 1;
        record.shell.composite = index;
    }
}

Material* Profile::getBuildingMaterial(std::int32_t role) const
{
    // This never answers null: any role but 0, or a nonzero structure kind, gives a new empty
    // Material.
    if (role != 0 || getStructureKind() != 0)
        return new Material;
    return new Material(
        AttributeLink(static_cast<std::int16_t>(record.shell.buildingMaterial), AttributeType::Material));
}

void Profile::setBuildingMaterial(const Material& material, std::int32_t role)
{
    // Every other role is ignored.
    if (role == 0)
        record.shell.buildingMaterial = material.getLink().getIndex();
}

std::int32_t Profile::getStructureKind() const
{
    return record.shell.structureKind;
}

void Profile::setStructureKind(std::int32_t kind)
{
    record.shell.structureKind = kind;
}

// ---- Geometry -------------------------------------------------------------------

CadPoint Profile::getLocation() const
{
    const std::unique_ptr<Cube> bounds = getBounds(false);
    // A shell without bounds sits at the origin.
    return bounds != nullptr ? bounds->getMin() : CadPoint();
}

double Profile::getBottomElevation(bool absolute) const
{
    double elevation = getLocation().getZ();
    // The storey level is added only when absolute is set and getStorey answers one, so z 0.3 on a
    // storey at level 3.0 gives 3.3.
    if (const Storey* storey = absolute ? getStorey() : nullptr)
        elevation += storey->getLevel();
    return elevation;
}

// The location follows only from the bounds, so both setters ignore their arguments.
void Profile::setLocation(const CadPoint&) {}

void Profile::setBottomElevation(double, bool) {}

// ---- Host memo ------------------------------------------------------------------

void Profile::loadMemo(std::uint64_t mask, ElementMemoStore*& store)
{
    Element::loadMemo(mask, store);
    // The memo part is loaded with its own mask, the whole memo, next to the mask the caller asked
    // for.
    loadWholeMemoPart(*this, getMemoMask(), *this, mask, store);
}

API::ElementMemo* Profile::makeHostMemo(std::uint64_t& mask) const
{
    // The mask is cleared first, so it is 0 both when a memo is returned and when the store step
    // fails.
    mask = 0;
    ElementMemoStore store;
    if (!ProfileMemo::storeTo(store))
        return nullptr;
    // The store is local to this call, and it is marked borrowed before its memo is handed to the
    // caller.
    store.setBorrowed(true);
    return store.getMemo();
}

std::unique_ptr<API::Element> Profile::makeHostElement() const
{
    auto made = std::make_unique<API::Element>();
    // Header and shell part are copied into a value-initialised record, and then fillElemHead
    // rewrites the header from the link.
    made->header = record.header;
    made->shell = record.shell;
    link.fillElemHead(made->header, true);
    return made;
}

// ---- Flag triples ---------------------------------------------------------------

std::uint8_t* Profile::flagTriple(std::int32_t group)
{
    // Any group other than 0, such as 1 or -1, gets the second triple.
    return group == 0 ? record.shell.firstFlags : record.shell.secondFlags;
}

}  // namespace orvanta
