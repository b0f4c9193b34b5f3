#pragma once

#include <cstdint>
#include <memory>

#include "persistence/XMLAssembly.h"

namespace orvanta {

/// One named block of persistent settings or data, identified by a four-character code and
/// shipped as one XML element. Package classes supply the element name, children and values
/// through the shipping tree, and their code and clone.
class Package : public XMLAssembly {
public:
    /// Answers a new package on the heap equal to this one.
    virtual std::unique_ptr<Package> clone() const = 0;
    /// Answers a full copy (clone).
    virtual std::unique_ptr<Package> copy() const;
    /// Answers a package of the same class holding its defaults (clone, then clear).
    virtual std::unique_ptr<Package> cloneEmpty() const;
    /// Answers the package's four-character code.
    virtual std::uint32_t getCode() const = 0;
    /// Answers the package to keep in a filtered copy of a store, or null (the default).
    virtual std::unique_ptr<Package> makeSaveCopy() const;
    /// Answers whether the package is content worth saving into a preference file (true).
    virtual bool shouldSave() const;
    /// Answers whether the package keeps its content when its store is reset with keeping (true).
    virtual bool keepsOnReset() const;
    /// Answers whether the package takes part in its store (true in every package of the system).
    virtual bool isActive() const;
    /// Takes in the content of another package of the same code; the default keeps its own.
    virtual void merge(const Package& other);
    /// Called when the add-on object ends; does nothing by default.
    virtual void close();
};

}  // namespace orvanta
