#pragma once

// Prepares placed elements for editing inside a transaction and winds the
// preparation up afterwards: layers shown and unlocked are put back, elements
// unlocked are locked again, teamwork reservations are given back.

#include "attributes/ElementLink.h"

#include <vector>

namespace orvanta {

/// The edit manager held by every transaction.
class EditManager {
public:
    /// An edit manager with nothing prepared; the two flags choose whether
    /// layers and teamwork reservations are prepared.
    EditManager(bool prepareLayers = true, bool reserve = true);
    /// Frees its lists.
    virtual ~EditManager();

    /// Records an element that preparation unlocked, to be locked again.
    void noteUnlocked(const ElementLink& element);
    /// Answers how many unlocked elements wait to be locked again.
    std::size_t getUnlockedCount() const { return unlocked.size(); }
    /// Locks again the elements that preparation unlocked and empties that list.
    void relockElements();
    /// Puts the recorded layer states back.
    void restoreLayers();
    /// Gives the teamwork reservations back.
    void releaseReservations();
    /// Does all three; refresh also asks for a refreshed 3D window.
    void finish(bool refresh);

private:
    bool prepareLayers;
    bool reserve;
    std::vector<ElementLink> unlocked;
};

}  // namespace orvanta
