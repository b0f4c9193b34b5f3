/*
 * Recognises PNG, BMP and JPEG data by their headers, reading only the width and height, and
 * builds minimal files of a given type and size. GX::Image keeps the raw bytes it was given
 * together with the size, type and depth read from them, and hands those bytes back when the same
 * type is asked for, or a generated file otherwise. Pixel maps are GX::PixelMap objects of 32-bit
 * pixels; GXStretchGSPixMap copies between them by nearest-neighbour sampling, and
 * Image::ToGSPixMapHandle returns a zero-filled map of the image's size rather than decoded
 * pixels.
 */
#include "host/gx/Image.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

const unsigned char pngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Reads the given number of bytes as an unsigned big-endian number; callers pass 2 or 4.
std::uint32_t bigEndian(const unsigned char* at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | at[i];
    return value;
}

void putBigEndian(std::vector<unsigned char>& out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// The bitwise CRC-32 that PNG chunks carry, computed without a table; the mask 0 - (crc & 1) is
// all ones when the low bit is set and zero otherwise.
std::uint32_t crc32(const unsigned char* data, std::size_t size)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Writes a PNG chunk: the big-endian data length, then kind and data, then the CRC over kind and
// data but not the length. kind must point at four characters.
void putChunk(std::vector<unsigned char>& out, const char* kind, const std::vector<unsigned char>& data)
{
    putBigEndian(out, static_cast<std::uint32_t>(data.size()), 4);
    std::vector<unsigned char> checked(kind, kind + 4);
    checked.insert(checked.end(), data.begin(), data.end());
    out.insert(out.end(), checked.begin(), checked.end());
    putBigEndian(out, crc32(checked.data(), checked.size()), 4);
}

bool isStartOfFrame(unsigned char marker)
{
    // Markers C0 to CF are frame headers except C4, C8 and CC, which share that range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the JPEG segments to the first frame header.
bool readJpegSize(const unsigned char* data, std::size_t size, std::int32_t* width, std::int32_t* height)
{
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return false;
    std::size_t at = 2;
    while (at + 4 <= size) {
        if (data[at] != 0xFF)
            return false;
        const unsigned char marker = data[at + 1];
        // A 0xFF after 0xFF is fill; stepping one byte lets the next pass read the real marker.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // These markers stand alone with no length field, so only their two bytes are skipped.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += 2;
            continue;
        }
        // The length counts its own two bytes but not the marker, hence the jump of 2 + length
        // below.
        const std::size_t length = bigEndian(data + at + 2, 2);
        if (isStartOfFrame(marker)) {
            // The frame header holds the precision at at+4, then height and width as 16-bit
            // values, so nine bytes from at are needed.
            if (at + 9 > size || length < 7)
                return false;
            *height = static_cast<std::int32_t>(bigEndian(data + at + 5, 2));
            *width = static_cast<std::int32_t>(bigEndian(data + at + 7, 2));
            return true;
        }
        at += 2 + length;
    }
    return false;
}

// Copies a handle's bytes; a null handle or a size of zero or less gives an empty vector.
std::vector<unsigned char> handleBytes(GSHandle data)
{
    const GSSize size = data != nullptr ? BMGetHandleSize(data) : 0;
    return size > 0 ? std::vector<unsigned char>(*data, *data + size) : std::vector<unsigned char>();
}

}  // namespace

GSPixMapHandle GXCreateGSPixMap(std::int32_t width, std::int32_t height, double dpi, std::int32_t pixelType)
{
    // Only ARGB maps are made, and only with positive sizes.
    if (width <= 0 || height <= 0 || pixelType != GXPixelTypeARGB)
        return nullptr;
    return new GX::PixelMap(width, height, dpi, dpi);
}

void GXDeleteGSPixMap(GSPixMapHandle map)
{
    delete map;
}

std::int32_t GXGetGSPixMapPixelType(GSPixMapHandle map)
{
    return map != nullptr ? GXPixelTypeARGB : 0;
}

