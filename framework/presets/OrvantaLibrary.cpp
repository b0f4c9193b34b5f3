/*
 * Reads the add-on's library configuration, checks it against the running add-on, and applies its
 * style definitions to placed library parts. load finds the part named after the add-on's display
 * name plus " Library Configuration" and passes its file to loadFile. loadFile parses the file as
 * XML into this object through the getTag, getChildCount, makeChild and getChild calls, with
 * Platform as a nested record and the PresetList as an array. applyPresets and updateStyles push
 * matching Preset definitions into drawing elements, and the find methods look definitions up by
 * type. installInterfaceImages separately creates empty image parts in the embedded library.
 */
#include "presets/OrvantaLibrary.h"

#include "elements/ComponentElem.h"
#include "project/EditManager.h"
#include "elements/Element.h"
#include "runtime/Addon.h"
#include "runtime/AddonIdentity.h"
#include "runtime/ConfirmAlert.h"
#include "runtime/Host.h"
#include "runtime/WarnAlert.h"
#include "foundation/DataBufferIn.h"
#include "foundation/DataFile.h"
#include "foundation/Directory.h"
#include "parameters/StringParameter.h"
#include "presets/PresetDatabase.h"
#include "persistence/XMLArrayProxy.h"
#include "persistence/XMLAssemblyProxy.h"
#include "persistence/XMLReader.h"
#include "persistence/XMLTypeProxy.h"
#include "presets/PresetList.h"
#include "elements/ComponentLink.h"
#include "elements/ComponentSource.h"
#include "project/Drawing.h"
#include "project/DrawingFilter.h"
#include "project/ElementIterator.h"
#include "attributes/ElementLinkList.h"
#include "project/Library.h"

#include <map>

