#pragma once

// The handler that renames records when the user edits a record dialog's
// name edit: it finds its dialog through the event's panel and renames the
// selected records one by one.

#include "interface/InterfacePanel.h"
#include "interface/ItemEvent.h"
#include "interface/ItemMessage.h"
#include "interface/ItemReceiver.h"
#include "interface/ItemSubscriber.h"

#include <memory>

namespace orvanta {

/// The name-editing handler of a record dialog of class Dialog.
template <class Dialog>
class EditAttribute : public ItemSubscriber {
public:
    using Entry = typename Dialog::Entry;
    using iterator = typename Dialog::iterator;

    /// With single only the first selected record is renamed; with parent the
    /// dialog is looked for through the event panel's parent first.
    EditAttribute(bool single, bool parent) : single(single), parent(parent) {}

    /// Replies 0, then renames the selected records of the event's dialog
    /// until one fails (only the first with single); answers true.
    bool handle(const ItemEvent& event) override
    {
        std::shared_ptr<Message> message = std::make_shared<ItemMessage>(0);
        deliverMessage(event, message);
        if (!acceptsEvent(event))
            return true;
        InterfacePanel* panel = event.getPanel();
        if (parent && usesParent() && panel != nullptr && panel->getParentPanel() != nullptr)
            panel = panel->getParentPanel();
        else
            parent = false;
        auto dialog = dynamic_cast<Dialog*>(panel);
        if (dialog == nullptr)
            return true;
        auto view = dialog->getView();
        for (iterator row = view->begin(2); row != view->end(); ++row) {
            const Entry entry = dialog->getSelectedRecord(row);
            if (!entry.second || !rename(*dialog, entry, row) || single)
                break;
        }
        return true;
    }
    /// Renames entry's record, shown in row; answers whether it was renamed.
    virtual bool rename(Dialog& dialog, const Entry& entry, const iterator& row) = 0;
    /// Answers whether the parent panel is looked at.
    virtual bool usesParent() const { return true; }
    /// Answers whether event is one to act on.
    virtual bool acceptsEvent(const ItemEvent& event) const
    {
        (void)event;
        return true;
    }

private:
    bool single;
    bool parent;
};

}  // namespace orvanta
