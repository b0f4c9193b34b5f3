#include "MigrateObjects.h"

#include "MigrationOptionsDialog.h"
#include "MigrationPrefs.h"
#include "ObjectConfigDatabase.h"
#include "ObjectConfiguration.h"
#include "ObjectPairing.h"
#include "PlacedObjectMap.h"

#include "attributes/AttributeType.h"
#include "elements/ComponentElem.h"
#include "project/EditManager.h"
#include "elements/IFCMemo.h"
#include "elements/IFCSingleValue.h"
#include "elements/Object.h"
#include "elements/ZoneCategory.h"
#include "runtime/Addon.h"
#include "runtime/Host.h"
#include "runtime/NotifyAlert.h"
#include "runtime/ProgressWindow.h"
#include "project/Transaction.h"
#include "foundation/Formatting.h"
#include "geometry/CadPoint.h"
#include "geometry/Cube.h"
#include "geometry/ZRotater.h"
#include "parameters/StringParameter.h"
#include "project/MemoLoading.h"
#include "project/Plan.h"
#include "project/Project.h"
#include "project/Specification.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace migration {

namespace {

// Resource texts.
constexpr std::int32_t RunTexts = 32520;
constexpr std::int32_t DialogTitle = 5;
constexpr std::int32_t RunTitle = 6;
constexpr std::int32_t ProgressTexts = 32522;
constexpr std::int32_t MigratingPhase = 3;
constexpr std::int32_t NothingMigrated = 4;
constexpr std::int32_t MigratedLine = 5;
constexpr std::int32_t MissingLine = 6;
constexpr std::int32_t UnchangedLine = 7;
constexpr std::int32_t TransactionNames = 32525;
constexpr std::int32_t ObjectMigrationName = 2;

// The host library-part type of zone stamps.
constexpr std::int32_t ZoneStampKind = 6;
// Angles closer than this to 0 turn nothing.
constexpr double AngleTolerance = 1e-5;
// The preference scope of Migration's databases.
constexpr std::int32_t DatabaseScope = 2;

// The text parameter of parts converted from AutoCAD blocks.
const char* const DerivedFromAutoCad = "Derived_from_AutoCad";
// The IFC property that marks a part imported from IFC.
const char* const IfcNameProperty = "Name";
const char* const IfcNameSet = "AC_Pset_Name";

/// Answers the replacement of pairing when it is found in the loaded libraries.
const orvanta::ComponentLink* findReplacement(ObjectPairing& pairing)
{
    const orvanta::ComponentLink* replacement = pairing.getReplacement();
    return replacement != nullptr && replacement->isValid() ? replacement : nullptr;
}

/// Answers whether pairing's replacement is a loaded zone stamp.
bool replacesZoneStamp(ObjectPairing& pairing)
{
    const orvanta::ComponentLink* replacement = findReplacement(pairing);
    return replacement != nullptr && replacement->getKind() == ZoneStampKind;
}

/// Answers whether the configuration pairs any part with a loaded zone stamp.
bool hasZoneStampPairing(const ObjectConfiguration& configuration)
{
    if (!configuration.getPairings())
        return false;
    for (ObjectPairing& pairing : *configuration.getPairings())
        if (replacesZoneStamp(pairing))
            return true;
    return false;
}

/// Answers whether element's part was converted from an AutoCAD block.
bool isFromAutoCad(orvanta::ComponentElem& element)
{
    return dynamic_cast<const orvanta::StringParameter*>(element.getList().find(DerivedFromAutoCad)) != nullptr;
}

/// Answers whether element's part came from AutoCAD or from IFC: such parts
/// keep their sizes as they are.
bool isForeignPart(orvanta::ComponentElem& element)
{
    if (isFromAutoCad(element))
        return true;
    auto* ifc = dynamic_cast<orvanta::IFCMemo*>(&element);
    return ifc != nullptr &&
           dynamic_cast<const orvanta::IFCSingleValue*>(ifc->findProperty(IfcNameProperty, IfcNameSet)) != nullptr;
}

/// Answers the middle of the minimum-y edge of bounds, at its bottom.
orvanta::CadPoint bottomMiddle(const orvanta::Cube& bounds)
{
    return bounds.getMin() + orvanta::CadPoint(0.5 * bounds.getSizeX(), 0.0, 0.0);
}

/// Adds one result line: the text of item with "$1" replaced by count.
void addLine(orvanta::String& text, std::int32_t item, std::uint32_t count)
{
    if (count == 0)
        return;
    orvanta::String line = orvanta::Host::get().getResourceString(ProgressTexts, item);
    line.replaceAll("$1", orvanta::toString(count, false));
    text += line;
    text += "\n";
}

/// The counts one run reports.
struct RunCounts {
    std::uint32_t migrated = 0;
    std::uint32_t processed = 0;
    std::uint32_t missing = 0;
};

/// Switches the placed library parts of the remembered scope to the
/// replacements of the remembered object configuration, and zone
/// categories to their replacement stamps, as one undoable command.
class ObjectMigrationTransaction : public orvanta::Transaction {
public:
    ObjectMigrationTransaction()
        : orvanta::Transaction(orvanta::Host::get().getResourceString(TransactionNames, ObjectMigrationName))
    {
    }

