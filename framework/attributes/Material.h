#pragma once

// The building material attribute (type code 17): how an element looks where
// it is cut (cut fill, its pens) and the surface of its faces.

#include "attributes/Colour.h"
#include "attributes/Fill.h"
#include "attributes/Finish.h"
#include "attributes/Pen.h"
#include "attributes/RecordAttribute.h"

#include <cstdint>

namespace orvanta {

/// A building material of the project.
class Material : public RecordAttribute<Material, AttributeType::Material> {
public:
    /// A new building material: zero-filled record, empty link.
    Material();
    /// The building material of an index record in the current
    /// Specification; the record is read on first use.
    explicit Material(std::int32_t indexRecord);
    /// The building material of link; the record is read on first use.
    explicit Material(const AttributeLink& link);
    /// The building material named name in the current Specification; when
    /// name is not empty and no valid one has it, a new record carrying the name.
    explicit Material(const String& name);
    /// The building material of a host record (copied) and link.
    Material(const API::Attribute& record, const AttributeLink& link);
    /// The building material of a host record (copied), linked by its header
    /// (the current Specification when its index is not 0).
    explicit Material(const API::Attribute& record);
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;
    ~Material() override;

    /// Equal indices.
    bool operator==(const Material& other) const { return getIndex() == other.getIndex(); }

    /// Answers the cut fill (current Specification).
    Fill getCutFill() const;
    /// Answers the cut fill's foreground pen.
    Pen getCutFillPen() const;
    /// Answers the cut fill's background pen.
    Pen getCutFillBackgroundPen() const;
    /// Answers the surface of the material's faces.
    Finish getSurface() const;
    /// Sets the cut fill to the attribute's 16-bit index, sign-extended.
    void setCutFill(const Attribute& fill);
    /// Sets the surface to the attribute's 16-bit index, sign-extended.
    void setSurface(const Attribute& surface);
    /// Sets the cut fill pen to the pen's link index.
    void setCutFillPen(Pen pen);
    /// Sets the cut fill background pen to the pen's link index.
    void setCutFillBackgroundPen(Pen pen);
    /// Answers the heat capacity.
    double getHeatCapacity() const { return getHostRecord().buildingMaterial.heatCapacity; }
    /// Sets the heat capacity.
    void setHeatCapacity(double value) { editHostRecord().buildingMaterial.heatCapacity = value; }
    /// Answers the density.
    double getDensity() const { return getHostRecord().buildingMaterial.density; }
    /// Sets the density.
    void setDensity(double value) { editHostRecord().buildingMaterial.density = value; }
    /// Answers the thermal conductivity.
    double getThermalConductivity() const { return getHostRecord().buildingMaterial.thermalConductivity; }
    /// Sets the thermal conductivity.
    void setThermalConductivity(double value) { editHostRecord().buildingMaterial.thermalConductivity = value; }
    /// Answers the flag byte (non-zero: the preview frames the surface swatch).
    std::uint8_t getFlag() const { return getHostRecord().buildingMaterial.showUncutLines; }

    /// Draws the cut fill on the left and a swatch of the surface on the
    /// right; nothing on the null context.
    void drawPreview(NewDisplay::NativeContext& context, const ScreenPoint& size) const override;
    /// Answers the background of the cut fill: white, or the background
    /// pen's colour when that pen's index is above 0.
    Colour getCutFillBackground() const;
};

}  // namespace orvanta
