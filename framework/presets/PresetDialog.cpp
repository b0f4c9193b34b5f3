#include "presets/PresetDialog.h"

#include "runtime/Alert.h"
#include "interface/PopupMenu.h"
#include "presets/PresetTypeFilter.h"
#include "interface/ItemMessage.h"
#include "interface/ItemReceiver.h"
#include "interface/StaticText.h"

#include <set>

namespace orvanta {

namespace {

// The dialog's own items.
constexpr std::int16_t TypeMenuItem = 12;
constexpr std::int16_t TypeLabelItem = 13;
constexpr std::int16_t ListItem = 14;

// Texts of the string list 32707.
constexpr std::int32_t RecordNameText = 1;
constexpr std::int32_t StylesFileText = 4;
constexpr std::int32_t LegacyFileText = 5;

// The framework's message list and its count of imported styles.
constexpr std::int32_t MessageList = 32700;
constexpr std::int32_t ImportedCountText = 27;

// The smallest size the dialog may take.
constexpr std::int16_t MinimumWidth = 468;
constexpr std::int16_t MinimumHeight = 363;

String styleText(std::int32_t item)
{
    return Host::get().getResourceString(PresetDialog::StringsId, item);
}

// The records of the collection's styles, to tell those an import brings; held, so that no
// record read meanwhile can take the place of one replaced.
std::set<std::shared_ptr<PresetRecord>> recordsOf(const PresetDatabase* database)
{
    std::set<std::shared_ptr<PresetRecord>> records;
    if (database != nullptr) {
        for (const auto& entry : *database)
            records.insert(entry.second);
    }
    return records;
}

}  // namespace

// Deleted styles stay restorable: the dialog does not purge.
PresetDialog::PresetDialog() : UserDataListDialog(ResourceId, styleText(RecordNameText), false) {}

PresetDialog::~PresetDialog() = default;

bool PresetDialog::initialise()
{
    if (Addon* addon = Host::getAddon())
        setTitle(addon->getDisplayName() + " " + getTitle());
    setMinSize(ScreenPoint(MinimumWidth, MinimumHeight), 0);
    typeMenu = new PopupMenu(ControlLink(TypeMenuItem, this), 0, PopupMenu::HostPopUp);
    typeLabel = new StaticText(ControlLink(TypeLabelItem, this));
    setListItem(ListItem);
    UserDataListDialog::initialise();
    getView()->addFilter(std::make_shared<PresetTypeFilter>(typeMenu, nullptr));
    typeMenu->subscribe(&typePicker);
    refresh(Guid(), viewEnd());
    return true;
}

std::int16_t PresetDialog::getStringsId() const
{
    return StringsId;
}

std::int16_t PresetDialog::getFileTypeIndex() const
{
    return StylesFileText;
}

String PresetDialog::getFileExtension() const
{
    return String("presets");
}

void PresetDialog::layout(const ScreenPoint& offset)
{
    typeMenu->moveBy(offset, 0);
    typeLabel->moveBy(offset, 0);
    UserDataListDialog::layout(offset);
}

void PresetDialog::addFileTypes(std::vector<String>& names, std::vector<String>& extensions, bool forExport)
{
    UserDataListDialog::addFileTypes(names, extensions, forExport);
    if (forExport)
        return;
    names.push_back(styleText(LegacyFileText));
    extensions.push_back(String("dat"));
}

bool PresetDialog::importFile(UserDatabaseCollection& collection, DataFile& file, const String& typeName,
                              const String& extension)
{
    auto database = dynamic_cast<PresetDatabase*>(collection.getPackage(PresetDatabase().getCode()));
    // The import reads into a copy of the working styles: what it brings are the records that
    // were not there before.
    const std::set<std::shared_ptr<PresetRecord>> before = recordsOf(database);
    bool read = false;
    if (typeName == styleText(LegacyFileText) && extension == "dat") {
        read = database != nullptr && database->importLegacyFile(file);
        // Reading legacy styles switches the current type as it makes records.
        selectShownType();
    } else {
        read = UserDataListDialog::importFile(collection, file, typeName, extension);
    }
    if (!read || database == nullptr)
        return read;
    std::size_t imported = 0;
    for (const auto& entry : *database) {
        if (entry.second && before.count(entry.second) == 0)
            ++imported;
    }
    if (imported > 0) {
        String text = Host::get().getResourceString(MessageList, ImportedCountText);
        text.replaceAll("$1", String().setNumber(static_cast<std::int64_t>(imported)));
        Alert(Alert::NotificationKind, String()).show(text);
    }
    return true;
}

void PresetDialog::selectShownType()
{
    if (typeMenu != nullptr)
        PresetDatabase::selectPart(typeMenu->getSelectedText(), false);
}

bool PresetDialog::TypePicker::handle(const ItemEvent& event)
{
    auto dialog = dynamic_cast<PresetDialog*>(event.getPanel());
    if (dialog == nullptr)
        return true;
    std::shared_ptr<Message> message = std::make_shared<ItemMessage>(0);
    deliverMessage(event, message);
    dialog->selectShownType();
    dialog->refresh(Guid(), dialog->viewEnd());
    return true;
}

}  // namespace orvanta
