// The stand-in host's project file: what a project saves it loads back
// unchanged, and a file that cannot be used is refused with a message that
// names the bad place, leaving the open project as it was.

#include "standin/HostProject.h"
#include "standin/JsonDocument.h"
#include "standin/QuantityStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using API::HostProject;
using API::makeGuid;

// One Guid names the section database, the section element placed in it, its marquee selection and
// the current window, so build and the checks after loading find the same database.
const API::GuidRecord SectionGuid = makeGuid(0x5EC);

// A project with something of every kind the file holds.
void build(HostProject& project)
{
    // Each call that names a storey, filter, database or element comes after the call that creates
    // it; the refusal tests show the reader rejects a reference to a storey, database or element
    // the project lacks.
    project.getState().path = "House.pln";
    project.getState().shared = true;
    project.getState().userId = 3;
    project.addUser(3, "eve", "Eve Example", makeGuid(0xE7E));
    project.addLockableSet("LayerSettingsDialog").holder = 4;
    project.notes[1] = "House";
    project.notes[4] = "Halden";
    project.place.northAngle = 0.5;
    project.place.timeZone = 60;
    project.units.lengthUnit = API::UnitFootInch;
    project.currentLayerCombination = 2;
    API::RenovationFilter filter;
    filter.guid = makeGuid(0xF1);
    filter.name = "Existing Plan";
    filter.showNew = false;
    project.renovationFilters.push_back(filter);
    project.getState().renovationFilter = filter.guid;
    project.addStorey(1, 3.0, "First Floor");
    project.setCurrentStorey(1);

    API::HostDatabase& section = project.addDatabase(API::SectionDatabase, "Section A", SectionGuid);
    section.reference = "S-01";
    section.view.rotation = 0.25;
    API::HostDatabase& layout = project.addDatabase(API::LayoutDatabase, "Sheet 1", makeGuid(0x1A));
    layout.layout.width = 420.0;
    layout.layout.height = 297.0;
    layout.layout.text1[0] = u'T';

    // The second argument, 1, comes back after loading as the wall's floorIndex, the storey added
    // just above.
    API::HostElement& wall = project.addElement(API::WallType, 1, 2, makeGuid(0x100));
    wall.elementId = "W-01";
    wall.idPrefix = "EX";
    wall.record.header.renovationStatus = 1;
    wall.record.wall().thickness = 0.3;
    wall.box = API_Box{0.0, 0.0, 6.0, 0.3};
    wall.neighbourPoints = {{0.0, 0.0}, {6.0, 0.0}};
    // The length argument keeps the NUL inside the three bytes; built from the literal alone, the
    // string would end before it.
    wall.memo["coords"].set(std::string("\x01\x00\xFF", 3));
    wall.userData = API::UserDataBlock{2, 0x4D4D, 12, "data"};
    API::HostElement& object = project.addElement(API::ObjectType, 0, 1, makeGuid(0x101));
    object.libraryPartId = "{A}-{B}";
    object.libraryPartName = "Old Stool";
    object.record.object().location = {1.5, 2.5};
    API::HostElement& zone = project.addElement(API::ZoneType, 0, 1, makeGuid(0x102));
    API::putTextField(zone.record.zone().name, "Kitchen \u00e6");
    // Thirty-one characters, the longest zone number the reader takes; the refusal cases reject 32
    // with "longer than 31 characters".
    API::putTextField(zone.record.zone().number, std::string(31, '9'));
    zone.record.zone().categoryIndex = 3;
    zone.record.zone().stampIndex = 12;
    zone.record.zone().polygon.nCoords = 5;
    API::HostElement& door = project.addElement(API::DoorType, 1, 1, makeGuid(0x103));
    door.record.opening().libraryPartIndex = 4;
    door.record.opening().pen11 = 7;
    door.record.opening().width = 0.9;
    // The door refers to the wall by its Guid 0x100, so loading has to keep that reference intact.
    door.record.joinery().wallGuid = makeGuid(0x100);
    door.record.joinery().measures[4] = 1.5;
    API::HostElement& skylight = project.addElement(API::SkylightType, 1, 1, makeGuid(0x104));
    skylight.record.skylight().anchor.z = 2.5;
    skylight.record.skylight().values[2] = 3;
    API::HostElement& label = project.addElement(API::LabelType, 0, 1, makeGuid(0x105));
    label.record.label().labelClass = API::SymbolLabelClass;
    label.record.label().libraryPartIndex = 4;
    label.record.label().arrow.flag5 = 2;
    label.record.label().pointC = {3.0, 4.0};
    API::HostElement& slab = project.addElement(API::SlabType, 0, 1, makeGuid(0x106));
    slab.record.slab().topSurface.overridden = 1;
    slab.record.slab().referenceKind = 3;
    API::HostElement& roof = project.addElement(API::RoofType, 0, 1, makeGuid(0x107));
    roof.record.roof().roofClass = 1;
    roof.record.roof().pen6 = 9;
    roof.record.roof().sideSurface.index = 4;
    roof.record.roof().pivotEnd = {2.0, 3.0};
    // Places an element in the section database whose source is the wall, under its own Guid
    // 0x200, which the marquee selection below then names.
    project.addSectionElement(API::SectionDatabase, SectionGuid, wall.record.header.guid, makeGuid(0x200));
    project.addLink(makeGuid(0x100), makeGuid(0x101), 3, 7);
    project.addRelation(makeGuid(0x100), makeGuid(0x101), 'CONN');
    // A marquee selection with its two corners; the refusal cases show kind 3 without corners is
    // rejected, and the round trip checks the second corner's x.
    project.select(API::SectionDatabase, SectionGuid, {makeGuid(0x200)}, API::SelectionMarqueeBox,
                   {{0.0, 0.0}, {2.0, 2.0}});
    // The floor plan is selected with an empty Guid; the refusal cases show a section database
    // needs a Guid, while floorPlan entries are read without one.
    project.select(API::FloorPlanDatabase, {}, {makeGuid(0x101)});
    project.defaultUserData[{API::ObjectType, 0}] = API::UserDataBlock{1, 0x5757, 0, "defaults"};
    project.getAttributes().put(2, 2, "Walls").header.flags = 1;
    project.setCurrentWindow(API::SectionDatabase, SectionGuid);
}

