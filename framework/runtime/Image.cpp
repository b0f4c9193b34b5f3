/*
 * Holds an image either by a resource id or by content: encoded bytes, a decoded GX::Image, and a
 * pixel map made from the decoded image on demand. Encoded data and the pixel map are derived from
 * the decoded image when first asked for and then cached. dropContent discards all the content,
 * and each setter calls it before storing a new form. Dialog images and icons use the resource id
 * when there is one, and otherwise a picture built from the data.
 */
#include "runtime/Image.h"

#include "runtime/Host.h"
#include "foundation/DataFile.h"
#include "foundation/Memory.h"
#include "foundation/String.h"
#include "host/dg/Icon.h"
#include "host/dg/Image.h"
#include "host/dg/Picture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvanta {

namespace {

// Screen coordinates are 16-bit: a far corner beyond them is clamped.
std::int16_t toCoordinate(double value)
{
    // The value is truncated toward zero and clamped to the 16-bit range; for example, 40000.7
    // gives 32767 and -3.9 gives -3.
    const double clamped = std::clamp(std::trunc(value), double(std::numeric_limits<std::int16_t>::min()),
                                      double(std::numeric_limits<std::int16_t>::max()));
    return static_cast<std::int16_t>(clamped);
}

// The host's own icons live in its resource module, the others in the add-on's.
GSResModule moduleOf(std::int32_t resourceId)
{
    return resourceId <= Image::LastHostIcon ? RSGetModule(GS::SysResModuleNumber) : Host::getResources();
}

}  // namespace

Image::Image(std::int32_t resourceId) : resourceId(resourceId) {}

Image::Image(MemoryBlock& block, bool take) : resourceId(NoImage)
{
    // With take, the image takes the block's handle; otherwise it stores a cloned handle and the
    // block keeps its own.
    setEncodedData(take ? block.release() : cloneHandle(block.getHandle()));
}

Image::Image(const MemoryBlock& block) : resourceId(NoImage)
{
    setEncodedData(cloneHandle(block.getHandle()));
}

Image::Image(const std::vector<unsigned char>& encodedData) : resourceId(NoImage)
{
    // The vector's bytes go into a temporary block, whose handle is then handed to the image.
    MemoryBlock block(encodedData.data(), static_cast<std::int32_t>(encodedData.size()));
    setEncodedData(block.release());
}

Image::Image(DataFile& file) : resourceId(NoImage)
{
    const std::int32_t size = file.getSize();
    // An empty file, or one with a negative size, leaves the image empty.
    if (size <= 0)
        return;
    GSPtr bytes = allocatePtr(size);
    std::int32_t count = size;
    // A failed read leaves the image empty rather than holding stray bytes.
    if (file.read(bytes, count) && count == size) {
        MemoryBlock block(bytes, size);
        setEncodedData(block.release());
    }
    // The read buffer is disposed on every path, including after a successful read.
    disposePtr(bytes);
}

Image::Image(GSPixMapHandle map) : resourceId(NoImage)
{
    setPixMap(map);
}

Image::Image(const DG::Icon& icon) : resourceId(icon.GetResourceId())
{
    // An icon with no resource id but with data is decoded from that data by assigning a freshly
    // built image.
    if (resourceId == NoImage && !icon.GetData().empty())
        *this = Image(icon.GetData());
}

Image::Image(const DG::Image& image) : resourceId(image.GetResourceId())
{
    if (resourceId == NoImage && !image.GetPicture().GetData().empty())
        *this = Image(image.GetPicture().GetData());
}

// The decoded image is deep-copied and the encoded block copied; the pixel map is not taken from
// other.
Image::Image(const Image& other)
    : resourceId(other.resourceId),
      decoded(other.decoded != nullptr ? std::make_unique<GX::Image>(*other.decoded) : nullptr), encoded(other.encoded)
{
}

Image& Image::operator=(const Image& other)
{
    if (this == &other)
        return *this;
    // Copying first means a throwing copy leaves this image unchanged; dropContent then frees the
    // old pixel map before the new content moves in.
    Image copy(other);
    dropContent();
    resourceId = copy.resourceId;
    decoded = std::move(copy.decoded);
    encoded = std::move(copy.encoded);
    return *this;
}

