#pragma once

// The picture of a picture element as a memo part: the host memo's picture
// handle, held as an Image and written back as the image's encoded data.

#include "elements/Memo.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class Image;

/// The picture memo part.
class ImageMemo : public Memo {
public:
    /// The host memo mask of the part: the whole memo.
    static constexpr std::uint64_t MemoMask = 0x3fffffffbfffffffULL;

    /// No picture, not loaded.
    ImageMemo();
    /// Holds a copy of other's picture (none when it has none) and copies the
    /// loaded flag.
    ImageMemo(const ImageMemo& other);
    /// As the copy constructor.
    ImageMemo& operator=(const ImageMemo& other);
    /// Deletes the picture.
    ~ImageMemo() override;

    /// Always true.
    bool isPartValid() const override;
    /// Loads the part, then writes a copy of the picture's encoded data into
    /// store's picture handle (nothing without a picture). False when the
    /// data cannot be made or copied; true otherwise.
    bool storeTo(MemoStore& store) const override;
    /// Replaces the picture by one made from store's picture handle (none
    /// when the handle is empty) and marks the part loaded; false, with the
    /// part as it was, when the data cannot be copied.
    bool loadFrom(MemoStore& store) override;
    /// Answers the part's host memo mask, the whole memo.
    virtual std::uint64_t getPartMask() const;

    /// Loads the part and answers its picture (kept by the part); null
    /// without one.
    Image* getImage();
    /// Takes image over (deleting the held picture) and marks the part loaded.
    void setImage(Image* image);
    /// Deletes the held picture; the part then holds none.
    void deleteImage();

private:
    std::unique_ptr<Image> image;
};

}  // namespace orvanta
