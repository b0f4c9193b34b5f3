/*
 * Creates an owning vector of polygons with room reserved ahead, and makes a deep copy by cloning
 * each polygon in order.
 */
#include "geometry/PolyVector.h"

#include <memory>

namespace orvanta {

PolyVector::PolyVector(int32_t capacity)
{
    // Zero or a negative capacity reserves nothing.
    if (capacity > 0)
        reserve(static_cast<size_type>(capacity));
}

PolyVector::~PolyVector() = default;

PolyVector* PolyVector::clone() const
{
    // The unique_ptr deletes the partial copy if a clone or push_back throws; release hands the
    // whole copy to the caller.
    auto copy = std::make_unique<PolyVector>(static_cast<int32_t>(size()));
    for (const CadPolygon* polygon : *this) {
        std::unique_ptr<CadPolygon> item(polygon != nullptr ? polygon->clone() : nullptr);
        copy->push_back(item.get());
        item.release();
    }
    return copy.release();
}

}  // namespace orvanta