std::int32_t GXStretchGSPixMap(GSPixMapHandle source, const GXRect& from, GSPixMapHandle target, const GXRect& to)
{
    const std::int32_t fromWidth = from.right - from.left;
    const std::int32_t fromHeight = from.bottom - from.top;
    const std::int32_t toWidth = to.right - to.left;
    const std::int32_t toHeight = to.bottom - to.top;
    if (source == nullptr || target == nullptr || fromWidth <= 0 || fromHeight <= 0 || toWidth <= 0 || toHeight <= 0)
        return -1;
    auto* pixels = static_cast<std::uint32_t*>(target->GetPixelMemory());
    // The loops cover only the part of to that lies inside target, so no write falls outside its
    // pixels; reads outside source come back from GetPixel as 0.
    for (std::int32_t y = std::max(to.top, 0); y < std::min(to.bottom, target->GetHeight()); ++y) {
        for (std::int32_t x = std::max(to.left, 0); x < std::min(to.right, target->GetWidth()); ++x) {
            // Nearest-neighbour mapping in 64 bits so the product cannot overflow: with from 4
            // wide and to 8 wide, x - to.left = 5 gives 5 * 4 / 8 = 2 columns into from.
            const std::int64_t sx = from.left + std::int64_t(x - to.left) * fromWidth / toWidth;
            const std::int64_t sy = from.top + std::int64_t(y - to.top) * fromHeight / toHeight;
            pixels[std::size_t(y) * std::size_t(target->GetWidth()) + std::size_t(x)] =
                source->GetPixel(static_cast<std::int32_t>(sx), static_cast<std::int32_t>(sy));
        }
    }
    return 0;
}

namespace GX {

FTM::TypeID ReadImageHeader(const unsigned char* data, std::size_t size, std::int32_t* width, std::int32_t* height)
{
    if (data == nullptr)
        return FTM::UnknownType;
    // PNG needs the 8-byte signature, the first chunk's length at 8, its kind IHDR at 12, then
    // width at 16 and height at 20, hence 24 bytes.
    if (size >= 24 && std::equal(std::begin(pngSignature), std::end(pngSignature), data) &&
        std::memcmp(data + 12, "IHDR", 4) == 0) {
        *width = static_cast<std::int32_t>(bigEndian(data + 16, 4));
        *height = static_cast<std::int32_t>(bigEndian(data + 20, 4));
        return FTM::PngType;
    }
    // BMP width and height sit at 18 and 22, in the info header after the 14-byte file header,
    // hence 26 bytes.
    if (size >= 26 && data[0] == 'B' && data[1] == 'M') {
        // Little-endian 32-bit sizes; a negative height stores the rows top-down.
        const auto little = [data](std::size_t at) {
            return static_cast<std::int32_t>(std::uint32_t(data[at]) | std::uint32_t(data[at + 1]) << 8 |
                                             std::uint32_t(data[at + 2]) << 16 | std::uint32_t(data[at + 3]) << 24);
        };
        *width = little(18);
        *height = little(22) < 0 ? -little(22) : little(22);
        return FTM::BmpType;
    }
    // Anything that is neither PNG nor BMP is tried as JPEG; width and height are left untouched
    // when nothing matches.
    return readJpegSize(data, size, width, height) ? FTM::JpegType : FTM::UnknownType;
}

std::vector<unsigned char> MakeImageHeader(FTM::TypeID type, std::int32_t width, std::int32_t height)
{
    std::vector<unsigned char> out;
    // The PNG is a signature, an IHDR for 8-bit RGBA with default compression, filter and
    // interlace, and an empty IEND, with no image data.
    if (type == FTM::PngType) {
        out.assign(std::begin(pngSignature), std::end(pngSignature));
        std::vector<unsigned char> header;
        putBigEndian(header, static_cast<std::uint32_t>(width), 4);
        putBigEndian(header, static_cast<std::uint32_t>(height), 4);
        header.insert(header.end(), {8, 6, 0, 0, 0});
        putChunk(out, "IHDR", header);
        putChunk(out, "IEND", {});
    } else if (type == FTM::JpegType) {
        // A JPEG start marker, a baseline frame header of length 11 with 8-bit precision, height,
        // width and one component, then the end marker; there are no scans.
        out = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x0B, 0x08};
        putBigEndian(out, static_cast<std::uint32_t>(height), 2);
        putBigEndian(out, static_cast<std::uint32_t>(width), 2);
        out.insert(out.end(), {0x01, 0x01, 0x11, 0x00, 0xFF, 0xD9});
    } else if (type == FTM::BmpType) {
        // BMP is encoded in full from a zero-filled map, so it does carry pixel data; a
        // non-positive size gives no bytes.
        out = PixelMap(width, height).EncodeBMP();
    }
    // Any other type gives an empty vector, which callers treat as failure.
    return out;
}

