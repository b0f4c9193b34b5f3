/*
 * Defines the column segment memo part's constructors and destructor with the compiler's default
 * bodies.
 */
#include "elements/ColumnSegmentMemo.h"

namespace orvanta {

ColumnSegmentMemo::ColumnSegmentMemo() = default;

ColumnSegmentMemo::ColumnSegmentMemo(const ColumnSegmentMemo& other) = default;

ColumnSegmentMemo::~ColumnSegmentMemo() = default;

}  // namespace orvanta
