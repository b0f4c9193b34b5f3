/*
 * Holds a picture element's picture as an owned Image that is read lazily from, and written to,
 * the host memo's picture handle. getImage calls ensureLoaded before it answers, so the first
 * access reaches loadFrom through the Memo base. loadFrom and setImage both mark the part loaded.
 * Copies and assignment deep-copy the picture.
 */
#include "elements/ImageMemo.h"

#include "elements/MemoStore.h"
#include "foundation/Memory.h"
#include "foundation/MemoryBlock.h"
#include "runtime/Image.h"

namespace orvanta {

ImageMemo::ImageMemo() = default;

ImageMemo::ImageMemo(const ImageMemo& other)
    : Memo(other), image(other.image != nullptr ? std::make_unique<Image>(*other.image) : nullptr)
{
}

ImageMemo& ImageMemo::operator=(const ImageMemo& other)
{
    if (this != &other) {
        // The copy is made before anything changes, so an Image copy that throws leaves this part
        // untouched.
        std::unique_ptr<Image> copy(other.image != nullptr ? std::make_unique<Image>(*other.image) : nullptr);
        Memo::operator=(other);
        image = std::move(copy);
    }
    return *this;
}

ImageMemo::~ImageMemo() = default;

bool ImageMemo::isPartValid() const
{
    return true;
}

std::uint64_t ImageMemo::getPartMask() const
{
    return MemoMask;
}

bool ImageMemo::storeTo(MemoStore& store) const
{
    auto* self = const_cast<ImageMemo*>(this);
    try {
        // When the part cannot be loaded or holds no picture, nothing is written and the method
        // still answers true.
        if (self->ensureLoaded(getPartMask()) && image != nullptr) {
            const MemoryBlock& encoded = image->getEncodedData();
            // A picture that cannot be encoded is not written as no picture.
            if (encoded.isEmpty())
                return false;
            GSHandle* slot = store.pictHdlSlot();
            // The copy is made before the slot's old handle is disposed, so a copy that throws
            // leaves the slot as it was.
            GSHandle data = cloneHandle(encoded.getHandle());
            disposeHandle(*slot);
            *slot = data;
        }
    } catch (...) {
        return false;
    }
    return true;
}

bool ImageMemo::loadFrom(MemoStore& store)
{
    try {
        std::unique_ptr<Image> loaded;
        // An empty handle holds no picture, as a missing one.
        if (GSHandle data = store.pictHdl(); getHandleSize(data) > 0) {
            MemoryBlock block;
            // The block adopts a copy, so store's own handle is left untouched.
            block.adopt(cloneHandle(data));
            loaded = std::make_unique<Image>(block, true);
        }
        // Assigned only after the picture is built, so an exception keeps the old picture and
        // leaves the loaded flag unchanged.
        image = std::move(loaded);
    } catch (...) {
        return false;
    }
    setLoaded(true);
    return true;
}

Image* ImageMemo::getImage()
{
    ensureLoaded(getPartMask());
    return image.get();
}

void ImageMemo::setImage(Image* picture)
{
    // Passing the picture already held does not delete it.
    if (picture != image.get())
        image.reset(picture);
    setLoaded(true);
}

void ImageMemo::deleteImage()
{
    // The loaded flag is left as it was, so no reload follows.
    image.reset();
}

}  // namespace orvanta
