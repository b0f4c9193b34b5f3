#include "project/StoreyList.h"

#include <memory>

namespace orvanta {

StoreyList::~StoreyList() = default;

StoreyList* StoreyList::clone() const
{
    auto copy = std::make_unique<StoreyList>();
    for (const Storey* storey : *this) {
        // A clone that is no Storey stays an empty entry.
        std::unique_ptr<Attribute> cloned(storey != nullptr ? storey->clone() : nullptr);
        auto* typed = dynamic_cast<Storey*>(cloned.get());
        copy->push_back(typed);
        if (typed != nullptr)
            cloned.release();
    }
    return copy.release();
}

}  // namespace orvanta
