#pragma once

// A render control that paints one picture, scaled to fit its item with its
// proportions kept, from encoded image data it holds; the data can come from
// an image, a memory block or a picture library part found by name.

#include "foundation/MemoryBlock.h"
#include "interface/RenderControl.h"

namespace orvanta {

class Image;
class String;

/// A user picture.
class UserPicture : public RenderControl {
public:
    /// A picture control of link without a picture: it paints nothing itself
    /// until picture data is set.
    explicit UserPicture(const ControlLink& link);
    /// A copy with the same picture data.
    UserPicture(const UserPicture& other);
    ~UserPicture() override;

    /// Publishes the event; then, for a paint once data has been set, draws
    /// the picture scaled to the item, or white for empty data or a picture
    /// without width or height. Answers whether a subscriber handled it.
    bool publish(const Event& event) override;
    /// A copy with the same picture data.
    std::unique_ptr<DialogControl> clone() const override;

    /// Answers the picture data (empty when cleared).
    virtual const MemoryBlock& getPicture() const;
    /// Shows the picture library part of name from the project's library;
    /// clears the picture when there is no such part, no library or no
    /// readable file.
    virtual void setPictureByName(const String& name);
    /// Shows image's encoded data; null clears the picture.
    virtual void setPicture(Image* image);
    /// Shows a copy of encoded image data and repaints the item.
    virtual void setPictureData(const MemoryBlock& data);
    /// Shows white.
    virtual void clearPicture();
    /// Answers whether picture data (perhaps empty) has been set.
    bool hasPicture() const { return pictureSet; }

private:
    bool pictureSet = false;
    MemoryBlock pictureData;
};

}  // namespace orvanta
