#pragma once

// A dialog resource as the resource compiler writes it (resource type
// 'GSDG') and the dialog library reads it: the title, the client size and
// the items in id order (ids from 1). This header stands alone (the
// resource compiler includes it too).
//
// Layout (numbers in the host's byte order): u32 format version, i16 panel
// type, i16 width, i16 height, i16 grow type, u32 item count, the
// NUL-terminated title; then per item: i16 item type, i16 left, top, width,
// height, i16 radio group, i16 font flags, u16 flags (1 disabled, 2 hidden),
// i32 value, i32 minimum, i32 maximum, i32 icon id (-1 none), u32 entry
// count, u32 page count, the NUL-terminated text, per entry a flag byte
// (1 separator) and a NUL-terminated text, per page an i16 resource id.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace DG {

/// The kinds of dialog item the library knows, with their names in the
/// resource source.
enum class ItemType : std::int16_t {
    Button,         ///< "button": a push button
    LeftText,       ///< "lefttext": a static text
    CenterText,     ///< "centertext"
    RightText,      ///< "righttext"
    TextEdit,       ///< "textedit": a one-line text edit
    MultiLineEdit,  ///< "multiedit": a text edit of several lines
    IntEdit,        ///< "intedit": an integer edit with bounds
    CheckBox,       ///< "checkbox"
    RadioButton,    ///< "radio": a radio button of a group
    Icon,           ///< "icon": a clickable picture
    UserItem,       ///< "useritem": an owner-drawn item
    UserControl,    ///< "usercontrol": the host's user control (an attribute chooser once handed over)
    UCPopup,        ///< "ucpopup": the host's user-control pop-up menu
    RollDown,       ///< "rolldown": the host's user-control roll-down
    PopUp,          ///< "popup": the dialog library's pop-up menu
    ListBox,        ///< "listbox"
    TreeView,       ///< "treeview"
    NormalTab,      ///< "tab": a tab control whose pages are dialog resources
    SimpleTab,      ///< "simpletab"
    Splitter,       ///< "splitter"
    GroupBox,       ///< "groupbox"
    Separator       ///< "separator"
};

/// The resource-source names of the item types, in ItemType order.
inline constexpr const char* ItemTypeNames[] = {
    "button",   "lefttext", "centertext", "righttext",   "textedit", "multiedit", "intedit", "checkbox",
    "radio",    "icon",     "useritem",   "usercontrol", "ucpopup",  "rolldown",  "popup",   "listbox",
    "treeview", "tab",      "simpletab",  "splitter",    "groupbox", "separator"};

/// Answers the resource-source name of an item type ("button", ...).
inline const char* GetItemTypeName(ItemType type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(ItemTypeNames) ? ItemTypeNames[index] : "unknown";
}

/// Finds an item type by its resource-source name; answers false when unknown.
inline bool FindItemType(const std::string& name, ItemType* type)
{
    for (std::size_t i = 0; i < std::size(ItemTypeNames); ++i)
        if (name == ItemTypeNames[i]) {
            *type = static_cast<ItemType>(i);
            return true;
        }
    return false;
}

/// How a dialog may be resized by the user.
enum GrowType : std::int16_t { NoGrow = 0, HGrow = 1, VGrow = 2, HVGrow = 3 };

/// A dialog resource, read or to be written.
struct DialogResource {
    /// Item flags.
    static constexpr std::uint16_t Disabled = 1;
    static constexpr std::uint16_t Hidden = 2;
    /// The format version written and read.
    static constexpr std::uint32_t FormatVersion = 1;

    struct Entry {
        std::string text;
        bool separator = false;
    };
    struct ItemDefinition {
        ItemType type = ItemType::Button;
        std::int16_t left = 0;
        std::int16_t top = 0;
        std::int16_t width = 0;
        std::int16_t height = 0;
        std::int16_t radioGroup = 0;
        std::int16_t fontFlags = 0;
        std::uint16_t flags = 0;
        std::int32_t value = 0;
        std::int32_t minValue = INT32_MIN;
        std::int32_t maxValue = INT32_MAX;
        std::int32_t iconId = -1;
        std::string text;
        std::vector<Entry> entries;
        std::vector<std::int16_t> pages;
    };

