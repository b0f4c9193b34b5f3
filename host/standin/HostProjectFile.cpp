// The stand-in host's project file: the open project as one JSON document
// (databases with storeys, selections and views, elements with their records,
// memos, user data, links and relations, teamwork and the project settings;
// the "attributes" section is the attribute table's own). A file that cannot
// be used is refused with a message that names the bad place.

#include "standin/ElementJson.h"
#include "standin/ElementParameters.h"
#include "standin/PartPlacement.h"
#include "standin/HostProject.h"
#include "standin/JsonDocument.h"
#include "standin/RecordJson.h"
#include "standin/gsroot/HexText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <sstream>
#include <stdexcept>
#include <type_traits>

namespace API {

namespace {

using nlohmann::json;

// The name a project file's "format" entry must carry when it has one; formatFromJson refuses any
// other text there, while a file with no "format" entry at all is still read.
constexpr const char* FormatName = "orvanta-host-project";
// The newest format version this code reads and the one projectToJson always writes.
// formatFromJson accepts a "version" from 1 up to this value, so raising it keeps older files
// readable.
constexpr int FormatVersion = 1;

// Pairs a name used in the project file with the host's type code, so that codes are written as
// readable words and read back from either form.
struct NamedCode {
    const char* name;
    std::int32_t code;
};

// The database types the file names in words, searched in order by codeToJson, codeFromJson,
// databaseTypeOf and databaseTypeName. A type missing here is still written and read as its bare
// number.
constexpr NamedCode DatabaseNames[] = {
    {"floorPlan", FloorPlanDatabase}, {"section", SectionDatabase},
    {"detail", DetailDatabase},       {"3d", Model3DDatabase},
    {"layout", LayoutDatabase},       {"masterLayout", MasterLayoutDatabase},
    {"elevation", ElevationDatabase}, {"interiorElevation", InteriorElevationDatabase},
    {"worksheet", WorksheetDatabase}, {"document3D", Document3DDatabase},
};

// The element types the file names in words. An element whose type code is not listed is written
// as a number, and codeFromJson takes it back as long as it lies from 1 to 255.
constexpr NamedCode ElementNames[] = {
    {"wall", WallType},
    {"column", ColumnType},
    {"beam", BeamType},
    {"window", WindowType},
    {"door", DoorType},
    {"object", ObjectType},
    {"lamp", LampType},
    {"slab", SlabType},
    {"zone", ZoneType},
    {"skylight", SkylightType},
    {"label", LabelType},
    {"sectionMarker", SectionMarkerType},
    {"sectionElement", SectionElementType},
    {"elevationMarker", ElevationMarkerType},
    {"beamSegment", BeamSegmentType},
    {"columnSegment", ColumnSegmentType},
    {"text", TextType},
    {"line", LineType},
    {"polyline", PolylineType},
    {"spline", SplineType},
    {"picture", PictureType},
    {"placedDrawing", PlacedDrawingType},
    {"shell", ShellType},
    {"freeForm", FreeFormType},
    {"penetration", PenetrationType},
    {"linearDimension", LinearDimensionType},
    {"radialDimension", RadialDimensionType},
    {"levelDimension", LevelDimensionType},
    {"angularDimension", AngularDimensionType},
    {"hatch", HatchType},
    {"circle", CircleType},
    {"arc", ArcType},
    {"hotspot", HotspotType},
    {"mesh", MeshType},
    {"curtainWall", CurtainWallType},
    {"curtainWallSegment", CurtainWallSegmentType},
    {"curtainWallFrame", CurtainWallFrameType},
    {"curtainWallPanel", CurtainWallPanelType},
    {"curtainWallJunction", CurtainWallJunctionType},
    {"curtainWallAccessory", CurtainWallAccessoryType},
};

// Never returns: every reader calls it at the first bad place, with path naming that place (for
// example "elements[3].wall"), so no reader needs to go on after a failure.
[[noreturn]] void refuse(const std::string& path, const std::string& what)
{
    refuseJson(path, what);
}

// Answers the first name listed for code, or the code itself as a number when no entry matches, so
// an unnamed type still survives a save and a load.
template <std::size_t N>
json codeToJson(const NamedCode (&names)[N], std::int32_t code)
{
    for (const NamedCode& entry : names)
        if (entry.code == code)
            return entry.name;
    return code;
}

// Accepts either an integer type code or one of the table's names. For example "wall" gives
// WallType and 7 gives 7 even if no entry names it, while 0, 256 and "walls" are refused with
// path.
template <std::size_t N>
std::int32_t codeFromJson(const NamedCode (&names)[N], const json& value, const std::string& path)
{
    if (value.is_number_integer()) {
        const auto code = value.get<std::int64_t>();
        // The range check applies only to numbers; a listed name is trusted as the table gives it.
        if (code <= 0 || code > 255)
            refuse(path, "type code " + std::to_string(code) + " is out of range");
        return static_cast<std::int32_t>(code);
    }
    // A text that matches no name, and any other kind of value such as 1.5 or an object, falls
    // through to the refusal below.
    if (value.is_string())
        for (const NamedCode& entry : names)
            if (value.get<std::string>() == entry.name)
                return entry.code;
    refuse(path, "unknown type " + jsonExcerpt(value));
}

// Memo parts and user data bytes are written as hexadecimal text so that any byte, including NUL,
// fits into a JSON string.
std::string hexOf(const std::string& bytes)
{
    return GS::HexOfBytes(bytes.data(), bytes.size());
}

// The reverse of hexOf. A value that is not a string is refused, and for a bad text GS::BytesOfHex
// answers the position of the first bad digit, which the refusal message then reports.
std::string bytesOfHex(const json& value, const std::string& path)
{
    if (!value.is_string())
        refuse(path, "expected a text of hexadecimal digits");
    const std::string text = value.get<std::string>();
    std::string bytes;
    const std::size_t bad = GS::BytesOfHex(text, bytes);
    if (bad != std::string::npos)
        refuse(path, GS::HexRefusal(text, bad));
    return bytes;
}

// The counts of an outline whose coordinates lie in the memo.
template <typename F>
void bindPolygon(F& f, PolygonHeader& polygon)
{
    // The three counts are stored under fixed names, so every part type that binds its outline
    // through this helper shares the same keys in the file.
    f.field("polygonCoords", polygon.nCoords);
    f.field("polygonSubPolys", polygon.nSubPolys);
    f.field("polygonArcs", polygon.nArcs);
}

// Each bind overload lists a record's fields once for both directions: with a RecordBinder that
// writes, it fills a JSON object, and with one that reads, it fills the record, so names cannot
// drift between save and load.
template <typename F>
void bind(F& f, ObjectPart& part)
{
    f.field("libraryPartIndex", part.libraryPartIndex);
    f.field("ownerType", part.ownerTypeId);
    f.field("ownerGuid", part.ownerGuid);
    f.field("location", part.location);
    f.field("secondPoint", part.secondPoint);
    f.field("angle", part.angle);
    f.field("level", part.level);
    f.field("sizeA", part.sizeA);
    f.field("sizeB", part.sizeB);
    f.field("contourPen", part.contourPen);
    f.field("pen10", part.pen10);
    f.field("pen11", part.pen11);
    f.field("pen12", part.pen12);
    f.field("lineStyle", part.lineStyle);
    f.field("finish", part.finish);
    f.field("fill", part.fill);
    f.field("mirrored", part.mirrored);
    f.field("fixedSize", part.fixedSize);
    f.field("useObjectPens", part.useObjectPens);
    f.field("useObjectLineStyle", part.useObjectLineStyle);
    f.field("useObjectFinishes", part.useObjectFinishes);
    f.field("useObjectFill", part.useObjectFill);
    f.field("value16", part.value16);
    // The display arrays are spread over numbered keys, starting from 1, so that each slot can be
    // left out on its own when it holds its default.
    f.field("displayValue1", part.display.values[0]);
    f.field("displayValue2", part.display.values[1]);
    f.field("displayValue3", part.display.values[2]);
    f.field("displayFlag1", part.display.flags[0]);
    f.field("displayFlag2", part.display.flags[1]);
    f.field("displayFlag3", part.display.flags[2]);
    f.field("displayFlag4", part.display.flags[3]);
}

// The part that ties a section element to the model element it shows, through the parent's type,
// variation and Guid.
template <typename F>
void bind(F& f, SectionElementPart& part)
{
    f.field("parentType", part.parentTypeId);
    f.field("parentVariation", part.parentVariationId);
    f.field("parentGuid", part.parentGuid);
    f.field("flag", part.flag);
}

// The point counts stored here say how many coordinates of each kind the element's memo holds.
template <typename F>
void bind(F& f, CutPlanePart& part)
{
    f.field("databaseGuid", part.databaseGuid);
    f.field("bottomLevel", part.bottomLevel);
    f.field("topLevel", part.topLevel);
    f.field("sectionPoints", part.nSectionPoints);
    f.field("distancePoints", part.nDistancePoints);
    f.field("depthPoints", part.nDepthPoints);
    f.field("linkedGuid", part.linkedGuid);
    f.field("markerValue", part.markerValue);
    f.field("markerPen", part.markerPen);
    f.field("flag", part.flag);
}

template <typename F>
void bind(F& f, OpeningPart& part)
{
    f.field("libraryPartIndex", part.libraryPartIndex);
    f.field("contourPen", part.contourPen);
    f.field("lineStyle", part.lineStyle);
    f.field("finish", part.finish);
    f.field("fill", part.fill);
    f.field("pen4", part.pen4);
    f.field("pen5", part.pen5);
    f.field("pen10", part.pen10);
    f.field("pen11", part.pen11);
    f.field("pen12", part.pen12);
    f.field("flagA", part.flagA);
    f.field("flagB", part.flagB);
    f.field("flagC", part.flagC);
    f.field("componentFlag", part.componentFlag);
    f.field("width", part.width);
    f.field("height", part.height);
}

// The five measures of the array are stored under the letters A to E, in array order.
template <typename F>
void bind(F& f, JoineryPart& part)
{
    f.field("openingMode", part.openingMode);
    f.field("modeAttribute", part.modeAttribute);
    f.field("flipped", part.flipped);
    f.field("byte2", part.byte2);
    f.field("byte3", part.byte3);
    f.field("measureA", part.measures[0]);
    f.field("measureB", part.measures[1]);
    f.field("measureC", part.measures[2]);
    f.field("measureD", part.measures[3]);
    f.field("measureE", part.measures[4]);
    f.field("wallGuid", part.wallGuid);
    f.field("position", part.position);
    f.field("elevation", part.elevation);
}

// The anchor's coordinates are stored as three separate numbers rather than one point value.
template <typename F>
void bind(F& f, SkylightPart& part)
{
    f.field("shelterGuid", part.shelterGuid);
    f.field("valueA", part.values[0]);
    f.field("valueB", part.values[1]);
    f.field("valueC", part.values[2]);
    f.field("anchorX", part.anchor.x);
    f.field("anchorY", part.anchor.y);
    f.field("anchorZ", part.anchor.z);
    f.field("measureA", part.measures[0]);
    f.field("measureB", part.measures[1]);
}

// Wall fields; the names here are the keys found inside an element's "wall" object.
template <typename F>
void bind(F& f, WallPart& part)
{
    f.field("subKind", part.subKind);
    f.field("onReachedStoreys", part.onReachedStoreys);
    f.field("height", part.height);
    f.field("thickness", part.thickness);
    f.field("begin", part.begin);
    f.field("end", part.end);
    f.field("arcAngle", part.arcAngle);
    f.field("referenceLineKind", part.referenceLineKind);
    f.field("bottomOffset", part.bottomOffset);
    f.field("contourPen", part.contourPen);
    f.field("pen10", part.pen10);
    f.field("pen5", part.pen5);
    f.field("lineStyle", part.lineStyle);
    f.field("structureKind", part.structureKind);
    f.field("buildingMaterial", part.buildingMaterial);
    f.field("composite", part.composite);
    f.field("cutFillPen", part.cutFillPen);
    f.field("cutFillBackgroundPen", part.cutFillBackgroundPen);
    f.field("ownCutFillPens", part.ownCutFillPens);
    f.field("profile", part.profile);
    f.field("geometryKind", part.geometryKind);
    f.field("offset", part.offset);
    f.field("topLink", part.topLink);
}

template <typename F>
void bind(F& f, ZonePart& part)
{
    f.field("contourPen", part.contourPen);
    f.field("category", part.categoryIndex);
    f.field("flag1", part.flag1);
    f.field("flag2", part.flag2);
    f.field("name", part.name);
    f.field("number", part.number);
    f.field("bottomElevation", part.bottomElevation);
    f.field("height", part.height);
    f.field("value1", part.value1);
    f.field("surface", part.surfaceIndex);
    f.field("value2", part.value2);
    f.field("flag3", part.flag3);
    f.field("pen6", part.pen6);
    f.field("pen8", part.pen8);
    f.field("pen2", part.pen2);
    f.field("stampIndex", part.stampIndex);
    f.field("upperStoreyOffset", part.upperStoreyOffset);
    bindPolygon(f, part.polygon);
    f.field("point1", part.point1);
    f.field("point2", part.point2);
}

// The label's arrow fields are stored flat, next to the label's own fields, with an "arrow" prefix
// on each.
template <typename F>
void bind(F& f, LabelPart& part)
{
    f.field("class", part.labelClass);
    f.field("textPen", part.textPen);
    f.field("textStyleValue", part.textStyleValue);
    f.field("textFont", part.textFont);
    f.field("textSetting1", part.textSetting1);
    f.field("textSetting2", part.textSetting2);
    f.field("textSize", part.textSize);
    f.field("textSetting3", part.textSetting3);
    f.field("symbolFlag", part.symbolFlag);
    f.field("fixedSize", part.fixedSize);
    f.field("angle", part.angle);
    f.field("sizeA", part.sizeA);
    f.field("sizeB", part.sizeB);
    f.field("textMeasureA", part.textMeasureA);
    f.field("textMeasureB", part.textMeasureB);
    f.field("libraryPartIndex", part.libraryPartIndex);
    f.field("pointA", part.pointA);
    f.field("symbolFont", part.symbolFont);
    f.field("symbolStyleValue", part.symbolStyleValue);
    f.field("symbolTextSize", part.symbolTextSize);
    f.field("pen8", part.pen8);
    f.field("contourPen", part.contourPen);
    f.field("lineStyle", part.lineStyle);
    f.field("arrowType", part.arrow.type);
    f.field("arrowFlag4", part.arrow.flag4);
    f.field("arrowFlag5", part.arrow.flag5);
    f.field("arrowPen", part.arrow.pen);
    f.field("arrowSize", part.arrow.size);
    f.field("symbolSetting", part.symbolSetting);
    f.field("location", part.location);
    f.field("pointB", part.pointB);
    f.field("pointC", part.pointC);
}

// Only type, pen and size are bound here. The label binds the arrow's two flags on its own, and
// the line, polyline, spline, linear dimension, angular dimension and radial dimension parts use
// this shorter form.
template <typename F>
void bindArrow(F& f, ArrowRecord& arrow)
{
    f.field("arrowType", arrow.type);
    f.field("arrowPen", arrow.pen);
    f.field("arrowSize", arrow.size);
}

template <typename F>
void bind(F& f, LinePart& part)
{
    f.field("pen", part.pen);
    f.field("lineStyle", part.lineStyle);
    f.field("lineFlag", part.lineFlag);
    bindArrow(f, part.arrow);
    f.field("begin", part.begin);
    f.field("end", part.end);
}

template <typename F>
void bind(F& f, PolylinePart& part)
{
    f.field("pen", part.pen);
    f.field("lineStyle", part.lineStyle);
    f.field("lineFlag", part.lineFlag);
    bindArrow(f, part.arrow);
    bindPolygon(f, part.polygon);
}

// Unlike bindPolygon, only the coordinate count is stored for a spline; its other outline counts
// are not written to the file.
template <typename F>
void bind(F& f, SplinePart& part)
{
    f.field("pen", part.pen);
    f.field("lineStyle", part.lineStyle);
    bindArrow(f, part.arrow);
    f.field("omitsDirections", part.omitsDirections);
    f.field("closed", part.closed);
    f.field("polygonCoords", part.polygon.nCoords);
}

template <typename F>
void bind(F& f, TextPart& part)
{
    f.field("pen", part.pen);
    f.field("styleValue", part.styleValue);
    f.field("font", part.font);
    f.field("anchor", part.anchor);
    f.field("setting2", part.setting2);
    f.field("size", part.size);
    f.field("setting3", part.setting3);
    f.field("pen1", part.pen1);
    f.field("pen6", part.pen6);
    f.field("location", part.location);
    f.field("width", part.width);
    f.field("height", part.height);
    f.field("lineCount", part.lineCount);
}

template <typename F>
void bind(F& f, PicturePart& part)
{
    f.field("box", part.box);
    f.field("kind", part.kind);
}

// The note fields that the dimension and hatch parts embed, all stored under a shared "note"
// prefix.
template <typename F>
void bindNote(F& f, NoteRecord& note)
{
    f.field("notePen", note.pen);
    f.field("noteFont", note.font);
    f.field("noteSize", note.size);
    f.field("noteJustification", note.justification);
    f.field("noteAngle", note.angle);
}

template <typename F>
void bind(F& f, LinearDimensionPart& part)
{
    f.field("pen", part.pen);
    f.field("orientation", part.orientation);
    bindNote(f, part.note);
    f.field("pen298", part.pen298);
    f.field("pen300", part.pen300);
    bindArrow(f, part.marker);
    f.field("location", part.location);
    f.field("direction", part.direction);
    f.field("pointCount", part.pointCount);
}

template <typename F>
void bind(F& f, LevelDimensionPart& part)
{
    f.field("pen", part.pen);
    bindNote(f, part.note);
    f.field("location", part.location);
}

template <typename F>
void bind(F& f, AngularDimensionPart& part)
{
    f.field("pen", part.pen);
    bindArrow(f, part.marker);
    bindNote(f, part.note);
    // Writes base1X, base1Y, base2X, base2Y and so on, one pair for each slot of bases, so the
    // keys follow the array's length.
    for (std::size_t i = 0; i < std::size(part.bases); ++i) {
        const std::string name = "base" + std::to_string(i + 1);
        f.field((name + "X").c_str(), part.bases[i].x);
        f.field((name + "Y").c_str(), part.bases[i].y);
    }
}

template <typename F>
void bind(F& f, RadialDimensionPart& part)
{
    f.field("pen", part.pen);
    f.field("firstCode", part.firstCode);
    f.field("secondCode", part.secondCode);
    bindArrow(f, part.arrow);
    bindNote(f, part.note);
    f.field("pointX", part.point.x);
    f.field("pointY", part.point.y);
}

template <typename F>
void bind(F& f, CirclePart& part)
{
    f.field("pen", part.pen);
    f.field("lineStyle", part.lineStyle);
    f.field("pen134", part.pen134);
    f.field("centre", part.centre);
    f.field("radius", part.radius);
    f.field("ratio", part.ratio);
    f.field("startAngle", part.startAngle);
    f.field("endAngle", part.endAngle);
    f.field("clockwise", part.clockwise);
}

template <typename F>
void bind(F& f, HatchPart& part)
{
    f.field("pen", part.pen);
    f.field("fillSource", part.fillSource);
    f.field("penFlags", part.penFlags);
    f.field("foregroundPen", part.foregroundPen);
    f.field("backgroundPen", part.backgroundPen);
    f.field("fill", part.fill);
    f.field("buildingMaterial", part.buildingMaterial);
    f.field("lineStyle", part.lineStyle);
    bindNote(f, part.note);
    bindPolygon(f, part.polygon);
}

template <typename F>
void bind(F& f, HotspotPart& part)
{
    f.field("pen", part.pen);
    f.field("location", part.location);
}

// A 3D point as three numbers named after it.
template <typename F>
void bindPoint3D(F& f, const std::string& name, API_Coord3D& point)
{
    // For example, the name "location" gives the keys "locationX", "locationY" and "locationZ".
    f.field((name + "X").c_str(), point.x);
    f.field((name + "Y").c_str(), point.y);
    f.field((name + "Z").c_str(), point.z);
}

template <typename F>
void bind(F& f, MeshPart& part)
{
    f.field("contourPen", part.contourPen);
    f.field("pen2", part.pen2);
    f.field("lineStyle", part.lineStyle);
    f.field("buildingMaterial", part.buildingMaterial);
    f.field("cutFillPen", part.cutFillPen);
    f.field("cutFillBackgroundPen", part.cutFillBackgroundPen);
    f.field("ownCutFillPens", part.ownCutFillPens);
    f.field("pen10", part.pen10);
    f.field("topSurface", part.topSurface.index);
    f.field("topSurfaceOverridden", part.topSurface.overridden);
    f.field("sideSurface", part.sideSurface.index);
    f.field("sideSurfaceOverridden", part.sideSurface.overridden);
    f.field("bottomSurface", part.bottomSurface.index);
    f.field("bottomSurfaceOverridden", part.bottomSurface.overridden);
    f.field("bottomElevation", part.bottomElevation);
    f.field("pen6", part.pen6);
    f.field("pen8", part.pen8);
    bindPolygon(f, part.polygon);
}

template <typename F>
void bind(F& f, CurtainWallPart& part)
{
    f.field("contourPen", part.contourPen);
    f.field("onReachedStoreys", part.onReachedStoreys);
    f.field("pen2", part.pen2);
    f.field("pen3", part.pen3);
    f.field("pen4", part.pen4);
    f.field("pen5", part.pen5);
    f.field("pen6", part.pen6);
    f.field("pen8", part.pen8);
    f.field("pens68InForce", part.pens68InForce);
    f.field("lineStyle", part.lineStyle);
    bindPoint3D(f, "location", part.location);
    bindPoint3D(f, "endPoint", part.endPoint);
    bindPolygon(f, part.polygon);
}

template <typename F>
void bind(F& f, CWSegmentPart& part)
{
    bindPoint3D(f, "location", part.location);
    bindPoint3D(f, "endPoint", part.endPoint);
    f.field("owner", part.ownerGuid);
}

template <typename F>
void bind(F& f, CWFramePart& part)
{
    f.field("contourPen", part.contourPen);
    f.field("finish", part.finish);
    f.field("finishInForce", part.finishInForce);
    f.field("buildingMaterial", part.buildingMaterial);
    f.field("pen10", part.pen10);
    f.field("owner", part.ownerGuid);
    bindPoint3D(f, "location", part.location);
    bindPoint3D(f, "endPoint", part.endPoint);
}

template <typename F>
void bind(F& f, CWPanelPart& part)
{
    f.field("contourPen", part.contourPen);
    // The three panel surfaces share one pattern: "surface2" holds the index and
    // "surface2Overridden" the flag, and so on for surfaces 3 and 5.
    for (auto [name, surface] :
         {std::pair{"surface2", &part.surface2}, {"surface3", &part.surface3}, {"surface5", &part.surface5}}) {
        f.field(name, surface->index);
        f.field((std::string(name) + "Overridden").c_str(), surface->overridden);
    }
    f.field("buildingMaterial", part.buildingMaterial);
    f.field("pen10", part.pen10);
    f.field("owner", part.ownerGuid);
}

template <typename F>
void bind(F& f, CWJunctionPart& part)
{
    f.field("owner", part.ownerGuid);
}

template <typename F>
void bind(F& f, CWAccessoryPart& part)
{
    f.field("owner", part.ownerGuid);
}

template <typename F>
void bind(F& f, ColumnPart& part)
{
    f.field("lineStyle", part.lineStyle);
    f.field("height", part.height);
    f.field("bottomOffset", part.bottomOffset);
    f.field("origin", part.origin);
    f.field("sectionAngle", part.sectionAngle);
    f.field("onReachedStoreys", part.onReachedStoreys);
    f.field("slanted", part.slanted);
    f.field("slantAngle", part.slantAngle);
    f.field("rotation", part.rotation);
    f.field("fill", part.fill);
}

template <typename F>
void bind(F& f, BeamPart& part)
{
    f.field("bottomOffset", part.bottomOffset);
    f.field("begin", part.begin);
    f.field("end", part.end);
    f.field("arcAngle", part.arcAngle);
    f.field("rise", part.rise);
    f.field("slanted", part.slanted);
    f.field("slantAngle", part.slantAngle);
}

template <typename F>
void bind(F& f, SegmentPart& part)
{
    f.field("structureKind", part.structureKind);
    f.field("buildingMaterial", part.buildingMaterial);
    f.field("circular", part.circular);
    f.field("profile", part.profile);
    f.field("extentX", part.extentX);
    f.field("extentY", part.extentY);
}

// The fields slabs and roofs share under the same names.
template <typename F, typename Part>
void bindShared(F& f, Part& part)
{
    f.field("contourPen", part.contourPen);
    f.field("lineStyle", part.lineStyle);
    f.field("structureKind", part.structureKind);
    f.field("buildingMaterial", part.buildingMaterial);
    f.field("composite", part.composite);
    f.field("pen6", part.pen6);
    f.field("pen8", part.pen8);
    f.field("pen10", part.pen10);
    f.field("cutFillPen", part.cutFillPen);
    f.field("cutFillBackgroundPen", part.cutFillBackgroundPen);
    f.field("ownCutFillPens", part.ownCutFillPens);
    f.field("secondFillFlag", part.secondFillFlag);
    f.field("topSurface", part.topSurface.index);
    f.field("topSurfaceOverridden", part.topSurface.overridden);
    f.field("sideSurface", part.sideSurface.index);
    f.field("sideSurfaceOverridden", part.sideSurface.overridden);
    f.field("bottomSurface", part.bottomSurface.index);
    f.field("bottomSurfaceOverridden", part.bottomSurface.overridden);
    f.field("thickness", part.thickness);
    bindPolygon(f, part.polygon);
}

template <typename F>
void bind(F& f, SlabPart& part)
{
    // Slab and roof parts first bind the shared fields under identical keys and then add their
    // own.
    bindShared(f, part);
    f.field("referenceLevel", part.referenceLevel);
    f.field("referenceKind", part.referenceKind);
    f.field("bottomOffset", part.bottomOffset);
    f.field("fill", part.fill);
}

template <typename F>
void bind(F& f, RoofPart& part)
{
    bindShared(f, part);
    f.field("roofClass", part.roofClass);
    f.field("pen5", part.pen5);
    f.field("bottomElevation", part.bottomElevation);
    f.field("slopeAngle", part.slopeAngle);
    f.field("pivotBegin", part.pivotBegin);
    f.field("pivotEnd", part.pivotEnd);
    f.field("sideFlag", part.sideFlag);
}

template <typename F>
void bind(F& f, PenetrationPart& part)
{
    f.field("contourPen", part.contourPen);
    f.field("pen2", part.pen2);
    f.field("pen5", part.pen5);
    f.field("pen6", part.pen6);
    f.field("pen8", part.pen8);
    f.field("pen10", part.pen10);
    f.field("lineStyle", part.lineStyle);
    f.field("lineStyle2", part.lineStyle2);
    f.field("lineStyle3", part.lineStyle3);
    f.field("lineStyle4", part.lineStyle4);
    f.field("fill", part.fill);
    f.field("width", part.width);
    f.field("height", part.height);
}

// The fields free forms and shells share under the same names.
template <typename F, typename Part>
void bindSolid(F& f, Part& part)
{
    f.field("contourPen", part.contourPen);
    f.field("pen6", part.pen6);
    f.field("pen8", part.pen8);
    f.field("pen10", part.pen10);
    f.field("cutFillPen", part.cutFillPen);
    f.field("cutFillBackgroundPen", part.cutFillBackgroundPen);
    f.field("ownCutFillPens", part.ownCutFillPens);
    f.field("lineStyle", part.lineStyle);
    f.field("lineStyle4", part.lineStyle4);
    f.field("buildingMaterial", part.buildingMaterial);
    f.field("fill", part.fill);
}

template <typename F>
void bind(F& f, FreeFormPart& part)
{
    // Free forms and shells bind their common solid fields first, then their own surfaces.
    bindSolid(f, part);
    f.field("surface", part.surface.index);
    f.field("surfaceOverridden", part.surface.overridden);
    f.field("bottomElevation", part.bottomElevation);
}

template <typename F>
void bind(F& f, ShellPart& part)
{
    bindSolid(f, part);
    f.field("shellClass", part.shellClass);
    f.field("pen5", part.pen5);
    f.field("structureKind", part.structureKind);
    f.field("composite", part.composite);
    f.field("topSurface", part.topSurface.index);
    f.field("topSurfaceOverridden", part.topSurface.overridden);
    f.field("sideSurface", part.sideSurface.index);
    f.field("sideSurfaceOverridden", part.sideSurface.overridden);
    f.field("bottomSurface", part.bottomSurface.index);
    f.field("bottomSurfaceOverridden", part.bottomSurface.overridden);
}

template <typename F>
void bind(F& f, PlacedDrawingPart& part)
{
    f.field("pen", part.pen);
    f.field("angle", part.angle);
    f.field("scale1", part.scale1);
    f.field("scale2", part.scale2);
    f.field("location", part.location);
    f.field("sourceItem", part.sourceItem);
}

// Header fields are written at the top level of an element's entry, beside "guid" and "type"; the
// header's Guid and type are handled by elementToJson and elementFromJson themselves.
template <typename F>
void bind(F& f, ElementHeader& header)
{
    f.field("variation", header.variationId);
    f.field("floor", header.floorIndex);
    f.field("layer", header.layerIndex);
    f.field("renovation", header.renovationStatus);
    f.field("owner", header.ownerUserId);
    f.field("lockId", header.lockId);
    f.field("hotlink", header.hotlinkGuid);
    f.field("hotlinkInstance", header.hotlinkInstanceGuid);
    f.field("renovationFilter", header.renovationFilterGuid);
    f.field("drawIndex", header.drawIndex);
    f.field("displayFlag", header.displayFlag);
}

// Only the window's geometry is saved; the redraw and rebuild counters of ViewState stay out of
// the file.
template <typename F>
void bind(F& f, ViewState& view)
{
    f.field("zoom", view.zoom);
    f.field("extent", view.extent);
    f.field("scale", view.scale);
    f.field("rotation", view.rotation);
    f.field("pixelSize", view.pixelSize);
}

template <typename F>
void bind(F& f, PlaceInfo& place)
{
    f.field("longitude", place.longitude);
    f.field("latitude", place.latitude);
    f.field("altitude", place.altitude);
    f.field("northAngle", place.northAngle);
    f.field("timeZone", place.timeZone);
}

template <typename F>
void bind(F& f, WorkingUnits& units)
{
    f.field("lengthUnit", units.lengthUnit);
    f.field("angleUnit", units.angleUnit);
    f.field("decimals", units.decimals);
}

template <typename F>
void bind(F& f, RenovationFilter& filter)
{
    f.field("guid", filter.guid);
    f.field("name", filter.name);
    f.field("showExisting", filter.showExisting);
    f.field("showNew", filter.showNew);
    f.field("showDemolished", filter.showDemolished);
}

template <typename F>
void bind(F& f, LockableSet& set)
{
    f.field("name", set.name);
    f.field("guid", set.guid);
    f.field("holder", set.holder);
    f.field("rightsGranted", set.rightsGranted);
}

template <typename F>
void bind(F& f, ElementLinkRecord& link)
{
    f.field("to", link.to);
    f.field("flags", link.flags);
    f.field("value", link.value);
}

// Takes the record by value, so that the binder, which needs a modifiable reference, can be used
// on a const record too.
template <typename Record>
json recordToJson(Record record)
{
    json out = json::object();
    RecordBinder writer(out);
    bind(writer, record);
    return out;
}

// The path passed here is the prefix the reader puts on each field it refuses, so the message
// names the exact key.
template <typename Record>
void recordFromJson(const json& in, const std::string& path, Record& record)
{
    RecordBinder reader(in, path);
    bind(reader, record);
}

// Writes the fields of a part that hold something other than their default
// (absent fields read back as the default), and the part only when one does.
template <typename Part>
void partToJson(json& out, const char* key, const Part& part)
{
    // Most parts of an element are untouched: their bytes tell it at once.
    static const Part blank{};
    if (std::memcmp(static_cast<const void*>(&part), static_cast<const void*>(&blank), sizeof(Part)) == 0)
        return;
    // The JSON of a default part is made once per part type, and each written field that equals
    // its default is dropped. For example, a wall whose height alone differs is written as
    // {"wall": {"height": ...}}.
    static const json defaults = recordToJson(Part());
    json written = recordToJson(part);
    for (auto entry = defaults.begin(); entry != defaults.end(); ++entry)
        if (const auto found = written.find(entry.key()); found != written.end() && *found == entry.value())
            written.erase(found);
    // When every field matched its default despite differing bytes, the part is left out
    // completely.
    if (!written.empty())
        out[key] = std::move(written);
}

// Reads a part given in the entry; the record holds none it is not given.
template <auto Member>
void partFromJson(const json& in, const char* key, const std::string& path, StoredRecord& record)
{
    // A part is touched only when the entry has its key; the error path becomes, for example,
    // "elements[2].wall".
    if (in.contains(key))
        recordFromJson(in[key], path + "." + key, record.part<Member>());
}

// Answers the array under key, or a shared empty array when the key is absent, so callers can loop
// without checks. Callers pass path with a trailing dot (or "" at the top level), so the message
// names "elements[2].links".
const json& arrayOf(const json& document, const char* key, const std::string& path)
{
    static const json empty = json::array();
    if (!document.contains(key))
        return empty;
    const json& value = document[key];
    // Any value other than an array is refused, including null.
    if (!value.is_array())
        refuse(path + key, "expected an array");
    return value;
}

// The platform sign is written as "MM" or "WW" for the two values the code names, and as a plain
// number for any other value.
json userDataToJson(const UserDataBlock& block)
{
    return json{{"version", block.version},
                {"platform", block.platformSign == 0x4D4D   ? json("MM")
                             : block.platformSign == 0x5757 ? json("WW")
                                                            : json(block.platformSign)},
                {"flags", block.flags},
                {"bytes", hexOf(block.bytes)}};
}

// Fields the object leaves out keep the UserDataBlock defaults: version 1, the "WW" sign, flags 0
// and no bytes. Keys this function does not read are ignored, which lets default user data entries
// carry "type" and "variation" beside them.
UserDataBlock userDataFromJson(const json& in, const std::string& path)
{
    if (!in.is_object())
        refuse(path, "expected an object");
    UserDataBlock block;
    if (in.contains("version"))
        block.version = valueFromJson<std::int16_t>(in["version"], path + ".version");
    if (in.contains("platform")) {
        const json& platform = in["platform"];
        // Only the two words are recognised; any other text goes to valueFromJson as a number and
        // is refused there.
        if (platform == "WW")
            block.platformSign = 0x5757;
        else if (platform == "MM")
            block.platformSign = 0x4D4D;
        else
            block.platformSign = valueFromJson<std::uint16_t>(platform, path + ".platform");
    }
    if (in.contains("flags"))
        block.flags = valueFromJson<std::uint32_t>(in["flags"], path + ".flags");
    if (in.contains("bytes"))
        block.bytes = bytesOfHex(in["bytes"], path + ".bytes");
    return block;
}

// A field of 256 units holds at most 255 characters plus the NUL; a text that putTextField has to
// cut is refused rather than silently shortened.
void utf16Into(GS::uchar_t (&field)[256], const std::string& text, const std::string& path)
{
    if (!putTextField(field, text))
        refuse(path, "longer than 255 characters");
}

json layoutToJson(const LayoutInfo& layout)
{
    // The name is a byte array that may fill all its bytes with no NUL, so strnlen bounds the copy
    // to the array's size.
    json out{{"width", layout.width},
             {"height", layout.height},
             {"margins", json::array({layout.leftMargin, layout.topMargin, layout.rightMargin, layout.bottomMargin})},
             {"name", std::string(layout.name, strnlen(layout.name, sizeof layout.name))},
             {"nameFlag", layout.nameFlag},
             {"flag2", layout.flag2},
             {"value1", layout.value1},
             {"value2", layout.value2},
             {"text1", textOfField(layout.text1)},
             {"text2", textOfField(layout.text2)},
             {"byte1", layout.byte1},
             {"byte2", layout.byte2}};
    return out;
}

// Fields the entry leaves out keep their present values; the margins must come as exactly four
// numbers, in the order left, top, right, bottom.
void layoutFromJson(const json& in, const std::string& path, LayoutInfo& layout)
{
    RecordBinder reader(in, path);
    reader.field("width", layout.width);
    reader.field("height", layout.height);
    reader.field("nameFlag", layout.nameFlag);
    reader.field("flag2", layout.flag2);
    reader.field("value1", layout.value1);
    reader.field("value2", layout.value2);
    reader.field("byte1", layout.byte1);
    reader.field("byte2", layout.byte2);
    if (in.contains("margins")) {
        const std::vector<double> margins = numbersFromJson(in["margins"], 4, path + ".margins");
        layout.leftMargin = margins[0];
        layout.topMargin = margins[1];
        layout.rightMargin = margins[2];
        layout.bottomMargin = margins[3];
    }
    if (in.contains("name")) {
        const std::string name = valueFromJson<std::string>(in["name"], path + ".name");
        // The limit leaves at least one NUL byte after the name: 255 bytes pass and 256 are
        // refused.
        if (name.size() >= sizeof layout.name)
            refuse(path + ".name", "longer than 255 bytes");
        // The whole array is zeroed before the copy, so no bytes of an earlier, longer name remain
        // after the new one.
        std::fill(std::begin(layout.name), std::end(layout.name), '\0');
        name.copy(layout.name, name.size());
    }
    if (in.contains("text1"))
        utf16Into(layout.text1, valueFromJson<std::string>(in["text1"], path + ".text1"), path + ".text1");
    if (in.contains("text2"))
        utf16Into(layout.text2, valueFromJson<std::string>(in["text2"], path + ".text2"), path + ".text2");
}

// A null Guid is left out: the floor plan and the 3D window are then written by their type alone,
// which is how findDatabase looks them up.
json databaseKeyToJson(std::int32_t typeCode, const GuidRecord& guid)
{
    json out{{"type", codeToJson(DatabaseNames, typeCode)}};
    if (!isNull(guid))
        out["guid"] = guidText(guid);
    return out;
}

// Reads a database reference ({"type", "guid"}) that must name a database of project.
const HostDatabase& databaseOf(const HostProject& project, const json& in, const std::string& path)
{
    // A missing "guid" reads as the null Guid, which findDatabase resolves by type for the floor
    // plan and the 3D window and which finds nothing for the other types, so the reference is
    // refused.
    if (!in.is_object() || !in.contains("type"))
        refuse(path, "expected an object with a \"type\"");
    const std::int32_t type = codeFromJson(DatabaseNames, in["type"], path + ".type");
    const GuidRecord guid = in.contains("guid") ? valueFromJson<GuidRecord>(in["guid"], path + ".guid") : GuidRecord();
    const HostDatabase* database = project.findDatabase(type, guid);
    if (database == nullptr)
        refuse(path, "no such database in the project");
    return *database;
}

// Spells a relation type code as four characters, highest byte first, which typeCodeOf turns back
// into the same code.
std::string typeText(std::uint32_t code)
{
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8)
        text += static_cast<char>((code >> shift) & 0xFF);
    return text;
}

// A text of exactly four characters is packed highest byte first, so characters c0 c1 c2 c3 give
// (c0 << 24) | (c1 << 16) | (c2 << 8) | c3. Any other value must be a plain number.
std::uint32_t typeCodeOf(const json& value, const std::string& path)
{
    if (value.is_string() && value.get<std::string>().size() == 4) {
        std::uint32_t code = 0;
        for (char c : value.get<std::string>())
            code = (code << 8) | static_cast<unsigned char>(c);
        return code;
    }
    return valueFromJson<std::uint32_t>(value, path);
}

// The part an element places from the library, or null.
const StoredPart* placedPartOf(const HostProject& project, const HostElement& element)
{
    // A library part index of 0 means the element places no part; other indexes are looked up in
    // the project's loaded library and may still find none.
    const std::int32_t index = libraryPartOf(element.record);
    return index == 0 ? nullptr : project.getLibrary().findPart(index);
}

// The element's parameters as names, types and values: left out while they
// are its part's defaults (which an entry without them reads back), an empty
// list when it holds none though its part has some.
// The records of each part's defaults, made once per save.
using DefaultRecords = std::map<const StoredPart*, ParameterRecords>;

// There are four outcomes. With no "params" memo, an empty list is written only when the part has
// parameters, so that loading does not fill in the defaults. When the memo equals the part's
// defaults, nothing is written. Otherwise the list form is used when parametersToJson can give it,
// and failing that the raw parameter memo parts go into memo as hexadecimal text.
void parametersToFile(const HostProject& project, const HostElement& element, DefaultRecords& defaults, json& out,
                      json& memo)
{
    const StoredPart* part = placedPartOf(project, element);
    if (element.memo.count("params") == 0) {
        if (part != nullptr && !part->parameters.empty())
            out["parameters"] = json::array();
        return;
    }
    if (part != nullptr) {
        // A part's default records are built on first need and kept in defaults for the rest of
        // the save, so many elements placing one part cost one build.
        auto found = defaults.find(part);
        if (found == defaults.end())
            found = defaults.emplace(part, parameterRecords(part->parameters)).first;
        if (holdsParameters(element.memo, found->second))
            return;
    }
    // parametersToJson answers nothing when the list form could not reproduce the records byte for
    // byte, which leads to the raw fallback below.
    if (std::optional<json> parameters = parametersToJson(element.memo)) {
        out["parameters"] = std::move(*parameters);
        return;
    }
    // Records the list cannot give back byte for byte stay as they are.
    for (const auto& [name, bytes] : element.memo)
        if (isParameterPart(name))
            memo[name] = hexOf(bytes.bytes());
}

// Writes an entry that elementFromJson reads back: guid and type first, then the header fields,
// the parts that differ from their defaults, the ID texts, the box, the points, the user data, the
// memo, and the links and relations.
json elementToJson(const HostProject& project, const HostElement& element, DefaultRecords& partDefaults)
{
    json out;
    out["guid"] = guidText(element.record.header.guid);
    out["type"] = codeToJson(ElementNames, element.record.header.typeId);
    // An entry without a database is on the floor plan.
    if (element.databaseType != FloorPlanDatabase)
        out["database"] = databaseKeyToJson(element.databaseType, element.databaseGuid);
    json header = recordToJson(element.record.header);
    // Header fields are compared with a default header made once. The floor and the layer are
    // always written, so a reader sees them even when they hold default values.
    static const json defaults = recordToJson(ElementHeader());
    for (auto& [key, value] : header.items())
        if (value != defaults[key] || key == "floor" || key == "layer")
            out[key] = value;
    // Each part goes under its own key, and partToJson leaves out every part that still equals its
    // default.
    partToJson(out, "object", element.record.object());
    partToJson(out, "opening", element.record.opening());
    partToJson(out, "joinery", element.record.joinery());
    partToJson(out, "skylight", element.record.skylight());
    partToJson(out, "sectionElement", element.record.sectionElement());
    partToJson(out, "cutPlane", element.record.cutPlane());
    partToJson(out, "wall", element.record.wall());
    partToJson(out, "column", element.record.column());
    partToJson(out, "beam", element.record.beam());
    partToJson(out, "segment", element.record.segment());
    partToJson(out, "slab", element.record.slab());
    partToJson(out, "roof", element.record.roof());
    partToJson(out, "zone", element.record.zone());
    partToJson(out, "label", element.record.label());
    partToJson(out, "line", element.record.line());
    partToJson(out, "polyline", element.record.polyline());
    partToJson(out, "spline", element.record.spline());
    partToJson(out, "text", element.record.text());
    partToJson(out, "picture", element.record.picture());
    partToJson(out, "penetration", element.record.penetration());
    partToJson(out, "freeForm", element.record.freeForm());
    partToJson(out, "shell", element.record.shell());
    partToJson(out, "placedDrawing", element.record.placedDrawing());
    partToJson(out, "linearDimension", element.record.linearDimension());
    partToJson(out, "levelDimension", element.record.levelDimension());
    partToJson(out, "angularDimension", element.record.angularDimension());
    partToJson(out, "radialDimension", element.record.radialDimension());
    partToJson(out, "circle", element.record.circle());
    partToJson(out, "hatch", element.record.hatch());
    partToJson(out, "hotspot", element.record.hotspot());
    partToJson(out, "mesh", element.record.mesh());
    partToJson(out, "curtainWall", element.record.curtainWall());
    partToJson(out, "curtainWallSegment", element.record.cwSegment());
    partToJson(out, "curtainWallFrame", element.record.cwFrame());
    partToJson(out, "curtainWallPanel", element.record.cwPanel());
    partToJson(out, "curtainWallJunction", element.record.cwJunction());
    partToJson(out, "curtainWallAccessory", element.record.cwAccessory());
    if (!element.elementId.empty())
        out["id"] = element.elementId;
    if (!element.idPrefix.empty())
        out["idPrefix"] = element.idPrefix;
    if (!element.libraryPartId.empty())
        out["libraryPart"] = element.libraryPartId;
    if (!element.libraryPartName.empty())
        out["libraryPartName"] = element.libraryPartName;
    if (element.box.has_value())
        out["box"] = valueToJson(*element.box);
    if (!element.neighbourPoints.empty()) {
        out["neighbourPoints"] = json::array();
        for (const API_Coord& point : element.neighbourPoints)
            out["neighbourPoints"].push_back(valueToJson(point));
    }
    if (element.userData.has_value())
        out["userData"] = userDataToJson(*element.userData);
    // Parameter memo parts are handled by parametersToFile, which may leave some in memo as raw
    // hexadecimal; all other memo parts are always written here as hexadecimal text.
    json memo = json::object();
    parametersToFile(project, element, partDefaults, out, memo);
    for (const auto& [name, bytes] : element.memo)
        if (!isParameterPart(name))
            memo[name] = hexOf(bytes.bytes());
    if (!memo.empty())
        out["memo"] = std::move(memo);
    // Pushing onto a missing key creates the array, so "links" and "relations" appear only when
    // the element has at least one.
    for (const ElementLinkRecord& link : element.links)
        out["links"].push_back(json{{"to", guidText(link.to)}, {"flags", link.flags}, {"value", link.value}});
    for (const TypedRelationRecord& relation : element.relations)
        out["relations"].push_back(json{{"with", guidText(relation.second)}, {"type", typeText(relation.typeCode)}});
    if (element.observed)
        out["observed"] = true;
    return out;
}

}  // namespace

