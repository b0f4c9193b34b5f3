#pragma once

#include "runtime/Alert.h"

namespace orvanta {

/// An error message.
class ErrorAlert : public Alert {
public:
    /// An alert with title; an empty title shows "Error".
    explicit ErrorAlert(const String& title = String());
    ~ErrorAlert() override;
};

}  // namespace orvanta