// Comparing the second save with the first shows the text is stable, but a field lost by both
// writer and reader would still compare equal, so the checks after it read values straight from
// the loaded project.
TEST(HostProjectFile, WhatIsSavedLoadsBackUnchanged)
{
    HostProject project;
    build(project);
    const std::string saved = project.saveText();

    HostProject loaded;
    std::string error;
    ASSERT_TRUE(loaded.loadText(saved, &error)) << error;
    EXPECT_EQ(loaded.saveText(), saved);

    const API::HostElement* wall = loaded.findElement(makeGuid(0x100));
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->memo.at("coords").bytes(), std::string("\x01\x00\xFF", 3)) << "memo bytes, NUL included";
    EXPECT_EQ(wall->userData, (API::UserDataBlock{2, 0x4D4D, 12, "data"}));
    EXPECT_EQ(wall->record.header.floorIndex, 1);
    EXPECT_EQ(loaded.findElement(makeGuid(0x101))->libraryPartName, "Old Stool");
    // build never sets hasMemo; it is true here after loading a wall that has a memo.
    EXPECT_TRUE(wall->record.header.hasMemo);
    const API::SelectionState marquee = loaded.getSelection(API::SectionDatabase, SectionGuid);
    EXPECT_EQ(marquee.kind, API::SelectionMarqueeBox);
    ASSERT_EQ(marquee.marquee.size(), 2u);
    EXPECT_EQ(marquee.marquee[1].x, 2.0);
    const API::HostElement* zone = loaded.findElement(makeGuid(0x102));
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(API::textOfField(zone->record.zone().name), "Kitchen \u00e6");
    EXPECT_EQ(API::textOfField(zone->record.zone().number), std::string(31, '9')) << "the whole field";
    EXPECT_EQ(zone->record.zone().stampIndex, 12);
    EXPECT_EQ(zone->record.zone().polygon.nCoords, 5);
    const API::HostElement* door = loaded.findElement(makeGuid(0x103));
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->record.opening().libraryPartIndex, 4);
    EXPECT_EQ(door->record.opening().pen11, 7);
    EXPECT_EQ(door->record.joinery().wallGuid, makeGuid(0x100));
    EXPECT_EQ(door->record.joinery().measures[4], 1.5);
    const API::HostElement* skylight = loaded.findElement(makeGuid(0x104));
    ASSERT_NE(skylight, nullptr);
    EXPECT_EQ(skylight->record.skylight().anchor.z, 2.5);
    EXPECT_EQ(skylight->record.skylight().values[2], 3);
    const API::HostElement* label = loaded.findElement(makeGuid(0x105));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->record.label().labelClass, API::SymbolLabelClass);
    EXPECT_EQ(label->record.label().libraryPartIndex, 4);
    EXPECT_EQ(label->record.label().arrow.flag5, 2);
    EXPECT_EQ(label->record.label().pointC.y, 4.0);
    const API::HostElement* slab = loaded.findElement(makeGuid(0x106));
    ASSERT_NE(slab, nullptr);
    EXPECT_EQ(slab->record.slab().topSurface.overridden, 1);
    EXPECT_EQ(slab->record.slab().referenceKind, 3);
    const API::HostElement* roof = loaded.findElement(makeGuid(0x107));
    ASSERT_NE(roof, nullptr);
    EXPECT_EQ(roof->record.roof().roofClass, 1);
    EXPECT_EQ(roof->record.roof().pen6, 9);
    EXPECT_EQ(roof->record.roof().sideSurface.index, 4);
    EXPECT_EQ(roof->record.roof().pivotEnd.y, 3.0);
    EXPECT_EQ(loaded.getCurrentWindow().typeCode, API::SectionDatabase);
    EXPECT_EQ(loaded.getCurrentStorey(), 1);
    ASSERT_NE(loaded.getAttributes().find(2, 2), nullptr);
    EXPECT_EQ(loaded.getAttributes().find(2, 2)->header.flags, 1);
}

