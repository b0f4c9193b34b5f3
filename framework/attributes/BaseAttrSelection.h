#pragma once

// The interface of a selection of attributes of one kind.

namespace orvanta {

class Attribute;
class AttrRefList;

/// An attribute selection seen without its kind.
class BaseAttrSelection {
public:
    virtual ~BaseAttrSelection() = default;

    /// Answers a new list with a copy of each selected attribute's link, in
    /// order; owned by the caller.
    virtual AttrRefList* getLinks() const = 0;
    /// Takes attribute over when it is of the selection's kind and answers
    /// true; otherwise answers false and takes nothing.
    virtual bool add(Attribute* attribute) = 0;
};

}  // namespace orvanta
