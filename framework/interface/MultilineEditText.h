#pragma once

#include "interface/EditText.h"

namespace orvanta {

/// A text edit whose text is read as text of several lines.
class MultilineEditText : public EditText {
public:
    /// An edit of link (one item, one value).
    explicit MultilineEditText(const ControlLink& link);
    MultilineEditText(const MultilineEditText& other) = default;
    ~MultilineEditText() override;

    /// A copy sharing the host item.
    std::unique_ptr<DialogControl> clone() const override;
    /// Answers the item's text of several lines.
    String getItemText() const override;
};

}  // namespace orvanta
