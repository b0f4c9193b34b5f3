#pragma once

#include "runtime/Alert.h"

namespace orvanta {

/// An alert with up to three buttons of the caller's texts and a second text line.
class CustomAlert : public Alert {
public:
    /// An alert with title (used as given, also when empty) and three button
    /// texts; an empty second or third text means no such button.
    CustomAlert(const String& title, const String& first, const String& second = String(),
                const String& third = String());
    ~CustomAlert() override;

    /// Shows text and secondText with the three buttons (an empty first
    /// button text gives "OK"); answers the button number.
    virtual std::int16_t ask(const String& text, const String& secondText = String());

private:
    String first;
    String second;
    String third;
};

}  // namespace orvanta
