#include "elements/ElementCreators.h"

#include "elements/Beam.h"
#include "elements/BeamSegment.h"
#include "elements/Column.h"
#include "elements/CurtainWall.h"
#include "elements/CurtainWallAccessory.h"
#include "elements/CurtainWallFrame.h"
#include "elements/CurtainWallJunction.h"
#include "elements/CurtainWallPanel.h"
#include "elements/CurtainWallSegment.h"
#include "elements/ColumnSegment.h"
#include "elements/Door.h"
#include "elements/Label.h"
#include "elements/Lamp.h"
#include "elements/Mesh.h"
#include "elements/PolyRoof.h"
#include "elements/Roof.h"
#include "elements/Skylight.h"
#include "elements/Slab.h"
#include "elements/Wall.h"
#include "elements/Window.h"
#include "elements/ZoneElement.h"
#include "project/Drawing.h"

#include <cstdint>

namespace orvanta {

namespace {

// Every factory goes into the normal list, after those already there for
// its type; for the types served by several classes (roofs, solids) the
// order of the rows decides which class is asked first.
void add(std::uint8_t type, ElementCreator creator)
{
    Drawing::addCreator(element_id(type, 0), creator, false);
}

}  // namespace

void registerElementCreators()
{
    registerAnnotationCreators();
    registerConstructionCreators();
    registerCurtainWallCreators();
}

void registerAnnotationCreators()
{
    // Rows in order; a class not built yet keeps its place as a comment.
    // add(14, &AngularDimension::create);
    // add(21, &Circle::create);
    // add(22, &Circle::create);
    // add(11, &LinearDimension::create);
    // add(18, &Hatch::create);
    // add(24, &Hotspot::create);
    add(static_cast<std::uint8_t>(Label::HostType), &Label::create);
    // add(13, &LevelDimension::create);
    // add(19, &LineElement::create);
    // add(31, &ImageElement::create);
    // add(30, &PlacedDrawing::create);
    // add(20, &PolyLine::create);
    // add(12, &RadialDimension::create);
    // add(23, &Spline::create);
    // add(15, &Text::create);
}

void registerConstructionCreators()
{
    // Rows in order; a class not built yet keeps its place as a comment.
    add(Beam::BeamType, &Beam::create);
    add(Column::ColumnType, &Column::create);
    add(Door::DoorType, &Door::create);
    add(Lamp::LampType, &Lamp::create);
    add(Mesh::MeshType, &Mesh::create);
    // add(45, &FreeForm::create);
    // add(43, &Extrusion::create);
    // add(43, &Morph::create);
    // add(43, &Sweep::create);
    add(PolyRoof::RoofType, &PolyRoof::create);
    add(Skylight::SkylightType, &Skylight::create);
    add(Roof::RoofType, &Roof::create);
    add(Slab::SlabType, &Slab::create);
    add(Wall::WallType, &Wall::create);
    add(Window::WindowType, &Window::create);
    add(ZoneElement::ZoneType, &ZoneElement::create);
    add(BeamSegment::BeamSegmentType, &BeamSegment::create);
    add(ColumnSegment::ColumnSegmentType, &ColumnSegment::create);
    // add(74, &Penetration::create);
}

void registerCurtainWallCreators()
{
    // Rows in order.
    add(CurtainWallAccessory::HostType, &CurtainWallAccessory::create);
    add(CurtainWallFrame::HostType, &CurtainWallFrame::create);
    add(CurtainWallJunction::HostType, &CurtainWallJunction::create);
    add(CurtainWallPanel::HostType, &CurtainWallPanel::create);
    add(CurtainWall::HostType, &CurtainWall::create);
    add(CurtainWallSegment::HostType, &CurtainWallSegment::create);
}

}  // namespace orvanta
