#pragma once

// The help texts of a dialog resource as the resource compiler writes them
// (resource type 'DLGH', the dialog's id) and the dialog library reads them
// as the tooltips of the items: the anchor of the dialog's help page and,
// per item, its tooltip text and the anchor of its place on that page. This
// header stands alone (the resource compiler includes it too).
//
// Layout, that of a string list: a u32 count (in the host's byte order) of
// NUL-terminated texts: the anchor, then per item its id in decimal, its
// text and its anchor.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace DG {

/// The resource type of help texts.
inline constexpr std::uint32_t DialogHelpResourceType = 0x444C4748;  // 'DLGH'

/// The help texts of one dialog, read or to be written.
struct DialogHelp {
    struct ItemHelp {
        std::int16_t item = 0;
        std::string text;
        std::string anchor;
    };

    std::string anchor;
    std::vector<ItemHelp> items;

    /// Answers the help of an item, or null.
    const ItemHelp* Find(std::int16_t item) const
    {
        for (const ItemHelp& help : items) {
            if (help.item == item)
                return &help;
        }
        return nullptr;
    }

    /// Answers the bytes of the resource.
    std::vector<unsigned char> Write() const
    {
        std::vector<std::string> texts = {anchor};
        for (const ItemHelp& help : items) {
            texts.push_back(std::to_string(help.item));
            texts.push_back(help.text);
            texts.push_back(help.anchor);
        }
        const auto count = static_cast<std::uint32_t>(texts.size());
        std::vector<unsigned char> bytes(sizeof count);
        std::memcpy(bytes.data(), &count, sizeof count);
        for (const std::string& text : texts) {
            bytes.insert(bytes.end(), text.begin(), text.end());
            bytes.push_back(0);
        }
        return bytes;
    }

    /// Reads resource bytes; answers false for bytes it cannot read
    /// (truncated, an item id that is not a number, bytes left over).
    bool Read(const unsigned char* data, std::size_t size)
    {
        std::uint32_t count = 0;
        if (data == nullptr || size < sizeof count)
            return false;
        std::memcpy(&count, data, sizeof count);
        std::vector<std::string> texts;
        std::size_t position = sizeof count;
        while (texts.size() < count) {
            const auto* nul = static_cast<const unsigned char*>(std::memchr(data + position, 0, size - position));
            if (nul == nullptr)
                return false;
            texts.emplace_back(reinterpret_cast<const char*>(data + position),
                               static_cast<std::size_t>(nul - (data + position)));
            position = static_cast<std::size_t>(nul - data) + 1;
        }
        if (position != size || count % 3 != 1)
            return false;
        anchor = texts.front();
        items.clear();
        for (std::size_t i = 1; i < texts.size(); i += 3) {
            char* end = nullptr;
            const long item = std::strtol(texts[i].c_str(), &end, 10);
            if (texts[i].empty() || *end != 0)
                return false;
            items.push_back(ItemHelp{static_cast<std::int16_t>(item), texts[i + 1], texts[i + 2]});
        }
        return true;
    }
};

}  // namespace DG