// The public form builds a fresh default cache for one element; projectToJson instead shares one
// cache across all elements of a save.
json elementToJson(const HostProject& project, const HostElement& element)
{
    DefaultRecords partDefaults;
    return elementToJson(project, element, partDefaults);
}

namespace {

// Reads one element into project (its links and relations come later, when
// every element is there).
void elementFromJson(HostProject& project, const json& in, const std::string& path)
{
    // The checks run in this order: the shape of the entry, then a non-null Guid not yet used,
    // then the type and the database. Only after that is the element added, so a refused entry
    // never leaves a half-made element behind.
    if (!in.is_object())
        refuse(path, "expected an object");
    if (!in.contains("guid") || !in.contains("type"))
        refuse(path, "an element needs a \"guid\" and a \"type\"");
    const GuidRecord guid = valueFromJson<GuidRecord>(in["guid"], path + ".guid");
    if (isNull(guid))
        refuse(path + ".guid", "the null Guid names no element");
    if (project.findElement(guid) != nullptr)
        refuse(path + ".guid", guidText(guid) + " is used twice");
    const std::int32_t type = codeFromJson(ElementNames, in["type"], path + ".type");
    std::int32_t databaseType = FloorPlanDatabase;
    GuidRecord databaseGuid;
    if (in.contains("database")) {
        const HostDatabase& database = databaseOf(project, in["database"], path + ".database");
        // An element given in the 3D window is stored as a floor plan element, since the 3D window
        // reaches the floor plan's elements and holds none of its own.
        databaseType = database.typeCode == Model3DDatabase ? FloorPlanDatabase : database.typeCode;
        databaseGuid = database.guid;
    }
    HostElement& element = project.addElementTo(databaseType, databaseGuid, type, guid);
    // The header is read from the entry's top level, where elementToJson wrote its fields.
    recordFromJson(in, path, element.record.header);
    // Only floor plan elements need a listed storey, which is why storeysFromJson runs before the
    // elements are read.
    if (databaseType == FloorPlanDatabase && project.findStorey(element.record.header.floorIndex) == nullptr)
        refuse(path + ".floor", "no storey " + std::to_string(element.record.header.floorIndex));
    partFromJson<&Element::object>(in, "object", path, element.record);
    partFromJson<&Element::opening>(in, "opening", path, element.record);
    partFromJson<&Element::joinery>(in, "joinery", path, element.record);
    partFromJson<&Element::skylight>(in, "skylight", path, element.record);
    partFromJson<&Element::sectionElement>(in, "sectionElement", path, element.record);
    partFromJson<&Element::cutPlane>(in, "cutPlane", path, element.record);
    partFromJson<&Element::wall>(in, "wall", path, element.record);
    partFromJson<&Element::column>(in, "column", path, element.record);
    partFromJson<&Element::beam>(in, "beam", path, element.record);
    partFromJson<&Element::segment>(in, "segment", path, element.record);
    partFromJson<&Element::slab>(in, "slab", path, element.record);
    partFromJson<&Element::roof>(in, "roof", path, element.record);
    partFromJson<&Element::zone>(in, "zone", path, element.record);
    partFromJson<&Element::label>(in, "label", path, element.record);
    partFromJson<&Element::line>(in, "line", path, element.record);
    partFromJson<&Element::polyline>(in, "polyline", path, element.record);
    partFromJson<&Element::spline>(in, "spline", path, element.record);
    partFromJson<&Element::text>(in, "text", path, element.record);
    partFromJson<&Element::picture>(in, "picture", path, element.record);
    partFromJson<&Element::penetration>(in, "penetration", path, element.record);
    partFromJson<&Element::freeForm>(in, "freeForm", path, element.record);
    partFromJson<&Element::shell>(in, "shell", path, element.record);
    partFromJson<&Element::placedDrawing>(in, "placedDrawing", path, element.record);
    partFromJson<&Element::linearDimension>(in, "linearDimension", path, element.record);
    partFromJson<&Element::levelDimension>(in, "levelDimension", path, element.record);
    partFromJson<&Element::angularDimension>(in, "angularDimension", path, element.record);
    partFromJson<&Element::radialDimension>(in, "radialDimension", path, element.record);
    partFromJson<&Element::circle>(in, "circle", path, element.record);
    partFromJson<&Element::hatch>(in, "hatch", path, element.record);
    partFromJson<&Element::hotspot>(in, "hotspot", path, element.record);
    partFromJson<&Element::mesh>(in, "mesh", path, element.record);
    partFromJson<&Element::curtainWall>(in, "curtainWall", path, element.record);
    partFromJson<&Element::cwSegment>(in, "curtainWallSegment", path, element.record);
    partFromJson<&Element::cwFrame>(in, "curtainWallFrame", path, element.record);
    partFromJson<&Element::cwPanel>(in, "curtainWallPanel", path, element.record);
    partFromJson<&Element::cwJunction>(in, "curtainWallJunction", path, element.record);
    partFromJson<&Element::cwAccessory>(in, "curtainWallAccessory", path, element.record);
    if (in.contains("id"))
        element.elementId = valueFromJson<std::string>(in["id"], path + ".id");
    if (in.contains("idPrefix"))
        element.idPrefix = valueFromJson<std::string>(in["idPrefix"], path + ".idPrefix");
    if (in.contains("libraryPart"))
        element.libraryPartId = valueFromJson<std::string>(in["libraryPart"], path + ".libraryPart");
    if (in.contains("libraryPartName"))
        element.libraryPartName = valueFromJson<std::string>(in["libraryPartName"], path + ".libraryPartName");
    if (in.contains("box")) {
        element.box = valueFromJson<API_Box>(in["box"], path + ".box");
        // The box was given for the object's current placement; recording that geometry lets a
        // later move, turn, resize or change of part switch the box to follow the geometry.
        if (type == ObjectType || type == LampType)
            element.boxGeometry = PlacedGeometry::of(std::as_const(element.record).object());
    }
    // Each point is read with its own index in the path, so a bad one is reported as
    // "elements[i].neighbourPoints[j]".
    const json& points = arrayOf(in, "neighbourPoints", path + ".");
    for (std::size_t i = 0; i < points.size(); ++i)
        element.neighbourPoints.push_back(
            valueFromJson<API_Coord>(points[i], path + ".neighbourPoints[" + std::to_string(i) + "]"));
    if (in.contains("userData"))
        element.userData = userDataFromJson(in["userData"], path + ".userData");
    if (in.contains("memo")) {
        if (!in["memo"].is_object())
            refuse(path + ".memo", "expected an object of memo parts");
        // Each key names a memo part and each value is its hexadecimal bytes; set replaces any
        // part of that name.
        for (const auto& [name, bytes] : in["memo"].items())
            element.memo[name].set(bytesOfHex(bytes, path + ".memo." + name));
    }
    if (in.contains("parameters")) {
        // Parameters may come either as the list or as raw "params" memo records, never both; the
        // check relies on "memo" being read first.
        if (element.memo.count("params") != 0)
            refuse(path + ".parameters", "the parameters are given twice (also as \"memo\" records)");
        parametersFromJson(in["parameters"], path + ".parameters", element.memo);
    }
    // A part the file gives as a new record's holds no memory.
    element.record.trim();
    // The memo flag follows what the entry actually gave. placedPartDefaults may set it later when
    // it fills in a part's default parameters.
    element.record.header.hasMemo = !element.memo.empty();
    if (in.contains("observed"))
        element.observed = valueFromJson<bool>(in["observed"], path + ".observed");
}

// Runs in a second pass, after every element is in the project, so that a link or a relation may
// name an element that appears later in the file. The Guid was already checked in the first pass.
void connectionsFromJson(HostProject& project, const json& in, const std::string& path)
{
    const GuidRecord guid = valueFromJson<GuidRecord>(in["guid"], path + ".guid");
    const json& links = arrayOf(in, "links", path + ".");
    for (std::size_t i = 0; i < links.size(); ++i) {
        const std::string place = path + ".links[" + std::to_string(i) + "]";
        if (!links[i].is_object() || !links[i].contains("to"))
            refuse(place, "a link needs a \"to\"");
        ElementLinkRecord link;
        recordFromJson(links[i], place, link);
        // addLink answers false when either end is unknown; since this element exists, the fault
        // is blamed on "to".
        if (!project.addLink(guid, link.to, link.flags, link.value))
            refuse(place + ".to", "no element " + guidText(link.to));
    }
    const json& relations = arrayOf(in, "relations", path + ".");
    for (std::size_t i = 0; i < relations.size(); ++i) {
        const std::string place = path + ".relations[" + std::to_string(i) + "]";
        if (!relations[i].is_object() || !relations[i].contains("with") || !relations[i].contains("type"))
            refuse(place, "a relation needs \"with\" and \"type\"");
        const GuidRecord other = valueFromJson<GuidRecord>(relations[i]["with"], place + ".with");
        // The relation type may be written as four characters or as a number, as typeCodeOf reads
        // it.
        if (!project.addRelation(guid, other, typeCodeOf(relations[i]["type"], place + ".type")))
            refuse(place + ".with", "no other element " + guidText(other));
    }
}

// Only values that differ from what a reader would assume are written: inIndex and part when they
// are not 0, and neighbourId when it differs from the one the element's type gives.
json selectionToJson(const HostProject& project, const HostDatabase& database)
{
    json out{{"kind", database.selection.kind}};
    for (const Neighbour& item : database.selection.items) {
        json entry{{"guid", guidText(item.guid)}};
        if (item.inIndex != 0)
            entry["inIndex"] = item.inIndex;
        if (item.part != 0)
            entry["part"] = item.part;
        const HostElement* element = project.findElement(item.guid);
        // An item whose element is unknown never has its neighbourId written; selectionFromJson
        // refuses such an item in any case.
        if (element != nullptr && item.neighbourId != HostProject::neighbourIdOf(element->record.header.typeId))
            entry["neighbourId"] = item.neighbourId;
        out["elements"].push_back(entry);
    }
    for (const API_Coord& corner : database.selection.marquee)
        out["marquee"].push_back(valueToJson(corner));
    return out;
}

// The selection is built on the side and stored only at the end, so a refused entry leaves the
// database's selection unchanged.
void selectionFromJson(HostProject& project, HostDatabase& database, const json& in, const std::string& path)
{
    if (!in.is_object())
        refuse(path, "expected an object");
    SelectionState selection;
    if (in.contains("kind"))
        selection.kind = valueFromJson<std::int32_t>(in["kind"], path + ".kind");
    if (selection.kind < SelectionEmpty || selection.kind > SelectionMarqueeRotatedBox)
        refuse(path + ".kind", "unknown selection kind " + std::to_string(selection.kind));
    const json& items = arrayOf(in, "elements", path + ".");
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string place = path + ".elements[" + std::to_string(i) + "]";
        const json& entry = items[i];
        Neighbour item;
        // An item may be a bare Guid text or an object with a "guid"; any other value goes to
        // valueFromJson and is refused there.
        item.guid =
            valueFromJson<GuidRecord>(entry.is_object() && entry.contains("guid") ? entry["guid"] : entry, place);
        const HostElement* element = project.findElement(item.guid);
        // The element must be reachable from this database, so a floor plan element may be
        // selected in the 3D window's selection and the other way round.
        if (element == nullptr || !HostProject::isReachable(*element, database.typeCode, database.guid))
            refuse(place, "no element " + guidText(item.guid) + " in this database");
        // Set first from the type, and then replaced below when the entry gives its own
        // neighbourId.
        item.neighbourId = HostProject::neighbourIdOf(element->record.header.typeId);
        if (entry.is_object()) {
            if (entry.contains("inIndex"))
                item.inIndex = valueFromJson<std::int32_t>(entry["inIndex"], place + ".inIndex");
            if (entry.contains("part"))
                item.part = valueFromJson<std::int32_t>(entry["part"], place + ".part");
            if (entry.contains("neighbourId"))
                item.neighbourId = valueFromJson<std::int32_t>(entry["neighbourId"], place + ".neighbourId");
        }
        selection.items.push_back(item);
    }
    const json& marquee = arrayOf(in, "marquee", path + ".");
    for (std::size_t i = 0; i < marquee.size(); ++i)
        selection.marquee.push_back(valueFromJson<API_Coord>(marquee[i], path + ".marquee[" + std::to_string(i) + "]"));
    // The kinds from SelectionMarqueePolygon upward need corners, and the kinds below must have
    // none.
    if (selection.kind >= SelectionMarqueePolygon && selection.marquee.empty())
        refuse(path + ".marquee", "a marquee selection needs its corners");
    if (selection.kind < SelectionMarqueePolygon && !selection.marquee.empty())
        refuse(path + ".marquee", "only a marquee selection has corners");
    // The kind is made to agree with the items: an empty kind that has items becomes an element
    // selection, and an element selection with no items becomes empty.
    if (selection.kind == SelectionEmpty && !selection.items.empty())
        selection.kind = SelectionElements;
    if (selection.kind == SelectionElements && selection.items.empty())
        selection.kind = SelectionEmpty;
    database.selection = selection;
}

