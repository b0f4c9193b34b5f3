#pragma once

// The dialog library's picture of an item, a pop-up entry or a roll-down: an
// icon resource of a module (by id) or encoded image data (PNG). The stand-in
// never decodes pixels; it keeps the bytes and reads a PNG's size.

#include "host/dg/Picture.h"
#include "host/gsroot/Resources.h"

#include <cstdint>
#include <string>
#include <vector>

namespace DG {

/// A picture: empty, an icon resource, or encoded image data.
class Icon {
public:
    /// The empty picture.
    Icon() = default;
    /// The icon resource resourceId of module (the host's own icons are in
    /// module GS::SysResModuleNumber, see RSGetModule). The bytes are read
    /// from the module's icon resource when it has one; a missing resource or
    /// a null module still names the id.
    Icon(GSResModule module, std::int32_t resourceId);
    /// A picture from encoded image data (empty data: the empty picture).
    explicit Icon(std::vector<unsigned char> encodedData);
    /// The picture of a dialog picture's bytes (a null picture: the empty picture).
    explicit Icon(const Picture& picture) : data(picture.GetData()) {}

    /// Answers whether the picture names no resource and holds no data.
    bool IsEmpty() const { return resourceId == NoResource && data.empty(); }
    /// Answers the resource id, or NoResource.
    std::int32_t GetResourceId() const { return resourceId; }
    /// Answers the module the resource id belongs to (null for data or host icons).
    GSResModule GetModule() const { return module; }
    /// Answers the encoded bytes (those of the resource when it was found).
    const std::vector<unsigned char>& GetData() const { return data; }
    /// Answers the width in pixels read from PNG data, 0 when unknown.
    std::int32_t GetWidth() const;
    /// Answers the height in pixels read from PNG data, 0 when unknown.
    std::int32_t GetHeight() const;
    /// Answers a short description for dumps: "none", "icon 32402" or
    /// "image 16x16 (120 bytes)".
    std::string Describe() const;

    /// Two pictures are equal when they name the same resource and hold the same bytes.
    bool operator==(const Icon& other) const;

    /// The resource id of a picture that names none.
    static constexpr std::int32_t NoResource = -1;

private:
    GSResModule module = nullptr;
    std::int32_t resourceId = NoResource;
    std::vector<unsigned char> data;
};

}  // namespace DG