TEST(HostProjectFile, DraftingElementsLoadBackByName)
{
    HostProject project;
    API::HostElement& line = project.addElement(API::LineType, 0, 1, makeGuid(0x301));
    // (3 << 16) | 7 is 196615, so the check shows both the upper and lower parts of the value come
    // back.
    line.record.line().pen = (3 << 16) | 7;
    line.record.line().end = {2.0, 1.0};
    API::HostElement& polyline = project.addElement(API::PolylineType, 0, 1, makeGuid(0x302));
    polyline.record.polyline().polygon.nCoords = 4;
    API::HostElement& spline = project.addElement(API::SplineType, 0, 1, makeGuid(0x303));
    spline.record.spline().omitsDirections = 1;
    spline.record.spline().arrow.pen = 5;
    API::HostElement& text = project.addElement(API::TextType, 0, 1, makeGuid(0x304));
    text.record.text().pen6 = 8;
    text.record.text().lineCount = 3;
    API::HostElement& picture = project.addElement(API::PictureType, 0, 1, makeGuid(0x305));
    picture.record.picture().box = {1.0, 2.0, 3.0, 4.0};
    const std::string saved = project.saveText();
    // The quotes are part of each search, so "line" cannot match inside "polyline"; each name must
    // be written as a whole JSON string.
    for (const char* name : {"\"line\"", "\"polyline\"", "\"spline\"", "\"text\"", "\"picture\""})
        EXPECT_NE(saved.find(name), std::string::npos) << name;

    HostProject loaded;
    std::string error;
    ASSERT_TRUE(loaded.loadText(saved, &error)) << error;
    EXPECT_EQ(loaded.saveText(), saved);
    EXPECT_EQ(loaded.findElement(makeGuid(0x301))->record.line().pen, (3 << 16) | 7);
    EXPECT_EQ(loaded.findElement(makeGuid(0x301))->record.line().end.x, 2.0);
    EXPECT_EQ(loaded.findElement(makeGuid(0x302))->record.polyline().polygon.nCoords, 4);
    EXPECT_EQ(loaded.findElement(makeGuid(0x303))->record.spline().omitsDirections, 1);
    EXPECT_EQ(loaded.findElement(makeGuid(0x303))->record.spline().arrow.pen, 5);
    EXPECT_EQ(loaded.findElement(makeGuid(0x304))->record.text().pen6, 8);
    EXPECT_EQ(loaded.findElement(makeGuid(0x304))->record.text().lineCount, 3);
    EXPECT_EQ(loaded.findElement(makeGuid(0x305))->record.picture().box.yMax, 4.0);
}