// A store with nothing to keep leaves its section out.
void saveSection(json& out, const char* name, json section)
{
    // The stores answer null when they have nothing to keep, and the section is then left out of
    // the file.
    if (!section.is_null())
        out[name] = std::move(section);
}

// Writes every section that projectFromJson reads, and always writes the plain settings, so that a
// saved file restores the project even where a new project would hold other defaults.
json projectToJson(const HostProject& project)
{
    const ProjectState& state = project.getState();
    json out;
    out["format"] = FormatName;
    out["version"] = FormatVersion;
    // The environment fields that are not listed here, such as the language, the build number and
    // the toolbox, are not saved and come back as a new project's values.
    out["project"] = json{{"path", state.path},     {"untitled", state.untitled},
                          {"shared", state.shared}, {"online", state.online},
                          {"userId", state.userId}, {"renovationFilter", guidText(state.renovationFilter)}};
    out["notes"] = project.notes;
    out["place"] = recordToJson(project.place);
    out["units"] = recordToJson(project.units);
    out["layerCombination"] = project.currentLayerCombination;
    out["renovationFilters"] = json::array();
    for (const RenovationFilter& filter : project.renovationFilters)
        out["renovationFilters"].push_back(recordToJson(filter));
    out["users"] = json::array();
    for (const TeamworkUser& user : state.users)
        out["users"].push_back(json{{"id", user.userId},
                                    {"login", std::string(user.loginName)},
                                    {"name", std::string(user.fullName)},
                                    {"guid", guidText(user.guid)},
                                    {"flag", user.flag}});
    out["lockableSets"] = json::array();
    for (const LockableSet& set : project.getLockableSets())
        out["lockableSets"].push_back(recordToJson(set));
    out["storeys"] = json::array();
    for (const HostStorey& storey : project.getStoreys())
        out["storeys"].push_back(json{{"index", storey.index},
                                      {"id", storey.storeyId},
                                      {"level", storey.level},
                                      {"name", storey.name},
                                      {"flag", storey.flag}});
    // Without storeys (or without the current one) there is none to name.
    if (project.findStorey(project.getCurrentStorey()) != nullptr)
        out["currentStorey"] = project.getCurrentStorey();
    out["databases"] = json::array();
    for (const HostDatabase& database : project.getDatabases()) {
        json entry = databaseKeyToJson(database.typeCode, database.guid);
        entry["name"] = database.name;
        entry["title"] = database.title;
        if (!database.reference.empty())
            entry["reference"] = database.reference;
        if (!isNull(database.masterLayout))
            entry["masterLayout"] = guidText(database.masterLayout);
        entry["view"] = recordToJson(database.view);
        // The layout settings are written only for the two layout types, where getting them
        // ('GLAY') makes sense.
        if (database.typeCode == LayoutDatabase || database.typeCode == MasterLayoutDatabase)
            entry["layout"] = layoutToJson(database.layout);
        // An empty selection is left out; a database read without "selection" keeps its empty
        // default.
        if (database.selection.kind != SelectionEmpty)
            entry["selection"] = selectionToJson(project, database);
        out["databases"].push_back(entry);
    }
    const DatabaseInfo current = project.getCurrentDatabase();
    out["currentDatabase"] = databaseKeyToJson(current.typeCode, current.guid);
    // A window of type 0 means no window, and it is written by leaving the key out.
    if (state.window.typeCode != 0)
        out["currentWindow"] = databaseKeyToJson(state.window.typeCode, state.window.guid);
    out["elements"] = json::array();
    // One cache of part defaults is shared by all elements of this save.
    DefaultRecords partDefaults;
    for (const HostElement& element : project.getElements())
        out["elements"].push_back(elementToJson(project, element, partDefaults));
    out["defaultUserData"] = json::array();
    // The map key is the type and variation pair, and each entry carries those two beside the user
    // data fields.
    for (const auto& [type, block] : project.defaultUserData) {
        json entry = userDataToJson(block);
        entry["type"] = codeToJson(ElementNames, type.first);
        entry["variation"] = type.second;
        out["defaultUserData"].push_back(entry);
    }
    // The attribute table is always written, while the other stores go through saveSection and may
    // be left out.
    out["attributes"] = attributesToJson(project.getAttributes());
    saveSection(out, "library", project.getLibrary().save());
    saveSection(out, "properties", project.getProperties().save());
    saveSection(out, "ifc", project.getIfc().save());
    saveSection(out, "model3d", project.getModel3D().save());
    saveSection(out, "quantities", project.getQuantities().save());
    saveSection(out, "primitives", project.getPrimitives().save());
    saveSection(out, "navigator", project.getNavigator().save());
    return out;
}

