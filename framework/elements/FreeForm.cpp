/*
 * Wraps the host's free-form record: each attribute role maps to one or more fields of the
 * record's free-form part, and quantities are fetched from the host through the link. The body
 * memo part is loaded after the user data and stored through a host memo. The record keeps only
 * the header and the free-form part: resetToDefaults leaves every other part zero, and the record
 * constructor copies nothing else in. makeHostElement and makeHostMemo build what is written back
 * to the host.
 */
#include "elements/FreeForm.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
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

namespace orvanta {

Element* FreeForm::create(const API::Element& record, const ElementLink& link)
{
    // Only the type is checked, so every variation of this type is accepted.
    if (record.header.typeId != FreeFormType)
        return nullptr;
    return new FreeForm(record, link);
}

FreeForm::FreeForm() : RecordElement(ElementLink(element_id(FreeFormType, 0)))
{
    resetToDefaults();
}

FreeForm::FreeForm(const API::Element& source, const ElementLink& link) : RecordElement(link)
{
    // Only the header and the free-form part are taken from source; no other record part is
    // copied.
    record.header = source.header;
    record.freeForm = source.freeForm;
}

// Properties and classifications start empty: they are read again for the copy.
FreeForm::FreeForm(const FreeForm& other)
    : RecordElement(other), BodyMemo(other), IFCMemo(other), PropertyMemo(), ClassificationMemo(), FlagTriples(other)
{
}

FreeForm::~FreeForm() = default;

Element* FreeForm::clone() const
{
    return new FreeForm(*this);
}

void FreeForm::resetToDefaults()
{
    API::Element defaults;
    Element::loadDefaults(defaults, nullptr);
    // Clearing the record first leaves every part except the header and the free-form part zero,
    // whatever it held before.
    record = API::Element();
    record.header = defaults.header;
    record.freeForm = defaults.freeForm;
    record.header.hasMemo = true;
}

// ---- Quantities -----------------------------------------------------------------

double FreeForm::quantity(double API::FreeFormQuantity::*value) const
{
    // The member pointer picks one field of the host's free-form quantities, so all the quantity
    // getters share this one fetch.
    return ElementQuantities::fetchValue(link, &API::ElementQuantitiesMask::freeForm, value);
}

double FreeForm::getSurfaceArea() const
{
    return quantity(&API::FreeFormQuantity::surfaceArea);
}

double FreeForm::getSideAreaC() const
{
    return getSurfaceArea();
}

double FreeForm::getVolume() const
{
    return quantity(&API::FreeFormQuantity::volume);
}

double FreeForm::getOutlineArea() const
{
    return quantity(&API::FreeFormQuantity::outlineArea);
}

double FreeForm::getOutlinePerimeter() const
{
    return quantity(&API::FreeFormQuantity::outlinePerimeter);
}

// ---- Roles ----------------------------------------------------------------------

Pen* FreeForm::getPen(std::int32_t role) const
{
    const API::FreeFormPart& part = record.freeForm;
    const auto material = static_cast<std::int16_t>(part.buildingMaterial);
    // Roles 11 and 12 are the cut fill pen and its background. ownCutFillPens decides whether the
    // record's own pen or the building material's applies, and the last argument tells the
    // background role apart.
    if (role == 11 || role == 12) {
        const std::int16_t own = role == 11 ? part.cutFillPen : part.cutFillBackgroundPen;
        return solidroles::cutFillPen(material, part.ownCutFillPens != 0, own, role == 12);
    }
    // The cast only lets penField, which takes a writable part, serve this reader; the field is
    // read, not written. A role with no field yields pen index 0.
    const std::int16_t* field = solidroles::penField(const_cast<API::FreeFormPart&>(part), role);
    return new Pen(AttributeLink(field != nullptr ? *field : std::int16_t{0}, AttributeType::Pen));
}

void FreeForm::setPen(const Pen& pen, std::int32_t role)
{
    API::FreeFormPart& part = record.freeForm;
    const std::int16_t index = pen.getLink().getIndex();
    // Role 0 gives all six pen fields the same index, while ownCutFillPens keeps its value.
    if (role == 0) {
        for (std::int16_t* field :
             {&part.contourPen, &part.pen6, &part.pen8, &part.pen10, &part.cutFillPen, &part.cutFillBackgroundPen})
            *field = index;
        return;
    }
    // Roles without a pen field are ignored.
    if (std::int16_t* field = solidroles::penField(part, role))
        *field = index;
}

LineStyle* FreeForm::getLineStyle(std::int32_t role) const
{
    return solidroles::lineStyleOf(record.freeForm.lineStyle, record.freeForm.lineStyle4, role);
}

void FreeForm::setLineStyle(const LineStyle& style, std::int32_t role)
{
    solidroles::writeLineStyle(style, role, record.freeForm.lineStyle, record.freeForm.lineStyle4);
}

Finish* FreeForm::getFinish(std::int32_t role) const
{
    // Only roles 0 and 1 have an own surface; for any other role finishOf gets null and falls back
    // to the building material.
    const API::OwnSurface* own = role == 0 || role == 1 ? &record.freeForm.surface : nullptr;
    return solidroles::finishOf(own, static_cast<std::int16_t>(record.freeForm.buildingMaterial));
}

void FreeForm::setFinish(const Finish& finish, std::int32_t role)
{
    // Other roles have no field to write, so they are ignored.
    if (role == 0 || role == 1)
        solidroles::write(finish, record.freeForm.surface);
}

Pattern* FreeForm::getFillOrComposite(std::int32_t role) const
{
    std::int16_t index = 0;
    // The temporary material is deleted at the end of the statement and only its cut fill index is
    // kept; roles 0, 1 and 3 all share that cut fill.
    if (role == 0 || role == 1 || role == 3)
        index = std::unique_ptr<Material>(getBuildingMaterial(0))->getCutFill().getLink().getIndex();
    else if (role == 5)
        index = static_cast<std::int16_t>(record.freeForm.fill);
    // An index of 0 counts as no fill, so a material without a cut fill answers null.
    return index != 0 ? new Fill(AttributeLink(index, AttributeType::Fill)) : nullptr;
}

void FreeForm::setFillOrComposite(const Pattern& pattern, std::int32_t role)
{
    if (role == 5)
        record.freeForm.fill = pattern.getLink().getIndex();
}

Material* FreeForm::getBuildingMaterial(std::int32_t role) const
{
    // Any role but 0 answers a fresh default material, still owned by the caller.
    if (role != 0)
        return new Material;
    return new Material(
        AttributeLink(static_cast<std::int16_t>(record.freeForm.buildingMaterial), AttributeType::Material));
}

void FreeForm::setBuildingMaterial(const Material& material, std::int32_t role)
{
    if (role == 0)
        record.freeForm.buildingMaterial = material.getLink().getIndex();
}

// ---- Geometry -------------------------------------------------------------------

CadPoint FreeForm::getLocation() const
{
    const std::unique_ptr<Cube> bounds = getBounds(false);
    return bounds != nullptr ? bounds->getMin() : CadPoint();
}

double FreeForm::getBottomElevation(bool absolute) const
{
    double elevation = record.freeForm.bottomElevation;
    // Example: a stored bottom of 0.5 on a storey at level 3.0 answers 3.5 when absolute and 0.5
    // otherwise; without a storey both answer 0.5.
    if (const Storey* storey = absolute ? getStorey() : nullptr)
        elevation += storey->getLevel();
    return elevation;
}

void FreeForm::setBottomElevation(double elevation, bool absolute)
{
    // The inverse of getBottomElevation: writing 3.5 absolute on a storey at 3.0 stores 0.5, so an
    // absolute write reads back the same absolute value.
    if (const Storey* storey = absolute ? getStorey() : nullptr)
        elevation -= storey->getLevel();
    record.freeForm.bottomElevation = elevation;
}

// ---- Host memo ------------------------------------------------------------------

void FreeForm::loadMemo(std::uint64_t mask, ElementMemoStore*& store)
{
    // User data is loaded before the body part.
    Element::loadMemo(mask, store);
    loadWholeMemoPart(*this, BodyMemo::getMask(), *this, mask, store);
}

API::ElementMemo* FreeForm::makeHostMemo(std::uint64_t& mask) const
{
    // The mask stays 0 even on success, so this memo names no parts for the host to replace.
    mask = 0;
    ElementMemoStore store;
    if (!BodyMemo::storeTo(store))
        return nullptr;
    store.setBorrowed(true);
    return store.getMemo();
}

std::unique_ptr<API::Element> FreeForm::makeHostElement() const
{
    // make_unique value-initializes the record, so every part except the two copied below stays
    // zero.
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->freeForm = record.freeForm;
    // The copied header is then overwritten from the link, storey included, so the link's identity
    // wins over the record's.
    link.fillElemHead(made->header, true);
    return made;
}

// ---- Flag triples ---------------------------------------------------------------

std::uint8_t* FreeForm::flagTriple(std::int32_t group)
{
    // Any nonzero group, a negative one too, selects the second triple.
    return group == 0 ? record.freeForm.firstFlags : record.freeForm.secondFlags;
}

}  // namespace orvanta
