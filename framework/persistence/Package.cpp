/*
 * Default package behaviour: copy is a clone, an empty copy is a clone then cleared, and the
 * remaining hooks answer null, true or do nothing.
 */
#include "persistence/Package.h"

namespace orvanta {

std::unique_ptr<Package> Package::copy() const
{
    return clone();
}

std::unique_ptr<Package> Package::cloneEmpty() const
{
    std::unique_ptr<Package> empty = clone();
    empty->clear();
    return empty;
}

std::unique_ptr<Package> Package::makeSaveCopy() const
{
    // With no save copy by default, makeFilteredCopy leaves such a package out.
    return nullptr;
}

bool Package::shouldSave() const
{
    return true;
}

bool Package::keepsOnReset() const
{
    return true;
}

bool Package::isActive() const
{
    return true;
}

void Package::merge(const Package&) {}

void Package::close() {}

}  // namespace orvanta
