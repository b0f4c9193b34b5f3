/*
 * Keeps a library component's parameter list together with its default A and B sizes, read lazily
 * from the library through LibraryPort into a MemoStore. The getters and setters for A, B and
 * zzyzx act on length parameters by name. Edits go to the host inside an open/close parameter-edit
 * session, one cell record at a time. The host's answered values then come back into the list.
 */
#include "parameters/ComponentParameterMemo.h"

#include "host/api/ElementRecords.h"
#include "host/api/LibraryRecords.h"
#include "elements/ElementMemoStore.h"
#include "elements/LibraryPort.h"
#include "runtime/Host.h"
#include "parameters/LengthParameter.h"

namespace orvanta {

ComponentParameterMemo::~ComponentParameterMemo() = default;

bool ComponentParameterMemo::readDefaults(MemoStore& store)
{
    const ComponentLink link = getComponentLink();
    // Without a library, or when the library gives no handle, the earlier loaded flag is answered
    // and nothing changes.
    if (link.library == nullptr)
        return defaultsLoaded;
    std::int32_t further = 0;
    // The current defaults are seeded so a lookup that leaves a or b unwritten keeps them.
    double a = defaultA;
    double b = defaultB;
    GSHandle handle = LibraryPort::of(link.library)->getParameters(link, &further, &a, &b);
    if (handle == nullptr)
        return defaultsLoaded;
    defaultA = a;
    defaultB = b;
    GSHandle* slot = store.paramsSlot();
    // The store's previous handle is disposed before the slot takes the new one.
    API::disposeParameterHandle(slot);
    *slot = handle;
    defaultsLoaded = true;
    return true;
}

bool ComponentParameterMemo::ensureDefaults()
{
    if (!defaultsLoaded) {
        // The temporary store disposes of nothing here: only the loaded flag and the A and B
        // values outlive it.
        ElementMemoStore temporary;
        readDefaults(temporary);
    }
    return defaultsLoaded;
}

double ComponentParameterMemo::getA()
{
    // Answers 0 when the defaults cannot be read.
    return ensureDefaults() ? defaultA : 0.0;
}

double ComponentParameterMemo::getB()
{
    return ensureDefaults() ? defaultB : 0.0;
}

double ComponentParameterMemo::getLength(const char* name) const
{
    const auto* length = dynamic_cast<const LengthParameter*>(find(String(name)));
    // A missing parameter, or one that is not a length, reads as 0; the setter then does nothing.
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
    // With onlyOnce, already-loaded defaults are not read again.
    if (defaultsLoaded && onlyOnce)
        return true;
    return readDefaults(store);
}

void ComponentParameterMemo::reload(bool keepSizes, bool rebuild, bool refreshOnly)
{
    // Without keepSizes or rebuild the call does nothing.
    if (!keepSizes && !rebuild)
        return;
    // keepSizes forces a fresh read, so if that read fails the memo stays unloaded and returns
    // below.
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
    // Loaded first: a copy of a list never read would bring back nothing.
    load();
    // The current values are kept aside and put back after the list is reloaded from the library.
    const ParameterList earlier(*this);
    if (loadFrom(temporary))
        assignValues(earlier, !keepSizes, true, false);
}

void ComponentParameterMemo::fillHostReference(API::ParameterEditTarget&, bool& useDefault) const
{
    // The default target leaves the host record empty and always asks for the default.
    useDefault = true;
}

bool ComponentParameterMemo::applyChange(const ParameterLink& link, bool useDefault, bool storeDefault)
{
    return applyChanges(std::vector<ParameterLink>{link}, useDefault, storeDefault);
}

bool ComponentParameterMemo::applyChanges(const std::vector<ParameterLink>& links, bool useDefault, bool storeDefault)
{
    // An empty list of links succeeds without opening an edit session.
    if (links.empty())
        return true;
    API::ParameterEditTarget target;
    fillHostReference(target, useDefault);
    if (useDefault && storeDefault)
        storeOwnerAsDefault();
    if (Host::call<Requests::OpenParameterEdit>(&target) != API::NoError)
        return false;
    bool answered = true;
    try {
        // Each call comes before the && so both always run; a failure in either still makes the
        // result false.
        answered = sendCells(links) && answered;
        answered = takeHostValues() && answered;
    } catch (...) {
        // The edit session is closed before an exception leaves, so the host is never left with
        // one open.
        Host::call<Requests::CloseParameterEdit>();
        throw;
    }
    // A failed close makes the whole change fail even if the cells were sent.
    if (Host::call<Requests::CloseParameterEdit>() != API::NoError)
        return false;
    return answered;
}

bool ComponentParameterMemo::sendCells(const std::vector<ParameterLink>& links)
{
    bool sent = true;
    for (const ParameterLink& link : links) {
        Parameter* parameter = findByLink(link);
        if (parameter == nullptr)
            continue;
        // Every selects all rows or columns. A link with row Every and column 2 on a three-row
        // parameter sends (0,2), (1,2) and (2,2).
        const bool everyRow = link.row == Parameter::Every;
        const bool everyColumn = link.column == Parameter::Every;
        const std::uint64_t firstRow = everyRow ? 0 : link.row;
        const std::uint64_t endRow = everyRow ? parameter->getRowCount() : link.row + 1;
        const std::uint64_t firstColumn = everyColumn ? 0 : link.column;
        const std::uint64_t endColumn = everyColumn ? parameter->getColumnCount() : link.column + 1;
        for (std::uint64_t row = firstRow; row < endRow; ++row) {
            for (std::uint64_t column = firstColumn; column < endColumn; ++column) {
                // Each record is sent before the next is made: texts share one buffer.
                API::ParameterValue record;
                parameter->toHostValueRecord(record, row, column);
                // A rejected cell marks the result false but the remaining cells are still sent.
                if (Host::call<Requests::ChangeParameterValue>(&record) != API::NoError)
                    sent = false;
            }
        }
    }
    return sent;
}

bool ComponentParameterMemo::takeHostValues()
{
    API::ParameterEditAnswer answer;
    if (Host::call<Requests::GetEditedParameters>(&answer) != API::NoError)
        return false;
    struct Disposer {
        GSHandle& handle;
        ~Disposer() { API::disposeParameterHandle(&handle); }
    } disposer{answer.parameters};
    ParameterList answered;
    // The base assignValues is called directly, so the A, B and zzyzx copy below is not done. An
    // unreadable answer still returns true.
    if (answered.readHandle(answer.parameters))
        ParameterList::assignValues(answered, false, true, true);
    return true;
}

void ComponentParameterMemo::assignValues(const ParameterMemo& other, bool skipSizes, bool allowRowChange,
                                          bool allowColumnChange)
{
    ParameterMemo::assignValues(other, skipSizes, allowRowChange, allowColumnChange);
    const auto* sizes = dynamic_cast<const ComponentParameterMemo*>(&other);
    // Sizes are copied only from another component memo and only when skipSizes is false.
    if (skipSizes || sizes == nullptr)
        return;
    setA(sizes->getParameterA());
    setB(sizes->getParameterB());
    setZZYZX(sizes->getParameterZZYZX());
}

void ComponentParameterMemo::resetPart(const ParameterMemo& newer, const ParameterMemo& old)
{
    const auto* newerSizes = dynamic_cast<const ComponentParameterMemo*>(&newer);
    const auto* oldSizes = dynamic_cast<const ComponentParameterMemo*>(&old);
    // A default size moves only where newer differs from old, so a value this memo set itself
    // survives.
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
    // Both memos must be component memos, otherwise nothing is merged.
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
        // A parameter also found unchanged in the original is skipped; new or changed ones are
        // cloned into this memo by name.
        if (was != nullptr && was->equals(*parameter))
            continue;
        const std::size_t mine = indexOf(parameter->getName());
        set(parameter->clone(), mine);
    }
}

}  // namespace orvanta
