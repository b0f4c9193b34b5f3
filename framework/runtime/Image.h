#pragma once

// A picture: an icon resource (ids up to 21 are the host's own, in its
// resource module; larger ids the add-on's; -1 is none) or image data held
// twice, as the encoded bytes of an image file and as the host's decoded
// image. Data of a type the host does not read is kept without a decoded
// image. A pixel map of the decoded image is made on demand and cached until
// the next change.

#include "foundation/MemoryBlock.h"
#include "foundation/ScreenPoint.h"
#include "host/gx/Image.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace DG {
class Icon;
class Image;
class Picture;
}  // namespace DG

namespace orvanta {

class DataFile;
class String;

/// A picture identified by its icon resource or held as image data.
class Image {
public:
    /// The id of no resource.
    static constexpr std::int32_t NoImage = -1;
    /// The largest id of the host's own icons.
    static constexpr std::int32_t LastHostIcon = 21;

    /// The image of icon resource id (-1: the empty image); no data.
    explicit Image(std::int32_t resourceId = NoImage);
    /// The image of encoded data: with take the block's handle is adopted
    /// (the block becomes empty), else copied.
    Image(MemoryBlock& block, bool take);
    /// The image of a copy of the block's encoded data.
    explicit Image(const MemoryBlock& block);
    /// The image of encoded bytes.
    explicit Image(const std::vector<unsigned char>& encodedData);
    /// The image of a whole file's bytes; empty when the file cannot be read.
    explicit Image(DataFile& file);
    /// The image of a pixel map, which it owns from then on.
    explicit Image(GSPixMapHandle pixMap);
    /// The resource id of a host dialog picture; its bytes when it names no
    /// resource.
    explicit Image(const DG::Icon& icon);
    /// The resource id of a host dialog image; its picture's bytes when it
    /// names no resource.
    explicit Image(const DG::Image& image);
    /// A copy of the encoded data, the decoded image and the resource id; the
    /// pixel map cache is not copied.
    Image(const Image& other);
    /// As the copy constructor.
    Image& operator=(const Image& other);
    /// Deletes the decoded image and the pixel map.
    virtual ~Image();

    /// A new copy, owned by the caller.
    virtual Image* clone() const;
    /// The host dialog image: the resource (module -4 for the host's ids,
    /// else the add-on's), else one made from toPicture, else the empty image.
    virtual DG::Image toDialogImage() const;
    /// The host dialog icon, by the rules of toDialogImage.
    virtual DG::Icon toDialogIcon() const;
    /// The same as toDialogIcon.
    DG::Icon toHostIcon() const;
    /// The host dialog picture of the encoded data (the decoded image encoded
    /// in its own type when no data is held), the host detecting its type;
    /// null without data.
    DG::Picture toPicture() const;

    /// Answers the icon resource id, -1 for none.
    std::int32_t getResourceId() const { return resourceId; }
    /// Answers whether the resource id is one of the host's (also for -1).
    bool isHostResource() const { return resourceId <= LastHostIcon; }
    /// Answers whether it shows nothing: no resource and no decoded picture.
    bool isEmpty() const;
    /// Answers the encoded data, encoding the decoded image in its own type
    /// first when there is none.
    const MemoryBlock& getEncodedData();
    /// Answers the encoded data, encoding the decoded image in type first
    /// when there is none; data held is answered whatever its type.
    const MemoryBlock& getEncodedData(FTM::TypeID type);
    /// Answers the cached pixel map of the decoded image (owned by the image),
    /// made on first use; null without a decoded image.
    GSPixMapHandle getPixMap();
    /// Writes the decoded image to file in its own type; false without one
    /// or when the host fails.
    bool save(DataFile& file) const;
    /// Writes the decoded image to file in the type of a MIME type text at a
    /// colour depth; false without one, for an unknown MIME type or when the
    /// host fails.
    bool save(DataFile& file, const String& mimeType, std::int32_t colourDepth) const;
    /// Answers the horizontal resolution, 0 without a decoded image.
    std::int32_t getHorizontalDPI() const;
    /// Answers the vertical resolution, 0 without a decoded image.
    std::int32_t getVerticalDPI() const;
    /// Sets the horizontal resolution (with both, the vertical one too).
    void setHorizontalDPI(std::int32_t dpi, bool both);
    /// Sets the vertical resolution (with both, the horizontal one too).
    void setVerticalDPI(std::int32_t dpi, bool both);
    /// Answers (0, 0) to (width, height) of the decoded image; both corners
    /// (0, 0) without one.
    ScreenRect getBounds() const;
    /// Answers the decoded image's colour depth, 0 without one.
    std::int32_t getColourDepth() const;
    /// Replaces the content by encoded data (the image takes the handle).
    void setEncodedData(GSHandle handle);
    /// Replaces the content by a pixel map (the image takes it).
    void setPixMap(GSPixMapHandle map);
    /// Stretches the picture into target (with keepProportions as large as
    /// fits, from target's origin). False without pixels or a source of width
    /// or height 0, or when the host fails; the image is then unchanged.
    bool scaleTo(const ScreenRect& target, bool keepProportions);
    /// Drops the data, the decoded image and the pixel map; the resource id stays.
    void clear();

    /// Answers whether both name the same resource and hold the same encoded data.
    bool operator==(const Image& other) const;

private:
    void dropContent();
    // A new handle of the decoded image encoded in type, null when the host fails.
    GSHandle encode(FTM::TypeID type) const;

    std::int32_t resourceId;
    std::unique_ptr<GX::Image> decoded;
    MemoryBlock encoded;
    GSPixMapHandle pixMap = nullptr;
};

}  // namespace orvanta
