/*
 * Holds a profile image's data string, and copying rebuilds that string from its pointer and size,
 * so embedded zero bytes are kept.
 */
#include "host/vectorimage/ProfileVectorImage.h"

#include <utility>

ProfileVectorImage::ProfileVectorImage(std::string data) : data(std::move(data)) {}

ProfileVectorImage::ProfileVectorImage(const ProfileVectorImage& other) : data(other.data.c_str(), other.data.size()) {}

ProfileVectorImage& ProfileVectorImage::operator=(const ProfileVectorImage& other)
{
    if (this != &other)
        data.assign(other.data.c_str(), other.data.size());
    return *this;
}

ProfileVectorImage::~ProfileVectorImage() = default;
