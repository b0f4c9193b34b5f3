#include "parameters/ComponentParameterMemo.h"

#include "api/ElementRecords.h"
#include "api/LibraryRecords.h"
#include "elements/ElementMemoStore.h"
#include "parameters/LengthParameter.h"
#include "project/Library.h"

namespace orvanta {

ComponentParameterMemo::~ComponentParameterMemo() = default;

bool ComponentParameterMemo::readDefaults(MemoStore& store)
{
    const ComponentLink link = getComponentLink();
    if (link.library == nullptr)
        return defaultsLoaded;
    std::int32_t further = 0;
    double a = defaultA;
    double b = defaultB;
    GSHandle handle = link.library->getParameters(link, &further, &a, &b);
    if (handle == nullptr)
        return defaultsLoaded;
    defaultA = a;
    defaultB = b;
    GSHandle* slot = store.paramsSlot();
    API::disposeParameterHandle(slot);
    *slot = handle;
    defaultsLoaded = true;
    return true;
}

bool ComponentParameterMemo::ensureDefaults()
{
    if (!defaultsLoaded) {
        ElementMemoStore temporary;
        readDefaults(temporary);
    }
    return defaultsLoaded;
}

double ComponentParameterMemo::getA()
{
    return ensureDefaults() ? defaultA : 0.0;
}

double ComponentParameterMemo::getB()
{
    return ensureDefaults() ? defaultB : 0.0;
}

double ComponentParameterMemo::getLength(const char* name) const
{
    const auto* length = dynamic_cast<const LengthParameter*>(find(String(name)));
    return length != nullptr ? length->getValue() : 0.0;
}

void ComponentParameterMemo::setLength(const char* name, double value)
{
    auto* length = dynamic_cast<LengthParameter*>(find(String(name)));
    if (length != nullptr)
        length->setValue(value);
}

double ComponentParameterMemo::getParameterA() const
{
    return getLength("A");
}

double ComponentParameterMemo::getParameterB() const
{
    return getLength("B");
}

double ComponentParameterMemo::getParameterZZYZX() const
{
    return getLength("zzyzx");
}

void ComponentParameterMemo::setA(double value)
{
    setLength("A", value);
}

void ComponentParameterMemo::setB(double value)
{
    setLength("B", value);
}

void ComponentParameterMemo::setZZYZX(double value)
{
    setLength("zzyzx", value);
}

bool ComponentParameterMemo::loadDefaults(MemoStore& store, bool onlyOnce)
{
    if (defaultsLoaded && onlyOnce)
        return true;
    return readDefaults(store);
}

void ComponentParameterMemo::reload(bool keepSizes, bool rebuild, bool refreshOnly)
{
    if (!keepSizes && !rebuild)
        return;
    if (keepSizes)
        defaultsLoaded = false;
    ElementMemoStore temporary;
    readDefaults(temporary);
    if (!defaultsLoaded || !rebuild || temporary.params() == nullptr)
        return;
    if (refreshOnly) {
        ParameterList defaults;
        if (defaults.readHandle(temporary.params()))
            assignValues(defaults, !keepSizes, true, false);
        return;
    }
    const ParameterList earlier(*this);
    if (loadFrom(temporary))
        assignValues(earlier, !keepSizes, true, false);
}

void ComponentParameterMemo::resetPart(const ParameterMemo& newer, const ParameterMemo& old)
{
    const auto* newerSizes = dynamic_cast<const ComponentParameterMemo*>(&newer);
    const auto* oldSizes = dynamic_cast<const ComponentParameterMemo*>(&old);
    if (newerSizes != nullptr && oldSizes != nullptr) {
        if (newerSizes->defaultA != oldSizes->defaultA)
            defaultA = newerSizes->defaultA;
        if (newerSizes->defaultB != oldSizes->defaultB)
            defaultB = newerSizes->defaultB;
    }
    ParameterMemo::resetPart(newer, old);
}

void ComponentParameterMemo::applyChanges(const Memo& modified, const Memo& unchanged)
{
    const auto* changed = dynamic_cast<const ComponentParameterMemo*>(&modified);
    const auto* original = dynamic_cast<const ComponentParameterMemo*>(&unchanged);
    if (changed == nullptr || original == nullptr)
        return;
    if (changed->defaultA != original->defaultA)
        defaultA = changed->defaultA;
    if (changed->defaultB != original->defaultB)
        defaultB = changed->defaultB;
    // Both sides are compared as loaded: an unread list would make every
    // parameter look changed.
    changed->load();
    original->load();
    load();
    // Only what the caller changed travels: parameters equal in both stay as
    // this memo holds them.
    for (std::size_t i = 0; i < changed->ParameterList::size(); ++i) {
        const Parameter* parameter = changed->ParameterList::at(i);
        if (parameter == nullptr)
            continue;
        const std::size_t before = original->ParameterList::indexOf(parameter->getName());
        const Parameter* was = before == NotFound ? nullptr : original->ParameterList::at(before);
        if (was != nullptr && was->equals(*parameter))
            continue;
        const std::size_t mine = indexOf(parameter->getName());
        set(parameter->clone(), mine);
    }
}

}  // namespace orvanta
