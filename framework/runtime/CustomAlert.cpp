/*
 * A warning alert with the caller's button texts. Only an empty first text falls back to framework
 * item 5; the title and the other buttons pass as given.
 */
#include "runtime/CustomAlert.h"

namespace orvanta {

CustomAlert::CustomAlert(const String& title, const String& first, const String& second, const String& third)
    : Alert(WarningKind, title), first(first), second(second), third(third)
{
}

CustomAlert::~CustomAlert() = default;

std::int16_t CustomAlert::ask(const String& text, const String& secondText)
{
    return showHost(text, secondText, textOrDefault(first, 5), second, third);
}

}  // namespace orvanta
