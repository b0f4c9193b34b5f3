/*
 * Puts a lazy load in front of every ParameterList access: each accessor calls load, which runs
 * ensureLoaded with PartMask until the memo is marked loaded, and then defers to the list. storeTo
 * and loadFrom move the list to and from a MemoStore's parameter handle through writeHandle and
 * readHandle, and resetPart is the list merge.
 */
#include "parameters/ParameterMemo.h"

#include "host/api/LibraryRecords.h"
#include "elements/MemoStore.h"
#include "parameters/Setting.h"

namespace orvanta {

ParameterMemo::~ParameterMemo() = default;

void ParameterMemo::load() const
{
    if (!isLoaded())
        const_cast<ParameterMemo*>(this)->ensureLoaded(PartMask);
}

void ParameterMemo::resetPart(const ParameterMemo& newer, const ParameterMemo& old)
{
    merge(newer, old);
}

bool ParameterMemo::storeTo(MemoStore& store) const
{
    load();
    // An empty list writes nothing, leaves the store's handle as it was and answers true.
    if (ParameterList::size() == 0)
        return true;
    GSHandle handle = nullptr;
    // A failed write answers false with the store untouched.
    if (!writeHandle(handle))
        return false;
    // The slot's earlier handle is released only once the new one is made;
    // on failure the store keeps (and later releases) it.
    GSHandle* slot = store.paramsSlot();
    API::disposeParameterHandle(slot);
    *slot = handle;
    return *slot != nullptr;
}

bool ParameterMemo::loadFrom(MemoStore& store)
{
    // Marked unloaded before reading, so a read that fails or throws leaves the memo unloaded and
    // the next accessor calls ensureLoaded again.
    setLoaded(false);
    const bool read = readHandle(store.params());
    setLoaded(read);
    return read;
}

std::size_t ParameterMemo::getCount()
{
    load();
    return ParameterList::size();
}

ParameterList& ParameterMemo::getList()
{
    load();
    return *this;
}

const ParameterList& ParameterMemo::getList() const
{
    load();
    return *this;
}

void ParameterMemo::assignValues(const ParameterMemo& other, bool skipSizes, bool allowRowChange,
                                 bool allowColumnChange)
{
    load();
    // other.getList() loads other as well.
    ParameterList::assignValues(other.getList(), skipSizes, allowRowChange, allowColumnChange);
}

void ParameterMemo::assignValues(const ParameterList& list, bool skipSizes, bool allowRowChange, bool allowColumnChange)
{
    load();
    ParameterList::assignValues(list, skipSizes, allowRowChange, allowColumnChange);
}

void ParameterMemo::copyParameter(const ParameterMemo& other, const String& name, std::uint64_t rows,
                                  std::uint64_t column)
{
    load();
    // Both permissions are passed as true, so the shape is always copied.
    ParameterList::copyParameter(other.getList(), name, rows, column, true, true);
}

void ParameterMemo::clearValues()
{
    load();
    ParameterList::clearValues();
}

std::uint64_t ParameterMemo::indexOf(const String& name) const
{
    load();
    return ParameterList::indexOf(name);
}

Parameter* ParameterMemo::at(std::size_t index) const
{
    load();
    return ParameterList::at(index);
}

Parameter* ParameterMemo::find(const String& name) const
{
    load();
    return ParameterList::find(name);
}

void ParameterMemo::erase(std::size_t index)
{
    load();
    ParameterList::erase(index);
}

void ParameterMemo::clear()
{
    load();
    ParameterList::clear();
}

void ParameterMemo::set(std::unique_ptr<Parameter> parameter, std::size_t index)
{
    load();
    ParameterList::set(std::move(parameter), index);
}

void ParameterMemo::append(std::unique_ptr<Parameter> parameter)
{
    load();
    ParameterList::append(std::move(parameter));
}

void ParameterMemo::insert(std::unique_ptr<Parameter> parameter, std::size_t index)
{
    load();
    ParameterList::insert(std::move(parameter), index);
}

std::unique_ptr<Setting> ParameterMemo::makeSetting(const String& name, std::uint64_t row, std::uint64_t column)
{
    load();
    return ParameterList::makeSetting(name, row, column);
}

bool ParameterMemo::setValue(const Setting& setting, const String& name, std::uint64_t row, std::uint64_t column)
{
    load();
    return ParameterList::setValue(setting, name, row, column);
}

}  // namespace orvanta
