/*
 * Builds a notification alert, with default text when the title is empty.
 */
#include "runtime/NotifyAlert.h"

namespace orvanta {

NotifyAlert::NotifyAlert(const String& title) : Alert(NotificationKind, textOrDefault(title, 1)) {}

NotifyAlert::~NotifyAlert() = default;

}  // namespace orvanta
