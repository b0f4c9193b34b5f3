#pragma once

// The host attribute type codes: the key of the attribute creator registry
// and of maps keyed by attribute kind.

#include <cstdint>

namespace orvanta {

/// A host attribute type code; 0 for kinds that are not host attributes.
using attribute_id = std::uint8_t;

/// The attribute type codes of the kinds.
namespace AttributeType {
/// Storeys, renovation phases, text and arrow styles: not host attributes.
constexpr attribute_id None = 0;
constexpr attribute_id Pen = 1;
constexpr attribute_id Layer = 2;
constexpr attribute_id LineStyle = 3;
constexpr attribute_id Fill = 4;
constexpr attribute_id Composite = 5;
constexpr attribute_id Finish = 6;
constexpr attribute_id City = 7;
constexpr attribute_id LayerCombination = 8;
constexpr attribute_id ZoneCategory = 9;
constexpr attribute_id Font = 10;
constexpr attribute_id ComplexProfile = 11;
constexpr attribute_id Material = 17;
}  // namespace AttributeType

}  // namespace orvanta
