/*
 * Builds view-map items from a host navigator record or from a drawing, and reads each view's host
 * settings lazily into a Container. The container is shared among copies and frees the host blocks
 * the settings point to. Settings are loaded once by loadSettings, and every settings accessor
 * goes through it. When the read fails, each accessor falls back to a neutral answer.
 */
#include "project/View.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "elements/LayerCombination.h"
#include "attributes/LayerMap.h"
#include "attributes/Storey.h"
#include "runtime/Host.h"
#include "foundation/Memory.h"
#include "geometry/Matrix4x4.h"
#include "host/api/GeometryRecords.h"
#include "project/Drawing.h"
#include "project/Plan.h"

#include <algorithm>

namespace orvanta {

namespace {

// The byte sizes of the settings record and of the record's identifier field.
constexpr std::int32_t SettingsBytes = static_cast<std::int32_t>(sizeof(API::ViewSettings));
constexpr std::int32_t IdentifierBytes = static_cast<std::int32_t>(sizeof(API::NavigatorItem::identifier));

// The layer combination name of settings that store their own layer states.
String ownLayerCombinationName(const API::ViewSettings& record)
{
    return String::ofField(record.layerCombination);
}

}  // namespace

// ---- Container ----------------------------------------------------------------

View::Container::Container() : block(allocatePtr(SettingsBytes))
{
    // Zeroed so that every field the host leaves unfilled, block pointers included, reads as 0.
    clearMemory(block, SettingsBytes);
}

View::Container::~Container()
{
    API::ViewSettings& record = get();
    disposeHandle(record.layerStatus);
    disposePtr(record.thirdBlock);
    if (record.listBlock != nullptr) {
        auto* list = reinterpret_cast<API::ViewListBlock*>(record.listBlock);
        if (list->entries != nullptr) {
            // The entry count comes from the array's byte size; for example, a block three entries
            // long gives a count of 3.
            const std::int32_t count =
                getPtrSize(list->entries) / static_cast<std::int32_t>(sizeof(API::ViewListEntry));
            auto* entries = reinterpret_cast<API::ViewListEntry*>(list->entries);
            // Each entry is released before its array, and the array before the list block holding
            // it.
            for (std::int32_t index = 0; index < count; ++index)
                API::disposeViewListEntry(entries[index]);
            disposePtr(list->entries);
        }
        disposePtr(record.listBlock);
    }
    disposePtr(record.secondBlock);
    disposePtr(block);
}

// ---- View ---------------------------------------------------------------------

View::View(const API::NavigatorItem& record)
    : NavigationTarget(record, ViewMapNumber), database(record.database, record.storey)
{
}

View::View(const Drawing& drawing, const String& name, const String& id, std::int32_t integerSetting,
           const Storey* storey)
    : NavigationTarget(makeRecord(name, id, drawing.getNavigatorItemType()), ViewMapNumber),
      database(drawing.getDatabaseLink()), settings(std::make_shared<Container>())
{
    // A null storey leaves the drawing's database link and the record's storey index as they are.
    placeOn(storey);
    settings->get().integerSetting = integerSetting;
    // Marks the settings as made here rather than read from the host.
    settings->get().madeFromNothing = 1;
}

View::View(const View& source, const Drawing& drawing, const String& name, const String& id, const Storey* storey)
    : View(source)
{
    database = drawing.getDatabaseLink();
    if (name.isEmpty())
        setNameFlag(false);
    else
        setName(name);
    if (id.isEmpty()) {
        setIdFlag(false);
    } else {
        // The field is zeroed, and at most one byte less than its size is copied, so the
        // identifier always ends in NUL.
        std::fill(std::begin(record.identifier), std::end(record.identifier), '\0');
        id.copyTo(record.identifier, id.getLength(IdentifierBytes - 1));
        setIdFlag(true);
    }
    // Not yet in the host: the key must not name the source's item.
    NavigationItem::clearKey();
    // Only the drawing's window type and Guid are set in the fresh database info; the further Guid
    // is nulled.
    record.database = API::DatabaseInfo();
    record.database.typeCode = drawing.getWindowType();
    record.database.guid = Host::toGuidRecord(drawing.getGuid());
    placeOn(storey);
    record.furtherGuid = API::GuidRecord();
    record.itemType = drawing.getNavigatorItemType();
}

View::~View() = default;

void View::placeOn(const Storey* storey)
{
    if (storey == nullptr)
        return;
    database.setStorey(*storey);
    record.storey = static_cast<std::int16_t>(storey->getIndex());
}

void View::clearKey()
{
    // The host read is made with the record, so it must run while the record still holds the key
    // being cleared.
    loadSettings();
    NavigationTarget::clearKey();
}

Storey* View::setDatabase(const DatabaseLink& link)
{
    database = link;
    record.database.typeCode = link.getType();
    record.database.guid = Host::toGuidRecord(link.getGuid());
    Storey* storey = link.getStorey();
    // A link without a storey keeps the record's earlier storey index.
    if (storey != nullptr)
        record.storey = static_cast<std::int16_t>(storey->getIndex());
    return storey;
}

bool View::loadSettings()
{
    if (settings != nullptr)
        return true;
    auto loaded = std::make_shared<Container>();
    // On a host error the new container is dropped, leaving settings null so the next call reads
    // again. A copy made while settings is null holds its own null pointer and reads separately.
    if (Host::call<Requests::GetViewSettings>(&record, &loaded->get()) != API::NoError)
        loaded.reset();
    settings = std::move(loaded);
    return settings != nullptr;
}

View::Container* View::getSettings()
{
    return loadSettings() ? settings.get() : nullptr;
}

Storey* View::getStorey() const
{
    if (database.getType() != DatabaseLink::FloorPlan)
        return nullptr;
    Plan* plan = Host::get().getPlan();
    // Null when there is no plan or when the plan has no storey of that index.
    return plan != nullptr ? plan->findStorey(record.storey) : nullptr;
}

void View::setStorey(const Storey& storey)
{
    // The database link's storey is left unchanged.
    record.storey = static_cast<std::int16_t>(storey.getIndex());
}

Matrix4x4 View::getTransformation()
{
    if (!loadSettings())
        return Matrix4x4::identity();
    API_Tranmat tranmat;
    // Copies the settings' transformation values into the host matrix record that Matrix4x4 is
    // built from.
    std::copy(std::begin(settings->get().transformation), std::end(settings->get().transformation),
              std::begin(tranmat.tmx));
    return Matrix4x4(tranmat);
}

std::unique_ptr<LayerMap> View::getLayerMap(bool fallback)
{
    if (!loadSettings())
        return nullptr;
    const API::ViewSettings& record = settings->get();
    if (record.ownLayers != 0) {
        // The named combination's map is preferred; when it yields none, the record's own layer
        // status handle is used.
        if (std::unique_ptr<LayerCombination> combination = getLayerCombination())
            if (const LayerMap* map = combination->getLayerMap())
                return std::make_unique<LayerMap>(*map);
        if (record.layerStatus != nullptr)
            return std::make_unique<LayerMap>(record.layerStatus);
    }
    // Views without own layer settings also reach here.
    return fallback ? std::make_unique<LayerMap>(true) : nullptr;
}

std::unique_ptr<LayerCombination> View::getLayerCombination()
{
    if (!loadSettings() || settings->get().ownLayers == 0)
        return nullptr;
    const AttributeLink link(ownLayerCombinationName(settings->get()), AttributeType::LayerCombination);
    // An invalid link means no layer combination bears that name.
    if (!link.isValid())
        return nullptr;
    return std::make_unique<LayerCombination>(link);
}

std::int32_t View::getIntegerSetting()
{
    return loadSettings() ? settings->get().integerSetting : 0;
}

void View::setIntegerSetting(std::int32_t value)
{
    if (loadSettings())
        settings->get().integerSetting = value;
}

std::pair<double, double> View::getPairSetting()
{
    if (!loadSettings())
        return {0.0, 0.0};
    return {settings->get().pair[0], settings->get().pair[1]};
}

bool View::open() const
{
    // The host is handed the Guid as its text form.
    const GS::UniString text = getGuid().toString().toUniString();
    return Host::call<Requests::OpenView>(&text) == API::NoError;
}

}  // namespace orvanta
