#pragma once

// The observer of the parameter edit list in its two roles: the panel's
// 'LSTP' kind observer, attached to every item of the panel, which raises
// the list's selection changes; and a list's item observer, attached to
// every row's host item, which writes a user's edit into the row's parameter
// and then raises a ParameterEditEvent.

#include "host/dg/CompoundItemObserver.h"
#include "host/dg/ListBox.h"
#include "host/vbal/AttributeListItems.h"
#include "interface/ControlObserver.h"
#include "interface/ParameterEditList.h"

#include <cstdint>

namespace orvanta {

/// Turns the host's list box selection and item value notifications into events.
class ParameterEditList::Observer : public ControlObserver,
                                    public DG::ListBoxObserver,
                                    public DG::ListBoxDragSourceObserver,
                                    public DG::ListBoxDropTargetObserver,
                                    public VBAL::APIAttributeListPenItemObserver,
                                    public VBAL::APIAttributeListFillItemObserver,
                                    public VBAL::APIAttributeListCheckItemObserver,
                                    public VBAL::APIAttributeListMaterialItemObserver,
                                    public VBAL::APIAttributeListLineTypeItemObserver,
                                    public VBAL::APIAttributeListTextItemObserver,
                                    public VBAL::APIAttributeListRealItemObserver,
                                    public VBAL::APIAttributeListButtonItemObserver,
                                    public DG::CompoundItemObserver {
public:
    /// An observer for the list of item itemId.
    explicit Observer(std::int16_t itemId) : itemId(itemId) {}

    /// Attaches itself to every item of panel.
    void attach(DG::Panel& panel, DialogControl& control) override;
    /// An ItemEvent (method 6) under the kept item id when the list box of
    /// a parameter list changed its selection; other list boxes are ignored.
    void ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& event) override;
    /// A pen row was edited.
    void PenItemChanged(const VBAL::APIAttributeListItemChangeEvent& event) override;
    /// A fill row was edited.
    void FillItemChanged(const VBAL::APIAttributeListItemChangeEvent& event) override;
    /// A check row was edited.
    void CheckItemChanged(const VBAL::APIAttributeListItemChangeEvent& event) override;
    /// A surface row was edited.
    void MaterialItemChanged(const VBAL::APIAttributeListItemChangeEvent& event) override;
    /// A line type row was edited.
    void LineTypeItemChanged(const VBAL::APIAttributeListItemChangeEvent& event) override;
    /// A text row was edited.
    void TextItemChanged(const VBAL::APIAttributeListItemChangeEvent& event) override;
    /// A number row (integer, length, real) was edited.
    void RealItemChanged(const VBAL::APIAttributeListItemChangeEvent& event) override;
    /// A pop-up row was edited.
    void SelectionItemChanged(const VBAL::APIAttributeListItemChangeEvent& event) override;

    /// Writes the edited row's value into its parameter, then raises a
    /// ParameterEditEvent of its list; a host item of no row is ignored.
    virtual void itemChanged(VBAL::APIAttributeListItem* hostItem);

    /// Answers the item id it reports selection changes for.
    std::int16_t getItemId() const { return itemId; }

private:
    std::int16_t itemId;
};

}  // namespace orvanta
