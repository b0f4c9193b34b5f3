#pragma once

// The observer that turns a panel's tree view notifications into interface
// events and hands the subscribers' answers back to the host.

#include "host/dg/TreeView.h"
#include "interface/ControlObserver.h"
#include "interface/TreeViewControl.h"

namespace orvanta {

class ItemReceiver;

/// Serves every TreeViewControl of one panel.
class TreeViewControl::Observer : public ControlObserver,
                                  public DG::TreeViewObserver,
                                  public DG::TreeViewDragSourceObserver,
                                  public DG::TreeViewDropTargetObserver {
public:
    /// Attaches itself to control's host tree view, when it is a tree that has one.
    void attach(DG::Panel& panel, DialogControl& control) override;
    /// Sends a drop event of code for source with the insert and relative
    /// positions through receiver; writes the record's effect to effect.
    virtual void dropEvent(std::int16_t dragCode, const DG::Item& source, ItemReceiver* receiver, std::int16_t* effect,
                           std::int32_t insertPosition, std::int16_t relativePosition);
    /// Sends the expansion change of treeItem (type 3 expanded, 4 collapsed) as an ItemEvent.
    virtual void expansionChanged(const DG::TreeViewExpandEvent& event, std::int16_t changeType);

    /// An ItemEvent (method 6, no data).
    void TreeViewSelectionChanged(const DG::TreeViewSelectionEvent& event) override;
    /// An ActionEvent (method 0, no data).
    void TreeViewItemClicked(const DG::TreeViewItemClickEvent& event) override;
    /// An ActionEvent (method 4) whose data is the clicked tree item.
    void TreeViewClicked(const DG::TreeViewClickEvent& event) override;
    /// An ActionEvent (method 5) whose data is the tree item.
    void TreeViewDoubleClicked(const DG::TreeViewDoubleClickEvent& event) override;
    /// An ItemEvent (method 6) with a change record of type 3.
    void TreeViewItemExpanded(const DG::TreeViewExpandEvent& event) override;
    /// An ItemEvent (method 6) with a change record of type 4.
    void TreeViewItemCollapsed(const DG::TreeViewExpandEvent& event) override;

    /// Drag code 0; a drag starts unless a subscriber answers 0.
    void TreeViewDragStarting(const DG::TreeViewDragSourceEvent& event, bool* canStart) override;
    /// Drag code 1: the effect (7 when the host gives none) and drag menu come back.
    void TreeViewDragStarted(const DG::TreeViewDragSourceEvent& event, std::int16_t* effect, bool* dragMenu) override;
    /// Drag code 2 with the final effect.
    void TreeViewDragEnded(const DG::TreeViewDragSourceEvent& event) override;
    /// Drag code 4: the effect and the default behaviour come back.
    void TreeViewDragEntered(const DG::TreeViewDropTargetEvent& event, std::int16_t* effect, bool* defaultBehaviour,
                             bool* dragMenu) override;
    /// Drag code 5: the effect (2 when the host gives none) and feedback come back.
    void TreeViewDragMoved(const DG::TreeViewDropTargetEvent& event, std::int16_t* effect,
                           std::int32_t* feedback) override;
    /// Drag code 6: the effect comes back.
    void TreeViewDragLeft(const DG::TreeViewDropTargetEvent& event, std::int16_t* effect) override;
    /// Drag code 7: the effect comes back.
    void TreeViewDropped(const DG::TreeViewDropTargetEvent& event, std::int16_t* effect) override;
};

}  // namespace orvanta