// The project file's sections, one reader each; projectFromJson calls them
// in the order the file's references need.

void formatFromJson(const json& in)
{
    // Both "format" and "version" are optional; a file that gives them must carry this format's
    // name and a version from 1 up to FormatVersion.
    if (!in.is_object())
        refuse("project file", "expected a JSON object");
    if (in.contains("format") && in["format"] != FormatName)
        refuse("format", jsonExcerpt(in["format"]) + " is not \"" + FormatName + "\"");
    if (in.contains("version")) {
        const int version = valueFromJson<int>(in["version"], "version");
        if (version < 1 || version > FormatVersion)
            refuse("version", "version " + std::to_string(version) + " is not supported");
    }
}

// Fields the "project" object leaves out keep the values of the fresh project that loadText reads
// into.
void stateFromJson(ProjectState& state, const json& in)
{
    if (!in.contains("project"))
        return;
    const json& about = in["project"];
    if (!about.is_object())
        refuse("project", "expected an object");
    if (about.contains("path"))
        state.path = valueFromJson<std::string>(about["path"], "project.path");
    if (about.contains("untitled"))
        state.untitled = valueFromJson<bool>(about["untitled"], "project.untitled");
    if (about.contains("shared"))
        state.shared = valueFromJson<bool>(about["shared"], "project.shared");
    if (about.contains("online"))
        state.online = valueFromJson<bool>(about["online"], "project.online");
    if (about.contains("userId"))
        state.userId = valueFromJson<std::int16_t>(about["userId"], "project.userId");
    if (about.contains("renovationFilter"))
        state.renovationFilter = valueFromJson<GuidRecord>(about["renovationFilter"], "project.renovationFilter");
}

