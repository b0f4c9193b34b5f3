#pragma once

#include "runtime/Alert.h"

namespace orvanta {

/// A question answered with OK or Cancel.
class ConfirmAlert : public Alert {
public:
    /// An alert with title; an empty title shows "Confirmation".
    explicit ConfirmAlert(const String& title = String());
    ~ConfirmAlert() override;

    /// Shows text with the buttons okText and cancelText (empty texts give
    /// "OK" and "Cancel"); answers 1 or 2.
    virtual std::int16_t confirm(const String& text, const String& okText = String(),
                                 const String& cancelText = String());
};

}  // namespace orvanta
