/*
 * Reads the library configuration as an XML assembly. The root maps the version and platform tags
 * to proxies that write into its fields, and the nested platform record does the same for its
 * version text and signature. loadFile reads a changed file, records its time and compares the
 * result with the running add-on, warning through a resource string at most once.
 */
#include "environment/OrvantaLibrary.h"

#include "environment/Addon.h"
#include "environment/AddonIdentity.h"
#include "environment/Host.h"
#include "environment/WarnAlert.h"
#include "foundation/DataBufferIn.h"
#include "foundation/DataFile.h"
#include "persistence/XMLAssemblyProxy.h"
#include "persistence/XMLReader.h"
#include "persistence/XMLTypeProxy.h"

namespace orvanta {

namespace {

constexpr std::int32_t PresetStrings = 32707;
constexpr std::int32_t WrongVersionItem = 2;
constexpr std::int32_t WrongPlatformItem = 3;

// The resource text gets the add-on name for $1, the library's value for $2 and the running value
// for $3.
void warn(std::int32_t item, const String& name, const String& library, const String& running)
{
    String message = Host::get().getResourceString(PresetStrings, item);
    message.replaceAll("$1", name);
    message.replaceAll("$2", library);
    message.replaceAll("$3", running);
    WarnAlert().show(message);
}

}  // namespace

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
    // No child is made when only attributes are asked for, so neither record reads attributes.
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
    // The signature is found by its own tag, not by a fixed one.
    if (tag == "version")
        return makeChild(0, false);
    if (tag == signature.getTag())
        return makeChild(1, false);
    return nullptr;
}

OrvantaLibrary::OrvantaLibrary() = default;

OrvantaLibrary::~OrvantaLibrary() = default;

void OrvantaLibrary::load(const AddonIdentity& identity)
{
    if (Host::get().getLibrary() == nullptr || identity.getDisplayName().isEmpty())
        return;
    // The project's library does not yet tell the add-on where its parts'
    // files are, so there is no configuration part to read.
}

bool OrvantaLibrary::loadFile(DataFile& file, const AddonIdentity& identity)
{
    const DateTime modified = file.getModificationTime();
    // An unchanged modification time skips the read, so the same file is parsed once until it
    // changes or resetValue clears the time.
    if (modified == loadedTime || !file.open(DataFile::ReadMode))
        return false;
    bool read = false;
    {
        DataBufferIn stream(&file, DataBufferIn::DetectEncoding);
        XMLReader reader(&stream);
        read = reader.read(*this);
    }
    file.close();
    if (!read)
        return false;
    // The time is kept only after a successful read, so a failed file is tried again on the next
    // call.
    loadedTime = modified;
    Addon* addon = Host::getAddon();
    if (addon == nullptr)
        return true;
    const String& name = identity.getDisplayName();
    // The platform is compared only when the versions agree, so a library never gets both
    // warnings.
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
    return 2;
}

ShippingPtr OrvantaLibrary::makeChild(std::uint64_t index, bool attributesOnly)
{
    if (attributesOnly)
        return nullptr;
    if (index == 0)
        return std::make_unique<XMLTypeProxy<std::uint32_t>>(&version, "version");
    if (index == 1)
        return std::make_unique<XMLAssemblyProxy>(&platform);
    return nullptr;
}

ShippingPtr OrvantaLibrary::getChild(const String& tag, const String&)
{
    if (tag == "version")
        return makeChild(0, false);
    if (tag == "platform")
        return makeChild(1, false);
    return nullptr;
}

void OrvantaLibrary::resetValue()
{
    version = 0;
    loadedTime = DateTime();
}

}  // namespace orvanta
