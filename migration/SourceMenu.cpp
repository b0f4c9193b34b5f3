/*
 * Fills the parameter panel's source pop-up in a fixed layout. Positions 0 to 2 are the add
 * commands, 3 is remove, 4 is the separator, and sources start at 5, each entry's value being its
 * list position. resolveIndex decides which source fill names in the remove command and selects.
 * Callers rely on these positions.
 */
#include "SourceMenu.h"

#include "ConfigurationMenu.h"

namespace migration {

namespace {

// The texts of the commands, in menu order, and of "None".
constexpr std::int32_t AddParameterText = 24;
constexpr std::int32_t RemoveText = 27;
constexpr std::int32_t NoneText = 28;

}  // namespace

void SourceMenu::fill(const SourceList& sources, std::int32_t index)
{
    setItemCount(0, getValueCount());
    const std::int32_t chosen = resolveIndex(sources, index);
    // The loop runs for command values -1, -2 and -3. Their text numbers are 24 - 1 - command,
    // that is 24, 25 and 26, so the menu order follows the numbering of the texts.
    for (std::int32_t command = AddParameter; command > Remove; --command)
        appendItem(migrationText(ConfigurationTexts, AddParameterText - 1 - command), 0, command);
    orvanta::String remove = migrationText(ConfigurationTexts, RemoveText);
    // $1 becomes the chosen source's bare text without its kind word, or nothing when there are no
    // sources.
    remove.replaceAll(orvanta::String("$1"), chosen < 0
                                                 ? orvanta::String()
                                                 : sources[static_cast<std::size_t>(chosen)]->getDescription(false));
    appendItem(remove, 0, Remove);
    insertSeparator(-1);
    // Without sources, "None" takes position 5, so selecting FirstSource picks it.
    if (chosen < 0) {
        appendItem(migrationText(ConfigurationTexts, NoneText), 0, None);
        setEnabled(false, RemovePosition);
        select(true, FirstSource);
        return;
    }
    for (std::size_t position = 0; position < sources.size(); ++position)
        appendItem(sources[position]->getDescription(true), 0, static_cast<std::int64_t>(position));
    // By position: the separator carries 0 like the first source.
    select(true, static_cast<std::int16_t>(FirstSource + chosen));
}

std::int32_t SourceMenu::resolveIndex(const SourceList& sources, std::int32_t index)
{
    const auto count = static_cast<std::int32_t>(sources.size());
    if (count == 0)
        return -1;
    // With three sources, index 1 stays 1, while index 7 or -1 resolves to 2, the last source, and
    // fill then selects position 7.
    return index >= 0 && index < count ? index : count - 1;
}

}  // namespace migration
