#pragma once

#include "runtime/Alert.h"

namespace orvanta {

/// A notification.
class NotifyAlert : public Alert {
public:
    /// An alert with title; an empty title shows "Notification".
    explicit NotifyAlert(const String& title = String());
    ~NotifyAlert() override;
};

}  // namespace orvanta
