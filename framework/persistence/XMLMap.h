#pragma once

#include "persistence/XMLArray.h"

namespace orvanta {

/// An XML list whose read items are inserted into a map.
class XMLMap : public XMLArray {
public:
    /// Called by the reader after each child has been read completely; takes over what it keeps
    /// (the child is deleted right afterwards). false makes the read fail.
    virtual bool insert(Shipping& child) = 0;
};

}  // namespace orvanta
