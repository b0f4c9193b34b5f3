/*
 * Wraps host requests for one drawing's view: element highlighting, zoom and scale,
 * pixel-to-coordinate conversions, the mouse position in model coordinates, redraw and rebuild,
 * and database title, name and reference texts. Most methods activate the drawing first and answer
 * false, 0.0, null or an empty value when activation or a host call fails. highlightActive records
 * that a highlight table was sent, so the next highlight clears the old one first.
 */
#include "project/Drawing.h"

#include "host/api/ElementRecords.h"
#include "attributes/ElementLink.h"
#include "runtime/Host.h"
#include "foundation/ScreenPoint.h"
#include "foundation/System.h"
#include "geometry/CadPoint.h"
#include "geometry/Cube.h"
#include "attributes/ElementLinkList.h"
#include "project/Project.h"

#include <cmath>
#include <vector>

namespace orvanta {

namespace {

// The budget of the host's 256-byte UTF-16 name fields (127 characters).
constexpr std::int32_t NameFieldBytes = 256;

// Host calls answer 0 on success.
bool succeeded(std::int32_t code)
{
    return code == 0;
}

}  // namespace

// ---- Highlight ------------------------------------------------------------------

bool Drawing::highlight(const ElementLinkList& list, const API::RGBAColor& colour, bool option)
{
    // Any earlier highlight is cleared first, so each call replaces it; an empty list only clears.
    if (highlightActive) {
        Host::call<Requests::HighlightElements>(nullptr, nullptr);
        highlightActive = false;
    }
    if (list.empty()) {
        return true;
    }
    std::vector<API::HighlightEntry> entries;
    entries.reserve(list.size());
    for (const ElementLink* link : list) {
        // Null links are skipped, so the table can hold fewer entries than the list.
        if (link != nullptr) {
            API::HighlightEntry entry;
            entry.guid = Host::toGuidRecord(link->getGuid());
            entry.colour = colour;
            entries.push_back(entry);
        }
    }
    API::HighlightTable table;
    table.entries = entries.data();
    table.count = static_cast<std::int32_t>(entries.size());
    // The flag is set before the call and stays set even when the call fails, so the next
    // highlight clears again.
    highlightActive = true;
    return succeeded(Host::call<Requests::HighlightElements>(&table, &option));
}

bool Drawing::clearHighlight()
{
    // Sending two nulls is the clearing request; the flag drops whatever the host answers.
    const std::int32_t code = Host::call<Requests::HighlightElements>(nullptr, nullptr);
    highlightActive = false;
    return succeeded(code);
}

// ---- View -----------------------------------------------------------------------

bool Drawing::zoomTo(const Cube& box)
{
    if (!activate()) {
        return false;
    }
    Cube ordered(box);
    // Works on a normalised copy and leaves the caller's box unchanged.
    ordered.normalise();
    API_Box record = ordered;
    return succeeded(Host::call<Requests::ZoomTo>(&record));
}

bool Drawing::zoomToSelection()
{
    return activate() && succeeded(Host::call<Requests::ZoomToSelection>());
}

bool Drawing::zoomAll()
{
    // Sends ZoomTo without a box and, unlike zoomTo, does not activate the drawing first.
    return succeeded(Host::call<Requests::ZoomTo>(nullptr));
}

// Answers a new Cube owned by the caller. It comes from the drawing extent when extents is true
// and from the current zoom otherwise, and is null on any failure.
Cube* Drawing::getBox(bool extents)
{
    if (!activate()) {
        return nullptr;
    }
    API_Box box;
    if (!succeeded(extents ? Host::call<Requests::GetDrawingExtent>(&box)
                           : Host::call<Requests::GetZoom>(&box, nullptr))) {
        return nullptr;
    }
    return new Cube(box);
}

double Drawing::getScale()
{
    if (!activate()) {
        return 0.0;
    }
    double scale = 0.0;
    return succeeded(Host::call<Requests::GetDrawingScale>(&scale)) ? scale : 0.0;
}

bool Drawing::changeScale(double scale, bool option)
{
    return succeeded(Host::call<Requests::ChangeDrawingScale>(&scale, &option));
}

double Drawing::getPixelSize()
{
    // Converts the default pixel point and one 100 pixels to its right (h = 100) into coordinates,
    // then divides their distance by 100. Points 50 units apart give a pixel size of 0.5.
    API::PixelPoint first;
    API::PixelPoint second;
    second.h = 100;
    API_Coord firstPoint;
    API_Coord secondPoint;
    if (!succeeded(Host::call<Requests::PixelToCoordinate>(&first, &firstPoint)) ||
        !succeeded(Host::call<Requests::PixelToCoordinate>(&second, &secondPoint))) {
        return 0.0;
    }
    return std::hypot(secondPoint.x - firstPoint.x, secondPoint.y - firstPoint.y) / 100.0;
}

CadPoint Drawing::getMousePosition()
{
    const ScreenPoint mouse = System::getMousePosition();
    if (project == nullptr || !project->activateModel(this)) {
        return CadPoint();
    }
    ScreenRect widthRect;
    ScreenRect originRect;
    ScreenPoint offset;
    // A window titled with the database name supplies both rects. Otherwise the main window's
    // client rect gives the origin and its tab bar gives the width, and the offset moves the
    // origin to below the tab bar.
    if (Win::HWND window = findWindowByTitle(getDatabaseName())) {
        widthRect = originRect = getClientScreenRect(window);
    } else {
        Win::HWND main = Host::get().findMainWindow();
        if (main == nullptr) {
            return CadPoint();
        }
        originRect = getClientScreenRect(main);
        widthRect = getTabBarRect(main);
        offset =
            ScreenPoint(widthRect.topLeft.x, static_cast<std::int16_t>(widthRect.topLeft.y + widthRect.getHeight()));
    }
    if (!activate()) {
        return CadPoint();
    }
    API_Box box;
    if (!succeeded(Host::call<Requests::GetZoom>(&box, nullptr))) {
        return CadPoint();
    }
    // The zoom box corners are turned into pixels so the view's pixel width can be compared with
    // the screen width.
    API_Coord firstCorner{box.xMin, box.yMin};
    API_Coord secondCorner{box.xMax, box.yMax};
    API::PixelPoint firstPixel;
    API::PixelPoint secondPixel;
    if (!succeeded(Host::call<Requests::CoordinateToPixel>(&firstCorner, &firstPixel)) ||
        !succeeded(Host::call<Requests::CoordinateToPixel>(&secondCorner, &secondPixel))) {
        return CadPoint();
    }
    // A window without width (or a view without pixels) has no pixel scale.
    const std::int32_t pixelWidth = secondPixel.h - firstPixel.h;
    if (pixelWidth == 0) {
        return CadPoint();
    }
    // ratio is four times the screen width over the view's pixel width, rounded. For example, 800
    // screen pixels over 400 view pixels gives 8, so a screen offset of 100 becomes 100 * 4 / 8 =
    // 50 view pixels.
    const auto ratio = static_cast<std::int32_t>(std::floor(4.0 * widthRect.getWidth() / pixelWidth + 0.5));
    if (ratio == 0) {
        return CadPoint();
    }
    // Mouse positions are taken relative to originRect's corner, shifted by offset, and cast to 16
    // bits.
    const auto vertical = static_cast<std::int16_t>(mouse.y + offset.y - originRect.topLeft.y);
    const auto horizontal = static_cast<std::int16_t>(mouse.x + offset.x - originRect.topLeft.x);
    API::PixelPoint pixel;
    pixel.v = static_cast<std::int16_t>(vertical * 4 / ratio);
    pixel.h = static_cast<std::int16_t>(horizontal * 4 / ratio);
    API_Coord point;
    if (!succeeded(Host::call<Requests::PixelToCoordinate>(&pixel, &point))) {
        return CadPoint();
    }
    // The answered point has z = 0.0.
    return CadPoint(point, 0.0);
}

// The redraw and rebuild requests each activate this drawing first; requestRBLD passes value to
// the host.
bool Drawing::requestDRDB()
{
    return activate() && succeeded(Host::call<Requests::RedrawDatabase>());
}

bool Drawing::requestRBDB()
{
    return activate() && succeeded(Host::call<Requests::RebuildDatabase>());
}

bool Drawing::requestRBLD(std::int32_t value)
{
    return activate() && succeeded(Host::call<Requests::Rebuild>(&value));
}

// ---- Database texts ---------------------------------------------------------------

bool Drawing::readDatabaseInfo(API::DatabaseInfo& info) const
{
    // The record is reset and then keyed by window type and this drawing's Guid, so the host fills
    // in this database's info.
    info = API::DatabaseInfo();
    info.typeCode = getWindowType();
    info.guid = Host::toGuidRecord(guid);
    return succeeded(Host::call<Requests::GetDatabaseInfo>(&info));
}

String Drawing::getDatabaseTitle() const
{
    API::DatabaseInfo info;
    // Each text getter answers an empty String when the info read fails.
    return readDatabaseInfo(info) ? String::ofField(info.title) : String();
}

String Drawing::getDatabaseName() const
{
    API::DatabaseInfo info;
    return readDatabaseInfo(info) ? String::ofField(info.name) : String();
}

String Drawing::getDatabaseReference() const
{
    API::DatabaseInfo info;
    return readDatabaseInfo(info) ? String::ofField(info.reference) : String();
}

bool Drawing::setDatabaseName(const String& text)
{
    API::DatabaseInfo info;
    if (!readDatabaseInfo(info)) {
        return false;
    }
    // The text is written into the record just read, so the other fields go back as they were;
    // copyToUTF16 is bounded by NameFieldBytes.
    text.copyToUTF16(info.name, NameFieldBytes);
    return succeeded(Host::call<Requests::ChangeDatabaseInfo>(&info));
}

bool Drawing::setDatabaseReference(const String& text)
{
    API::DatabaseInfo info;
    if (!readDatabaseInfo(info)) {
        return false;
    }
    text.copyToUTF16(info.reference, NameFieldBytes);
    return succeeded(Host::call<Requests::ChangeDatabaseInfo>(&info));
}

}  // namespace orvanta
