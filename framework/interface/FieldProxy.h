#pragma once

// The in-place editing state of one list column: the editor controls by the
// kind of value they edit (kind 0: the default editor) and one stored value
// per row. Rows count from 0.

#include "parameters/Setting.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace orvanta {

class DialogControl;

/// The editors and stored cell values of one list column.
class FieldProxy {
public:
    /// A proxy with editor as its default editor (may be null).
    explicit FieldProxy(DialogControl* editor = nullptr);
    /// Copies the editors and switches and clones every stored value.
    FieldProxy(const FieldProxy& other);
    FieldProxy& operator=(const FieldProxy& other);
    FieldProxy(FieldProxy&&) noexcept = default;
    FieldProxy& operator=(FieldProxy&&) noexcept = default;
    virtual ~FieldProxy() = default;

    /// Answers the editor of kind, or the default editor when none is registered for it.
    DialogControl* getControl(std::int32_t kind);
    /// Makes control the default editor.
    void setDefaultControl(DialogControl* control);
    /// Makes control the editor of kind (null clears it).
    void setControl(DialogControl* control, std::int32_t kind);
    /// Answers the stored value of row (borrowed), null when none; grows
    /// the slots to row + 1. Throws TracedException "out_of_range"
    /// "FieldProxy::getSetting" for a negative row.
    Setting* getSetting(std::int16_t row);
    /// Stores setting for row (the proxy owns it; null clears). Throws
    /// "out_of_range" "FieldProxy::setSetting" for a negative row.
    void setSetting(std::unique_ptr<Setting> setting, std::int16_t row);
    /// Drops the values of a run of rows (clamped to the slots).
    virtual void eraseRows(std::int16_t start, std::int16_t count);
    /// Inserts count empty slots at position (clamped to the slots).
    virtual void insertRows(std::int16_t position, std::int16_t count);
    /// Answers the number of slots.
    std::size_t getSlotCount() const { return settings.size(); }

    /// In-place editing of the column is on.
    bool editing = true;
    /// A changed editor value is written back when the edited row changes.
    bool writeBack = true;

private:
    std::map<std::int32_t, DialogControl*> controls;
    std::vector<std::unique_ptr<Setting>> settings;
};

}  // namespace orvanta
