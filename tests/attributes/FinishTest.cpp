// Surfaces: values from the host record and from a model material, the
// texture answers with and without a texture, the swatch preview, the
// texture image, and texture locations that are never shared.

#include "attributes/Finish.h"

#include "attributes/KindFixture.h"
#include "foundation/DataFile.h"
#include "foundation/ScreenPoint.h"
#include "host/io/Location.h"
#include "host/modeler/Material.h"
#include "host/modeler/Texture.h"
#include "runtime/Image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

using kindtest::Calls;
using orvanta::Colour;
using orvanta::Finish;
using orvanta::ScreenPoint;

namespace {

// Adds a surface named "Oak" with every value set. Added after the fixture's Green surface, it
// takes index 2.
class FinishTest : public kindtest::Kinds {
protected:
    void SetUp() override
    {
        kindtest::Kinds::SetUp();
        API::Attribute& oak = attributes().add(kindtest::AttributeType::Finish, "Oak");
        API::SurfaceRecord& surface = oak.surface;
        surface.materialType = 3;
        // Per the record column, percentages come back as fractions (50 gives 0.5) and shine 5000
        // gives 0.5. Both attenuations, 400 and 65535, are expected back as 1.0.
        surface.ambientPc = 50;
        surface.diffusePc = 80;
        surface.specularPc = 20;
        surface.transparencyPc = 10;
        surface.shine = 5000;
        surface.transparencyAttenuation = 400;
        surface.emissionAttenuation = 65535;
        surface.surfaceRGB = {0.6, 0.4, 0.2};
        // These status bits make hasTexture and isTextureMirroredInY true for the record and leave
        // mirrored in X false.
        surface.texture.status = Finish::HasTexture | Finish::MirroredInY;
        surface.texture.width = 2.0;
        surface.texture.height = 0.5;
        surface.texture.rotation = 0.25;
        // The UTF-16 literal is copied with its terminator and read back by getTextureName as
        // "Grain".
        std::memcpy(surface.texture.name, u"Grain", sizeof u"Grain");
        // The record owns this location. TextureLocationsAreNeverShared checks that each copy of
        // the Finish gets its own.
        surface.texture.fileLocation = new IO::Location("/textures/oak.jpg");
    }
    // Oak's index in the table, after GreenSurface at 1.
    static constexpr std::int16_t Oak = 2;
};

// Material data for a Finish made from a model. A texture index of 0 gives a Finish without
// texture, per the plainModel column below.
ModelerAPI::Material::Data modelData(std::int32_t texture)
{
    ModelerAPI::Material::Data data;
    data.name = "Model Steel";
    data.type = 7;
    data.ambientReflection = 0.3;
    data.shine = 50;
    data.transparencyAttenuation = 0.75;
    data.surfaceColor = {0.2, 0.4, 0.6};
    data.textureIndex = texture;
    data.textureRotationAngle = 1.5;
    return data;
}

}  // namespace

