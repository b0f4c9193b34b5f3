#pragma once

// Prepares placed elements for editing and winds the preparation up when the
// command ends: layers shown and unlocked are put back, elements unlocked are
// locked again in their own database, teamwork reservations are given back.

#include "attributes/ElementLink.h"

#include <cstdint>
#include <cstddef>
#include <memory>

namespace orvanta {

class Drawing;
class Element;
class ElementLinkList;
class Layer;
class LayerMap;

/// The edit manager held by every transaction.
class EditManager {
public:
    /// A manager that restores the layer states of the project now; teamwork
    /// reservations are made when asked for and the project is a teamwork
    /// project online; anyDatabase unlocks locked elements in any database
    /// (else only in the current drawing).
    explicit EditManager(bool teamwork = true, bool anyDatabase = true);
    /// A manager that restores the layers to the given states.
    EditManager(std::shared_ptr<LayerMap> layers, bool teamwork, bool anyDatabase);
    /// Releases the shared maps and lists; restores nothing.
    virtual ~EditManager();

    EditManager(const EditManager&) = delete;
    EditManager& operator=(const EditManager&) = delete;

    /// Makes element editable: its layer shown and unlocked, its teamwork
    /// reservation taken, the element unlocked. Answers false for an element
    /// of a hotlinked module, without project or Specification, or when the
    /// reservation fails; a layer that could not be prepared does not decide
    /// the answer (the later store then fails and reports it).
    bool prepareElement(Element& element, bool currentOnly, bool rememberUnlock, bool rememberReservation);
    /// Prepares every link of list in bulk; answers how many links failed
    /// (elements of hotlinked modules are passed over, not counted).
    std::int32_t prepareElements(const ElementLinkList& list, bool currentOnly, bool rememberUnlock,
                                 bool rememberReservation);
    /// Shows a hidden layer, else unlocks a locked one, writing it to the
    /// host; unless currentOnly the change is kept at the end. Answers false
    /// when the layer could not be written.
    bool prepareLayer(Layer& layer, bool currentOnly);
    /// Shows layer when hidden and writes it; answers false when it could
    /// not be written.
    bool showLayer(Layer& layer, bool currentOnly);
    /// showLayer on a copy of layer.
    bool showLayer(const Layer& layer, bool currentOnly);
    /// Shows the layer of link's element, kept at the end; false when the
    /// layer cannot be read or written.
    bool showElementLayer(const ElementLink& link);
    /// Shows the layers of every link; answers how many failed.
    std::int32_t showLayersOf(const ElementLinkList& list);
    /// Answers whether the layer of link's element does not count as hidden.
    bool isLayerShown(const ElementLink& link) const;
    /// Answers whether the layer of link's element does not count as locked.
    bool isLayerUnlocked(const ElementLink& link) const;
    /// Answers whether link's element passes the host's renovation filter test.
    bool passesRenovationFilter(const ElementLink& link) const;

    /// Records an element unlocked elsewhere, to be locked again.
    void noteUnlocked(const ElementLink& element);
    /// Answers how many unlocked elements wait to be locked again.
    std::size_t getUnlockedCount() const;
    /// Answers how many reserved elements wait to be released.
    std::size_t getReservedCount() const;
    /// Answers the drawing current when the manager was made (not owned).
    Drawing* getStartDrawing() const { return startDrawing; }
    /// Answers whether reservations are made.
    bool isTeamwork() const { return teamwork; }

    /// Puts back the hidden and locked flags the layers had at the start.
    void restoreLayers();
    /// Locks again the elements unlocked, each in its own database, and
    /// empties that list.
    void relockElements();
    /// Makes the start drawing current again, its window in front.
    void restoreDatabase();
    /// Gives the teamwork reservations back once and empties that list.
    void releaseReservations();
    /// relockElements, restoreDatabase when asked, restoreLayers and
    /// releaseReservations, in this order.
    void finish(bool restoreDatabase);

private:
    bool qualifies(Drawing* drawing, Drawing* current) const;
    bool countsHidden(const Layer& layer) const;
    bool countsLocked(const Layer& layer) const;
    bool writeLayer(Layer& layer, std::uint16_t clearedFlags, bool currentOnly);

    std::shared_ptr<LayerMap> initialLayers;
    std::shared_ptr<LayerMap> currentLayers;
    std::shared_ptr<ElementLinkList> unlockedElements;
    std::shared_ptr<ElementLinkList> reservedElements;
    Drawing* startDrawing = nullptr;
    bool teamwork = false;
    bool anyDatabase = false;
};

}  // namespace orvanta
