#include "parameters/ParameterMemo.h"

#include "api/LibraryRecords.h"
#include "elements/MemoStore.h"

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
    if (ParameterList::size() == 0)
        return true;
    GSHandle* slot = store.paramsSlot();
    // The slot's earlier content is replaced, not leaked.
    API::disposeParameterHandle(slot);
    GSHandle handle = nullptr;
    if (!writeHandle(handle))
        return false;
    *slot = handle;
    return *slot != nullptr;
}

bool ParameterMemo::loadFrom(MemoStore& store)
{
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

std::size_t ParameterMemo::indexOf(const String& name) const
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

}  // namespace orvanta