TEST(HostProjectFile, DimensionsAndModelElementsLoadBackByName)
{
    HostProject project;
    API::HostElement& linear = project.addElement(API::LinearDimensionType, 0, 1, makeGuid(0x401));
    linear.record.linearDimension().pen = 4;
    linear.record.linearDimension().pen300 = 6;
    linear.record.linearDimension().note.pen = 9;
    linear.record.linearDimension().marker.pen = 11;
    linear.record.linearDimension().pointCount = 2;
    linear.memo["dimElems"].set(std::string("\x02\x00\x01", 3));
    project.addElement(API::LevelDimensionType, 0, 1, makeGuid(0x402)).record.levelDimension().location = {1.0, 2.0};
    API::HostElement& angular = project.addElement(API::AngularDimensionType, 0, 1, makeGuid(0x403));
    angular.record.angularDimension().bases[3].y = 5.0;
    angular.record.angularDimension().marker.size = 0.5;
    project.addElement(API::RadialDimensionType, 0, 1, makeGuid(0x404)).record.radialDimension().point.x = 3.0;
    project.addElement(API::CircleType, 0, 1, makeGuid(0x405)).record.circle().radius = 1.5;
    // An arc keeps its values in the circle record, so only header.typeId, checked after loading,
    // tells it from a circle.
    project.addElement(API::ArcType, 0, 1, makeGuid(0x406)).record.circle().endAngle = 0.75;
    API::HostElement& hatch = project.addElement(API::HatchType, 0, 1, makeGuid(0x407));
    hatch.record.hatch().backgroundPen = 12;
    hatch.record.hatch().polygon.nCoords = 5;
    project.addElement(API::HotspotType, 0, 1, makeGuid(0x408)).record.hotspot().pen = 13;
    API::HostElement& mesh = project.addElement(API::MeshType, 0, 1, makeGuid(0x409));
    mesh.record.mesh().pen2 = 14;
    mesh.record.mesh().sideSurface.overridden = 1;
    API::HostElement& wall = project.addElement(API::CurtainWallType, 0, 1, makeGuid(0x40A));
    wall.record.curtainWall().pen4 = 15;
    wall.record.curtainWall().endPoint.z = 3.0;
    // The segment, junction and accessory all name the curtain wall 0x40A as their owner, and
    // loading must keep that Guid.
    project.addElement(API::CurtainWallSegmentType, 0, 1, makeGuid(0x40B)).record.cwSegment().ownerGuid =
        makeGuid(0x40A);
    project.addElement(API::CurtainWallFrameType, 0, 1, makeGuid(0x40C)).record.cwFrame().contourPen = 16;
    project.addElement(API::CurtainWallPanelType, 0, 1, makeGuid(0x40D)).record.cwPanel().surface3.index = 7;
    project.addElement(API::CurtainWallJunctionType, 0, 1, makeGuid(0x40E)).record.cwJunction().ownerGuid =
        makeGuid(0x40A);
    project.addElement(API::CurtainWallAccessoryType, 0, 1, makeGuid(0x40F)).record.cwAccessory().ownerGuid =
        makeGuid(0x40A);
    const std::string saved = project.saveText();
    for (const char* name :
         {"\"linearDimension\"", "\"levelDimension\"", "\"angularDimension\"", "\"radialDimension\"", "\"circle\"",
          "\"arc\"", "\"hatch\"", "\"hotspot\"", "\"mesh\"", "\"curtainWall\"", "\"curtainWallSegment\"",
          "\"curtainWallFrame\"", "\"curtainWallPanel\"", "\"curtainWallJunction\"", "\"curtainWallAccessory\""})
        EXPECT_NE(saved.find(name), std::string::npos) << name;

    HostProject loaded;
    std::string error;
    ASSERT_TRUE(loaded.loadText(saved, &error)) << error;
    EXPECT_EQ(loaded.saveText(), saved);
    // full() yields the whole element record, header included, which is how the type of the loaded
    // element is checked here.
    const API::Element linearRecord = loaded.findElement(makeGuid(0x401))->record.full();
    EXPECT_EQ(linearRecord.header.typeId, API::LinearDimensionType);
    EXPECT_EQ(linearRecord.linearDimension.pen, 4);
    EXPECT_EQ(linearRecord.linearDimension.pen300, 6);
    EXPECT_EQ(linearRecord.linearDimension.note.pen, 9);
    EXPECT_EQ(linearRecord.linearDimension.marker.pen, 11);
    EXPECT_EQ(linearRecord.linearDimension.pointCount, 2);
    EXPECT_EQ(loaded.findElement(makeGuid(0x401))->memo.at("dimElems").bytes(), std::string("\x02\x00\x01", 3));
    EXPECT_EQ(loaded.findElement(makeGuid(0x402))->record.levelDimension().location.y, 2.0);
    EXPECT_EQ(loaded.findElement(makeGuid(0x403))->record.angularDimension().bases[3].y, 5.0);
    EXPECT_EQ(loaded.findElement(makeGuid(0x403))->record.angularDimension().marker.size, 0.5);
    EXPECT_EQ(loaded.findElement(makeGuid(0x404))->record.radialDimension().point.x, 3.0);
    EXPECT_EQ(loaded.findElement(makeGuid(0x405))->record.circle().radius, 1.5);
    EXPECT_EQ(loaded.findElement(makeGuid(0x406))->record.header.typeId, API::ArcType);
    EXPECT_EQ(loaded.findElement(makeGuid(0x406))->record.circle().endAngle, 0.75);
    EXPECT_EQ(loaded.findElement(makeGuid(0x407))->record.hatch().backgroundPen, 12);
    EXPECT_EQ(loaded.findElement(makeGuid(0x407))->record.hatch().polygon.nCoords, 5);
    EXPECT_EQ(loaded.findElement(makeGuid(0x408))->record.hotspot().pen, 13);
    EXPECT_EQ(loaded.findElement(makeGuid(0x409))->record.mesh().pen2, 14);
    EXPECT_EQ(loaded.findElement(makeGuid(0x409))->record.mesh().sideSurface.overridden, 1);
    EXPECT_EQ(loaded.findElement(makeGuid(0x40A))->record.curtainWall().pen4, 15);
    EXPECT_EQ(loaded.findElement(makeGuid(0x40A))->record.curtainWall().endPoint.z, 3.0);
    EXPECT_EQ(loaded.findElement(makeGuid(0x40B))->record.cwSegment().ownerGuid, makeGuid(0x40A));
    EXPECT_EQ(loaded.findElement(makeGuid(0x40C))->record.cwFrame().contourPen, 16);
    EXPECT_EQ(loaded.findElement(makeGuid(0x40D))->record.cwPanel().surface3.index, 7);
    EXPECT_EQ(loaded.findElement(makeGuid(0x40E))->record.cwJunction().ownerGuid, makeGuid(0x40A));
    EXPECT_EQ(loaded.findElement(makeGuid(0x40F))->record.cwAccessory().ownerGuid, makeGuid(0x40A));
}

TEST(HostProjectFile, TheShippedSampleLoads)
{
    // The sample is found under the source folder the build passes in as a macro, not next to the
    // test binary.
    const std::filesystem::path sample =
        std::filesystem::path(ORVANTA_SOURCE_DIR) / "host/program/projects/sample.json";
    HostProject project;
    std::string error;
    ASSERT_TRUE(project.loadFile(sample.string(), &error)) << error;
    EXPECT_GE(project.getStoreys().size(), 2u);
    EXPECT_FALSE(project.getDatabaseGuids(API::SectionDatabase).empty());
    // Counts elements whose layer, looked up as attribute type 2 by the element's layerIndex, has
    // bit 1 of its flags set; the sample has exactly one such element, and an element whose layer
    // attribute is missing is not counted.
    std::size_t onHiddenLayer = 0;
    std::set<std::int16_t> storeysWithElements;
    for (const API::HostElement& element : project.getElements()) {
        const API::Attribute* layer = project.getAttributes().find(2, element.record.header.layerIndex);
        onHiddenLayer += layer != nullptr && (layer->header.flags & 1) != 0 ? 1 : 0;
        // Only floor plan elements count toward the storeys in use, since elements of other
        // databases carry a floorIndex as well.
        if (element.databaseType == API::FloorPlanDatabase)
            storeysWithElements.insert(element.record.header.floorIndex);
    }
    EXPECT_EQ(onHiddenLayer, 1u);
    EXPECT_GE(storeysWithElements.size(), 2u);
}

