// Pictures: resource icons of the host and of the add-on, encoded data the
// host reads or not, pixel maps and scaling.

#include "runtime/Image.h"

#include "runtime/Host.h"
#include "foundation/DataFile.h"
#include "foundation/Memory.h"
#include "host/dg/Icon.h"
#include "host/dg/Image.h"
#include "host/dg/Picture.h"
#include "support/InProcessFixture.h"
#include "support/MemoryLeakCheck.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace orvanta {
namespace {

std::vector<unsigned char> imageData(FTM::TypeID type, std::int32_t width, std::int32_t height)
{
    return GX::MakeImageHeader(type, width, height);
}

std::vector<unsigned char> bytesOf(const MemoryBlock& block)
{
    return std::vector<unsigned char>(block.getData(), block.getData() + block.getSize());
}

class ImageResourceTest : public envtest::InProcess {};

// Ids 21 and below are expected in the host's resource module and ids from 22 up in the add-on's,
// so 21 and 22 straddle the boundary; the id equal to Image::NoImage only has its empty dialog
// forms checked.
TEST_F(ImageResourceTest, HostIconsComeFromTheHostsModuleAndOthersFromTheAddons)
{
    struct Case {
        std::int32_t id;
        bool host;
    } cases[] = {{-1, true}, {0, true}, {21, true}, {22, false}, {32402, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Image image(c.id);
        EXPECT_EQ(image.isHostResource(), c.host);
        EXPECT_EQ(image.isEmpty(), c.id == Image::NoImage);
        // A picture is made from data, so a resource image gives a null one whichever module holds
        // it.
        EXPECT_TRUE(image.toPicture().IsNull()) << "a resource holds no data";
        if (c.id == Image::NoImage) {
            EXPECT_TRUE(image.toDialogIcon().IsEmpty());
            EXPECT_TRUE(image.toDialogImage().IsEmpty());
            continue;
        }
        const GSResModule module = c.host ? RSGetModule(GS::SysResModuleNumber) : Host::getResources();
        const DG::Image dialogImage = image.toDialogImage();
        EXPECT_EQ(dialogImage.GetResourceId(), c.id);
        EXPECT_EQ(dialogImage.GetModule(), module);
        // Building an Image back from the dialog image or the icon recovers the same resource id.
        EXPECT_EQ(Image(dialogImage).getResourceId(), c.id);
        const DG::Icon icon = image.toDialogIcon();
        EXPECT_EQ(icon.GetResourceId(), c.id);
        EXPECT_EQ(icon.GetModule(), module);
        EXPECT_EQ(Image(icon).getResourceId(), c.id);
        // The host's module holds its icons 1 to 21.
        if (c.host) {
            // Of the host ids that reach here, 0 gives an icon with no data and width 0, and the
            // others a 16-pixel-wide icon with data.
            EXPECT_EQ(icon.GetData().empty(), c.id == 0);
            EXPECT_EQ(icon.GetWidth(), c.id == 0 ? 0 : 16);
        }
    }
}

class ImageTest : public MemoryLeakTest {};

// Recognised headers give their stored size and a depth per format: 32 for PNG and BMP, 24 for
// JPEG. Unreadable bytes and no bytes at all both leave the image empty, with zero bounds and
// depth.
TEST_F(ImageTest, EncodedDataIsDecodedWhenTheHostReadsIt)
{
    struct Case {
        const char* name;
        std::vector<unsigned char> data;
        bool empty;
        std::int16_t width;
        std::int16_t height;
        std::int32_t depth;
    } cases[] = {
        {"PNG", imageData(FTM::PngType, 100, 50), false, 100, 50, 32},
        {"JPEG", imageData(FTM::JpegType, 640, 480), false, 640, 480, 24},
        {"BMP", imageData(FTM::BmpType, 3, 2), false, 3, 2, 32},
        {"unrecognised", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}, true, 0, 0, 0},
        {"no data", {}, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image(c.data);
        EXPECT_EQ(image.isEmpty(), c.empty);
        EXPECT_EQ(image.getBounds().getWidth(), c.width);
        EXPECT_EQ(image.getBounds().getHeight(), c.height);
        EXPECT_EQ(image.getColourDepth(), c.depth);
        EXPECT_EQ(image.getResourceId(), Image::NoImage);
        EXPECT_EQ(bytesOf(image.getEncodedData()), c.data) << "the bytes are kept as given";
        // Bytes the host does not read still make a picture.
        const DG::Picture picture = image.toPicture();
        // Unreadable bytes still give a non-null picture holding them; only the empty input gives
        // a null one.
        EXPECT_EQ(picture.IsNull(), c.data.empty());
        EXPECT_EQ(picture.GetData(), c.data);
        const DG::Image dialogImage = image.toDialogImage();
        // A data image's dialog form has no resource and wraps the same picture, and its icon
        // carries the same bytes.
        EXPECT_EQ(dialogImage.GetResourceId(), DG::Image::NoResource);
        EXPECT_EQ(dialogImage.GetPicture(), picture);
        EXPECT_EQ(dialogImage.IsEmpty(), c.data.empty());
        EXPECT_EQ(image.toDialogIcon().GetData(), c.data);
        EXPECT_TRUE(Image(dialogImage) == image) << "the picture's bytes come back";
        // A pixel map exists only where the host decoded the bytes, so the unreadable and empty
        // cases have none.
        EXPECT_EQ(image.getPixMap() != nullptr, !c.empty);
        const Image copy(image);
        EXPECT_TRUE(copy == image);
        EXPECT_EQ(copy.isEmpty(), c.empty);
    }
}

// With false the block is copied and keeps its size; with true the image takes the bytes and
// leaves the block empty. Both images hold the same PNG header and compare equal.
TEST_F(ImageTest, ABlockIsAdoptedOrCopied)
{
    const std::vector<unsigned char> png = imageData(FTM::PngType, 3, 4);
    MemoryBlock block(png.data(), static_cast<std::int32_t>(png.size()));
    const Image copied(block, false);
    EXPECT_EQ(block.getSize(), static_cast<std::int32_t>(png.size()));
    const Image taken(block, true);
    EXPECT_TRUE(block.isEmpty());
    EXPECT_TRUE(copied == taken);
}

// The picture, the dialog image and getEncodedData each give the PNG header of 16 by 8, encoded
// from the pixel map.
TEST_F(ImageTest, AnImageOfAPixelMapIsEncodedOnlyWhenAsked)
{
    Image image(GXCreateGSPixMap(16, 8, 96.0, GXPixelTypeARGB));
    EXPECT_FALSE(image.isEmpty());
    // The pixel map's resolution of 96.0 comes back as the whole number 96.
    EXPECT_EQ(image.getHorizontalDPI(), 96);
    EXPECT_EQ(image.toPicture().GetData(), imageData(FTM::PngType, 16, 8)) << "encoded for the picture";
    EXPECT_EQ(image.toDialogImage().GetPicture().GetData(), imageData(FTM::PngType, 16, 8));
    const MemoryBlock& encoded = image.getEncodedData();
    EXPECT_EQ(bytesOf(encoded), imageData(FTM::PngType, 16, 8)) << "in the decoded image's own type";
    // clear() empties every form together: the encoded bytes, the pixel map and both dialog
    // conversions.
    image.clear();
    EXPECT_TRUE(image.isEmpty());
    EXPECT_TRUE(image.getEncodedData().isEmpty());
    EXPECT_EQ(image.getPixMap(), nullptr);
    EXPECT_TRUE(image.toPicture().IsNull());
    EXPECT_TRUE(image.toDialogImage().IsEmpty());
}

// The second argument sets one axis (false) or both (true): 150 with false leaves the vertical at
// 72, then 300 with true sets both. An empty image ignores the call and reports 0.
TEST_F(ImageTest, ResolutionsAreSetOneOrBothWays)
{
    Image image(imageData(FTM::PngType, 2, 2));
    image.setHorizontalDPI(150, false);
    EXPECT_EQ(image.getHorizontalDPI(), 150);
    EXPECT_EQ(image.getVerticalDPI(), 72);
    image.setVerticalDPI(300, true);
    EXPECT_EQ(image.getHorizontalDPI(), 300);
    EXPECT_EQ(image.getVerticalDPI(), 300);
    Image none;
    none.setHorizontalDPI(150, true);
    EXPECT_EQ(none.getHorizontalDPI(), 0);
}

// Keeping proportions, 100 by 50 into 40 by 40 scales by 0.4 to 40 by 20, and 10 by 20 into 100 by
// 100 scales by 5 to 50 by 100; without keeping them the target size is taken as is. A zero side
// or no pixels makes scaleTo return false and leaves the bounds as read.
TEST_F(ImageTest, ScalingStretchesIntoTheTarget)
{
    struct Case {
        const char* name;
        std::vector<unsigned char> data;
        ScreenRect target;
        bool keep;
        bool scaled;
        std::int16_t width;
        std::int16_t height;
    } cases[] = {
        {"kept proportions", imageData(FTM::PngType, 100, 50), ScreenRect({0, 0}, {40, 40}), true, true, 40, 20},
        {"stretched", imageData(FTM::PngType, 100, 50), ScreenRect({0, 0}, {40, 40}), false, true, 40, 40},
        {"upwards", imageData(FTM::JpegType, 10, 20), ScreenRect({0, 0}, {100, 100}), true, true, 50, 100},
        // The far corner 32000 + 32000 is clamped to 32767.
        {"far corner beyond the 16-bit range", imageData(FTM::PngType, 1, 1), ScreenRect({32000, 32000}, {0, 0}), true,
         true, 767, 767},
        {"source of width 0", imageData(FTM::PngType, 0, 50), ScreenRect({0, 0}, {40, 40}), true, false, 0, 50},
        {"source of height 0", imageData(FTM::JpegType, 50, 0), ScreenRect({0, 0}, {40, 40}), true, false, 50, 0},
        {"no pixels", {'x'}, ScreenRect({0, 0}, {40, 40}), false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image(c.data);
        EXPECT_EQ(image.scaleTo(c.target, c.keep), c.scaled);
        EXPECT_EQ(image.getBounds().getWidth(), c.width);
        EXPECT_EQ(image.getBounds().getHeight(), c.height);
    }
}

// A file's bytes are kept unchanged; save converts by MIME type, so the JPEG of 7 by 9 saved as
// image/png writes the PNG header of 7 by 9, while image/tiff returns false.
TEST_F(ImageTest, FilesAreReadWholeAndSavedByMimeType)
{
    TemporaryFolder folder;
    const std::vector<unsigned char> jpeg = imageData(FTM::JpegType, 7, 9);
    const std::string path = folder.write("picture.jpg", std::string(jpeg.begin(), jpeg.end()));
    {
        DataFile file{IO::Location(path)};
        Image image(file);
        EXPECT_EQ(bytesOf(image.getEncodedData()), jpeg);

        DataFile target{IO::Location(folder.write("out.png", ""))};
        EXPECT_TRUE(image.save(target, String("image/png"), 32));
        DataFile unknown{IO::Location(folder.write("out.tif", ""))};
        EXPECT_FALSE(image.save(unknown, String("image/tiff"), 32));
    }
    const std::vector<unsigned char> png = imageData(FTM::PngType, 7, 9);
    EXPECT_EQ(folder.read("out.png"), std::string(png.begin(), png.end()));
    EXPECT_EQ(folder.read("out.tif"), "") << "nothing written";

    // A file that cannot be read gives an empty image, not stray bytes.
    DataFile missing{IO::Location(folder.path("missing.jpg"))};
    const Image none(missing);
    EXPECT_TRUE(none.isEmpty());
    // Saving the empty image returns false.
    EXPECT_FALSE(none.save(missing));

    // The file has a size, but reading it fails half-way.
    class FailingFile : public DataFile {
    public:
        using DataFile::DataFile;
        // Fills half the requested count with a fill byte, reports that half and returns false, so
        // the image is offered partial bytes with a failed read and must keep none of them.
        bool read(GSPtr pointer, std::int32_t& count) override
        {
            std::memset(pointer, 0x5A, static_cast<std::size_t>(count / 2));
            count /= 2;
            return false;
        }
    };
    FailingFile failing{IO::Location(path)};
    Image unread(failing);
    EXPECT_TRUE(unread.isEmpty());
    EXPECT_TRUE(unread.getEncodedData().isEmpty());
}

}  // namespace
}  // namespace orvanta