TEST_F(FinishTest, ValuesFromTheRecordAndFromAModelMaterial)
{
    ModelerAPI::Texture::Data textureData;
    textureData.name = "Brushed";
    textureData.mirroredInX = true;
    // A texture marked unavailable makes isTextureMissing true for the model finish, while
    // hasTexture stays true.
    textureData.available = false;
    textureData.xSize = 3.0;
    const ModelerAPI::Texture texture(textureData);
    const Finish record(link(Oak, kindtest::AttributeType::Finish));
    const Finish model(ModelerAPI::Material(modelData(4)), &texture);
    // With texture index 0 and no texture object, the Finish reports no texture, width and height
    // 1.0, and angle 0.
    const Finish plainModel(ModelerAPI::Material(modelData(0)), nullptr);
    // Index 30 names no surface. Most values read as 0, but the texture counts as missing and its
    // size is 1.0.
    const Finish unknown(link(30, kindtest::AttributeType::Finish));

    struct Case {
        const char* what;
        std::function<double(const Finish&)> value;
        double fromRecord;
        double fromModel;
        double fromModelWithoutTexture;
        double fromUnknown;
    };
    // Each row is a getter and its expected value for the four finishes above. The model's shine
    // of 50 also gives 0.5, and its diffuse, specular, transparency and emission are expected as
    // 0. The angle comes from the material (1.5) and the width from the texture's xSize (3.0).
    const Case cases[] = {
        {"material type", [](const Finish& f) { return f.getMaterialType(); }, 3, 7, 7, 0},
        {"ambient", [](const Finish& f) { return f.getAmbientReflection(); }, 0.5, 0.3, 0.3, 0},
        {"diffuse", [](const Finish& f) { return f.getDiffuseReflection(); }, 0.8, 0, 0, 0},
        {"specular", [](const Finish& f) { return f.getSpecularReflection(); }, 0.2, 0, 0, 0},
        {"transparency", [](const Finish& f) { return f.getTransparency(); }, 0.1, 0, 0, 0},
        {"shining", [](const Finish& f) { return f.getShining(); }, 0.5, 0.5, 0.5, 0},
        {"transparency attenuation", [](const Finish& f) { return f.getTransparencyAttenuation(); }, 1.0, 0.75, 0.75,
         0},
        {"emission attenuation", [](const Finish& f) { return f.getEmissionAttenuation(); }, 1.0, 0, 0, 0},
        {"surface red", [](const Finish& f) { return f.getSurfaceColour().red; }, 0.6, 0.2, 0.2, 0},
        {"has texture", [](const Finish& f) { return f.hasTexture(); }, 1, 1, 0, 0},
        {"mirrored in X", [](const Finish& f) { return f.isTextureMirroredInX(); }, 0, 1, 0, 0},
        {"mirrored in Y", [](const Finish& f) { return f.isTextureMirroredInY(); }, 1, 0, 0, 0},
        {"texture missing", [](const Finish& f) { return f.isTextureMissing(); }, 0, 1, 1, 1},
        {"texture width", [](const Finish& f) { return f.getTextureWidth(); }, 2.0, 3.0, 1.0, 1.0},
        {"texture height", [](const Finish& f) { return f.getTextureHeight(); }, 0.5, 1.0, 1.0, 1.0},
        {"texture angle", [](const Finish& f) { return f.getTextureAngle(); }, 0.25, 1.5, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(c.value(record), c.fromRecord);
        EXPECT_DOUBLE_EQ(c.value(model), c.fromModel);
        EXPECT_DOUBLE_EQ(c.value(plainModel), c.fromModelWithoutTexture);
        EXPECT_DOUBLE_EQ(c.value(unknown), c.fromUnknown);
    }
    EXPECT_EQ(record.getName(), "Oak");
    EXPECT_EQ(model.getName(), "Model Steel");
    EXPECT_EQ(record.getTextureName(), "Grain");
    EXPECT_EQ(model.getTextureName(), "Brushed");
    EXPECT_EQ(plainModel.getTextureName(), "");
    EXPECT_FALSE(unknown.isValid());
    // Only a Finish read from the host record gives a texture file. getName(false) gives the bare
    // file name "oak.jpg" without its directory.
    EXPECT_EQ(model.getTextureFile(), nullptr);
    EXPECT_EQ(unknown.getTextureFile(), nullptr);
    std::unique_ptr<orvanta::DataFile> file = record.getTextureFile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getName(false), "oak.jpg");
}

TEST_F(FinishTest, TextureLocationsAreNeverShared)
{
    // Held in a unique_ptr so the original can be destroyed midway and the copies checked
    // afterwards.
    auto original = std::make_unique<Finish>(link(Oak, kindtest::AttributeType::Finish));
    const IO::Location* own = original->getHostRecord().surface.texture.fileLocation;
    ASSERT_NE(own, nullptr);

    const Finish copy(*original);
    Finish assigned;
    assigned = *original;
    // makeHostRecord hands back a host record that AttributeRecordDeleter frees together with its
    // location.
    std::unique_ptr<API::Attribute, orvanta::AttributeRecordDeleter> record(original->makeHostRecord());
    const std::vector<const IO::Location*> others = {copy.getHostRecord().surface.texture.fileLocation,
                                                     assigned.getHostRecord().surface.texture.fileLocation,
                                                     record->surface.texture.fileLocation};
    // Copy construction, assignment and makeHostRecord must each produce a distinct location with
    // the same path.
    for (const IO::Location* other : others) {
        ASSERT_NE(other, nullptr);
        EXPECT_NE(other, own);
        EXPECT_EQ(other->GetNativePath(), "/textures/oak.jpg");
    }
    // Gone with the original, the copies still hold their own.
    original.reset();
    EXPECT_EQ(copy.getHostRecord().surface.texture.fileLocation->GetNativePath(), "/textures/oak.jpg");
    EXPECT_EQ(record->surface.texture.fileLocation->GetNativePath(), "/textures/oak.jpg");

    // A surface without location hands the host none.
    std::unique_ptr<API::Attribute, orvanta::AttributeRecordDeleter> none(Finish().makeHostRecord());
    EXPECT_EQ(none->surface.texture.fileLocation, nullptr);

    // Stored back through the host, the table keeps its own location too.
    Finish stored(link(Oak, kindtest::AttributeType::Finish));
    // The name is changed before storing the Finish through the Specification.
    stored.setName("Oak 2");
    ASSERT_TRUE(specification().storeAttribute(stored));
    // After storeAttribute, the table entry must hold a location different from the Finish's own.
    EXPECT_NE(attributes().find(kindtest::AttributeType::Finish, Oak)->surface.texture.fileLocation,
              stored.getHostRecord().surface.texture.fileLocation);
}

