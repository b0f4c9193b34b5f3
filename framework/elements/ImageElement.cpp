/*
 * Keeps a picture element as a host record holding only its header and picture parts, with its
 * picture in the inherited ImageMemo part. The box is stored with its corners sorted, and
 * getLocation and setLocation work on its minimum corner. makeHostElement writes the record back
 * with the header filled from the link, and sets the memo flag only when getImage, which may load
 * the part, yields a picture. makeHostMemo passes the picture part to the shared memo-part writer.
 */
#include "elements/ImageElement.h"

#include "elements/ElementMemoStore.h"
#include "elements/WholeMemoPart.h"
#include "geometry/Cube.h"

#include <algorithm>
#include <new>

namespace orvanta {

namespace {

// What resetToDefaults writes at the record's kind field.
constexpr std::int32_t DefaultKind = 4;

}  // namespace

Element* ImageElement::create(const API::Element& record, const ElementLink& link)
{
    // Records of any other type give null; a failed allocation also gives null, because of the
    // nothrow new.
    if (record.header.typeId != HostType)
        return nullptr;
    return new (std::nothrow) ImageElement(record, link);
}

ImageElement::ImageElement(const API::Element& source, const ElementLink& link) : RecordElement(link)
{
    // Only the header and picture parts are taken from source; none of its other parts are copied.
    record.header = source.header;
    record.picture = source.picture;
}

ImageElement::ImageElement(const ImageElement& other) : RecordElement(other), ImageMemo(other) {}

ImageElement::~ImageElement() = default;

Element* ImageElement::clone() const
{
    return new ImageElement(*this);
}

std::unique_ptr<Cube> ImageElement::getBox() const
{
    return std::make_unique<Cube>(record.picture.box);
}

void ImageElement::setBox(const Cube& box)
{
    const CadPoint& a = box.getMin();
    const CadPoint& b = box.getMax();
    // Corners are sorted on each axis, so a cube whose x runs from 5 to 2 is stored with x from 2
    // to 5; z is dropped.
    record.picture.box = API_Box{std::min(a.getX(), b.getX()), std::min(a.getY(), b.getY()),
                                 std::max(a.getX(), b.getX()), std::max(a.getY(), b.getY())};
}

void ImageElement::resetToDefaults()
{
    API::Element defaults;
    loadDefaults(defaults, nullptr);
    record.header = defaults.header;
    record.picture = defaults.picture;
    record.picture.kind = DefaultKind;
    // Cleared whatever the defaults hold; makeHostElement works the flag out again from the
    // picture.
    record.header.hasMemo = false;
}

CadPoint ImageElement::getLocation() const
{
    return CadPoint(record.picture.box.xMin, record.picture.box.yMin, 0.0);
}

void ImageElement::setLocation(const CadPoint& location)
{
    API_Box& box = record.picture.box;
    const double dx = location.getX() - box.xMin;
    const double dy = location.getY() - box.yMin;
    // A pure translation that keeps width and height: box (1,1)-(3,2) moved to (5,0) becomes
    // (5,0)-(7,1).
    box = API_Box{box.xMin + dx, box.yMin + dy, box.xMax + dx, box.yMax + dy};
}

std::unique_ptr<API::Element> ImageElement::makeHostElement() const
{
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->picture = record.picture;
    link.fillElemHead(made->header, true);
    // The const_cast is needed because getImage may load the picture part on demand.
    made->header.hasMemo = const_cast<ImageElement*>(this)->getImage() != nullptr;
    return made;
}

void ImageElement::loadMemo(std::uint64_t mask, ElementMemoStore*& store)
{
    Element::loadMemo(mask, store);
    // Runs after the base element's load and passes this object twice, once as the element and
    // once as the picture part, with the part's mask.
    loadWholeMemoPart(*this, getPartMask(), *this, mask, store);
}

API::ElementMemo* ImageElement::makeHostMemo(std::uint64_t& mask) const
{
    // The static_cast selects the ImageMemo base, so that its storeTo writes the pictHdl field.
    return storeMemoPart(static_cast<const ImageMemo&>(*this), getPartMask(), &API::ElementMemo::pictHdl, mask);
}

}  // namespace orvanta
