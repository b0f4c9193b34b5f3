#pragma once

// The surface attribute (type code 6; the host calls it a material): the
// colours, reflection values and texture with which faces render. A surface
// comes from the attribute database (a copy of the host record) or from a 3D
// model (the host modeler's material and texture); every accessor prefers
// the modeler's objects when they are held.

#include "attributes/Colour.h"
#include "attributes/RecordAttribute.h"

#include <cstdint>
#include <memory>

namespace ModelerAPI {
class Material;
class Texture;
}  // namespace ModelerAPI

namespace orvanta {

class DataFile;
class Image;

/// A surface of the project or of a 3D model.
class Finish : public RecordAttribute<Finish, AttributeType::Finish> {
public:
    /// Texture status bits of the host record.
    static constexpr std::int16_t MirroredInX = 0x0400;
    static constexpr std::int16_t MirroredInY = 0x0800;
    static constexpr std::int16_t HasTexture = 0x1000;

    /// A new surface: zero-filled record, empty link, no modeler objects.
    Finish();
    /// The surface of link; the record is read on first use.
    explicit Finish(const AttributeLink& link);
    /// The surface named name in the current Specification; when name is not
    /// empty and no valid surface has it, a new record carrying the name.
    explicit Finish(const String& name);
    /// The surface of a host record (copied, texture location included) and link.
    Finish(const API::Attribute& record, const AttributeLink& link);
    /// The surface of a host record (copied), linked by its header (the
    /// current Specification when its index is not 0).
    explicit Finish(const API::Attribute& record);
    /// The surface of a model material and its texture (null: none), both
    /// copied into shared objects; empty link, no record.
    Finish(const ModelerAPI::Material& material, const ModelerAPI::Texture* texture);
    /// Copies link and record (texture location included) and shares the modeler objects.
    Finish(const Finish& other);
    /// Copies link and record (texture location included) and shares the modeler objects.
    Finish& operator=(const Finish& other);
    ~Finish() override;

    /// Equal indices.
    bool operator==(const Finish& other) const { return getIndex() == other.getIndex(); }

    /// Answers the model material's name when held, else the record's.
    String getName() const override;
    /// Answers the material type.
    std::int32_t getMaterialType() const;
    /// Answers the ambient reflection (0..1).
    double getAmbientReflection() const;
    /// Answers the diffuse reflection (0..1).
    double getDiffuseReflection() const;
    /// Answers the specular reflection (0..1).
    double getSpecularReflection() const;
    /// Answers the transparency (0..1).
    double getTransparency() const;
    /// Answers the shining (0..1).
    double getShining() const;
    /// Answers the transparency attenuation (the record holds 1/400 units).
    double getTransparencyAttenuation() const;
    /// Answers the emission attenuation (the record holds 1/65535 units).
    double getEmissionAttenuation() const;
    /// Answers the surface colour, alpha 1.
    Colour getSurfaceColour() const;
    /// Answers the specular colour, alpha 1.
    Colour getSpecularColour() const;
    /// Answers the emission colour, alpha 1.
    Colour getEmissionColour() const;
    /// Answers whether the surface has a texture.
    bool hasTexture() const;
    /// Answers whether the texture is mirrored in X (false without texture).
    bool isTextureMirroredInX() const;
    /// Answers whether the texture is mirrored in Y (false without texture).
    bool isTextureMirroredInY() const;
    /// Answers whether the texture file is missing (true without texture).
    bool isTextureMissing() const;
    /// Answers the texture width (1 without texture).
    double getTextureWidth() const;
    /// Answers the texture height (1 without texture).
    double getTextureHeight() const;
    /// Answers the texture's rotation angle (0 without texture).
    double getTextureAngle() const;
    /// Answers the texture's name (empty without texture).
    String getTextureName() const;
    /// Answers a new image of the model texture's pixels at 72 dpi, owned by
    /// the caller; null without a model texture or without pixels.
    std::unique_ptr<Image> getTextureImage() const;
    /// Answers the texture file of the record's location, owned by the
    /// caller; null for a surface of a model material or without location.
    std::unique_ptr<DataFile> getTextureFile() const;

    /// Answers the model material, or null.
    const std::shared_ptr<ModelerAPI::Material>& getModelerMaterial() const { return modelerMaterial; }

    /// Draws a swatch of the surface colour with a black border; nothing on
    /// the null context.
    void drawPreview(NewDisplay::NativeContext& context, const ScreenPoint& size) const override;

private:
    std::shared_ptr<ModelerAPI::Material> modelerMaterial;
    std::shared_ptr<ModelerAPI::Texture> modelerTexture;
};

/// The last surface role; roles run from 0 to it.
constexpr std::int32_t LastFinishRole = 9;
/// Answers the surface role after role (9 wraps to 0).
std::int32_t nextFinishRole(std::int32_t role);
/// Steps *role to the next surface role.
void nextFinishRole(std::int32_t* role);
/// Answers the surface role before role (0 wraps to 9).
std::int32_t previousFinishRole(std::int32_t role);
/// Steps *role to the previous surface role.
void previousFinishRole(std::int32_t* role);

}  // namespace orvanta
