#pragma once

#include "interface/SingleText.h"
#include "interface/TypedControl.h"

namespace DG {
class TextEdit;
}

namespace orvanta {

/// A text edit, kind 'EDTT'. A change by the user is an ItemEvent (method 6).
class EditText : public TypedControl<EditText, SingleText> {
public:
    /// The kind code.
    static constexpr std::uint32_t Kind = 'EDTT';

    /// An edit of link (one item, one value).
    explicit EditText(const ControlLink& link);
    EditText(const EditText& other);
    ~EditText() override;

    /// A new EditText::Observer.
    std::unique_ptr<ControlObserver> createObserver() override;
    /// Makes the host edit.
    void attach(DG::Panel& panel) override;
    /// Drops the host edit.
    void detach() override;

    /// Answers the host edit, or null.
    DG::TextEdit* getHostItem() const { return hostItem.get(); }

    class Observer;

private:
    std::shared_ptr<DG::TextEdit> hostItem;
};

}  // namespace orvanta