    /// 0 modal dialog, 1 palette, 2 tab page (a hint; the program decides).
    std::int16_t panelType = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    GrowType growType = NoGrow;
    std::string title;
    std::vector<ItemDefinition> items;

    /// Answers the bytes of the resource.
    std::vector<unsigned char> Write() const
    {
        std::vector<unsigned char> bytes;
        auto put = [&bytes](const auto& value) {
            const auto* raw = reinterpret_cast<const unsigned char*>(&value);
            bytes.insert(bytes.end(), raw, raw + sizeof value);
        };
        auto putText = [&bytes](const std::string& text) {
            bytes.insert(bytes.end(), text.begin(), text.end());
            bytes.push_back(0);
        };
        put(FormatVersion);
        put(panelType);
        put(width);
        put(height);
        put(static_cast<std::int16_t>(growType));
        put(static_cast<std::uint32_t>(items.size()));
        putText(title);
        for (const ItemDefinition& item : items) {
            put(static_cast<std::int16_t>(item.type));
            put(item.left);
            put(item.top);
            put(item.width);
            put(item.height);
            put(item.radioGroup);
            put(item.fontFlags);
            put(item.flags);
            put(item.value);
            put(item.minValue);
            put(item.maxValue);
            put(item.iconId);
            put(static_cast<std::uint32_t>(item.entries.size()));
            put(static_cast<std::uint32_t>(item.pages.size()));
            putText(item.text);
            for (const Entry& entry : item.entries) {
                bytes.push_back(entry.separator ? 1 : 0);
                putText(entry.text);
            }
            for (std::int16_t page : item.pages)
                put(page);
        }
        return bytes;
    }

    /// Reads resource bytes; answers false, leaving a partly read resource,
    /// for bytes it cannot read (truncated, another version, unknown item type).
    bool Read(const unsigned char* data, std::size_t size)
    {
        std::size_t position = 0;
        auto get = [&](auto& value) {
            if (data == nullptr || size - position < sizeof value)
                return false;
            std::memcpy(&value, data + position, sizeof value);
            position += sizeof value;
            return true;
        };
        auto getText = [&](std::string& text) {
            const void* nul = data == nullptr ? nullptr : std::memchr(data + position, 0, size - position);
            if (nul == nullptr)
                return false;
            const auto* end = static_cast<const unsigned char*>(nul);
            text.assign(reinterpret_cast<const char*>(data + position),
                        static_cast<std::size_t>(end - (data + position)));
            position = static_cast<std::size_t>(end - data) + 1;
            return true;
        };
        std::uint32_t version = 0;
        std::int16_t grow = 0;
        std::uint32_t count = 0;
        if (!get(version) || version != FormatVersion || !get(panelType) || !get(width) || !get(height) || !get(grow) ||
            !get(count) || !getText(title))
            return false;
        growType = static_cast<GrowType>(grow);
        items.clear();
        for (std::uint32_t i = 0; i < count; ++i) {
            ItemDefinition item;
            std::int16_t type = 0;
            std::uint32_t entries = 0;
            std::uint32_t pages = 0;
            if (!get(type) || type < 0 || static_cast<std::size_t>(type) >= std::size(ItemTypeNames) ||
                !get(item.left) || !get(item.top) || !get(item.width) || !get(item.height) || !get(item.radioGroup) ||
                !get(item.fontFlags) || !get(item.flags) || !get(item.value) || !get(item.minValue) ||
                !get(item.maxValue) || !get(item.iconId) || !get(entries) || !get(pages) || !getText(item.text))
                return false;
            item.type = static_cast<ItemType>(type);
            for (std::uint32_t e = 0; e < entries; ++e) {
                std::uint8_t flag = 0;
                Entry entry;
                if (!get(flag) || !getText(entry.text))
                    return false;
                entry.separator = flag != 0;
                item.entries.push_back(entry);
            }
            for (std::uint32_t p = 0; p < pages; ++p) {
                std::int16_t page = 0;
                if (!get(page))
                    return false;
                item.pages.push_back(page);
            }
            items.push_back(item);
        }
        return position == size;
    }
};

}  // namespace DG
