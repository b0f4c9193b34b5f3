#pragma once

// A selection of attributes of one kind (e.g. the layers of the project)
// seen through the common selection interface.

#include "attributes/AttrRefList.h"
#include "attributes/Attribute.h"
#include "attributes/BaseAttrSelection.h"
#include "attributes/Selection.h"

#include <memory>

namespace orvanta {

// A selection stores through its Specification, complete where store is
// called.
class Specification;

/// Attributes of kind Kind, owned by the selection.
template <class Kind>
class AttributeSelection : public BaseAttrSelection, public Selection<Attribute, Kind, Specification> {
public:
    ~AttributeSelection() override = default;

    /// Answers a new list with a copy of each selected attribute's link.
    AttrRefList* getLinks() const override
    {
        auto links = std::make_unique<AttrRefList>();
        for (const Kind* item : *this) {
            if (item != nullptr)
                links->push_back(new AttributeLink(item->getLink()));
        }
        return links.release();
    }
    /// Takes attribute over when it is a Kind.
    bool add(Attribute* attribute) override { return Selection<Attribute, Kind, Specification>::add(attribute); }
};

}  // namespace orvanta
