/*
 * Holds the editors of one list column and its per-row values. Editors sit in a map keyed by value
 * kind, with kind 0 as the fallback. Values are owned slots that grow when a row is read or set,
 * and that shift when rows are erased or inserted.
 */
#include "interface/FieldProxy.h"

#include "foundation/TracedException.h"

#include <algorithm>
#include <iterator>

namespace orvanta {

FieldProxy::FieldProxy(DialogControl* editor)
{
    // Kind 0 is entered here, so getControl's fallback always finds an entry in a newly built
    // proxy.
    controls[0] = editor;
}

FieldProxy::FieldProxy(const FieldProxy& other)
    : editing(other.editing), writeBack(other.writeBack), controls(other.controls)
{
    // Each stored value is cloned, not shared; null slots stay null.
    settings.reserve(other.settings.size());
    for (const auto& setting : other.settings)
        settings.push_back(setting == nullptr ? nullptr : setting->clone());
}

FieldProxy& FieldProxy::operator=(const FieldProxy& other)
{
    if (this != &other) {
        // Builds the full copy first, so a clone that throws leaves this proxy unchanged; the copy
        // is then moved in.
        FieldProxy copy(other);
        *this = std::move(copy);
    }
    return *this;
}

DialogControl* FieldProxy::getControl(std::int32_t kind)
{
    const auto found = controls.find(kind);
    if (found != controls.end())
        return found->second;
    // A kind without a registration falls back to the default editor.
    return controls[0];
}

void FieldProxy::setDefaultControl(DialogControl* control)
{
    controls[0] = control;
}

void FieldProxy::setControl(DialogControl* control, std::int32_t kind)
{
    controls[kind] = control;
}

Setting* FieldProxy::getSetting(std::int16_t row)
{
    if (row < 0)
        throw TracedException(String("out_of_range"), String("FieldProxy::getSetting"));
    // Reading grows the slots: getSetting(4) on two slots leaves five, the new ones null.
    if (static_cast<std::size_t>(row) >= settings.size())
        settings.resize(static_cast<std::size_t>(row) + 1);
    return settings[static_cast<std::size_t>(row)].get();
}

void FieldProxy::setSetting(std::unique_ptr<Setting> setting, std::int16_t row)
{
    if (row < 0)
        throw TracedException(String("out_of_range"), String("FieldProxy::setSetting"));
    if (static_cast<std::size_t>(row) >= settings.size())
        settings.resize(static_cast<std::size_t>(row) + 1);
    settings[static_cast<std::size_t>(row)] = std::move(setting);
}

void FieldProxy::eraseRows(std::int16_t start, std::int16_t count)
{
    const auto size = static_cast<std::int32_t>(settings.size());
    std::int32_t first = start;
    std::int32_t run = count;
    if (first >= size)
        return;
    // A negative start shortens the run by as much: 5 slots, start -2 and count 4 erase slots 0
    // and 1.
    if (first < 0) {
        run += first;
        first = 0;
    }
    // The run is cut at the end: 5 slots, start 3 and count 10 erase 2 slots.
    run = std::min(run, size - first);
    if (run < 1)
        return;
    settings.erase(settings.begin() + first, settings.begin() + first + run);
}

void FieldProxy::insertRows(std::int16_t position, std::int16_t count)
{
    const auto size = static_cast<std::int32_t>(settings.size());
    std::int32_t at = position;
    std::int32_t run = count;
    // A position past the end adds the gap to the run: 3 slots, position 5 and count 2 append 4
    // empty slots. A negative position shortens the run by as much.
    if (at > size) {
        run += at - size;
        at = size;
    } else if (at < 0) {
        run += at;
        at = 0;
    }
    if (run <= 0)
        return;
    // The null pointers are moved in, since unique_ptr cannot be copied.
    std::vector<std::unique_ptr<Setting>> empty(static_cast<std::size_t>(run));
    settings.insert(settings.begin() + at, std::make_move_iterator(empty.begin()),
                    std::make_move_iterator(empty.end()));
}

}  // namespace orvanta