// Migration's part of the sample: a library of chairs, doors, a window and
// zone stamps, and placed parts, openings in walls among them, that use it.
TEST(HostProjectFile, TheSampleHoldsTheLibraryAndThePlacedParts)
{
    const std::filesystem::path sample =
        std::filesystem::path(ORVANTA_SOURCE_DIR) / "host/program/projects/sample.json";
    HostProject project;
    std::string error;
    ASSERT_TRUE(project.loadFile(sample.string(), &error)) << error;
    std::vector<std::string> names;
    // Part indices run from 1 to getPartCount inclusive, and the expected names are listed in
    // index order.
    for (std::int32_t index = 1; index <= project.getLibrary().getPartCount(); ++index)
        names.push_back(project.getLibrary().findPart(index)->documentName);
    EXPECT_EQ(names, (std::vector<std::string>{"Chair A", "Chair B", "Door 90", "Door 100", "Window W", "Stamp Old",
                                               "Stamp New"}));
    // The library folders and part files lie beside the project file.
    const auto& libraries = project.getLibrary().getLibraries();
    ASSERT_EQ(libraries.size(), 2u);
    // The sample embeds no library, so the embedded index is 0.
    EXPECT_EQ(project.getLibrary().getEmbeddedIndex(), 0);
    for (const API::StoredLibrary& library : libraries)
        EXPECT_TRUE(std::filesystem::is_directory(library.path)) << library.path;
    for (std::int32_t index = 1; index <= project.getLibrary().getPartCount(); ++index) {
        const API::StoredPart& part = *project.getLibrary().findPart(index);
        EXPECT_TRUE(std::filesystem::is_regular_file(part.location)) << part.location;
        // Each part file's name without its extension equals the part's document name, e.g. a file
        // named "Door 90" with its extension for the part "Door 90".
        EXPECT_EQ(std::filesystem::path(part.location).stem().string(), part.documentName);
        EXPECT_EQ(part.flag4, 1) << "listed by the object manager";
    }
    std::set<std::string> chairParameters;
    for (const API::StoredParameter& parameter : project.getLibrary().findPart(1)->parameters)
        chairParameters.insert(parameter.name);
    EXPECT_EQ(chairParameters, (std::set<std::string>{"A", "B", "ZZYZX", "seatHeight", "finishName"}));

    const API::HostElement* door = project.findElementById("D-01");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->record.opening().libraryPartIndex, 3);
    EXPECT_EQ(door->record.joinery().wallGuid, project.findElementById("W-02")->record.header.guid);
    EXPECT_DOUBLE_EQ(door->record.opening().width, 0.9);
    const API::HostElement* window = project.findElementById("WI-01");
    ASSERT_NE(window, nullptr);
    EXPECT_DOUBLE_EQ(window->record.joinery().elevation, 0.9);
    struct Reveal {
        const API::HostElement* opening;
        double width;
        double depth;
    };
    // The quantities must be exactly these two reveal values, with no others stored, for both the
    // door and the window.
    for (const Reveal& reveal : {Reveal{door, 0.05, 0.12}, Reveal{window, 0.08, 0.15}}) {
        SCOPED_TRACE(reveal.opening->elementId);
        const API::StoredQuantities* quantities =
            project.getQuantities().findQuantities(reveal.opening->record.header.guid);
        ASSERT_NE(quantities, nullptr);
        EXPECT_EQ(quantities->values,
                  (std::map<std::string, double>{{"depthReveal", reveal.depth}, {"widthReveal", reveal.width}}));
    }
    EXPECT_NE(project.findElementById("CH-11")->record.object().angle, 0.0) << "one chair is turned";
    EXPECT_EQ(project.findElementById("Z-01")->record.zone().categoryIndex, 1);
    ASSERT_NE(project.getAttributes().find(9, 1), nullptr);
}

