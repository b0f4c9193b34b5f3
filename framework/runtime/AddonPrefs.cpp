/*
 * Keeps the add-on version stored with a project as one "version" child and reconciles it with the
 * running add-on. A read only sets justRead in finishRead. A caller later clears that mark with
 * takeReadMark and runs checkProjectVersion, which adopts the running version or, when the stored
 * one is newer, keeps it and shows an error alert. merge keeps the higher of two versions, and
 * resetValue returns to the running add-on's version.
 */
#include "runtime/AddonPrefs.h"

#include "runtime/Addon.h"
#include "runtime/ErrorAlert.h"
#include "runtime/Host.h"
#include "foundation/Formatting.h"
#include "persistence/XMLTypeProxy.h"

namespace orvanta {

namespace {

// Versions differing by at most 1e-5 count as equal; for example 2.100001 against 2.1 (a
// difference of 1e-6) is not newer.
constexpr double Tolerance = 1e-5;
constexpr std::int32_t FrameworkStrings = 32700;
constexpr std::int32_t NewerProjectItem = 28;

// The running add-on's version as a number; false without an add-on.
bool runningVersion(double& version)
{
    Addon* addon = Host::getAddon();
    if (addon == nullptr)
        return false;
    version = parseDouble(addon->getVersion()).value;
    return true;
}

}  // namespace

AddonPrefs::AddonPrefs() = default;

AddonPrefs::~AddonPrefs() = default;

std::unique_ptr<Package> AddonPrefs::clone() const
{
    return std::make_unique<AddonPrefs>(*this);
}

std::uint32_t AddonPrefs::getCode() const
{
    return 'ADNP';
}

void AddonPrefs::merge(const Package& other)
{
    const auto* prefs = dynamic_cast<const AddonPrefs*>(&other);
    // Example: this 2.0 and other 2.5 give 0.5 > 1e-5, so 2.5 is taken; other 1.9 gives a negative
    // difference and nothing changes. Other package types are ignored.
    if (prefs == nullptr || prefs->version - version <= Tolerance)
        return;
    version = prefs->version;
    // The read mark travels with the taken version, so a newer read project is still checked.
    justRead = justRead || prefs->justRead;
}

const char* AddonPrefs::getTag() const
{
    return "addonPrefs";
}

std::uint64_t AddonPrefs::getChildCount() const
{
    return 1;
}

ShippingPtr AddonPrefs::makeChild(std::uint64_t index, bool attributesOnly)
{
    // Index 0 is the only child; the proxy writes straight into version through its pointer.
    if (index != 0 || attributesOnly)
        return nullptr;
    return std::make_unique<XMLTypeProxy<double>>(&version, "version");
}

ShippingPtr AddonPrefs::getChild(const String& tag, const String&)
{
    // The prefix plays no part in the lookup.
    return tag == "version" ? makeChild(0, false) : nullptr;
}

void AddonPrefs::resetValue()
{
    setFromAddon();
    // A reset value was not read, so it must not be checked as if it were.
    justRead = false;
}

bool AddonPrefs::finishRead()
{
    // Checked once the read is taken in, not here: a store reads a block
    // twice (a trial read first), which would warn twice.
    justRead = true;
    return true;
}

void AddonPrefs::setFromAddon()
{
    double running = 0.0;
    // Without an add-on the version stays as it was.
    if (runningVersion(running))
        version = running;
}

void AddonPrefs::checkProjectVersion()
{
    double running = 0.0;
    if (!runningVersion(running))
        return;
    // Example: running 3.0 and stored 2.5 give -0.5, so the version becomes 3.0; stored 3.2 gives
    // 0.2, so it is kept and the user is warned.
    if (version - running <= Tolerance) {
        version = running;
        return;
    }
    // Not null here, since runningVersion just found the same add-on.
    Addon* addon = Host::getAddon();
    String message = Host::get().getResourceString(FrameworkStrings, NewerProjectItem);
    message.replaceAll("$1", addon->getDisplayName());
    message.replaceAll("$2", addon->getVersion());
    message.replaceAll("$3", toHundredthsString(version));
    ErrorAlert().show(message);
}

bool AddonPrefs::takeReadMark()
{
    // The mark is read and cleared together, so each read leads to at most one check.
    const bool read = justRead;
    justRead = false;
    return read;
}

}  // namespace orvanta
