#pragma once

// The Migration add-on's registration of its element classes with the
// element registry (Drawing::addCreator), made once at add-on start, right
// after the attribute creators. The lighter add-on registers none of them.

namespace orvanta {

/// Registers the three groups below in this order: annotation and 2D
/// elements, construction elements, curtain walls.
void registerElementCreators();

/// Registers the factories of the annotation and 2D elements, in the
/// table's order.
void registerAnnotationCreators();

/// Registers the factories of the construction elements (placed library
/// parts among them), in the table's order.
void registerConstructionCreators();

/// Registers the factories of the curtain walls and their members, in the
/// table's order.
void registerCurtainWallCreators();

}  // namespace orvanta