TEST(HostProjectFile, AFileThatCannotBeUsedIsRefusedWithItsPlace)
{
    // The element object is left open so each case can add keys after it and close it with its own
    // brace.
    const std::string element = R"({"guid": "00000000-0000-0000-0000-000000000001", "type": "wall")";
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    // Each message need only occur somewhere in the error. The last case's empty message is found
    // at position 0 of any text, so that case checks only that loading fails and gives some error.
    const Case cases[] = {
        {"no JSON", "{\"elements\": [", "not a JSON document"},
        {"no object", "[]", "expected a JSON object"},
        {"later version", R"({"version": 2})", "version: version 2 is not supported"},
        {"other format", R"({"format": "other"})", "format: \"other\""},
        {"element without Guid", R"({"elements": [{"type": "wall"}]})", "elements[0]: an element needs"},
        {"bad Guid", R"({"elements": [{"guid": "xyz", "type": 1}]})", "elements[0].guid: \"xyz\" is not a Guid"},
        {"Guid twice", "{\"elements\": [" + element + "}, " + element + "}]}", "elements[1].guid: "},
        {"unknown type", R"({"elements": [{"guid": "00000000-0000-0000-0000-000000000001", "type": "blob"}]})",
         "elements[0].type: unknown type \"blob\""},
        {"unknown database",
         "{\"elements\": [" + element +
             R"(, "database": {"type": "section", "guid": "00000000-0000-0000-0000-0000000000AA"}}]})",
         "elements[0].database: no such database"},
        {"no such storey", "{\"elements\": [" + element + ", \"floor\": 7}]}", "elements[0].floor: no storey 7"},
        {"text for a number", "{\"elements\": [" + element + ", \"layer\": \"x\"}]}",
         "elements[0].layer: expected a whole number"},
        {"number out of range", "{\"elements\": [" + element + ", \"floor\": 70000}]}",
         "elements[0].floor: 70000 is out of range"},
        {"bad memo bytes", "{\"elements\": [" + element + ", \"memo\": {\"coords\": \"0g\"}}]}",
         "elements[0].memo.coords: 'g' is not a hexadecimal digit"},
        {"odd user data", "{\"elements\": [" + element + ", \"userData\": {\"bytes\": \"abc\"}}]}",
         "elements[0].userData.bytes: odd number"},
        {"zone number too long",
         R"({"elements": [{"guid": "00000000-0000-0000-0000-000000000001", "type": "zone", "zone": {"number": ")" +
             std::string(32, '1') + "\"}}]}",
         "elements[0].zone.number: longer than 31 characters"},
        {"link to nothing",
         "{\"elements\": [" + element + R"(, "links": [{"to": "00000000-0000-0000-0000-0000000000BB"}]}]})",
         "elements[0].links[0].to: no element"},
        {"storey twice", R"({"storeys": [{"index": 0}, {"index": 0}]})", "storeys[1].index: storey 0 is listed twice"},
        {"section without Guid", R"({"databases": [{"type": "section"}]})",
         "databases[0].guid: a database of this type needs a Guid"},
        {"selection of nothing",
         R"({"databases": [{"type": "floorPlan", "selection": {"elements": ["00000000-0000-0000-0000-000000000009"]}}]})",
         "databases[0].selection.elements[0]: no element"},
        {"marquee without corners", R"({"databases": [{"type": "floorPlan", "selection": {"kind": 3}}]})",
         "databases[0].selection.marquee: a marquee selection needs its corners"},
        {"unknown current storey", R"({"currentStorey": 4})", "currentStorey: no such storey"},
        {"bad attributes", R"({"attributes": 5})", ""},
    };
    // Each project holds one element before the failed load and exactly that element afterwards,
    // so a refused file leaves the open project as it was, even when part of the file was valid.
    for (const Case& test : cases) {
        HostProject project;
        project.addElement(API::WallType).elementId = "kept";
        std::string error;
        EXPECT_FALSE(project.loadText(test.text, &error)) << test.what;
        EXPECT_FALSE(error.empty()) << test.what;
        EXPECT_NE(error.find(test.message), std::string::npos) << test.what << ": " << error;
        ASSERT_EQ(project.getElements().size(), 1u) << test.what << ": the open project stays";
        EXPECT_EQ(project.getElements().front().elementId, "kept") << test.what;
    }
}

