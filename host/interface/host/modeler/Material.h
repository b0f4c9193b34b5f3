#pragma once

// A material of the host's 3D model: the colours and reflection values with
// which faces render, and the index of its texture.

#include "host/modeler/AttributeIndex.h"

#include <cstdint>
#include <string>

namespace ModelerAPI {

/// Red, green and blue from 0 to 1.
struct Color {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
};

/// A model material.
class Material {
public:
    /// The values a material holds (the stand-in's model builds them).
    struct Data {
        std::string name;
        std::int32_t type = 0;
        double ambientReflection = 0.0;
        double diffuseReflection = 0.0;
        double specularReflection = 0.0;
        double transparency = 0.0;
        /// Percent (0 to 100).
        double shine = 0.0;
        double transparencyAttenuation = 0.0;
        double emissionAttenuation = 0.0;
        Color surfaceColor;
        Color specularColor;
        Color emissionColor;
        /// 0: no texture.
        std::int32_t textureIndex = 0;
        double textureRotationAngle = 0.0;
    };

    /// A black material without texture.
    Material() = default;
    /// A material of data.
    explicit Material(const Data& data) : data(data) {}

    /// Answers the name.
    const std::string& GetName() const { return data.name; }
    /// Answers the material type.
    std::int32_t GetType() const { return data.type; }
    /// Answers the ambient reflection (0 to 1).
    double GetAmbientReflection() const { return data.ambientReflection; }
    /// Answers the diffuse reflection (0 to 1).
    double GetDiffuseReflection() const { return data.diffuseReflection; }
    /// Answers the specular reflection (0 to 1).
    double GetSpecularReflection() const { return data.specularReflection; }
    /// Answers the transparency (0 to 1).
    double GetTransparency() const { return data.transparency; }
    /// Answers the shine in percent.
    double GetShine() const { return data.shine; }
    /// Answers the transparency attenuation.
    double GetTransparencyAttenuation() const { return data.transparencyAttenuation; }
    /// Answers the emission attenuation.
    double GetEmissionAttenuation() const { return data.emissionAttenuation; }
    /// Answers the surface colour.
    Color GetSurfaceColor() const { return data.surfaceColor; }
    /// Answers the specular colour.
    Color GetSpecularColor() const { return data.specularColor; }
    /// Answers the emission colour.
    Color GetEmissionColor() const { return data.emissionColor; }
    /// Answers the texture's index (0: none).
    AttributeIndex GetTextureIndex() const { return AttributeIndex(data.textureIndex); }
    /// Answers the texture's rotation angle.
    double GetTextureRotationAngle() const { return data.textureRotationAngle; }

private:
    Data data;
};

}  // namespace ModelerAPI
