#pragma once

// The host's profile vector image: the drawing of a profile section. The
// add-ons only copy and delete images; the contents are the host's.

#include <string>

/// A profile section drawing.
class ProfileVectorImage {
public:
    /// An empty image.
    ProfileVectorImage() = default;
    /// An image holding data.
    explicit ProfileVectorImage(std::string data);
    /// A deep copy: the copy owns its own data.
    ProfileVectorImage(const ProfileVectorImage& other);
    ProfileVectorImage& operator=(const ProfileVectorImage& other);
    ~ProfileVectorImage();

    /// Answers the image's data.
    const std::string& getData() const { return data; }
    /// Answers the address of the data, which a deep copy does not share.
    const void* getDataAddress() const { return data.data(); }

private:
    std::string data;
};
