#pragma once

// The host's image library: decoded images, the detection of an encoded
// image's file type, and the pixel-map functions. The stand-in decodes no
// pixels: an image made from encoded data keeps the bytes and reads its
// width and height from the PNG, JPEG or BMP header (bytes it does not read
// are kept by an empty image, so that a dialog picture can still be made of
// them); an image encoded from pixels is written as a file of its type that
// holds only its size (blank pixels for BMP).

#include "host/dg/Picture.h"
#include "host/gsroot/MemoryManager.h"
#include "host/gx/PixelMap.h"
#include "host/io/FileTypeManager.h"
#include "host/io/Location.h"

#include <cstdint>
#include <vector>

/// A pixel map handle: owned by whoever it was given to, deleted with
/// GXDeleteGSPixMap.
using GSPixMapHandle = GX::PixelMap*;

/// A rectangle of a pixel map: left and top inside, right and bottom outside.
struct GXRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

/// The pixel type of 32-bit ARGB pixel maps, the only one the host makes.
constexpr std::int32_t GXPixelTypeARGB = 32;

/// A new pixel map of width x height at dpi (both ways) of pixelType; null
/// when a side is not positive or the type is not GXPixelTypeARGB.
GSPixMapHandle GXCreateGSPixMap(std::int32_t width, std::int32_t height, double dpi, std::int32_t pixelType);
/// Deletes a pixel map; null does nothing.
void GXDeleteGSPixMap(GSPixMapHandle map);
/// Answers the pixel type of a map, 0 for null.
std::int32_t GXGetGSPixMapPixelType(GSPixMapHandle map);
/// Stretches the from rectangle of source into the to rectangle of target
/// (nearest pixel; parts outside target are dropped). Answers 0, or -1 for
/// a null map or an empty rectangle.
std::int32_t GXStretchGSPixMap(GSPixMapHandle source, const GXRect& from, GSPixMapHandle target, const GXRect& to);

namespace GX {

/// What the host knows of encoded image data.
class ImageBase {
public:
    /// Puts the file type of the encoded data into *type: FTM::PngType,
    /// FTM::JpegType or FTM::BmpType. Answers 0, or -1 (type UnknownType) for data it does
    /// not read.
    static std::int32_t GetType(GSHandle data, FTM::TypeID* type);
};

/// A decoded image.
class Image {
public:
    /// The empty image.
    Image() = default;
    /// Decodes data of a type (UnknownType: detected); an image the host does
    /// not read is empty but keeps a copy of the bytes. The data stays the
    /// caller's.
    Image(GSHandle data, FTM::TypeID type);
    /// The image of a pixel map's size and resolution (the map stays the caller's).
    explicit Image(GSPixMapHandle map);

    /// Answers whether the image has no pixels.
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    /// Answers the width in pixels.
    std::int32_t GetWidth() const { return width; }
    /// Answers the height in pixels.
    std::int32_t GetHeight() const { return height; }
    /// Answers the file type it was decoded from (PNG for pixel maps).
    FTM::TypeID GetTypeID() const { return type; }
    /// Answers the colour depth in bits per pixel.
    std::int32_t GetColourDepth() const { return depth; }
    /// Puts the horizontal and vertical resolution into x and y.
    void GetDPI(double* x, double* y) const;
    /// Sets both resolutions.
    void SetDPI(double x, double y);
    /// Puts a new handle of the image encoded in type into *data (owned by the
    /// caller): the bytes decoded when type is the image's own, else a file
    /// of that type holding the size. Answers 0, or -1 for an empty image or
    /// a type the host cannot write.
    std::int32_t ToEncodedData(GSHandle* data, FTM::TypeID type, std::int32_t colourDepth) const;
    /// Answers a new pixel map of the image's size and resolution (the caller
    /// deletes it); null for an empty image.
    GSPixMapHandle ToGSPixMapHandle() const;
    /// Answers the dialog picture of the image: of the bytes it was made from
    /// (also when they were not read), else of the image encoded in its own
    /// type; the null picture for an empty image without bytes.
    DG::Picture ToDGPicture() const;
    /// Writes the image encoded in type to a file. Answers 0, or -1.
    std::int32_t WriteToFile(const IO::Location& location, FTM::TypeID type, std::int32_t colourDepth) const;

private:
    std::int32_t width = 0;
    std::int32_t height = 0;
    FTM::TypeID type = FTM::UnknownType;
    std::int32_t depth = 0;
    double dpiX = 72.0;
    double dpiY = 72.0;
    std::vector<unsigned char> bytes;
};

/// Reads width and height from a PNG, JPEG or BMP file's bytes; answers its
/// type, or UnknownType (sizes untouched) for other bytes.
FTM::TypeID ReadImageHeader(const unsigned char* data, std::size_t size, std::int32_t* width, std::int32_t* height);
/// Answers the bytes of a file of type (PNG, JPEG or BMP) that holds only a
/// size; empty for other types.
std::vector<unsigned char> MakeImageHeader(FTM::TypeID type, std::int32_t width, std::int32_t height);

}  // namespace GX
