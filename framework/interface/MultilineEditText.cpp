/*
 * An edit text that reads its item through the host's multi-line text call instead of the base
 * edit's reading, and clones as its own type.
 */
#include "interface/MultilineEditText.h"

#include "host/dg/ItemFunctions.h"

namespace orvanta {

MultilineEditText::MultilineEditText(const ControlLink& link) : EditText(link) {}

MultilineEditText::~MultilineEditText() = default;

std::unique_ptr<DialogControl> MultilineEditText::clone() const
{
    return std::make_unique<MultilineEditText>(*this);
}

String MultilineEditText::getItemText() const
{
    return String(DGGetItemMultiLineText(getDialogId(), getItemId(0), 0));
}

}  // namespace orvanta