void notesFromJson(HostProject& project, const json& in)
{
    const json& notes = arrayOf(in, "notes", "");
    // A file may give fewer notes than FieldCount, and the fields past those given stay empty.
    if (notes.size() > static_cast<std::size_t>(ProjectNotes::FieldCount))
        refuse("notes", "at most " + std::to_string(ProjectNotes::FieldCount) + " fields");
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const std::string place = "notes[" + std::to_string(i) + "]";
        project.notes[i] = valueFromJson<std::string>(notes[i], place);
        // The limit is counted in bytes of UTF-8, not in characters.
        if (project.notes[i].size() > 255)
            refuse(place, "longer than 255 bytes");
    }
}

// The place, the units, the layer combination and the renovation filters.
void settingsFromJson(HostProject& project, const json& in)
{
    if (in.contains("place"))
        recordFromJson(in["place"], "place", project.place);
    if (in.contains("units"))
        recordFromJson(in["units"], "units", project.units);
    if (in.contains("layerCombination"))
        project.currentLayerCombination = valueFromJson<std::int32_t>(in["layerCombination"], "layerCombination");
    // Each filter is appended to the project's list in file order; keys a filter leaves out keep
    // RenovationFilter's defaults, which show all three statuses.
    const json& filters = arrayOf(in, "renovationFilters", "");
    for (std::size_t i = 0; i < filters.size(); ++i) {
        RenovationFilter filter;
        recordFromJson(filters[i], "renovationFilters[" + std::to_string(i) + "]", filter);
        project.renovationFilters.push_back(filter);
    }
}

