/*
 * Describes an image as none, by its resource id, or by its picture's byte count.
 */
#include "host/dg/Image.h"

namespace DG {

std::string Image::Describe() const
{
    if (IsEmpty())
        return "none";
    if (resourceId != NoResource)
        return "image " + std::to_string(resourceId);
    return "picture (" + std::to_string(picture.GetData().size()) + " bytes)";
}

}  // namespace DG