namespace orvanta {

namespace {

constexpr std::int32_t PresetStrings = 32707;
constexpr std::int32_t WrongVersionItem = 2;
constexpr std::int32_t WrongPlatformItem = 3;
constexpr std::int32_t UpdateAllItem = 13;

// Takes the resource string item from the PresetStrings table and fills in the tokens: $1 is the
// add-on's name, $2 the library's recorded value and $3 the running add-on's value.
void warn(std::int32_t item, const String& name, const String& library, const String& running)
{
    String message = Host::get().getResourceString(PresetStrings, item);
    message.replaceAll("$1", name);
    message.replaceAll("$2", library);
    message.replaceAll("$3", running);
    WarnAlert().show(message);
}

// Makes the part file name of kind in folder, unless a file of that name is there, and has the
// library make a part of it.
void installImage(Library& library, const Directory& folder, const char* name, std::int32_t kind)
{
    // The file is probed in read mode with FailWhenMissing, so an existing file is never
    // overwritten, whatever it holds.
    DataFile existing(folder, String(name), DataFile::ReadMode, DataFile::FailWhenMissing);
    if (existing.exists())
        return;
    DataFile made(folder, String(name), DataFile::WriteMode, DataFile::CreateWhenMissing);
    made.close();
    // The returned part is held only so that it is deleted when the function returns; what remains
    // afterwards is the empty file and whatever the library made of it.
    std::unique_ptr<ComponentSource> part(library.createPart(kind, made, 'GSAC'));
}

}  // namespace

void installInterfaceImages(bool usesPresets, bool usesZoomImages)
{
    // When neither feature is used, no folder is created and nothing is installed.
    if (!usesPresets && !usesZoomImages)
        return;
    Library* library = Host::get().getLibrary();
    const Directory* embedded = library != nullptr ? library->getEmbeddedLibrary() : nullptr;
    if (embedded == nullptr)
        return;
    // Both folders are created on demand; the exists check on the inner folder covers the case
    // where creating it failed.
    const Directory own(*embedded, String("Orvanta"), Directory::CreateWhenMissing);
    const Directory images(own, String("Interface Images"), Directory::CreateWhenMissing);
    if (!images.exists())
        return;
    if (usesZoomImages) {
        installImage(*library, images, "Zoom_Window_0_nocache.bmp", ComponentLink::PictureKind);
        installImage(*library, images, "Zoom_Window_1_nocache.bmp", ComponentLink::PictureKind);
    }
    if (usesPresets) {
        installImage(*library, images, "Preset_Refresh_0_nocache.gdl", ComponentLink::MacroKind);
        installImage(*library, images, "Preset_Refresh_1_nocache.gdl", ComponentLink::MacroKind);
    }
}

OrvantaLibrary::Platform::Platform() : signature(HostType(1), 24) {}

const char* OrvantaLibrary::Platform::getTag() const
{
    return "platform";
}

std::uint64_t OrvantaLibrary::Platform::getChildCount() const
{
    return 2;
}

ShippingPtr OrvantaLibrary::Platform::makeChild(std::uint64_t index, bool attributesOnly)
{
    // The platform record has no attributes, so an attributes-only request yields nothing and both
    // children are read as elements.
    if (attributesOnly)
        return nullptr;
    if (index == 0)
        return std::make_unique<XMLTypeProxy<String>>(&versionText, "version");
    if (index == 1)
        return std::make_unique<XMLAssemblyProxy>(&signature);
    return nullptr;
}

ShippingPtr OrvantaLibrary::Platform::getChild(const String& tag, const String&)
{
    if (tag == "version")
        return makeChild(0, false);
    // The signature supplies its own tag, so getChild and makeChild agree on whatever tag the
    // signature uses.
    if (tag == signature.getTag())
        return makeChild(1, false);
    return nullptr;
}

// The preset list is always allocated, so getPresets and the loops below dereference it without
// checking.
OrvantaLibrary::OrvantaLibrary() : presets(std::make_unique<PresetList>()) {}

OrvantaLibrary::~OrvantaLibrary() = default;

void OrvantaLibrary::load(const AddonIdentity& identity)
{
    Library* library = Host::get().getLibrary();
    // With an empty display name the part name would be just " Library Configuration", so nothing
    // is looked up.
    if (library == nullptr || identity.getDisplayName().isEmpty())
        return;
    String name = identity.getDisplayName();
    name += " Library Configuration";
    // The configuration is looked up as a macro-kind part; if either the source or its file is
    // missing, nothing is read.
    std::unique_ptr<ComponentSource> source(library->getSource(ComponentLink(name, ComponentLink::MacroKind, library)));
    std::unique_ptr<DataFile> file(source != nullptr ? source->getFile() : nullptr);
    if (file != nullptr)
        loadFile(*file, identity);
}

bool OrvantaLibrary::loadFile(DataFile& file, const AddonIdentity& identity)
{
    const DateTime modified = file.getModificationTime();
    // A modification time equal to loadedTime means this file has already been read, so there is
    // no reread and no repeated warning. A failed open also answers false.
    if (modified == loadedTime || !file.open(DataFile::ReadMode))
        return false;
    bool read = false;
    {
        DataBufferIn stream(&file, DataBufferIn::DetectEncoding);
        XMLReader reader(&stream);
        read = reader.read(*this);
    }
    file.close();
    // A failed read leaves loadedTime unchanged, so the next call tries the same file again.
    if (!read)
        return false;
    loadedTime = modified;
    // Without a running add-on there is nothing to compare against, yet the read still counts as a
    // success.
    Addon* addon = Host::getAddon();
    if (addon == nullptr)
        return true;
    const String& name = identity.getDisplayName();
    // The version is checked first, and the platform is compared only when the versions agree, so
    // one read raises at most one warning.
    if (addon->getVersion() != platform.versionText)
        warn(WrongVersionItem, name, platform.versionText, addon->getVersion());
    else if (!addon->getPlatformSignature().matches(platform.signature))
        warn(WrongPlatformItem, name, platform.signature.getText(), addon->getPlatformSignature().getText());
    return true;
}

const char* OrvantaLibrary::getTag() const
{
    return "orvantaLibrary";
}

std::uint64_t OrvantaLibrary::getChildCount() const
{
    return 3;
}

ShippingPtr OrvantaLibrary::makeChild(std::uint64_t index, bool attributesOnly)
{
    // The configuration has no attributes; its three children are all elements, in the order
    // version, platform, presetList.
    if (attributesOnly)
        return nullptr;
    if (index == 0)
        return std::make_unique<XMLTypeProxy<std::uint32_t>>(&version, "version");
    if (index == 1)
        return std::make_unique<XMLAssemblyProxy>(&platform);
    if (index == 2)
        return std::make_unique<XMLArrayProxy>(presets.get());
    return nullptr;
}

ShippingPtr OrvantaLibrary::getChild(const String& tag, const String&)
{
    if (tag == "version")
        return makeChild(0, false);
    if (tag == "platform")
        return makeChild(1, false);
    if (tag == "presetList")
        return makeChild(2, false);
    return nullptr;
}

void OrvantaLibrary::resetValue()
{
    version = 0;
    presets->resetValue();
    // Clearing loadedTime lets the next loadFile read the file again even if it has not changed.
    loadedTime = DateTime();
}

bool OrvantaLibrary::applyPresets(Element& element)
{
    // Only placed library-part elements carry the parameter list that presets write to.
    auto* placed = dynamic_cast<ComponentElem*>(&element);
    Addon* addon = Host::getAddon();
    if (placed == nullptr || addon == nullptr)
        return false;
    // The preset database is the project package stored under that code; a package of any other
    // class counts as no database.
    auto* database = dynamic_cast<PresetDatabase*>(addon->getProjectPackage('PSET'));
    ParameterList& parameters = placed->getList();
    if (database == nullptr || parameters.size() == 0)
        return false;
    // A key parameter named by two definitions takes the later one.
    std::map<String, const Preset*> byKey;
    // Only definitions whose subtypes admit the element's variation are entered into the map.
    for (const auto& preset : *presets) {
        if (preset->accepts(element))
            byKey[preset->getKeyName()] = preset.get();
    }
    bool changed = false;
    // Only string parameters can name a key. Each one whose name matches a key applies that key's
    // definition, and any reported change makes the result true.
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        auto* text = dynamic_cast<StringParameter*>(parameters.at(index));
        if (text == nullptr)
            continue;
        auto found = byKey.find(text->getName());
        if (found != byKey.end() && found->second->apply(element, *database))
            changed = true;
    }
    return changed;
}

