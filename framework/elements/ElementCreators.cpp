/*
 * Registers with Drawing the factory that builds each element class from a host element type. The
 * registrations come in three groups: annotation, construction and curtain wall.
 * registerElementCreators runs the groups in that order. Every row goes through add, which keys
 * the factory by element_id(type, 0). The order of rows, both within a group and across groups,
 * decides which factory is asked first when several share a type.
 */
#include "elements/ElementCreators.h"

#include "elements/AngularDimension.h"
#include "elements/Beam.h"
#include "elements/Circle.h"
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
#include "elements/Hatch.h"
#include "elements/Hotspot.h"
#include "elements/ImageElement.h"
#include "elements/Label.h"
#include "elements/Lamp.h"
#include "elements/LevelDimension.h"
#include "elements/LineElement.h"
#include "elements/LinearDimension.h"
#include "elements/PolyLine.h"
#include "elements/Extrusion.h"
#include "elements/FreeForm.h"
#include "elements/Morph.h"
#include "elements/Penetration.h"
#include "elements/PlacedDrawing.h"
#include "elements/Mesh.h"
#include "elements/PolyRoof.h"
#include "elements/RadialDimension.h"
#include "elements/Roof.h"
#include "elements/Skylight.h"
#include "elements/Slab.h"
#include "elements/Spline.h"
#include "elements/Text.h"
#include "elements/Sweep.h"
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
    // Annotation rows come before construction rows, which come before curtain wall rows.
    registerAnnotationCreators();
    registerConstructionCreators();
    registerCurtainWallCreators();
}

void registerAnnotationCreators()
{
    // Rows in order; a class not built yet keeps its place as a comment.
    add(AngularDimension::HostType, &AngularDimension::create);
    // Circle is registered twice, for the full circle type and for the arc type.
    add(Circle::HostType, &Circle::create);
    add(Circle::ArcType, &Circle::create);
    add(LinearDimension::HostType, &LinearDimension::create);
    add(Hatch::HostType, &Hatch::create);
    add(Hotspot::HostType, &Hotspot::create);
    // These classes' HostType is cast down to the byte that add takes.
    add(static_cast<std::uint8_t>(Label::HostType), &Label::create);
    add(LevelDimension::HostType, &LevelDimension::create);
    add(static_cast<std::uint8_t>(LineElement::HostType), &LineElement::create);
    add(static_cast<std::uint8_t>(ImageElement::HostType), &ImageElement::create);
    // PlacedDrawing is registered under PlacedDrawingType.
    add(PlacedDrawing::PlacedDrawingType, &PlacedDrawing::create);
    add(static_cast<std::uint8_t>(PolyLine::HostType), &PolyLine::create);
    add(RadialDimension::HostType, &RadialDimension::create);
    add(static_cast<std::uint8_t>(Spline::HostType), &Spline::create);
    add(static_cast<std::uint8_t>(Text::HostType), &Text::create);
}

void registerConstructionCreators()
{
    // Rows in order; a class not built yet keeps its place as a comment.
    add(Beam::BeamType, &Beam::create);
    add(Column::ColumnType, &Column::create);
    add(Door::DoorType, &Door::create);
    add(Lamp::LampType, &Lamp::create);
    add(Mesh::MeshType, &Mesh::create);
    add(FreeForm::FreeFormType, &FreeForm::create);
    // Extrusion, Morph and Sweep share Profile::ShellType, so Extrusion is asked first, then
    // Morph, then Sweep.
    add(Profile::ShellType, &Extrusion::create);
    add(Profile::ShellType, &Morph::create);
    add(Profile::ShellType, &Sweep::create);
    // PolyRoof comes before Roof, so if their RoofType values match, PolyRoof is asked first.
    add(PolyRoof::RoofType, &PolyRoof::create);
    add(Skylight::SkylightType, &Skylight::create);
    add(Roof::RoofType, &Roof::create);
    add(Slab::SlabType, &Slab::create);
    add(Wall::WallType, &Wall::create);
    add(Window::WindowType, &Window::create);
    add(ZoneElement::ZoneType, &ZoneElement::create);
    // The segment and penetration classes are registered after every other construction class.
    add(BeamSegment::BeamSegmentType, &BeamSegment::create);
    add(ColumnSegment::ColumnSegmentType, &ColumnSegment::create);
    add(Penetration::PenetrationType, &Penetration::create);
}

void registerCurtainWallCreators()
{
    // Rows in order.
    add(CurtainWallAccessory::HostType, &CurtainWallAccessory::create);
    add(CurtainWallFrame::HostType, &CurtainWallFrame::create);
    add(CurtainWallJunction::HostType, &CurtainWallJunction::create);
    add(CurtainWallPanel::HostType, &CurtainWallPanel::create);
    // CurtainWall is registered after its accessory, frame, junction and panel classes but before
    // CurtainWallSegment.
    add(CurtainWall::HostType, &CurtainWall::create);
    add(CurtainWallSegment::HostType, &CurtainWallSegment::create);
}

}  // namespace orvanta
