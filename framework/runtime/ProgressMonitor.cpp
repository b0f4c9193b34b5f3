/*
 * Default progress hooks do nothing; subclasses override those they report.
 */
#include "runtime/ProgressMonitor.h"

namespace orvanta {

ProgressMonitor::~ProgressMonitor() = default;

void ProgressMonitor::begin() {}

void ProgressMonitor::end() {}

void ProgressMonitor::step() {}

}  // namespace orvanta
