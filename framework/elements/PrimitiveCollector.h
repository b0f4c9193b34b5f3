#pragma once

// The primitive collector: the callback the host draws an element's 2D
// symbol into, one primitive record at a time, and the state it fills a
// primitive list with. One collection runs at a time, on the host's thread.

#include "elements/Primitive.h"

#include <cstdint>
#include <functional>

namespace API {
union PrimitiveRecord;
}  // namespace API

namespace orvanta {

class ElementLink;

/// Decides from the host's record whether a primitive is taken.
using PrimitiveRecordFilter = std::function<bool(const API::PrimitiveRecord&)>;
/// Decides whether a made primitive goes to the receiver.
using PrimitiveResultFilter = std::function<bool(const Primitive&)>;

/// The host's answer of receivePrimitive when no collection runs.
constexpr std::int32_t NoPrimitiveReceiver = static_cast<std::int32_t>(0x81060388);

/// Starts a collection into receiver (not owned; it must outlive the
/// collection): primitives inside the optional bracket are taken only with
/// includeOptional; the filters may be empty. Clears the brackets and the
/// hatch record. A running collection is replaced.
void beginPrimitiveCollection(PrimitiveList& receiver, bool includeOptional, PrimitiveRecordFilter primitiveFilter = {},
                              PrimitiveResultFilter resultFilter = {});
/// The host's callback: makes at most one primitive of record and its
/// arguments and appends it to the receiver, or follows a bracket code.
/// Answers 0, or NoPrimitiveReceiver outside a collection. Throws what
/// making the primitive throws (allocation, handle copies).
std::int32_t receivePrimitive(const API::PrimitiveRecord* record, const void* first, const void* second,
                              const void* third);
/// Ends the collection: the receiver is dropped (the brackets stay until the
/// next begin).
void endPrimitiveCollection();
/// Runs a collection into receiver around draw (which asks the host to draw
/// into receivePrimitive and answers the host's code); the collection ends
/// in every case. True when draw answered 0; false on an error code or an
/// exception.
bool collectPrimitivesWith(PrimitiveList& receiver, bool includeOptional, const std::function<std::int32_t()>& draw);
/// Makes the floor plan current (when there is one) and collects the 2D
/// primitives the host draws for link's element ('SHPR') into receiver;
/// true when the host reported no error.
bool collectElementPrimitives(const ElementLink& link, PrimitiveList& receiver, bool includeOptional);

}  // namespace orvanta
