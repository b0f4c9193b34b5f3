#pragma once

// The observer that turns a panel's list box notifications into interface
// events and hands the subscribers' answers back to the host.

#include "host/dg/ListBox.h"
#include "interface/ControlObserver.h"
#include "interface/ListControl.h"

namespace orvanta {

/// Serves every ListControl of one panel.
class ListControl::Observer : public ControlObserver,
                              public DG::ListBoxObserver,
                              public DG::ListBoxDragSourceObserver,
                              public DG::ListBoxDropTargetObserver {
public:
    /// Attaches itself to control's host list box, when it is a list that has one.
    void attach(DG::Panel& panel, DialogControl& control) override;

    /// An ItemEvent (method 6, no data).
    void ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& event) override;
    /// An ActionEvent (method 4) with the list mouse record.
    void ListBoxClicked(const DG::ListBoxClickEvent& event) override;
    /// An ActionEvent (method 5) with the list mouse record.
    void ListBoxDoubleClicked(const DG::ListBoxClickEvent& event) override;
    /// A ListCellUpdateEvent (method 16).
    void ListBoxTabFieldUpdate(const DG::ListCellUpdateEvent& event) override;
    /// A ListHeaderClickEvent (method 23), phase 0.
    void ListBoxHeaderItemClicked(const DG::ListBoxHeaderEvent& event) override;
    /// A ListHeaderDragEvent (method 24): old and new position.
    void ListBoxHeaderItemDragged(const DG::ListBoxHeaderEvent& event) override;
    /// A ListHeaderResizeEvent (method 25), phase 0; answers 0.
    void ListBoxHeaderItemResizeEntered(const DG::ListBoxHeaderEvent& event, std::int16_t* answer) override;
    /// The same, phase 1.
    void ListBoxHeaderItemResized(const DG::ListBoxHeaderEvent& event, std::int16_t* answer) override;
    /// The same, phase 2.
    void ListBoxHeaderItemResizeExited(const DG::ListBoxHeaderEvent& event, std::int16_t* answer) override;

    /// A DropEvent (drag code 0); a drag starts unless a subscriber answers 0.
    void ListBoxDragStarting(const DG::ListBoxDragEvent& event, bool* canStart) override;
    /// Drag code 1: the effect (7 when the host gives none) and drag menu come back.
    void ListBoxDragStarted(const DG::ListBoxDragEvent& event, std::int16_t* effect, bool* dragMenu) override;
    /// Drag code 2 with the final effect.
    void ListBoxDragEnded(const DG::ListBoxDragEvent& event) override;
    /// Drag code 4: effect, default behaviour and drag menu come back.
    void ListBoxDragEntered(const DG::ListBoxDragEvent& event, std::int16_t* effect, bool* defaultBehaviour,
                            bool* dragMenu) override;
    /// Drag code 5: effect (2 when the host gives none) and feedback come back.
    void ListBoxDragMoved(const DG::ListBoxDragEvent& event, std::int16_t* effect, std::int32_t* feedback) override;
    /// Drag code 6: the effect comes back.
    void ListBoxDragLeft(const DG::ListBoxDragEvent& event, std::int16_t* effect) override;
    /// Drag code 7: the effect comes back.
    void ListBoxDropped(const DG::ListBoxDragEvent& event, std::int16_t* effect) override;
};

}  // namespace orvanta
