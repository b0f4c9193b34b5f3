#pragma once

// The dialog library's image of an item: an image resource of a module (by
// id) or a picture made from image data. The stand-in keeps the id and the
// module, or the picture's bytes.

#include "host/dg/Picture.h"
#include "host/gsroot/Resources.h"

#include <cstdint>
#include <string>
#include <vector>

namespace DG {

/// An image: empty, an image resource, or a picture.
class Image {
public:
    /// The empty image.
    Image() = default;
    /// The image resource resourceId of module (the host's own images are in
    /// module GS::SysResModuleNumber, see RSGetModule). A null module or a
    /// missing resource still names the id.
    Image(GSResModule module, std::int32_t resourceId) : module(module), resourceId(resourceId) {}
    /// The image of a picture (a null picture: the empty image).
    explicit Image(const Picture& picture) : picture(picture) {}

    /// Answers whether the image names no resource and has no picture.
    bool IsEmpty() const { return resourceId == NoResource && picture.IsNull(); }
    /// Answers the resource id, or NoResource.
    std::int32_t GetResourceId() const { return resourceId; }
    /// Answers the module the resource id belongs to (null for pictures).
    GSResModule GetModule() const { return module; }
    /// Answers the picture it was made from (null for resources).
    const Picture& GetPicture() const { return picture; }
    /// Answers a short description for dumps: "none", "image 32402" or
    /// "picture (120 bytes)".
    std::string Describe() const;

    /// Two images are equal when they name the same resource and hold the same picture.
    bool operator==(const Image& other) const = default;

    /// The resource id of an image that names none.
    static constexpr std::int32_t NoResource = -1;

private:
    GSResModule module = nullptr;
    std::int32_t resourceId = NoResource;
    Picture picture;
};

}  // namespace DG
