#pragma once

// What an element link needs of the drawing it names: the drawing's database
// reference and the headers of its elements. The project's Drawing implements
// it (through elements/DrawingPort.h), so links reach their drawing without
// knowing the project.

#include "attributes/DatabaseLink.h"

namespace orvanta {

class Drawing;
class ElementLink;
class Guid;
class Layer;
class Storey;

class DrawingLinkPort {
public:
    /// The port of drawing (null for null). The project's Drawing answers it,
    /// as only it knows it is one.
    static DrawingLinkPort* of(Drawing* drawing);

    /// Answers the reference of the drawing's database: window type, Guid,
    /// index 0.
    virtual DatabaseLink getDatabaseLink() const = 0;
    /// Reads the header of element guid; linkOut gets its link in the drawing
    /// (empty on failure), layerOut its layer, storeyOut its storey in the
    /// floor plan and 3D window (null elsewhere). Answers success.
    virtual bool getElementHead(const Guid& guid, ElementLink* linkOut, Layer* layerOut, Storey** storeyOut) = 0;

protected:
    DrawingLinkPort() = default;
    DrawingLinkPort(const DrawingLinkPort&) = default;
    DrawingLinkPort& operator=(const DrawingLinkPort&) = default;
    // Never deleted through the port: the project owns its drawings.
    ~DrawingLinkPort() = default;
};

}  // namespace orvanta