// The team's users and the sets they lock.
void teamworkFromJson(HostProject& project, const json& in)
{
    const json& users = arrayOf(in, "users", "");
    for (std::size_t i = 0; i < users.size(); ++i) {
        const std::string place = "users[" + std::to_string(i) + "]";
        const json& user = users[i];
        if (!user.is_object() || !user.contains("id"))
            refuse(place, "a user needs an \"id\"");
        // addUser cuts texts that are too long to fit their records instead of refusing them; only
        // the "id" is required.
        project.addUser(valueFromJson<std::int16_t>(user["id"], place + ".id"),
                        user.contains("login") ? valueFromJson<std::string>(user["login"], place + ".login") : "",
                        user.contains("name") ? valueFromJson<std::string>(user["name"], place + ".name") : "",
                        user.contains("guid") ? valueFromJson<GuidRecord>(user["guid"], place + ".guid")
                                              : GuidRecord());
        // The flag is set on the user just added, taken as the last of the state's user list.
        if (user.contains("flag"))
            project.getState().users.back().flag = valueFromJson<std::uint8_t>(user["flag"], place + ".flag");
    }
    const json& sets = arrayOf(in, "lockableSets", "");
    for (std::size_t i = 0; i < sets.size(); ++i) {
        LockableSet read;
        // The whole record is read first, then the set is added by name and Guid and overwritten
        // with the record read, so that its holder and rights come from the file as well.
        recordFromJson(sets[i], "lockableSets[" + std::to_string(i) + "]", read);
        LockableSet& set = project.addLockableSet(read.name, read.guid);
        set = read;
    }
}