bool OrvantaLibrary::updateStyles(EditManager& editManager, bool quiet)
{
    Drawing* drawing = editManager.getStartDrawing();
    if (drawing == nullptr)
        return false;
    const bool selected = drawing->hasSelection();
    // The confirmation prompt appears only when the whole drawing would be updated and quiet is
    // false. Any answer other than 1 stops the update and answers false.
    if (!selected && !quiet && ConfirmAlert().show(Host::get().getResourceString(PresetStrings, UpdateAllItem)) != 1)
        return false;
    Drawing::iterator it;
    // Filter(selected) limits the walk to the selection when one exists; otherwise every element
    // is visited.
    drawing->begin(it, false, Drawing::Filter(selected));
    for (; !it.isEnd(); ++it) {
        Element& element = *it;
        // An element is stored back only if the presets changed it and prepareElement then
        // succeeded. Because of short-circuit evaluation, unchanged elements never reach
        // prepareElement.
        if (applyPresets(element) && editManager.prepareElement(element, false, true, true))
            drawing->storeElement(element, false, true);
    }
    return true;
}

const Preset* OrvantaLibrary::findPresetFor(const String& context, const PresetRecord& record,
                                            const PresetDatabase& database) const
{
    const String type = record.getTypeName();
    for (const auto& preset : *presets) {
        if (preset->getType() == type && preset->handlesParameter(context, record, database))
            return preset.get();
    }
    return nullptr;
}

const Preset* OrvantaLibrary::findPreset(const String& partName, const String& key) const
{
    // Here the first match in list order wins, whereas in applyPresets the later of two
    // definitions with the same key wins.
    for (const auto& preset : *presets) {
        if (preset->getType() == partName && preset->getKeyName() == key)
            return preset.get();
    }
    return nullptr;
}

}  // namespace orvanta
