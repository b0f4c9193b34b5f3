#include "parameters/Image.h"

#include "host/dg/Icon.h"
#include "environment/Host.h"

namespace orvanta {

namespace {

// Icon ids below this are the host's own resources.
constexpr std::int32_t FirstAddonIcon = 22;

}  // namespace

Image::Image(const DG::Icon& icon) : resourceId(icon.GetResourceId())
{
    if (resourceId == NoImage)
        encodedData = icon.GetData();
}

DG::Icon Image::toHostIcon() const
{
    if (resourceId != NoImage)
        return DG::Icon(resourceId < FirstAddonIcon ? nullptr : Host::getResources(), resourceId);
    return DG::Icon(encodedData);
}

}  // namespace orvanta
