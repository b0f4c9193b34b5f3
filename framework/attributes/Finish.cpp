/*
 * Implements the finish attribute, read either from a host record or from copies of a modeler
 * material and texture. Each getter checks the modeler material first and otherwise converts the
 * record's stored integers into fractions. Texture getters first ask hasTexture and answer fixed
 * defaults when there is none, then prefer the modeler texture. Pixels come only from a modeler
 * texture, and a texture file only from a host record. Free functions step a finish role
 * cyclically between 0 and LastFinishRole.
 */
#include "attributes/Finish.h"

#include "attributes/PreviewColours.h"
#include "foundation/DataFile.h"
#include "foundation/Memory.h"
#include "foundation/ScreenPoint.h"
#include "foundation/TracedException.h"
#include "host/gx/PixelMap.h"
#include "host/io/Location.h"
#include "host/modeler/Material.h"
#include "host/modeler/Texture.h"
#include "runtime/Image.h"

#include <cstring>
#include <limits>

namespace orvanta {

namespace {

// The resolution given to the pixel map built from a modeler texture, in both directions.
constexpr double TexturePixelsPerInch = 72.0;

// Frees the pixel buffer however the image is left.
struct PixelBuffer {
    GSPtr pointer = nullptr;
    ~PixelBuffer()
    {
        if (pointer != nullptr)
            disposePtr(pointer);
    }
};

}  // namespace

Finish::Finish() : RecordAttribute(AttributeLink())
{
    record = makeNewRecord();
}

Finish::Finish(const AttributeLink& link) : RecordAttribute(link) {}

Finish::Finish(const String& name) : RecordAttribute(AttributeLink())
{
    findByName(name);
}

Finish::Finish(const API::Attribute& source, const AttributeLink& link) : RecordAttribute(source, link) {}

Finish::Finish(const API::Attribute& source) : RecordAttribute(source, AttributeLink(source.header)) {}

// The material and texture are copied into shared pointers, so copies of this finish share them. A
// null texture leaves only the material, and the texture getters then fall back to the host
// record.
Finish::Finish(const ModelerAPI::Material& material, const ModelerAPI::Texture* texture)
    : RecordAttribute(AttributeLink()), modelerMaterial(std::make_shared<ModelerAPI::Material>(material)),
      modelerTexture(texture != nullptr ? std::make_shared<ModelerAPI::Texture>(*texture) : nullptr)
{
}

Finish::Finish(const Finish& other) = default;

Finish& Finish::operator=(const Finish& other) = default;

Finish::~Finish() = default;

String Finish::getName() const
{
    if (modelerMaterial != nullptr)
        return String(modelerMaterial->GetName().c_str());
    return Attribute::getName();
}

std::int32_t Finish::getMaterialType() const
{
    if (modelerMaterial != nullptr)
        return modelerMaterial->GetType();
    return getHostRecord().surface.materialType;
}

double Finish::getAmbientReflection() const
{
    if (modelerMaterial != nullptr)
        return modelerMaterial->GetAmbientReflection();
    // Stored as a percentage, so 75 gives 0.75; the other reflections and the transparency scale
    // the same way.
    return getHostRecord().surface.ambientPc / 100.0;
}

double Finish::getDiffuseReflection() const
{
    if (modelerMaterial != nullptr)
        return modelerMaterial->GetDiffuseReflection();
    return getHostRecord().surface.diffusePc / 100.0;
}

double Finish::getSpecularReflection() const
{
    if (modelerMaterial != nullptr)
        return modelerMaterial->GetSpecularReflection();
    return getHostRecord().surface.specularPc / 100.0;
}

double Finish::getTransparency() const
{
    if (modelerMaterial != nullptr)
        return modelerMaterial->GetTransparency();
    return getHostRecord().surface.transparencyPc / 100.0;
}

double Finish::getShining() const
{
    if (modelerMaterial != nullptr)
        return modelerMaterial->GetShine() / 100.0;
    // The modeler shine is a percentage and the record's value carries two more places, so 50 and
    // 5000 both give 0.5.
    return getHostRecord().surface.shine / 10000.0;
}

double Finish::getTransparencyAttenuation() const
{
    if (modelerMaterial != nullptr)
        return modelerMaterial->GetTransparencyAttenuation();
    // Divided by 400, so a stored 200 gives 0.5.
    return getHostRecord().surface.transparencyAttenuation / 400.0;
}

double Finish::getEmissionAttenuation() const
{
    if (modelerMaterial != nullptr)
        return modelerMaterial->GetEmissionAttenuation();
    // Divided by the largest 16-bit value, so 65535 gives 1.0.
    return getHostRecord().surface.emissionAttenuation / 65535.0;
}

Colour Finish::getSurfaceColour() const
{
    if (modelerMaterial != nullptr)
        return Colour(modelerMaterial->GetSurfaceColor());
    return Colour(getHostRecord().surface.surfaceRGB);
}

Colour Finish::getSpecularColour() const
{
    if (modelerMaterial != nullptr)
        return Colour(modelerMaterial->GetSpecularColor());
    return Colour(getHostRecord().surface.specularRGB);
}

Colour Finish::getEmissionColour() const
{
    if (modelerMaterial != nullptr)
        return Colour(modelerMaterial->GetEmissionColor());
    return Colour(getHostRecord().surface.emissionRGB);
}

bool Finish::hasTexture() const
{
    // A modeler material has a texture when its texture index is non-zero; a record has one when
    // its HasTexture status bit is set.
    if (modelerMaterial != nullptr)
        return modelerMaterial->GetTextureIndex().GetIndex() != 0;
    return (getHostRecord().surface.texture.status & HasTexture) != 0;
}

bool Finish::isTextureMirroredInX() const
{
    if (!hasTexture())
        return false;
    if (modelerTexture != nullptr)
        return modelerTexture->IsMirroredInX();
    return (getHostRecord().surface.texture.status & MirroredInX) != 0;
}

bool Finish::isTextureMirroredInY() const
{
    if (!hasTexture())
        return false;
    if (modelerTexture != nullptr)
        return modelerTexture->IsMirroredInY();
    return (getHostRecord().surface.texture.status & MirroredInY) != 0;
}

bool Finish::isTextureMissing() const
{
    if (!hasTexture())
        return true;
    if (modelerTexture != nullptr)
        return !modelerTexture->IsAvailable();
    return getHostRecord().surface.texture.missing != 0;
}

double Finish::getTextureWidth() const
{
    // Without a texture the size is 1.0 in each direction.
    if (!hasTexture())
        return 1.0;
    if (modelerTexture != nullptr)
        return modelerTexture->GetXSize();
    return getHostRecord().surface.texture.width;
}

double Finish::getTextureHeight() const
{
    if (!hasTexture())
        return 1.0;
    if (modelerTexture != nullptr)
        return modelerTexture->GetYSize();
    return getHostRecord().surface.texture.height;
}

double Finish::getTextureAngle() const
{
    if (!hasTexture())
        return 0.0;
    // The rotation is held by the modeler material, not by the texture; without a material it is
    // 0.
    if (modelerTexture != nullptr)
        return modelerMaterial != nullptr ? modelerMaterial->GetTextureRotationAngle() : 0.0;
    return getHostRecord().surface.texture.rotation;
}

String Finish::getTextureName() const
{
    if (!hasTexture())
        return String();
    if (modelerTexture != nullptr)
        return String(modelerTexture->GetName().c_str());
    const API::TextureRecord& texture = getHostRecord().surface.texture;
    std::size_t units = 0;
    // The name array need not hold a terminating zero, so the scan also stops at the array's end;
    // the count it finds gives the length.
    while (units < std::size(texture.name) && texture.name[units] != 0)
        ++units;
    return String(texture.name, static_cast<std::int32_t>(units));
}

std::unique_ptr<Image> Finish::getTextureImage() const
{
    // Only a modeler texture yields pixels, so a finish read from a host record answers null here.
    if (!hasTexture() || modelerTexture == nullptr)
        return nullptr;
    const std::int64_t pixels = modelerTexture->GetPixelMapSize();
    // Four bytes per pixel must fit the int32 size taken by allocatePtr. For example, 600,000,000
    // pixels need 2,400,000,000 bytes, which is above 2,147,483,647, so the call throws.
    if (pixels * 4 > std::numeric_limits<std::int32_t>::max())
        throw TracedException("bad_alloc", "orvanta::allocatePtr");
    PixelBuffer buffer;
    buffer.pointer = allocatePtr(static_cast<std::int32_t>(pixels * 4));
    modelerTexture->GetPixelMap(reinterpret_cast<std::uint32_t*>(buffer.pointer));
    GX::PixelMap map(modelerTexture->GetPixelMapWidth(), modelerTexture->GetPixelMapHeight(), TexturePixelsPerInch,
                     TexturePixelsPerInch);
    void* memory = map.GetPixelMemory();
    if (memory == nullptr)
        return nullptr;
    // The pixels are copied into the map's memory as they came from the texture, then encoded as a
    // BMP image.
    std::memcpy(memory, buffer.pointer, static_cast<std::size_t>(pixels) * 4);
    return std::make_unique<Image>(map.EncodeBMP());
}

std::unique_ptr<DataFile> Finish::getTextureFile() const
{
    // A texture file comes only from a host record's file location, so a modeler-based finish, or
    // a record without a location, answers null.
    if (modelerMaterial != nullptr)
        return nullptr;
    const IO::Location* location = getHostRecord().surface.texture.fileLocation;
    if (location == nullptr)
        return nullptr;
    return std::make_unique<DataFile>(*location, DataFile::ReadWriteMode);
}

void Finish::drawPreview(NewDisplay::NativeContext& context, const ScreenPoint& size) const
{
    if (context.IsNull())
        return;
    getHostRecord();
    // A black rectangle inset by 2 and the surface colour inset by 3 leave a one-pixel black
    // frame: in a 32 by 32 cell, black covers 2 to 30 and the colour covers 3 to 29.
    context.FillRect(2, 2, size.x - 2, size.y - 2, NewDisplay::Color{0, 0, 0, 255});
    context.FillRect(3, 3, size.x - 3, size.y - 3, opaqueColour(getSurfaceColour()));
}

std::int32_t nextFinishRole(std::int32_t role)
{
    // Wraps upward: LastFinishRole and any larger role give 0.
    return role >= LastFinishRole ? 0 : role + 1;
}

void nextFinishRole(std::int32_t* role)
{
    *role = nextFinishRole(*role);
}

std::int32_t previousFinishRole(std::int32_t role)
{
    // Wraps downward: 0 and any negative role give LastFinishRole.
    return role <= 0 ? LastFinishRole : role - 1;
}

void previousFinishRole(std::int32_t* role)
{
    *role = previousFinishRole(*role);
}

}  // namespace orvanta
