// The picture memo part: the memo's picture handle read into an image and
// written back as its encoded bytes, loading through the owner, copies and
// stores that lack the field.

#include "elements/ImageMemo.h"

#include "elements/AttributeMemoStore.h"
#include "elements/ElementMemoStore.h"
#include "foundation/Memory.h"
#include "host/api/ElementRecords.h"
#include "host/gx/Image.h"
#include "runtime/Image.h"
#include "support/MemoryLeakCheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using namespace orvanta;

// Allocates a handle of exactly the vector's size and copies the bytes in. For an empty vector the
// copy is skipped, so a zero-length handle comes back without its memory being touched.
GSHandle handleOf(const std::vector<unsigned char>& bytes)
{
    GSHandle handle = allocateHandle(static_cast<std::int32_t>(bytes.size()));
    if (!bytes.empty())
        std::memcpy(*handle, bytes.data(), bytes.size());
    return handle;
}

// A null handle maps to an empty vector. The "no handle" and "empty handle" cases can therefore be
// checked against the same empty expectation.
std::vector<unsigned char> bytesOf(GSHandle handle)
{
    if (handle == nullptr)
        return {};
    return std::vector<unsigned char>(*handle, *handle + getHandleSize(handle));
}

/// A picture part whose owner loads it from a given store (or not at all).
class OwnedImage : public ImageMemo {
public:
    // Counts and records every load request the part makes of its owner. The tests use this to
    // check whether, how often and with which mask a part asks to be loaded. Without a source the
    // request loads nothing.
    void loadPart(std::uint64_t mask, ElementMemoStore*&) override
    {
        ++loads;
        lastMask = mask;
        if (source != nullptr)
            loadFrom(*source);
    }

    // The store the owner loads from. Null makes loadPart a no-op.
    MemoStore* source = nullptr;
    // Number of loadPart calls so far.
    int loads = 0;
    // Mask passed to the most recent loadPart call.
    std::uint64_t lastMask = 0;
};

class ImageMemoTest : public MemoryLeakTest {};

// Each case loads a fresh source with loadFrom and then stores into a fresh target. Unrecognised
// bytes still give an image, with width 0, and are written back unchanged. An empty handle gives
// no image, and no handle is written for it.
TEST_F(ImageMemoTest, PictureHandleRoundTrips)
{
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        bool hasHandle;
        bool hasImage;
        std::int16_t width;
    } cases[] = {
        {"PNG", GX::MakeImageHeader(FTM::PngType, 40, 30), true, true, 40},
        {"JPEG", GX::MakeImageHeader(FTM::JpegType, 8, 6), true, true, 8},
        {"unrecognised bytes kept", {'r', 'a', 'w'}, true, true, 0},
        {"empty handle", {}, true, false, 0},
        {"no handle", {}, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ElementMemoStore source;
        if (c.hasHandle)
            *source.pictHdlSlot() = handleOf(c.bytes);
        OwnedImage part;
        // The part is loaded explicitly, so the getImage below must not call loadPart; loads stays
        // 0.
        ASSERT_TRUE(part.loadFrom(source));
        EXPECT_TRUE(part.isLoaded());
        Image* image = part.getImage();
        EXPECT_EQ(part.loads, 0);
        ASSERT_EQ(image != nullptr, c.hasImage);
        if (image != nullptr) {
            EXPECT_EQ(image->getBounds().getWidth(), c.width);
        }

        ElementMemoStore target;
        EXPECT_TRUE(part.storeTo(target));
        // A handle appears in the target only when an image was read, and it holds the source
        // bytes byte for byte.
        EXPECT_EQ(target.pictHdl() != nullptr, c.hasImage);
        EXPECT_EQ(bytesOf(target.pictHdl()), c.hasImage ? c.bytes : std::vector<unsigned char>());
        // The store owns a copy, not the memo's handle.
        if (c.hasImage) {
            EXPECT_NE(target.pictHdl(), source.pictHdl());
        }
    }
}

// A handle already in the target is replaced by the picture's bytes; nothing of the old content
// remains.
TEST_F(ImageMemoTest, StoringReplacesThePictureHandle)
{
    ElementMemoStore source;
    *source.pictHdlSlot() = handleOf(GX::MakeImageHeader(FTM::PngType, 2, 2));
    OwnedImage part;
    ASSERT_TRUE(part.loadFrom(source));
    ElementMemoStore target;
    *target.pictHdlSlot() = handleOf({'o', 'l', 'd'});
    EXPECT_TRUE(part.storeTo(target));
    EXPECT_EQ(bytesOf(target.pictHdl()), GX::MakeImageHeader(FTM::PngType, 2, 2));
}

