#pragma once

// The copies the managers edit: every record copied through its XML form, so
// that nothing (pairings, mappings, sources) stays shared with the stored
// database and edits reach it only when the manager stores the copy.

#include "ConfigurationMenu.h"

#include <memory>

namespace migration {

/// Answers a copy of stored with copies of all its records and its current
/// record; null when a record could not be copied.
template <class T>
std::unique_ptr<T> workingCopyOf(T& stored)
{
    std::unique_ptr<T> copy = stored.copyFiltered(nullptr);
    if (!copy)
        return nullptr;
    for (const auto& entry : *copy) {
        if (entry.second && !copyRecordContent(*entry.second, *entry.second))
            return nullptr;
    }
    copy->setCurrentRecord(stored.getCurrentRecordGuid());
    return copy;
}

}  // namespace migration
