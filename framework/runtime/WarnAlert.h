#pragma once

#include "runtime/Alert.h"

namespace orvanta {

/// A warning.
class WarnAlert : public Alert {
public:
    /// An alert with title; an empty title shows "Warning".
    explicit WarnAlert(const String& title = String());
    ~WarnAlert() override;
};

}  // namespace orvanta