std::int32_t ImageBase::GetType(GSHandle data, FTM::TypeID* type)
{
    const std::vector<unsigned char> bytes = handleBytes(data);
    std::int32_t width = 0;
    std::int32_t height = 0;
    const FTM::TypeID found = ReadImageHeader(bytes.data(), bytes.size(), &width, &height);
    if (type != nullptr)
        *type = found;
    // *type is set even for unknown data; the result is 0 for a recognised header and -1
    // otherwise.
    return found == FTM::UnknownType ? -1 : 0;
}

Image::Image(GSHandle data, FTM::TypeID wanted)
{
    std::vector<unsigned char> held = handleBytes(data);
    std::int32_t w = 0;
    std::int32_t h = 0;
    const FTM::TypeID found = ReadImageHeader(held.data(), held.size(), &w, &h);
    // The bytes are kept even when the header is unknown or of a type other than wanted; size,
    // type and depth are then not assigned.
    bytes = std::move(held);
    if (found == FTM::UnknownType || (wanted != FTM::UnknownType && wanted != found))
        return;
    width = w;
    height = h;
    type = found;
    // JPEG is given depth 24; PNG and BMP are given 32.
    depth = found == FTM::JpegType ? 24 : 32;
}

Image::Image(GSPixMapHandle map)
{
    if (map == nullptr)
        return;
    width = map->GetWidth();
    height = map->GetHeight();
    // This constructor stores no bytes, so ToEncodedData and ToDGPicture generate a file for it
    // rather than copying data.
    type = FTM::PngType;
    depth = 32;
    dpiX = map->GetResolutionX();
    dpiY = map->GetResolutionY();
}

void Image::GetDPI(double* x, double* y) const
{
    if (x != nullptr)
        *x = dpiX;
    if (y != nullptr)
        *y = dpiY;
}

void Image::SetDPI(double x, double y)
{
    dpiX = x;
    dpiY = y;
}

std::int32_t Image::ToEncodedData(GSHandle* data, FTM::TypeID wanted, std::int32_t) const
{
    if (data == nullptr || IsEmpty())
        return -1;
    // The held bytes are reused only when the wanted type matches the image's type; otherwise a
    // generated file of that type and size is used.
    const std::vector<unsigned char> encoded =
        wanted == type && !bytes.empty() ? bytes : MakeImageHeader(wanted, width, height);
    if (encoded.empty())
        return -1;
    *data = nullptr;
    // *data was cleared first so that the null test below shows whether a handle was made.
    BMPtrToHandle(reinterpret_cast<GSConstPtr>(encoded.data()), data, static_cast<GSSize>(encoded.size()));
    return *data != nullptr ? 0 : -1;
}

GSPixMapHandle Image::ToGSPixMapHandle() const
{
    if (IsEmpty())
        return nullptr;
    return new PixelMap(width, height, dpiX, dpiY);
}

DG::Picture Image::ToDGPicture() const
{
    // Held bytes are returned first, even when their header was not recognised.
    if (!bytes.empty())
        return DG::Picture(bytes);
    if (IsEmpty())
        return DG::Picture();
    return DG::Picture(MakeImageHeader(type, width, height));
}

std::int32_t Image::WriteToFile(const IO::Location& location, FTM::TypeID wanted, std::int32_t colourDepth) const
{
    GSHandle data = nullptr;
    if (location.IsEmpty() || ToEncodedData(&data, wanted, colourDepth) != 0)
        return -1;
    // The file is truncated, the handle's bytes written and the handle freed; an open or write
    // failure leaves the stream failed and gives -1.
    std::ofstream out(location.GetNativePath(), std::ios::binary | std::ios::trunc);
    out.write(*data, BMGetHandleSize(data));
    BMKillHandle(&data);
    return out ? 0 : -1;
}

}  // namespace GX
