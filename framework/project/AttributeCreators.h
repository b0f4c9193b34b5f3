#pragma once

// The add-ons' registration of the attribute kinds with the attribute
// registry (Specification::addCreator), made once at add-on start.

namespace orvanta {

/// Registers the creators of every attribute kind, each under its type code,
/// in this order: City, Composite, Fill, Font, Layer, LayerCombination,
/// LineStyle, Finish, Material, Pen, ZoneCategory, ComplexProfile.
void registerAttributeCreators();

/// Registers the Layer creator alone (the lighter add-on needs no other kind).
void registerLayerCreator();

}  // namespace orvanta
