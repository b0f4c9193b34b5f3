/*
 * Wraps a host text edit as a single-text control. Attaching makes the host item, and the observer
 * is hooked onto that same item, so each text change reaches the panel as an ItemEvent of method
 * 6.
 */
#include "interface/EditText.h"

#include "host/dg/TextEdit.h"
#include "interface/ControlObserver.h"
#include "interface/ItemEvent.h"
#include "interface/ItemNotice.h"

namespace orvanta {

// Instantiated here because making the item needs DG::TextEdit complete; the header declares it
// extern.
template class HostItemControl<EditText, DG::TextEdit, SingleText>;

/// Turns text changes into ItemEvents of method 6.
class EditText::Observer : public ControlObserver,
                           public DG::TextEditBaseObserver,
                           public DG::EditDragSourceObserver,
                           public DG::EditDropTargetObserver {
public:
    void attach(DG::Panel&, DialogControl& control) override { attachToHostItem(control, &EditText::hostItem, *this); }
    void TextEditChanged(const DG::TextEditChangeEvent& event) override
    {
        notifyPanel<ItemEvent>(event.source, ItemEvent::ChangedMethod);
    }
};

EditText::EditText(const ControlLink& link) : HostItemControl(link, 1, 1) {}

EditText::EditText(const EditText& other) = default;

EditText::~EditText()
{
    // Drops this control's share of the host item; copies share it, so the item lives until the
    // last holder lets go.
    hostItem.reset();
}

std::unique_ptr<ControlObserver> EditText::createObserver()
{
    return std::make_unique<Observer>();
}

}  // namespace orvanta
