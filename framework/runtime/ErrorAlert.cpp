/*
 * Builds an error-kind alert whose title falls back to a default text when left empty.
 */
#include "runtime/ErrorAlert.h"

namespace orvanta {

ErrorAlert::ErrorAlert(const String& title) : Alert(ErrorKind, textOrDefault(title, 3)) {}

ErrorAlert::~ErrorAlert() = default;

}  // namespace orvanta