TEST_F(FinishTest, PreviewIsASwatchWithABlackBorder)
{
    struct Case {
        std::int16_t index;
        Calls expected;
    };
    // The preview of a 20 by 10 box is a black rectangle inset 2, then the surface colour inset 3.
    // Oak's 0.6 0.4 0.2 times 255 gives 153 102 51. The unknown index 30 draws black.
    const Case cases[] = {
        {kindtest::GreenSurface, {"fill 2 2 18 8 0 0 0 255", "fill 3 3 17 7 0 255 0 255"}},
        {Oak, {"fill 2 2 18 8 0 0 0 255", "fill 3 3 17 7 153 102 51 255"}},
        {30, {"fill 2 2 18 8 0 0 0 255", "fill 3 3 17 7 0 0 0 255"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        NewDisplay::NativeContext context;
        Finish(link(c.index, kindtest::AttributeType::Finish)).drawPreview(context, ScreenPoint(20, 10));
        EXPECT_EQ(context.getCalls(), c.expected);
    }
}

TEST_F(FinishTest, RolesStepAndWrap)
{
    // Roles run from 0 to 9 and wrap at both ends. One overload returns the next role; the other
    // advances through a pointer.
    EXPECT_EQ(orvanta::nextFinishRole(9), 0);
    EXPECT_EQ(orvanta::previousFinishRole(0), 9);
    EXPECT_EQ(orvanta::nextFinishRole(4), 5);
    std::int32_t role = 1;
    std::int32_t visited = 0;
    // Starting at 1, nine steps are needed to wrap to 0, which visits roles 1 to 9.
    do {
        ++visited;
        orvanta::nextFinishRole(&role);
    } while (role != 0);
    EXPECT_EQ(visited, 9);
}

// The texture becomes a BMP: a 54-byte header plus 2 × 4 bytes of pixels.
TEST_F(FinishTest, TextureImageOfAModelTexture)
{
    ModelerAPI::Texture::Data data;
    data.pixelWidth = 2;
    data.pixelHeight = 1;
    data.pixels = {0xFF112233u, 0x80445566u};
    const ModelerAPI::Texture texture(data);
    const Finish model(ModelerAPI::Material(modelData(1)), &texture);
    std::unique_ptr<orvanta::Image> image = model.getTextureImage();
    ASSERT_NE(image, nullptr);
    const orvanta::MemoryBlock& encoded = image->getEncodedData();
    const std::vector<unsigned char> bmp(encoded.getData(), encoded.getData() + encoded.getSize());
    ASSERT_EQ(bmp.size(), 54u + 8u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[18], 2);                    // width
    EXPECT_EQ(bmp[22], 1);                    // height
    // 72 dpi is 72 / 0.0254 ≈ 2834.6 pixels per metre, stored as 2835. This reads its low two
    // bytes.
    EXPECT_EQ(bmp[38] | bmp[39] << 8, 2835);  // 72 dpi in pixels per metre
    // Each 32-bit pixel is written low byte first, so 0xFF112233 becomes 33 22 11 FF.
    EXPECT_EQ(std::vector<unsigned char>(bmp.begin() + 54, bmp.end()),
              (std::vector<unsigned char>{0x33, 0x22, 0x11, 0xFF, 0x66, 0x55, 0x44, 0x80}));

    // No pixels, no texture object, or no texture at all: no image.
    const ModelerAPI::Texture empty;
    // A texture with no pixels, a missing texture object, texture index 0, or a Finish read from
    // the host record all give no image.
    EXPECT_EQ(Finish(ModelerAPI::Material(modelData(1)), &empty).getTextureImage(), nullptr);
    EXPECT_EQ(Finish(ModelerAPI::Material(modelData(1)), nullptr).getTextureImage(), nullptr);
    EXPECT_EQ(Finish(ModelerAPI::Material(modelData(0)), &texture).getTextureImage(), nullptr);
    EXPECT_EQ(Finish(link(Oak, kindtest::AttributeType::Finish)).getTextureImage(), nullptr);
}
