#pragma once

#include "foundation/String.h"

namespace orvanta {

/// The base of the project's database objects: drawings, the library, the
/// attribute specification, the property and classification databases.
class Database {
public:
    virtual ~Database() = default;

    /// Forgets everything the object has cached from the host.
    virtual void reset() = 0;
    /// Answers the kind's name ("Floor Plan", "Detail", "Library" ...).
    virtual String getTypeName() const = 0;
};

}  // namespace orvanta
