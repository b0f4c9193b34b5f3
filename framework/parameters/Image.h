#pragma once

// A picture: an icon resource (ids below 22 are the host's own, the others
// the add-on's; id -1 is none) or encoded image data.

#include <cstdint>
#include <vector>

namespace DG {
class Icon;
}

namespace orvanta {

/// A picture identified by its icon resource or held as encoded data.
class Image {
public:
    /// The id of no resource.
    static constexpr std::int32_t NoImage = -1;

    /// The image of icon resource id (-1: the empty image).
    explicit Image(std::int32_t resourceId = NoImage) : resourceId(resourceId) {}
    /// The image of encoded data (empty data: the empty image).
    explicit Image(std::vector<unsigned char> encodedData) : resourceId(NoImage), encodedData(std::move(encodedData)) {}
    /// The image of a host dialog picture.
    explicit Image(const DG::Icon& icon);

    /// Answers whether it shows nothing: no resource and no data.
    bool isEmpty() const { return resourceId == NoImage && encodedData.empty(); }
    /// Answers the icon resource id, -1 for none.
    std::int32_t getResourceId() const { return resourceId; }
    /// Answers the encoded data (empty for a resource image).
    const std::vector<unsigned char>& getEncodedData() const { return encodedData; }
    /// Answers the host dialog picture: the resource of the host (ids below
    /// 22) or of the add-on, or the data.
    DG::Icon toHostIcon() const;
    /// Answers whether both name the same resource and hold the same data.
    bool operator==(const Image& other) const
    {
        return resourceId == other.resourceId && encodedData == other.encodedData;
    }

private:
    std::int32_t resourceId;
    std::vector<unsigned char> encodedData;
};

}  // namespace orvanta
