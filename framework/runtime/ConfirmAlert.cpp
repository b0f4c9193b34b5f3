/*
 * A two-button warning alert; an empty title and empty button texts come from framework string
 * items 4, 5 and 6.
 */
#include "runtime/ConfirmAlert.h"

namespace orvanta {

ConfirmAlert::ConfirmAlert(const String& title) : Alert(WarningKind, textOrDefault(title, 4)) {}

ConfirmAlert::~ConfirmAlert() = default;

std::int16_t ConfirmAlert::confirm(const String& text, const String& okText, const String& cancelText)
{
    return showHost(text, String(), textOrDefault(okText, 5), textOrDefault(cancelText, 6), String());
}

}  // namespace orvanta