    bool canStart() override;
    std::int32_t run() override;
    /// Puts the window that was current back in front, whatever the result.
    void finished(bool) override { getEditManager().restoreDatabase(); }

private:
    using ZoneList = std::vector<ObjectPairing*>;

    void collectZonePairings(ZoneList& zones);
    void migrateZoneCategories(const ZoneList& zones, std::uint32_t& migrated, std::uint32_t& processed,
                               std::uint32_t& missing);
    void migrateElements(orvanta::ProgressWindow& progress, RunCounts& counts);
    bool migrateElement(orvanta::ComponentElem& element, ObjectPairing& pairing,
                        const orvanta::ComponentLink& replacement);
    bool switchPart(orvanta::ComponentElem& element, orvanta::ComponentElem& original, ObjectPairing& pairing,
                    const orvanta::ComponentLink& replacement, bool keepFixedSize);
    bool store(orvanta::Element& element) { return plan->storeElement(element, false, true); }
    void showResult(const RunCounts& counts) const;

    orvanta::Guid configurationGuid;
    std::shared_ptr<ObjectConfiguration> configuration;
    orvanta::Drawing* plan = nullptr;
    PlacedObjectMap objects;
    std::int32_t scope = MigrationPrefs::EntireProject;
};

bool ObjectMigrationTransaction::canStart()
{
    orvanta::Host& host = orvanta::Host::get();
    orvanta::Addon* addon = orvanta::Host::getAddon();
    orvanta::Project* project = host.getProject();
    auto* database =
        addon != nullptr
            ? dynamic_cast<ObjectConfigDatabase*>(addon->getPackage(ObjectConfigDatabase::Code, DatabaseScope))
            : nullptr;
    auto* prefs =
        project != nullptr ? dynamic_cast<MigrationPrefs*>(project->getPackage(MigrationPrefs::Code)) : nullptr;
    if (database == nullptr || prefs == nullptr)
        return false;
    scope = prefs->getScope(ObjectConfigDatabase::Code);
    configurationGuid = prefs->getConfiguration(ObjectConfigDatabase::Code);
    configuration = database->getRecord(configurationGuid, false);
    plan = host.getPlan();
    collectProjectObjects(objects, scope, false);
    // Zone stamps are never collected: their pairings alone are work too.
    return plan != nullptr && configuration != nullptr && (!objects.empty() || hasZoneStampPairing(*configuration));
}

void ObjectMigrationTransaction::collectZonePairings(ZoneList& zones)
{
    auto take = [&zones](ObjectPairing* pairing) {
        if (std::find(zones.begin(), zones.end(), pairing) == zones.end())
            zones.push_back(pairing);
    };
    for (auto entry = objects.begin(); entry != objects.end();) {
        ObjectPairing* pairing = configuration->findPairing(entry->first);
        const orvanta::ComponentLink* replacement = pairing != nullptr ? findReplacement(*pairing) : nullptr;
        if (replacement != nullptr && replacement->getKind() != ZoneStampKind) {
            ++entry;
            continue;
        }
        if (replacement != nullptr)
            take(pairing);
        entry = objects.erase(entry);
    }
    if (configuration->getPairings())
        for (ObjectPairing& pairing : *configuration->getPairings())
            if (replacesZoneStamp(pairing))
                take(&pairing);
}

std::int32_t ObjectMigrationTransaction::run()
{
    orvanta::Host& host = orvanta::Host::get();
    ZoneList zones;
    collectZonePairings(zones);

    const std::shared_ptr<orvanta::ProgressWindow> progress =
        orvanta::ProgressWindow::open(host.getResourceString(RunTexts, RunTitle), 1);
    RunCounts counts;
    migrateZoneCategories(zones, counts.migrated, counts.processed, counts.missing);
    {
        // Every element of the loop is read whole: its memo is stored back.
        const orvanta::MemoLoadingScope wholeMemo(false);
        progress->setPhase(host.getResourceString(ProgressTexts, MigratingPhase),
                           static_cast<std::int32_t>(objects.size()));
        migrateElements(*progress, counts);
    }
    showResult(counts);
    return 0;
}

void ObjectMigrationTransaction::migrateElements(orvanta::ProgressWindow& progress, RunCounts& counts)
{
    orvanta::EditManager& editManager = getEditManager();
    // Each link, and each entry once walked, is freed as soon as it is done
    // with, so the collection shrinks while the run stores elements.
    for (auto entry = objects.begin(); entry != objects.end(); entry = objects.erase(entry)) {
        if (progress.isCancelled())
            return;
        ObjectPairing* pairing = configuration->findPairing(entry->first);
        const orvanta::ComponentLink* replacement = pairing != nullptr ? findReplacement(*pairing) : nullptr;
        if (replacement == nullptr)
            continue;
        orvanta::ElementLinkList& links = entry->second;
        for (orvanta::ElementLink*& held : links) {
            if (progress.isCancelled())
                break;
            const std::unique_ptr<orvanta::ElementLink> link(std::exchange(held, nullptr));
            std::unique_ptr<orvanta::Element> element(link != nullptr ? plan->getElement(*link) : nullptr);
            auto* component = dynamic_cast<orvanta::ComponentElem*>(element.get());
            if (component == nullptr)
                continue;
            component->getList();
            if (!editManager.prepareElement(*component, true, true, false))
                continue;
            ++counts.processed;
            if (migrateElement(*component, *pairing, *replacement))
                ++counts.migrated;
            progress.step();
        }
    }
}

bool ObjectMigrationTransaction::migrateElement(orvanta::ComponentElem& element, ObjectPairing& pairing,
                                                const orvanta::ComponentLink& replacement)
{
    const std::unique_ptr<orvanta::Element> copy(element.clone());
    auto& original = dynamic_cast<orvanta::ComponentElem&>(*copy);
    // A part missing from the libraries has no sizes to carry over.
    if (!element.hasComponent())
        return switchPart(element, original, pairing, replacement, false);

    const bool foreign = isForeignPart(element);
    auto* object = dynamic_cast<orvanta::Object*>(&element);
    if (object == nullptr) {
        if (foreign)
            element.setComponentFlag(true);
        return switchPart(element, original, pairing, replacement, false);
    }

    // The sizes are read unrotated, and the replacement is placed so that
    // the middle of its minimum-y edge stays where the original's was.
    const double angle = object->getAngle();
    const double elevation = object->getBottomElevation(true);
    object->setAngle(0.0);
    if (!store(*object))
        return false;
    // The host remade the model when the unrotated object was stored.
    object->reset3DModel();
    const std::unique_ptr<orvanta::Cube> bounds = object->getBounds(false);
    orvanta::CadPoint offset(0.0, 0.0, 0.0);
    if (bounds != nullptr) {
        // An object's switch is its fixed-size flag: set first, so that the
        // sizes below are kept as they are.
        if (foreign)
            object->setComponentFlag(true);
        object->setSizeA(bounds->getSizeX());
        object->setSizeB(bounds->getSizeY());
        // A plan box has no height: only a model's height is taken.
        if (!isFromAutoCad(element) && bounds->getSizeZ() > 0.0)
            object->setZZYZX(bounds->getSizeZ());
        if (switchPart(element, original, pairing, replacement, foreign)) {
            if (const std::unique_ptr<orvanta::Cube> newBounds = object->getBounds(false)) {
                offset = bottomMiddle(*bounds) - bottomMiddle(*newBounds);
                orvanta::ZRotater rotater(0.0, AngleTolerance);
                rotater.setAngle(angle, AngleTolerance);
                rotater.rotate(offset);
            }
        }
    }
    object->setAngle(angle);
    object->setLocation(object->getLocation() + offset);
    object->setBottomElevation(elevation, true);
    return store(*object) && bounds != nullptr;
}

bool ObjectMigrationTransaction::switchPart(orvanta::ComponentElem& element, orvanta::ComponentElem& original,
                                            ObjectPairing& pairing, const orvanta::ComponentLink& replacement,
                                            bool keepFixedSize)
{
    auto* object = keepFixedSize ? dynamic_cast<orvanta::Object*>(&element) : nullptr;
    const double a = object != nullptr ? object->getSizeA() : 0.0;
    const double b = object != nullptr ? object->getSizeB() : 0.0;
    element.setComponent(replacement, false, true);
    if (object != nullptr) {
        // The switch takes the new part's fixed-size flag; the set one stays.
        object->setComponentFlag(true);
        object->setSizeA(a);
        object->setSizeB(b);
    }
    pairing.apply(element, &original);
    element.setVariation(0);
    return store(element);
}

void ObjectMigrationTransaction::migrateZoneCategories(const ZoneList& zones, std::uint32_t& migrated,
                                                       std::uint32_t& processed, std::uint32_t& missing)
{
    orvanta::Specification* specification = orvanta::Host::get().getSpecification();
    if (specification == nullptr) {
        processed += static_cast<std::uint32_t>(zones.size());
        return;
    }
    // Original stamp name to the replacement's name and the categories using it.
    std::map<orvanta::String, std::pair<orvanta::String, std::vector<std::unique_ptr<orvanta::ZoneCategory>>>> stamps;
    for (const ObjectPairing* pairing : zones)
        stamps.try_emplace(pairing->getOriginalName(), pairing->getMappedName(),
                           std::vector<std::unique_ptr<orvanta::ZoneCategory>>());

    orvanta::Specification::Filter filter(orvanta::AttributeType::ZoneCategory, true, false);
    for (auto walk = specification->begin(false, filter); !walk.isEnd();) {
        auto* category = dynamic_cast<orvanta::ZoneCategory*>(&walk.getReference());
        const auto entry = category != nullptr ? stamps.find(category->getStampName()) : stamps.end();
        if (entry == stamps.end()) {
            walk.moveForward(true);
            continue;
        }
        entry->second.second.emplace_back(category);
        walk.moveForward(false);
    }

    for (auto& [stamp, replacement] : stamps) {
        auto& [name, categories] = replacement;
        if (categories.empty())
            ++missing;
        for (const std::unique_ptr<orvanta::ZoneCategory>& category : categories) {
            ++processed;
            category->setStampName(name);
            if (specification->storeAttribute(*category))
                ++migrated;
        }
    }
}

void ObjectMigrationTransaction::showResult(const RunCounts& counts) const
{
    orvanta::String text;
    addLine(text, MigratedLine, counts.migrated);
    addLine(text, MissingLine, counts.missing);
    addLine(text, UnchangedLine, counts.processed - counts.migrated);
    if (text.isEmpty())
        text = orvanta::Host::get().getResourceString(ProgressTexts, NothingMigrated);
    orvanta::NotifyAlert().show(text);
}

}  // namespace

MigrateObjects::MigrateObjects() : MigrationTool(Key) {}

bool MigrateObjects::receive(const orvanta::Event&)
{
    // OK stores the chosen scope and configuration, where the run reads them.
    MigrationOptionsDialog<ObjectConfigDatabase> dialog;
    dialog.setDialogTitle(orvanta::Host::get().getResourceString(RunTexts, DialogTitle));
    if (dialog.open(true) != 1)
        return false;
    ObjectMigrationTransaction transaction;
    orvanta::Host::get().makeTransaction(transaction);
    return false;
}

}  // namespace migration
