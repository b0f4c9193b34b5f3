#pragma once

#include "interface/SingleText.h"
#include "interface/HostItemControl.h"

namespace DG {
class TextEdit;
}

namespace orvanta {

class EditText;
extern template class HostItemControl<EditText, DG::TextEdit, SingleText>;

/// A text edit, kind 'EDTT'. A change by the user is an ItemEvent (method 6).
class EditText : public HostItemControl<EditText, DG::TextEdit, SingleText> {
public:
    /// The kind code.
    static constexpr std::uint32_t Kind = 'EDTT';

    /// An edit of link (one item, one value).
    explicit EditText(const ControlLink& link);
    EditText(const EditText& other);
    ~EditText() override;

    /// A new EditText::Observer.
    std::unique_ptr<ControlObserver> createObserver() override;

    class Observer;
};

}  // namespace orvanta
