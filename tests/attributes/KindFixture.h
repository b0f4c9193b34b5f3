/*
 * Defines a gtest fixture that registers a creator for every attribute kind with the
 * Specification. It then fills the in-process host's attribute table with pens, fills, a surface,
 * two building materials and a composite. Tests derive from Kinds, reach the table through
 * attributes() and name entries through link. The index constants name the entries SetUp makes.
 * Blue is placed at 5 explicitly, while the others are expected to take their index from the order
 * in which they are added.
 */
#pragma once

// A small project for the attribute kinds: the creators of every kind
// registered, and pens, fills, surfaces, building materials and composites
// whose previews and links the tests check.

#include "support/InProcessFixture.h"

#include "standin/HostProject.h"
#include "attributes/ComplexProfile.h"
#include "elements/Composite.h"
#include "attributes/Fill.h"
#include "attributes/Finish.h"
#include "attributes/Font.h"
#include "attributes/LineStyle.h"
#include "attributes/Material.h"
#include "attributes/Pen.h"
#include "runtime/Host.h"
#include "host/graphix/NativeContext.h"
#include "project/Specification.h"

#include <string>
#include <vector>

namespace kindtest {

namespace AttributeType = orvanta::AttributeType;
using Calls = std::vector<std::string>;

// Indices of the project's attributes.
constexpr std::int16_t BlackPen = 1;
constexpr std::int16_t RedPen = 2;
// Put directly at index 5, so no pen sits at indices 3 or 4.
constexpr std::int16_t BluePen = 5;
constexpr std::int16_t LinearFill = 1;
constexpr std::int16_t RadialFill = 2;
constexpr std::int16_t SolidFill = 3;
constexpr std::int16_t EmptyFill = 4;
constexpr std::int16_t GreenSurface = 1;
constexpr std::int16_t BrickMaterial = 1;       // solid fill, red pen, no background pen, green surface
constexpr std::int16_t InsulationMaterial = 2;  // empty fill, black pen, blue background pen, framed
constexpr std::int16_t WallComposite = 1;       // three skins 0.1, 0.2, 0.1

class Kinds : public envtest::InProcess {
protected:
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        using orvanta::Specification;
        // Creators are registered before any test builds an attribute from a host record through
        // the Specification, for example by create or storeAttribute.
        Specification::addCreator(AttributeType::Pen, &orvanta::Pen::create);
        Specification::addCreator(AttributeType::Font, &orvanta::Font::create);
        Specification::addCreator(AttributeType::Fill, &orvanta::Fill::create);
        Specification::addCreator(AttributeType::LineStyle, &orvanta::LineStyle::create);
        Specification::addCreator(AttributeType::Finish, &orvanta::Finish::create);
        Specification::addCreator(AttributeType::Material, &orvanta::Material::create);
        Specification::addCreator(AttributeType::ComplexProfile, &orvanta::ComplexProfile::create);
        Specification::addCreator(AttributeType::Composite, &orvanta::Composite::create);

        API::AttributeTable& table = attributes();
        table.addPen("Black", {0, 0, 0}, 0.18);
        table.addPen("Red", {1, 0, 0}, 0.35);
        API::Attribute& blue = table.put(AttributeType::Pen, BluePen, "Blue");
        blue.pen.rgb = {0, 0, 1};
        blue.pen.width = 0.5;
        // 8-byte bit patterns. FillTest expects all ones to paint the foreground and all zeros the
        // background.
        const std::uint8_t ones[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        const std::uint8_t zeros[8] = {};
        // The two gradient fills carry an all-zero pattern. Their kind alone decides how they
        // draw.
        table.addFill("Gradient", orvanta::Fill::LinearGradient, zeros);
        table.addFill("Radial", orvanta::Fill::RadialGradient, zeros);
        // Kinds 2 and 3 are neither gradient kind, so these fills draw their patterns.
        table.addFill("Solid", 2, ones);
        table.addFill("Empty", 3, zeros);
        table.addSurface("Green", {0, 1, 0});
        // Arguments: name, fill, pen, background pen (0 for none) and surface, all given as
        // indices from the constants above.
        table.addBuildingMaterial("Brick", SolidFill, RedPen, 0, GreenSurface);
        table.addBuildingMaterial("Insulation", EmptyFill, BlackPen, BluePen, GreenSurface);
        // addBuildingMaterial takes no such setting, so showUncutLines is set on Insulation by
        // editing the entry afterwards.
        table.edit(AttributeType::Material, InsulationMaterial)->buildingMaterial.showUncutLines = 1;
        // Three skins (brick, insulation, brick) with thicknesses 0.1, 0.2 and 0.1, plus four line
        // items with pen indices 1 to 4.
        table.addComposite("Wall", {skin(BrickMaterial, 0.1), skin(InsulationMaterial, 0.2), skin(BrickMaterial, 0.1)},
                           {line(1), line(2), line(3), line(4)});
    }

    // A skin with the given material, thickness and flags, and the other two fields zero.
    static API::CompositeSkinItem skin(std::int16_t material, double thickness, std::uint16_t flags = 0)
    {
        return API::CompositeSkinItem{material, flags, 0, 0, thickness};
    }
    static API::CompositeLineItem line(std::int16_t pen) { return API::CompositeLineItem{1, pen, 0, {}}; }

    API::AttributeTable& attributes() { return host.getProject().getAttributes(); }
    // The Specification of the running Host, used by tests that store attributes.
    orvanta::Specification& specification() { return *orvanta::Host::get().getSpecification(); }
    /// The link of an index with the current Specification.
    static orvanta::AttributeLink link(std::int16_t index, orvanta::attribute_id type)
    {
        // A link with index and type only. No Specification is passed here, unlike
        // layertest::Layers::link.
        return orvanta::AttributeLink(index, type);
    }
};

}  // namespace kindtest
