// The add-on's library configuration and starter presets: the part of Addon
// that knows the presets, built here so that the runtime stays below them.

#include "presets/OrvantaLibrary.h"
#include "presets/PresetDatabase.h"
#include "runtime/Addon.h"

namespace orvanta {

void Addon::LibraryDeleter::operator()(OrvantaLibrary* library) const
{
    delete library;
}

OrvantaLibrary& Addon::getLibrary()
{
    if (library == nullptr)
        library.reset(new OrvantaLibrary);
    return *library;
}

void Addon::loadLibrary()
{
    getLibrary().load(getIdentity());
}

void Addon::installLibraryExtras()
{
    installInterfaceImages(usesPresets(), usesZoomImages());
    if (!usesPresets())
        return;
    // Starter presets only seed a project that has none of its own yet.
    auto* presets = dynamic_cast<PresetDatabase*>(getProjectPackage('PSET'));
    if (presets != nullptr && presets->getRecords().empty())
        presets->installStarterPresets(getIdentity());
}

}  // namespace orvanta