Image::~Image()
{
    GXDeleteGSPixMap(pixMap);
}

Image* Image::clone() const
{
    // The caller owns the returned image.
    return new Image(*this);
}

DG::Image Image::toDialogImage() const
{
    // A resource id takes precedence over any content.
    if (resourceId != NoImage)
        return DG::Image(moduleOf(resourceId), resourceId);
    return DG::Image(toPicture());
}

DG::Icon Image::toDialogIcon() const
{
    if (resourceId != NoImage)
        return DG::Icon(moduleOf(resourceId), resourceId);
    return DG::Icon(toPicture());
}

DG::Icon Image::toHostIcon() const
{
    return toDialogIcon();
}

DG::Picture Image::toPicture() const
{
    // Data held is shown as it is, also when the host does not read it; only
    // a decoded image without data is encoded.
    MemoryBlock made;
    const MemoryBlock* data = &encoded;
    if (encoded.isEmpty() && decoded != nullptr) {
        // The encoding made here lives only for this call and is not cached in encoded, since the
        // method is const.
        made.adopt(encode(decoded->GetTypeID()));
        data = &made;
    }
    if (data->isEmpty())
        return DG::Picture();
    return GX::Image(data->getHandle(), FTM::UnknownType).ToDGPicture();
}

bool Image::isEmpty() const
{
    // An image with a resource id counts as non-empty even without content, while encoded data
    // without a decoded image counts as empty.
    return resourceId == NoImage && (decoded == nullptr || decoded->IsEmpty());
}

const MemoryBlock& Image::getEncodedData()
{
    return getEncodedData(decoded != nullptr ? decoded->GetTypeID() : FTM::UnknownType);
}

const MemoryBlock& Image::getEncodedData(FTM::TypeID type)
{
    if (encoded.isEmpty() && decoded != nullptr)
        encoded.adopt(encode(std::max<FTM::TypeID>(type, 0)));
    return encoded;
}

GSHandle Image::encode(FTM::TypeID type) const
{
    GSHandle data = nullptr;
    // decoded must not be null here; both callers check it before calling.
    if (decoded->ToEncodedData(&data, type, decoded->GetColourDepth()) != 0)
        return nullptr;
    return data;
}

GSPixMapHandle Image::getPixMap()
{
    // The pixel map is made once and kept until dropContent; the image owns it, and the destructor
    // deletes it.
    if (pixMap == nullptr && decoded != nullptr)
        pixMap = decoded->ToGSPixMapHandle();
    return pixMap;
}

bool Image::save(DataFile& file) const
{
    if (decoded == nullptr)
        return false;
    // The file is written in the decoded image's own type and colour depth; only a zero result
    // counts as success.
    return decoded->WriteToFile(file.getLocation(), decoded->GetTypeID(), decoded->GetColourDepth()) == 0;
}

bool Image::save(DataFile& file, const String& mimeType, std::int32_t colourDepth) const
{
    if (decoded == nullptr)
        return false;
    const FTM::TypeID type = FTM::FileTypeManager::SearchForMime(mimeType.cStr());
    // An unrecognised MIME type fails without writing anything.
    if (type == FTM::UnknownType)
        return false;
    return decoded->WriteToFile(file.getLocation(), std::max<FTM::TypeID>(type, 0), colourDepth) == 0;
}

std::int32_t Image::getHorizontalDPI() const
{
    double x = 0.0;
    if (decoded != nullptr)
        decoded->GetDPI(&x, nullptr);
    // A fractional DPI is truncated, so 72.9 gives 72; without a decoded image the answer is 0.
    return static_cast<std::int32_t>(x);
}

std::int32_t Image::getVerticalDPI() const
{
    double y = 0.0;
    if (decoded != nullptr)
        decoded->GetDPI(nullptr, &y);
    return static_cast<std::int32_t>(y);
}