// Arrays nested depth deep around an empty one.
std::string nested(int depth)
{
    // nested(2) gives "[[]]": depth opening brackets and then as many closing ones.
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(HostProjectFile, NestingIsBoundedAndMessagesQuoteValuesInPart)
{
    // The expected messages name 512, so these cases pass only while the limit is 512.
    const int limit = API::JsonNestingLimit;
    const std::string wall = R"({"elements": [{"guid": "00000000-0000-0000-0000-000000000001", "type": )";
    struct Case {
        const char* what;
        std::string text;
        const char* message;  // null: the file loads
    };
    // Depths count every object and array: "extra" inside the outer object gives 1 + (limit - 1)
    // levels, exactly the limit, which loads; nested(limit) gives one level more. The wall text
    // opens an object, an array and an object, so nested(limit - 3) reaches the limit exactly and
    // nested(limit - 2) goes past it.
    const Case cases[] = {
        {"unknown key at the limit", "{\"extra\": " + nested(limit - 1) + "}", nullptr},
        {"unknown key past the limit", "{\"extra\": " + nested(limit) + "}", "nest deeper than 512 levels"},
        {"unknown key 60,000 deep", "{\"extra\": " + nested(60000) + "}", "nest deeper than 512 levels"},
        {"format 60,000 deep", "{\"format\": " + nested(60000) + "}", "nest deeper than 512 levels"},
        {"format at the limit", "{\"format\": " + nested(limit - 1) + "}", "format: [...] is not"},
        {"format an empty array", R"({"format": []})", "format: [] is not"},
        {"format an object", R"({"format": {"a": 1}})", "format: {...} is not"},
        {"format a long text", "{\"format\": \"" + std::string(100000, 'x') + "\"}",
         "format: \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" is not"},
        {"type at the limit", wall + nested(limit - 3) + "}]}", "elements[0].type: unknown type [...]"},
        {"type past the limit", wall + nested(limit - 2) + "}]}", "nest deeper than 512 levels"},
        {"Guid an object", R"({"elements": [{"guid": {"a": [1]}, "type": 1}]})",
         "elements[0].guid: {...} is not a Guid"},
    };
    for (const Case& test : cases) {
        HostProject project;
        std::string error;
        const bool loaded = project.loadText(test.text, &error);
        // A case with no message must load; every other case must fail and contain its message.
        EXPECT_EQ(loaded, test.message == nullptr) << test.what << ": " << error;
        if (test.message != nullptr) {
            EXPECT_NE(error.find(test.message), std::string::npos) << test.what << ": " << error;
        }
        // Also checked when loading succeeds; then the error stays as it was, empty.
        EXPECT_LT(error.size(), 200u) << test.what << ": the message quotes no whole value";
    }
}

// Saves project, loads the text back and saves it again: the same text, the
// same current storey.
void expectSavedLoadsBack(const HostProject& project, const std::string& what)
{
    // A fatal assertion here ends only this helper; the calling test goes on with its next case.
    const std::string saved = project.saveText();
    HostProject again;
    std::string error;
    ASSERT_TRUE(again.loadText(saved, &error)) << what << ": " << error;
    EXPECT_EQ(again.saveText(), saved) << what;
    EXPECT_EQ(again.getCurrentStorey(), project.getCurrentStorey()) << what;
}

TEST(HostProjectFile, WhatIsSavedLoadsBackWhateverItsStoreys)
{
    // Storey lists with no storeys, no storey 0, a negative index and storey 0 alone must survive
    // a save and a load, the current storey included.
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"the empty project", "{}"},
        {"no storeys", R"({"storeys": []})"},
        {"no storey 0", R"({"storeys": [{"index": 1}, {"index": 2}]})"},
        {"current storey named", R"({"storeys": [{"index": -1}, {"index": 2}], "currentStorey": 2})"},
        {"storey 0 only", R"({"storeys": [{"index": 0}], "currentStorey": 0})"},
    };
    for (const auto& test : cases) {
        HostProject project;
        std::string error;
        ASSERT_TRUE(project.loadText(test.text, &error)) << test.what << ": " << error;
        expectSavedLoadsBack(project, test.what);
    }
}

TEST(HostProjectFile, EveryShippedProjectLoadsSavesAndLoadsAgain)
{
    const std::filesystem::path folder = std::filesystem::path(ORVANTA_SOURCE_DIR) / "host/program/projects";
    std::size_t files = 0;
    // Only .json files are loaded; the counter makes the test fail if the folder holds none,
    // rather than pass without checking anything.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json")
            continue;
        ++files;
        const std::string name = entry.path().filename().string();
        HostProject project;
        std::string error;
        ASSERT_TRUE(project.loadFile(entry.path().string(), &error)) << error;
        expectSavedLoadsBack(project, name);
    }
    EXPECT_GT(files, 0u);
}

TEST(HostProjectFile, FilesAreNamedInTheirMessages)
{
    HostProject project;
    std::string error;
    EXPECT_FALSE(project.loadFile("/nonexistent/project.json", &error));
    EXPECT_EQ(error, "/nonexistent/project.json: cannot be opened");

    // The temporary folder's path comes from the test framework, and the file name is added
    // directly to it.
    const std::string path = testing::TempDir() + "host-project-file-test.json";
    build(project);
    ASSERT_TRUE(project.saveFile(path, &error)) << error;
    HostProject loaded;
    ASSERT_TRUE(loaded.loadFile(path, &error)) << error;
    EXPECT_EQ(loaded.saveText(), project.saveText());
    // Deleting the file comes after fatal assertions, so a failure above leaves the file in the
    // temporary folder.
    std::remove(path.c_str());
    EXPECT_FALSE(project.saveFile("/nonexistent/folder/project.json", &error));
    EXPECT_EQ(error, "/nonexistent/folder/project.json: cannot be written");
}