// The first getImage on an unloaded part triggers exactly one loadPart, with MemoAll. The second
// getImage reuses the loaded image, which is why loads stays 1.
TEST_F(ImageMemoTest, LoadsOnDemandThroughItsOwnerWithTheWholeMemoMask)
{
    ElementMemoStore source;
    *source.pictHdlSlot() = handleOf(GX::MakeImageHeader(FTM::PngType, 5, 7));
    OwnedImage part;
    part.source = &source;
    EXPECT_FALSE(part.isLoaded());
    ASSERT_NE(part.getImage(), nullptr);
    EXPECT_EQ(part.getImage()->getBounds().getHeight(), 7);
    EXPECT_EQ(part.loads, 1);
    EXPECT_EQ(part.lastMask, API::MemoAll);
    EXPECT_EQ(part.getPartMask(), API::MemoAll);
}

// A source without a picture still counts as a load: the second getImage does not ask the owner
// again. storing then succeeds but writes no handle.
TEST_F(ImageMemoTest, WithoutPictureNothingIsAskedAgainOrWritten)
{
    ElementMemoStore empty;
    OwnedImage part;
    part.source = &empty;
    EXPECT_EQ(part.getImage(), nullptr);
    EXPECT_EQ(part.getImage(), nullptr);
    EXPECT_EQ(part.loads, 1);
    ElementMemoStore target;
    EXPECT_TRUE(part.storeTo(target));
    EXPECT_EQ(target.pictHdl(), nullptr);
}

// Copy construction and copy assignment each give a loaded part whose image is a separate object
// that compares equal to the original's.
TEST_F(ImageMemoTest, CopiesOwnTheirPicture)
{
    ElementMemoStore source;
    *source.pictHdlSlot() = handleOf(GX::MakeImageHeader(FTM::PngType, 3, 4));
    OwnedImage part;
    ASSERT_TRUE(part.loadFrom(source));
    OwnedImage copy(part);
    OwnedImage assigned;
    assigned = part;
    for (OwnedImage* other : {&copy, &assigned}) {
        EXPECT_TRUE(other->isLoaded());
        Image* image = other->getImage();
        ASSERT_NE(image, nullptr);
        EXPECT_NE(image, part.getImage());
        EXPECT_TRUE(*image == *part.getImage());
    }
    // Assigning from a never-loaded part returns the target to the unloaded state.
    const OwnedImage none;
    assigned = none;
    EXPECT_FALSE(assigned.isLoaded());
}

// setImage marks the part loaded without going through the owner.
TEST_F(ImageMemoTest, SetPictureIsStoredAndDeletedPictureIsNot)
{
    OwnedImage part;
    part.setImage(new Image());
    EXPECT_TRUE(part.isLoaded());
    EXPECT_EQ(part.loads, 0);
    std::vector<unsigned char> png = GX::MakeImageHeader(FTM::PngType, 6, 2);
    ElementMemoStore source;
    *source.pictHdlSlot() = handleOf(png);
    OwnedImage loaded;
    ASSERT_TRUE(loaded.loadFrom(source));
    // A copy of a loaded image is stored as its original PNG bytes.
    part.setImage(new Image(*loaded.getImage()));
    ElementMemoStore target;
    EXPECT_TRUE(part.storeTo(target));
    EXPECT_EQ(bytesOf(target.pictHdl()), png);

    // After deleteImage, getImage is null and storing writes no handle.
    part.deleteImage();
    EXPECT_EQ(part.getImage(), nullptr);
    ElementMemoStore empty;
    EXPECT_TRUE(part.storeTo(empty));
    EXPECT_EQ(empty.pictHdl(), nullptr);
}

// AttributeMemoStore has no picture field, so storeTo and loadFrom both return false. The failed
// load keeps the image read earlier, width 9.
TEST_F(ImageMemoTest, AStoreWithoutPictureFieldGivesFalseAndLeavesThePart)
{
    ElementMemoStore source;
    *source.pictHdlSlot() = handleOf(GX::MakeImageHeader(FTM::PngType, 9, 9));
    OwnedImage part;
    ASSERT_TRUE(part.loadFrom(source));
    AttributeMemoStore attributes;
    EXPECT_FALSE(part.storeTo(attributes));
    EXPECT_FALSE(part.loadFrom(attributes));
    ASSERT_NE(part.getImage(), nullptr);
    EXPECT_EQ(part.getImage()->getBounds().getWidth(), 9);
}

}  // namespace