void storeysFromJson(HostProject& project, const json& in)
{
    // Only a file that lists its own storeys replaces the new project's "Ground Floor" storey; a
    // file without "storeys" keeps it.
    if (in.contains("storeys")) {
        project.clearStoreys();
        const json& storeys = arrayOf(in, "storeys", "");
        for (std::size_t i = 0; i < storeys.size(); ++i) {
            const std::string place = "storeys[" + std::to_string(i) + "]";
            const json& storey = storeys[i];
            if (!storey.is_object() || !storey.contains("index"))
                refuse(place, "a storey needs an \"index\"");
            const auto index = valueFromJson<std::int16_t>(storey["index"], place + ".index");
            // addStorey would replace a storey of the same index, so a repeated index is refused
            // here instead.
            if (project.findStorey(index) != nullptr)
                refuse(place + ".index", "storey " + std::to_string(index) + " is listed twice");
            HostStorey& made = project.addStorey(
                index, storey.contains("level") ? valueFromJson<double>(storey["level"], place + ".level") : 0.0,
                storey.contains("name") ? valueFromJson<std::string>(storey["name"], place + ".name") : "",
                storey.contains("id") ? valueFromJson<std::int16_t>(storey["id"], place + ".id") : 0);
            if (storey.contains("flag"))
                made.flag = valueFromJson<bool>(storey["flag"], place + ".flag");
        }
    }
    // The current storey is set after the list is read and must name a listed index; an absent key
    // keeps the current storey as it was.
    if (in.contains("currentStorey") &&
        !project.setCurrentStorey(valueFromJson<std::int16_t>(in["currentStorey"], "currentStorey")))
        refuse("currentStorey", "no such storey");
}

// The databases without their selections, which name elements.
void databasesFromJson(HostProject& project, const json& databases)
{
    // The floor plan and the 3D window already exist in a new project; addDatabase answers them as
    // they are, so their entries only update names, views and layouts.
    for (std::size_t i = 0; i < databases.size(); ++i) {
        const std::string place = "databases[" + std::to_string(i) + "]";
        const json& entry = databases[i];
        if (!entry.is_object() || !entry.contains("type"))
            refuse(place, "a database needs a \"type\"");
        const std::int32_t type = codeFromJson(DatabaseNames, entry["type"], place + ".type");
        const bool byType = type == FloorPlanDatabase || type == Model3DDatabase;
        GuidRecord guid;
        if (entry.contains("guid"))
            guid = valueFromJson<GuidRecord>(entry["guid"], place + ".guid");
        // Every other type needs its own Guid, unique within the project, since that Guid is the
        // only way to find it again.
        if (!byType && isNull(guid))
            refuse(place + ".guid", "a database of this type needs a Guid");
        if (!byType && project.findDatabase(type, guid) != nullptr)
            refuse(place + ".guid", guidText(guid) + " is listed twice");
        HostDatabase& database = project.addDatabase(type, "", guid);
        // A "name" sets the title too, and a "title" given beside it then overrides that title.
        if (entry.contains("name"))
            database.name = database.title = valueFromJson<std::string>(entry["name"], place + ".name");
        if (entry.contains("title"))
            database.title = valueFromJson<std::string>(entry["title"], place + ".title");
        if (entry.contains("reference"))
            database.reference = valueFromJson<std::string>(entry["reference"], place + ".reference");
        if (entry.contains("masterLayout"))
            database.masterLayout = valueFromJson<GuidRecord>(entry["masterLayout"], place + ".masterLayout");
        if (entry.contains("view"))
            recordFromJson(entry["view"], place + ".view", database.view);
        if (entry.contains("layout"))
            layoutFromJson(entry["layout"], place + ".layout", database.layout);
    }
}

