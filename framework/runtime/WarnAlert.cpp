/*
 * Builds a warning alert of WarningKind, passing title through textOrDefault.
 */
#include "runtime/WarnAlert.h"

namespace orvanta {

WarnAlert::WarnAlert(const String& title) : Alert(WarningKind, textOrDefault(title, 2)) {}

WarnAlert::~WarnAlert() = default;

}  // namespace orvanta
