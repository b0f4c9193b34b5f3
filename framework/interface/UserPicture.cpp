/*
 * Holds encoded picture data and paints it on each paint event after the base control has
 * published the event. The picture is drawn at one scale for both axes, or the item is cleared to
 * white. Every setter goes through setPictureData, which marks a picture as set and redraws.
 * setPictureByName reads the data from a library part's file.
 */
#include "interface/UserPicture.h"

#include "runtime/Host.h"
#include "foundation/DataFile.h"
#include "host/graphix/NativeContext.h"
#include "host/graphix/NativeImage.h"
#include "host/gx/Image.h"
#include "interface/PaintEvent.h"
#include "runtime/Image.h"
#include "elements/ComponentLink.h"
#include "elements/ComponentSource.h"
#include "project/Library.h"

#include <memory>

namespace orvanta {

namespace {

// The library-part kind of pictures.
constexpr std::int32_t PicturePartKind = 11;
constexpr double ScaleTolerance = 0.00001;
constexpr std::int32_t FilteringMode = 1;

// Draws image into context at the larger scale that fits width x height;
// false for an image without width or height.
bool drawFitted(NewDisplay::NativeContext& context, const MemoryBlock& data, std::int16_t width, std::int16_t height)
{
    const GX::Image image(data.getHandle(), FTM::UnknownType);
    const NewDisplay::NativeImage native(image, 1.0, false);
    if (native.GetWidth() <= 0 || native.GetHeight() <= 0)
        return false;
    const float scaleX = static_cast<float>(width) / static_cast<float>(native.GetWidth());
    const float scaleY = static_cast<float>(height) / static_cast<float>(native.GetHeight());
    // A 100 x 50 image in a 200 x 200 item gives scaleX 2 and scaleY 4. scaleY exceeds scaleX, so
    // 2 is used and the image is drawn at 200 x 100, which fits both axes.
    const double scale = double(scaleY) - double(scaleX) > ScaleTolerance ? scaleX : scaleY;
    context.DrawImage(native, scale, scale, 0.0, 0.0, 0.0, false, 1.0, FilteringMode, nullptr);
    return true;
}

}  // namespace

UserPicture::UserPicture(const ControlLink& link) : RenderControl(link) {}

UserPicture::UserPicture(const UserPicture& other) = default;

UserPicture::~UserPicture() = default;

bool UserPicture::publish(const Event& event)
{
    const bool handled = RenderControl::publish(event);
    const auto* paint = dynamic_cast<const PaintEvent*>(&event);
    // Until picture data has been set, paint events are only published and nothing is drawn here.
    if (paint == nullptr || !pictureSet)
        return handled;
    // The context comes back owned here and is released when the method returns.
    const std::unique_ptr<NewDisplay::NativeContext> context = paint->getContext();
    if (context == nullptr)
        return handled;
    // Empty data, or a picture that decodes without width or height, shows white.
    if (pictureData.isEmpty() || !drawFitted(*context, pictureData, getWidth(), getHeight())) {
        context->SetBackColor(NewDisplay::Color{255, 255, 255, 0});
        context->Clear();
    }
    return handled;
}

std::unique_ptr<DialogControl> UserPicture::clone() const
{
    return std::make_unique<UserPicture>(*this);
}

const MemoryBlock& UserPicture::getPicture() const
{
    return pictureData;
}

void UserPicture::setPictureByName(const String& name)
{
    // An empty name skips the library lookup and clears the picture.
    Library* library = name.isEmpty() ? nullptr : Host::get().getLibrary();
    if (library != nullptr) {
        const std::unique_ptr<ComponentSource> source(
            library->getSource(ComponentLink(name, PicturePartKind, library)));
        const std::unique_ptr<DataFile> file(source != nullptr ? source->getFile() : nullptr);
        if (file != nullptr && file->exists() && file->open(0)) {
            // Reading starts at the file's beginning, and the file is closed before the decoded
            // data is stored.
            file->setPosition(0);
            Image image(*file);
            file->close();
            setPictureData(image.getEncodedData());
            return;
        }
    }
    clearPicture();
}

void UserPicture::setPicture(Image* image)
{
    if (image == nullptr)
        clearPicture();
    else
        setPictureData(image->getEncodedData());
}

void UserPicture::setPictureData(const MemoryBlock& data)
{
    pictureSet = true;
    pictureData = data;
    redraw();
}

void UserPicture::clearPicture()
{
    // Clearing still marks a picture as set, so later paints clear the item to white.
    setPictureData(MemoryBlock());
}

}  // namespace orvanta