// The elements, then the connections between them, which name elements read later.
void elementsFromJson(HostProject& project, const json& elements)
{
    // The first pass adds every element; the second adds the links and relations once every Guid
    // they may name is known.
    for (std::size_t i = 0; i < elements.size(); ++i)
        elementFromJson(project, elements[i], "elements[" + std::to_string(i) + "]");
    for (std::size_t i = 0; i < elements.size(); ++i)
        connectionsFromJson(project, elements[i], "elements[" + std::to_string(i) + "]");
}

// Runs after the elements, since a selection names elements that must exist and be reachable from
// its database.
void selectionsFromJson(HostProject& project, const json& databases)
{
    for (std::size_t i = 0; i < databases.size(); ++i)
        if (databases[i].contains("selection")) {
            const std::string place = "databases[" + std::to_string(i) + "]";
            const HostDatabase& named = databaseOf(project, databases[i], place);
            // databaseOf answers a const database, so it is looked up again for a changeable one;
            // databaseOf has already ensured it exists.
            HostDatabase* database = project.findDatabase(named.typeCode, named.guid);
            selectionFromJson(project, *database, databases[i]["selection"], place + ".selection");
        }
}

// The current database and the window in front.
void currentFromJson(HostProject& project, const json& in)
{
    // databaseOf has already refused a database that is not in the project, so the answers of the
    // two setters are not checked.
    if (in.contains("currentDatabase")) {
        const HostDatabase& database = databaseOf(project, in["currentDatabase"], "currentDatabase");
        project.setCurrentDatabase(database.typeCode, database.guid);
    }
    if (in.contains("currentWindow")) {
        const HostDatabase& database = databaseOf(project, in["currentWindow"], "currentWindow");
        project.setCurrentWindow(database.typeCode, database.guid);
    }
}

// Each entry names its type and an optional variation (0 when absent), next to the user data
// fields that userDataFromJson reads.
void defaultUserDataFromJson(HostProject& project, const json& in)
{
    const json& defaults = arrayOf(in, "defaultUserData", "");
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        const std::string place = "defaultUserData[" + std::to_string(i) + "]";
        if (!defaults[i].is_object() || !defaults[i].contains("type"))
            refuse(place, "default user data needs a \"type\"");
        const std::int32_t type = codeFromJson(ElementNames, defaults[i]["type"], place + ".type");
        const std::int32_t variation = defaults[i].contains("variation")
                                           ? valueFromJson<std::int32_t>(defaults[i]["variation"], place + ".variation")
                                           : 0;
        // A later entry for the same type and variation replaces an earlier one.
        project.defaultUserData[{type, variation}] = userDataFromJson(defaults[i], place);
    }
}

// A placed part whose entry names no parameters has its part's defaults,
// as the host gives them; read once the library is.
void placedPartDefaults(HostProject& project, const json& elements)
{
    // Runs once the library is loaded, since finding an element's placed part needs the library.
    // Entries that give "parameters", even as an empty list, are skipped.
    for (const json& entry : elements) {
        if (entry.contains("parameters"))
            continue;
        HostElement* element = project.findElement(valueFromJson<GuidRecord>(entry["guid"], "guid"));
        const StoredPart* part = element == nullptr ? nullptr : placedPartOf(project, *element);
        // An element keeps raw "params" memo records from its entry; only an element with no
        // parameters at all gets its part's defaults.
        if (part == nullptr || part->parameters.empty() || element->memo.count("params") != 0)
            continue;
        putParameters(part->parameters, element->memo);
        element->record.header.hasMemo = true;
    }
}

// The stores that read their own sections.
void storesFromJson(HostProject& project, const json& in)
{
    // Each store reads only its own section; a store whose section is absent keeps its empty
    // state.
    if (in.contains("properties"))
        project.getProperties().load(in["properties"]);
    if (in.contains("ifc"))
        project.getIfc().load(in["ifc"]);
    if (in.contains("model3d"))
        project.getModel3D().load(in["model3d"]);
    if (in.contains("quantities"))
        project.getQuantities().load(in["quantities"]);
    if (in.contains("primitives"))
        project.getPrimitives().load(in["primitives"]);
    if (in.contains("navigator"))
        project.getNavigator().load(in["navigator"]);
}

// The order matters: storeys before elements (floors are checked), databases before elements
// (elements name them), elements before selections and connections, and the library before
// placedPartDefaults. The other stores come last.
void projectFromJson(HostProject& project, const json& in)
{
    formatFromJson(in);
    stateFromJson(project.getState(), in);
    notesFromJson(project, in);
    settingsFromJson(project, in);
    teamworkFromJson(project, in);
    storeysFromJson(project, in);
    // The same arrays are read once and passed on, since both the databases and the elements are
    // walked twice.
    const json& databases = arrayOf(in, "databases", "");
    databasesFromJson(project, databases);
    const json& elements = arrayOf(in, "elements", "");
    elementsFromJson(project, elements);
    selectionsFromJson(project, databases);
    currentFromJson(project, in);
    defaultUserDataFromJson(project, in);
    // The attribute table reads its own section with its own reader.
    if (in.contains("attributes"))
        attributesFromJson(in["attributes"], project.getAttributes());
    if (in.contains("library"))
        project.getLibrary().load(in["library"]);
    placedPartDefaults(project, elements);
    storesFromJson(project, in);
}

}  // namespace

// Searches the same table the file uses, so the names and codes here always match what saveText
// writes.
std::int32_t HostProject::databaseTypeOf(const std::string& name)
{
    for (const NamedCode& entry : DatabaseNames)
        if (name == entry.name)
            return entry.code;
    return 0;
}

// Answers the empty string for any code not in the table, including codes the file writes as
// numbers.
std::string HostProject::databaseTypeName(std::int32_t typeCode)
{
    for (const NamedCode& entry : DatabaseNames)
        if (entry.code == typeCode)
            return entry.name;
    return {};
}

// Everything is read into a new project, and this one is replaced only after the whole file has
// been read, so a refused file leaves this project exactly as it was.
bool HostProject::loadText(const std::string& text, std::string* error)
{
    try {
        HostProject loaded;
        projectFromJson(loaded, parseJsonDocument(text));
        *this = std::move(loaded);
        return true;
    } catch (const json::parse_error& failure) {
        if (error != nullptr)
            *error = std::string("not a JSON document: ") + failure.what();
    } catch (const std::exception& failure) {
        if (error != nullptr)
            *error = failure.what();
    }
    return false;
}

namespace {

// Writes the document's sections one a line and each item of their lists
// (an element, a storey, a database ...) on a line of its own: the file stays
// small, and a change shows as the lines of the items it touched.
void writeLines(const json& value, int depth, std::string& text)
{
    // Depth 0 is the document itself and depth 1 its sections; values from depth 2 onward, such as
    // one element or one storey, are dumped on one line. A section {"elements": [a, b]} thus
    // becomes one line per element.
    constexpr int ExpandedDepth = 2;
    // Plain values, empty objects and empty arrays are dumped as they are, so "version" or
    // "notes": [] stay on their key's line.
    if (depth >= ExpandedDepth || !value.is_structured() || value.empty()) {
        text += value.dump();
        return;
    }
    const bool object = value.is_object();
    // Indent by two spaces per depth: items of the sections, at depth 1, are indented by four
    // spaces.
    const std::string indent(static_cast<std::size_t>(2 * (depth + 1)), ' ');
    text += object ? "{\n" : "[\n";
    bool first = true;
    for (auto entry = value.begin(); entry != value.end(); ++entry) {
        text += first ? "" : ",\n";
        first = false;
        text += indent;
        if (object) {
            // The key is dumped as a JSON string, so that quotes and control characters in it are
            // escaped.
            text += json(entry.key()).dump();
            text += ": ";
        }
        writeLines(entry.value(), depth + 1, text);
    }
    text += "\n";
    text.append(static_cast<std::size_t>(2 * depth), ' ');
    text += object ? "}" : "]";
}

}  // namespace

// The final newline ends the file with a complete line.
std::string HostProject::saveText() const
{
    std::string text;
    writeLines(projectToJson(*this), 0, text);
    text += "\n";
    return text;
}

// The file is read in binary mode, so line endings reach the JSON parser unchanged; each error
// message is prefixed with the file's path.
bool HostProject::loadFile(const std::string& path, std::string* error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error != nullptr)
            *error = path + ": cannot be opened";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::string reason;
    if (!loadText(text.str(), &reason)) {
        if (error != nullptr)
            *error = path + ": " + reason;
        return false;
    }
    // Library folders and part files the project file names by relative
    // paths lie beside it, wherever the host runs.
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    // Paths are resolved against the folder of the file's absolute path and normalised; absolute
    // and empty paths stay as they are.
    const auto beside = [&folder](std::string& place) {
        if (!place.empty() && std::filesystem::path(place).is_relative())
            place = (folder / place).lexically_normal().string();
    };
    for (StoredLibrary& library : getLibrary().getLibraries())
        beside(library.path);
    // Part indexes run from 1 to getPartCount, and each index is taken to find a part.
    for (std::int32_t index = 1; index <= getLibrary().getPartCount(); ++index)
        beside(getLibrary().findPart(index)->location);
    return true;
}

// The text is built before any file is opened, so a save never leaves a half-written target.
bool HostProject::saveFile(const std::string& path, std::string* error) const
{
    // Written beside the file and then put in its place, so that a failed
    // save leaves the earlier file whole.
    const std::string text = saveText();
    // The temporary name sits in the same folder as the target, so the rename below stays within
    // one file system.
    const std::string written = path + ".saving";
    std::ofstream file(written, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    std::error_code failure;
    // The rename is tried only when writing and closing both succeeded; the stream's state reports
    // either failure.
    if (file)
        std::filesystem::rename(written, path, failure);
    if (!file || failure) {
        // On any failure the temporary file is removed; a failure of that removal itself is
        // ignored, and the message names only the target path.
        std::filesystem::remove(written, failure);
        if (error != nullptr)
            *error = path + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace API
