/*
 * Defines the beam segment memo's constructors and destructor as their defaults.
 */
#include "elements/BeamSegmentMemo.h"

namespace orvanta {

BeamSegmentMemo::BeamSegmentMemo() = default;

BeamSegmentMemo::BeamSegmentMemo(const BeamSegmentMemo& other) = default;

BeamSegmentMemo::~BeamSegmentMemo() = default;

}  // namespace orvanta