// One malformed value per place the reader checks, in the order the reader
// reads them: each is refused with its whole message, the open project stays.
struct MalformedSection {
    const char* key;
    const char* value;
    const char* message;
};
// Entries follow the reader's order, and SectionsAreReadInTheirOrder depends on it. "databases"
// appears again after "elements" because a database's selection, which names elements, is checked
// after the elements are read.
const MalformedSection MalformedSections[] = {
    {"format", R"("other")", "format: \"other\" is not \"orvanta-host-project\""},
    {"version", "0", "version: version 0 is not supported"},
    {"project", "5", "project: expected an object"},
    {"project", R"({"path": 5})", "project.path: expected a text"},
    {"project", R"({"userId": 70000})", "project.userId: 70000 is out of range"},
    {"project", R"({"renovationFilter": "xyz"})", "project.renovationFilter: \"xyz\" is not a Guid"},
    {"notes", "5", "notes: expected an array"},
    {"notes", R"(["", "", "", "", "", "", "", "", "", "", "", "", ""])", "notes: at most 12 fields"},
    {"notes", R"(["a", 5])", "notes[1]: expected a text"},
    {"place", "5", "place: expected an object"},
    {"units", R"({"lengthUnit": "x"})", "units.lengthUnit: expected a whole number"},
    {"layerCombination", R"("x")", "layerCombination: expected a whole number"},
    {"renovationFilters", "[5]", "renovationFilters[0]: expected an object"},
    {"users", "[{}]", "users[0]: a user needs an \"id\""},
    {"users", R"([{"id": 1, "login": 5}])", "users[0].login: expected a text"},
    {"users", R"([{"id": 1, "guid": "xyz"}])", "users[0].guid: \"xyz\" is not a Guid"},
    {"users", R"([{"id": 1, "flag": 300}])", "users[0].flag: 300 is out of range"},
    {"lockableSets", "[5]", "lockableSets[0]: expected an object"},
    {"storeys", "[{}]", "storeys[0]: a storey needs an \"index\""},
    {"storeys", R"([{"index": 1, "level": "high"}])", "storeys[0].level: expected a number"},
    {"storeys", R"([{"index": 1, "flag": 5}])", "storeys[0].flag: expected true or false"},
    {"currentStorey", "4", "currentStorey: no such storey"},
    {"databases", "[{}]", "databases[0]: a database needs a \"type\""},
    {"databases", R"([{"type": "blob"}])", "databases[0].type: unknown type \"blob\""},
    {"databases", R"([{"type": "floorPlan", "name": 5}])", "databases[0].name: expected a text"},
    {"databases", R"([{"type": "section", "guid": "00000000-0000-0000-0000-0000000000AA"},
                      {"type": "section", "guid": "00000000-0000-0000-0000-0000000000AA"}])",
     "databases[1].guid: 00000000-0000-0000-0000-0000000000AA is listed twice"},
    {"databases", R"([{"type": "floorPlan", "view": 5}])", "databases[0].view: expected an object"},
    {"databases", R"([{"type": "layout", "guid": "00000000-0000-0000-0000-0000000000AA", "layout": 5}])",
     "databases[0].layout: expected an object"},
    {"elements", "[{}]", "elements[0]: an element needs a \"guid\" and a \"type\""},
    {"elements", R"([{"guid": "00000000-0000-0000-0000-000000000001", "type": "wall",
                      "links": [{"to": "00000000-0000-0000-0000-0000000000BB"}]}])",
     "elements[0].links[0].to: no element 00000000-0000-0000-0000-0000000000BB"},
    {"databases", R"([{"type": "floorPlan", "selection": {"kind": 3}}])",
     "databases[0].selection.marquee: a marquee selection needs its corners"},
    {"currentDatabase", R"({"type": "section", "guid": "00000000-0000-0000-0000-0000000000AA"})",
     "currentDatabase: no such database in the project"},
    {"currentWindow", R"("blob")", "currentWindow: expected an object with a \"type\""},
    {"defaultUserData", "[{}]", "defaultUserData[0]: default user data needs a \"type\""},
    {"defaultUserData", R"([{"type": "wall", "variation": "x"}])",
     "defaultUserData[0].variation: expected a whole number"},
    {"attributes", "5", "attributes: not an array"},
    {"library", "5", "library: expected an object"},
    {"properties", "5", "properties: expected an object"},
    {"ifc", "5", "ifc: expected an object"},
    {"model3d", "5", "model3d: expected an object"},
    {"quantities", "5", "quantities: expected an object"},
    {"primitives", "5", "primitives: expected an object"},
    {"navigator", "5", "navigator: not an object"},
};

// Loads text into a project with an element of its own: refused with
// message, the project as it was.
void expectRefused(const std::string& text, const std::string& message)
{
    // Compares the whole saved text before and after, which catches any change to the open
    // project, not only a lost element.
    HostProject project;
    project.addElement(API::WallType).elementId = "kept";
    const std::string before = project.saveText();
    std::string error;
    EXPECT_FALSE(project.loadText(text, &error));
    EXPECT_EQ(error, message);
    EXPECT_EQ(project.saveText(), before) << "the open project stays";
}

TEST(HostProjectFile, EachMalformedSectionIsRefusedWithItsWholeMessage)
{
    for (const MalformedSection& test : MalformedSections) {
        SCOPED_TRACE(std::string(test.key) + ": " + test.value);
        expectRefused(std::string("{\"") + test.key + "\": " + test.value + "}", test.message);
    }
}

// A file malformed in several sections is refused for the one read first.
TEST(HostProjectFile, SectionsAreReadInTheirOrder)
{
    // For each entry, the document holds that entry's malformed section together with those of
    // every entry after it, and must be refused with that entry's message.
    const std::size_t count = std::size(MalformedSections);
    for (std::size_t first = 0; first < count; ++first) {
        // nlohmann::json keeps object keys sorted by default, so dump writes sections in
        // alphabetical order; the reader's own order, not the text's, decides which error comes
        // first.
        nlohmann::json document = nlohmann::json::object();
        // i runs from count - 1 down to first. A later assignment replaces an earlier value under
        // the same key, so each key ends with the value of its earliest entry at or after first.
        // For example, when first is the "project": 5 entry, "project" holds 5.
        for (std::size_t i = count; i-- > first;)
            document[MalformedSections[i].key] = nlohmann::json::parse(MalformedSections[i].value);
        SCOPED_TRACE(document.dump());
        expectRefused(document.dump(), MalformedSections[first].message);
    }
}

}  // namespace
