#pragma once

// The link operations shared by the drawings whose elements the floor plan
// shows through proxies (sections, elevations, interior elevations and 3D
// documents).

namespace orvanta {

class Drawing;
class ElementLink;

/// Makes link name the proxy element (type 29, variation 0, neighbour id
/// 0; sub-index and part stay); false, link unchanged, when it already does.
bool makeProxyLink(ElementLink& link);

/// Answers whether link's view database is drawing's window.
bool isViewDatabaseOf(const ElementLink& link, const Drawing& drawing);

/// Answers a copy of link; when its view database is drawing and it names a
/// view element with a valid view Guid, the copy takes the view element's
/// type and variation and drawing as its database.
ElementLink makeViewElementLink(const Drawing& drawing, const ElementLink& link);

}  // namespace orvanta
