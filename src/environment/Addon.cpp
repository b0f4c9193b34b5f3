#include "environment/Addon.h"

#include "environment/AddonProjectSub.h"
#include "environment/DatabaseEvent.h"
#include "environment/ErrorAlert.h"
#include "environment/Host.h"
#include "environment/LaunchProcessor.h"
#include "environment/ProjectEvent.h"
#include "foundation/DataFile.h"
#include "foundation/DateTime.h"
#include "foundation/Directory.h"
#include "foundation/Formatting.h"
#include "foundation/TracedException.h"
#include "foundation/System.h"
#include "foundation/TextUtilities.h"
#include "foundation/TracedException.h"
#include "gsroot/MessageLoopExecutor.h"

namespace orvanta {

namespace {

constexpr std::int32_t FrameworkStrings = 32700;
constexpr std::int32_t VersionWordItem = 21;
constexpr std::int32_t BuildWordItem = 22;
constexpr std::int32_t NoReportItem = 29;
constexpr std::int32_t ReportSavedItem = 30;
constexpr std::int32_t NameBudget = 256;
constexpr std::int32_t DescriptionBudget = 1024;

// Writes text into a new report file in the "Orvanta Tools" folder under the
// host's report folder; answers the file's path, or empty when nothing was
// written. A name already taken gets a counter, so a second report in the
// same second never overwrites or mixes with the first.
String writeReportFile(const String& displayName, const String& text)
{
    std::unique_ptr<Directory> reports(System::getReportFolder());
    if (reports == nullptr)
        return String();
    std::unique_ptr<Directory> tools(reports->getSubfolder("Orvanta Tools"));
    if (tools == nullptr || !tools->exists())
        return String();
    const String stem = displayName + "-" + dateTimeToFileText(DateTime(true));
    for (std::int32_t counter = 1; counter < 1000; ++counter) {
        String name = stem;
        if (counter > 1)
            name += "-" + toString(counter);
        name += ".txt";
        if (DataFile(*tools, name, 0, 0).exists())
            continue;
        DataFile file(*tools, name, 3, 1);
        if (!file.exists() || !file.writeText(text))
            return String();
        file.close();
        return file.getPath();
    }
    return String();
}

}  // namespace

Addon::Addon() : eventLog(std::make_unique<HistoryLog>(EventLogCapacity)) {}

Addon::~Addon() = default;

std::int32_t Addon::checkEnvironment(const String& name, const String& description,
                                     API::EnvironmentRecord* environment)
{
    if (environment == nullptr || environment->requestKind != 1)
        return 0;
    name.toUniString(environment->addonName, NameBudget);
    Host& host = Host::get();
    String text = host.getResourceString(FrameworkStrings, VersionWordItem);
    text += " ";
    text += getVersion();
    text += " (";
    text += host.getResourceString(FrameworkStrings, BuildWordItem);
    text += " ";
    text += getBuild();
    text += ")\n";
    text += description;
    text.toUniString(environment->addonDescription, DescriptionBudget);
    return Publisher::checkEnvironment() ? getAddonType() : 0;
}

bool Addon::registerInterface()
{
    // The module-data merge handler is registered here once its bridge exists.
    return Publisher::registerInterface();
}

bool Addon::initialise()
{
    AddonProjectSub projectBridge;
    projectBridge.initialise();
    const bool result = Publisher::initialise();
    // The preference files of scopes 2 and 1 are read here once scopes exist.
    try {
        GS::MessageLoopExecutor executor;
        executor.Execute(std::make_shared<LaunchProcessor>());
    } catch (...) {
        // The launch step is a courtesy: failing to post it must not stop start-up.
    }
    return result;
}

bool Addon::publish(const Event& event)
{
    logEvent(event);
    if (const auto* hostEvent = dynamic_cast<const HostEvent*>(&event)) {
        if (!handleProjectEvent(*hostEvent))
            Publisher::publish(event);
        afterHostEvent(*hostEvent);
        return false;
    }
    // Other add-ons sharing the supervisor record are offered the event here
    // once the record exists.
    return Publisher::publish(event);
}

void Addon::launch() {}

void Addon::resetHost()
{
    Host::get().reset();
}

void Addon::preferencesLoaded() {}

void Addon::reportError(const String& text)
{
    Host& host = Host::get();
    String message;
    if (!text.isEmpty()) {
        const String path = writeReportFile(getDisplayName(), text);
        if (!path.isEmpty()) {
            message = host.getResourceString(FrameworkStrings, ReportSavedItem);
            message.replaceAll("$2", path);
        }
    }
    if (message.isEmpty())
        message = host.getResourceString(FrameworkStrings, NoReportItem);
    message.replaceAll("$1", getDisplayName());
    ErrorAlert(String()).show(message);
}

PlatformSignature Addon::getPlatformSignature() const
{
    return PlatformSignature(HostType(1), 24);
}

std::int32_t Addon::getAddonType() const
{
    return 2;
}

bool Addon::usesExtraRegistration() const
{
    return false;
}

bool Addon::usesPresets() const
{
    return false;
}

bool Addon::usesZoomImages() const
{
    return false;
}

bool Addon::keepsProjectVersion() const
{
    return false;
}

bool Addon::handleProjectEvent(const HostEvent&)
{
    return false;
}

void Addon::afterHostEvent(const HostEvent&) {}

void Addon::moduleDataLoaded() {}

bool Addon::beginExternalCall(bool)
{
    // Callbacks nest (a notification inside a menu command): only the
    // outermost one resets the host's caches, whatever kind it is.
    ++externalCallDepth;
    if (externalCallDepth != 1)
        return true;
    try {
        resetHost();
    } catch (const TracedException& exception) {
        reportError(exception.makeReport());
        return false;
    } catch (...) {
        reportError(String());
        return false;
    }
    return true;
}

void Addon::publishExternalEvent(const Event& event, bool topLevel)
{
    if (!beginExternalCall(topLevel)) {
        --externalCallDepth;
        return;
    }
    if (const auto* database = dynamic_cast<const DatabaseEvent*>(&event)) {
        if (!databaseBracket && database->getHostCode() == -1)
            databaseBracket = true;
        else if (databaseBracket && database->getHostCode() == -2)
            databaseBracket = false;
    }
    // A nested callback gives back the blocked state it found.
    const bool wasBlocked = blocked;
    if (dynamic_cast<const ProjectEvent*>(&event) != nullptr)
        blocked = true;
    try {
        publish(event);
    } catch (const TracedException& exception) {
        reportError(exception.makeReport());
    } catch (...) {
        reportError(TracedException(String("unknown"),
            String("Addon::publishExternalEvent (fall-through to last catch)")).makeReport());
    }
    blocked = wasBlocked;
    --externalCallDepth;
}

void Addon::logEvent(const Event& event)
{
    String text;
    event.describe(text);
    eventLog->add(text);
}

}  // namespace orvanta
