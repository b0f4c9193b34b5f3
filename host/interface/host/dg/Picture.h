#pragma once

// The dialog library's picture of image data, made by the image library
// (GX::Image::ToDGPicture). The stand-in draws nothing: a picture keeps the
// encoded bytes it was made from, also bytes no decoder reads.

#include <cstdint>
#include <vector>

namespace DG {

/// A picture of image data; the default one is null.
class Picture {
public:
    /// The null picture.
    Picture() = default;
    /// The picture of encoded image data (empty data: still a picture, of nothing).
    explicit Picture(std::vector<unsigned char> encodedData) : valid(true), data(std::move(encodedData)) {}

    /// Answers whether it is the null picture.
    bool IsNull() const { return !valid; }
    /// Answers the encoded bytes it was made from.
    const std::vector<unsigned char>& GetData() const { return data; }

    /// Two pictures are equal when both are null or both hold the same bytes.
    bool operator==(const Picture& other) const = default;

private:
    bool valid = false;
    std::vector<unsigned char> data;
};

}  // namespace DG