void Image::setHorizontalDPI(std::int32_t dpi, bool both)
{
    if (decoded != nullptr)
        decoded->SetDPI(dpi, both ? dpi : getVerticalDPI());
}

void Image::setVerticalDPI(std::int32_t dpi, bool both)
{
    if (decoded != nullptr)
        decoded->SetDPI(both ? dpi : getHorizontalDPI(), dpi);
}

ScreenRect Image::getBounds() const
{
    if (decoded == nullptr)
        return ScreenRect();
    // Width and height are clamped to the 16-bit coordinate range.
    return ScreenRect(ScreenPoint(0, 0),
                      ScreenPoint(toCoordinate(decoded->GetWidth()), toCoordinate(decoded->GetHeight())));
}

std::int32_t Image::getColourDepth() const
{
    return decoded != nullptr ? decoded->GetColourDepth() : 0;
}

void Image::dropContent()
{
    decoded.reset();
    encoded.adopt(nullptr);
    GXDeleteGSPixMap(pixMap);
    // Nulling the pointer keeps the destructor or a later dropContent from deleting the map again.
    pixMap = nullptr;
}

void Image::setEncodedData(GSHandle handle)
{
    dropContent();
    FTM::TypeID type = FTM::UnknownType;
    // Data of an unrecognised type is still kept as encoded, but with no decoded image, so isEmpty
    // answers true.
    if (GX::ImageBase::GetType(handle, &type) == 0)
        decoded = std::make_unique<GX::Image>(handle, type);
    encoded.adopt(handle);
}

void Image::setPixMap(GSPixMapHandle map)
{
    dropContent();
    // The image takes ownership of map, and the decoded image is built from it.
    pixMap = map;
    decoded = std::make_unique<GX::Image>(map);
}

bool Image::scaleTo(const ScreenRect& target, bool keepProportions)
{
    // A pixel map exists only alongside a decoded image, so decoded is used below without a check.
    GSPixMapHandle source = getPixMap();
    if (source == nullptr)
        return false;
    const std::int32_t width = decoded->GetWidth();
    const std::int32_t height = decoded->GetHeight();
    // No factor can be taken from an empty source.
    if (width == 0 || height == 0)
        return false;
    ScreenRect into = target;
    if (keepProportions) {
        // For example, a 200x100 source into a 50x50 target gives factor min(0.25, 0.5) = 0.25, so
        // the result is 50x25 placed at the target's top-left.
        const double factor = std::min(double(target.getWidth()) / width, double(target.getHeight()) / height);
        into.bottomRight.x = toCoordinate(target.topLeft.x + width * factor);
        into.bottomRight.y = toCoordinate(target.topLeft.y + height * factor);
    }
    // The new map takes the source's horizontal DPI and pixel type.
    GSPixMapHandle scaled =
        GXCreateGSPixMap(into.getWidth(), into.getHeight(), getHorizontalDPI(), GXGetGSPixMapPixelType(source));
    if (scaled == nullptr)
        return false;
    const GXRect from{0, 0, width, height};
    const GXRect to{into.topLeft.x, into.topLeft.y, into.bottomRight.x, into.bottomRight.y};
    if (GXStretchGSPixMap(source, from, scaled, to) != 0) {
        // If the stretch fails, the new map is freed and the image is left as it was.
        GXDeleteGSPixMap(scaled);
        return false;
    }
    // setPixMap drops the old content, so the encoded data and the previous pixel map are gone
    // after a successful scale.
    setPixMap(scaled);
    return true;
}

void Image::clear()
{
    // The resource id is kept; only the content is dropped.
    dropContent();
}

bool Image::operator==(const Image& other) const
{
    // Only the resource id and the encoded bytes are compared, so two images with equal ids and no
    // encoded data compare equal whatever their decoded content.
    if (resourceId != other.resourceId || encoded.getSize() != other.encoded.getSize())
        return false;
    return encoded.isEmpty() ||
           std::equal(encoded.getData(), encoded.getData() + encoded.getSize(), other.encoded.getData());
}

}  // namespace orvanta
