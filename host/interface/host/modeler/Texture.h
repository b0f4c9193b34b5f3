#pragma once

// A texture of the host's 3D model: its name, mirroring, size and pixels.

#include <cstdint>
#include <string>
#include <vector>

namespace ModelerAPI {

/// A model texture.
class Texture {
public:
    /// The values a texture holds (the stand-in's model builds them).
    struct Data {
        std::string name;
        bool mirroredInX = false;
        bool mirroredInY = false;
        bool available = true;
        /// Size of one texture tile in model units.
        double xSize = 1.0;
        double ySize = 1.0;
        std::int32_t pixelWidth = 0;
        std::int32_t pixelHeight = 0;
        /// ARGB pixels, row by row (pixelWidth x pixelHeight).
        std::vector<std::uint32_t> pixels;
    };

    /// An empty texture.
    Texture() = default;
    /// A texture of data.
    explicit Texture(const Data& data) : data(data) {}

    /// Answers the name.
    const std::string& GetName() const { return data.name; }
    /// Answers whether it is mirrored in X.
    bool IsMirroredInX() const { return data.mirroredInX; }
    /// Answers whether it is mirrored in Y.
    bool IsMirroredInY() const { return data.mirroredInY; }
    /// Answers whether its file is available.
    bool IsAvailable() const { return data.available; }
    /// Answers the tile width in model units.
    double GetXSize() const { return data.xSize; }
    /// Answers the tile height in model units.
    double GetYSize() const { return data.ySize; }
    /// Answers the number of pixels (width x height).
    std::int64_t GetPixelMapSize() const;
    /// Answers the width in pixels.
    std::int32_t GetPixelMapWidth() const { return data.pixelWidth; }
    /// Answers the height in pixels.
    std::int32_t GetPixelMapHeight() const { return data.pixelHeight; }
    /// Writes the pixels as 32-bit ARGB values into buffer (GetPixelMapSize
    /// values); pixels the texture lacks are written as 0.
    void GetPixelMap(std::uint32_t* buffer) const;

private:
    Data data;
};

}  // namespace ModelerAPI
