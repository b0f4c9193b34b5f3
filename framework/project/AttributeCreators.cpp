/*
 * Pairs each attribute type code with that kind's static create function through
 * Specification::addCreator. registerAttributeCreators makes twelve such pairings, and
 * registerLayerCreator makes only the Layer one.
 */
#include "project/AttributeCreators.h"

#include "attributes/City.h"
#include "attributes/ComplexProfile.h"
#include "elements/Composite.h"
#include "attributes/Fill.h"
#include "attributes/Finish.h"
#include "attributes/Font.h"
#include "attributes/Layer.h"
#include "elements/LayerCombination.h"
#include "attributes/LineStyle.h"
#include "attributes/Material.h"
#include "attributes/Pen.h"
#include "elements/ZoneCategory.h"
#include "project/Specification.h"

namespace orvanta {

void registerAttributeCreators()
{
    Specification::addCreator(AttributeType::City, &City::create);
    Specification::addCreator(AttributeType::Composite, &Composite::create);
    Specification::addCreator(AttributeType::Fill, &Fill::create);
    Specification::addCreator(AttributeType::Font, &Font::create);
    Specification::addCreator(AttributeType::Layer, &Layer::create);
    Specification::addCreator(AttributeType::LayerCombination, &LayerCombination::create);
    Specification::addCreator(AttributeType::LineStyle, &LineStyle::create);
    Specification::addCreator(AttributeType::Finish, &Finish::create);
    Specification::addCreator(AttributeType::Material, &Material::create);
    Specification::addCreator(AttributeType::Pen, &Pen::create);
    Specification::addCreator(AttributeType::ZoneCategory, &ZoneCategory::create);
    Specification::addCreator(AttributeType::ComplexProfile, &ComplexProfile::create);
}

// This is the same Layer pairing that registerAttributeCreators makes.
void registerLayerCreator()
{
    Specification::addCreator(AttributeType::Layer, &Layer::create);
}

}  // namespace orvanta
