/*
 * Turns an alert's kind, title, text and up to three button texts into one call to the host's
 * alert function. Subclasses choose the buttons and fill empty texts from the framework's string
 * list.
 */
#include "runtime/Alert.h"

#include "host/dg/Alert.h"
#include "runtime/Host.h"

namespace orvanta {

Alert::Alert(std::int32_t kind, const String& title) : title(title), kind(kind) {}

Alert::~Alert() = default;

std::int16_t Alert::show(const String& text)
{
    // The second text line and the second and third buttons are left empty.
    return showHost(text, String(), String("OK"), String(), String());
}

String Alert::textOrDefault(const String& text, std::int32_t item)
{
    // The string list is consulted only when text is empty.
    return text.isEmpty() ? Host::get().getResourceString(32700, item) : text;
}

std::int16_t Alert::showHost(const String& text, const String& secondText, const String& first, const String& second,
                             const String& third) const
{
    return DGAlert(static_cast<std::int16_t>(kind), title.toUniString(), text.toUniString(), secondText.toUniString(),
                   first.toUniString(), second.toUniString(), third.toUniString());
}

}  // namespace orvanta
