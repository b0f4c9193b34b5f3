/*
 * Keeps an owned, ordered vector of parameters and builds on it: lookups (case-insensitive in find
 * and indexOf, exact in makeNameIndex and findParameter), value transfer between lists, the merge
 * of changed defaults, and exchange with the host. A parameter handle is written and read as one
 * LibraryParameter record per entry, while a command list goes through Host requests one parameter
 * at a time. Entries may be null, since set, insert and operator[] can store one while append
 * drops it, so walks over the vector check for null.
 */
#include "parameters/ParameterList.h"

#include "host/api/LibraryRecords.h"
#include "runtime/Host.h"
#include "foundation/Memory.h"
#include "foundation/TracedException.h"
#include "parameters/LongParameter.h"
#include "parameters/ParameterLink.h"
#include "parameters/Setting.h"

#include <limits>
#include <new>

namespace orvanta {

namespace {

// These are the names assignValues leaves alone under skipSizes; the comparison is exact, so "a"
// does not match.
bool isSizeName(const String& name)
{
    return name == "A" || name == "B" || name == "ZZYZX";
}

// Shared by front, back and both operator[] forms; where names the throwing member.
[[noreturn]] void throwOutOfRange(const char* where)
{
    throw TracedException(String("out_of_range"), String(where));
}

// The host pointers of one command record, disposed however the record's
// journey ends.
struct CommandRecordPointers {
    API::CommandParameter& record;
    // Runs when addCommandParameter returns or throws, so the name and text that
    // toCommandParameter put into the record are disposed after the host request on every path,
    // and the fields are then nulled.
    ~CommandRecordPointers()
    {
        GSPtr name = const_cast<char*>(record.name);
        GSPtr text = const_cast<char*>(record.text);
        disposePtr(name);
        disposePtr(text);
        record.name = nullptr;
        record.text = nullptr;
    }
};

// Adds one parameter to a command list; false when the parameter refuses its
// record or the host refuses the request.
bool addCommandParameter(const Parameter& parameter, API::CommandParameterHandle* place)
{
    API::CommandParameter record;
    // Declared after the record, so it is destroyed first, while the record still exists.
    const CommandRecordPointers pointers{record};
    if (!parameter.toCommandParameter(record))
        return false;
    return Host::call<Requests::AddCommandParameter>(place, &record) == API::NoError;
}

}  // namespace

ParameterList::ParameterList(std::size_t reserve)
{
    parameters.reserve(reserve);
}

ParameterList::ParameterList(API::CommandParameterHandle handle)
{
    readCommandList(handle);
}

// Starts from an empty vector and lets operator= make the clones.
ParameterList::ParameterList(const ParameterList& other)
{
    *this = other;
}

ParameterList& ParameterList::operator=(const ParameterList& other)
{
    if (this == &other)
        return *this;
    // Clones go into a separate vector first, so a throwing clone leaves this list as it was; null
    // entries stay null in the copy.
    ParameterVector copies;
    copies.reserve(other.parameters.size());
    for (const auto& parameter : other.parameters)
        copies.push_back(parameter == nullptr ? nullptr : parameter->clone());
    parameters = std::move(copies);
    return *this;
}

ParameterList::~ParameterList() = default;

std::size_t ParameterList::size() const
{
    return parameters.size();
}

std::uint64_t ParameterList::indexOf(const String& name) const
{
    if (parameters.empty())
        return NotFound;
    // Both sides are lowered, so "Width" finds "width"; the first match in order wins.
    const String wanted = name.toLower();
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i] != nullptr && parameters[i]->getName().toLower() == wanted)
            return i;
    return NotFound;
}

Parameter* ParameterList::at(std::size_t index) const
{
    return index < parameters.size() ? parameters[index].get() : nullptr;
}

Parameter* ParameterList::find(const String& name) const
{
    const std::uint64_t index = indexOf(name);
    return index == NotFound ? nullptr : at(static_cast<std::size_t>(index));
}

Parameter& ParameterList::front() const
{
    if (parameters.empty())
        throwOutOfRange("ParameterList::front");
    return *parameters.front();
}

Parameter& ParameterList::back() const
{
    if (parameters.empty())
        throwOutOfRange("ParameterList::back");
    return *parameters.back();
}

std::unique_ptr<Setting> ParameterList::makeSetting(const String& name, std::uint64_t row, std::uint64_t column)
{
    Parameter* parameter = find(name);
    return parameter == nullptr ? nullptr : parameter->makeSetting(row, column);
}

void ParameterList::erase(std::size_t index)
{
    if (index < parameters.size())
        parameters.erase(parameters.begin() + static_cast<std::ptrdiff_t>(index));
}

void ParameterList::clear()
{
    parameters.clear();
}

void ParameterList::set(std::unique_ptr<Parameter> parameter, std::size_t index)
{
    // An index past the end appends, which drops a null parameter; within range the old entry is
    // deleted and even a null is stored.
    if (index < parameters.size())
        parameters[index] = std::move(parameter);
    else
        append(std::move(parameter));
}

void ParameterList::insert(std::unique_ptr<Parameter> parameter, std::size_t index)
{
    if (index < parameters.size())
        parameters.insert(parameters.begin() + static_cast<std::ptrdiff_t>(index), std::move(parameter));
    else
        append(std::move(parameter));
}

void ParameterList::append(std::unique_ptr<Parameter> parameter)
{
    if (parameter != nullptr)
        parameters.push_back(std::move(parameter));
}

bool ParameterList::setValue(const Setting& setting, const String& name, std::uint64_t row, std::uint64_t column)
{
    Parameter* parameter = find(name);
    if (parameter == nullptr)
        return false;
    parameter->setFromSetting(setting, row, column);
    return true;
}

void ParameterList::copyParameter(const ParameterList& other, const String& name, std::uint64_t rows,
                                  std::uint64_t column, bool allowRowChange, bool allowColumnChange)
{
    Parameter* target = find(name);
    Parameter* source = other.find(name);
    // Without both permissions nothing is copied, not even the shape.
    if (target == nullptr || source == nullptr || !allowRowChange || !allowColumnChange)
        return;
    target->setColumnCount(source->getColumnCount());
    target->setRowCount(source->getRowCount());
    // Any column other than NotFound stops here, after the shape alone.
    if (column != NotFound)
        return;
    if (rows == NotFound) {
        target->assign(*source, allowRowChange, allowColumnChange);
        return;
    }
    // Copies rows 0 to rows−1 cell by cell over every source column; with rows 2 and 3 columns
    // that is six cells. A cell the source gives no Setting for keeps the target's value.
    for (std::uint64_t r = 0; r < rows; ++r) {
        for (std::uint64_t c = 0; c < source->getColumnCount(); ++c) {
            const std::unique_ptr<Setting> cell = source->makeSetting(r, c);
            if (cell != nullptr)
                target->setFromSetting(*cell, r, c);
        }
    }
}

void ParameterList::assignValues(const ParameterList& other, bool skipSizes, bool allowRowChange,
                                 bool allowColumnChange)
{
    // Keyed by exact name, unlike find: "Width" in other does not feed "width" here, and unmatched
    // parameters keep their values.
    const auto names = makeNameIndex(other);
    for (std::size_t i = parameters.size(); i-- > 0;) {
        Parameter* parameter = parameters[i].get();
        if (parameter == nullptr || (skipSizes && isSizeName(parameter->getName())))
            continue;
        auto found = names.find(parameter->getName());
        if (found == names.end())
            continue;
        // found->second always indexes a non-null entry, because makeNameIndex skips nulls.
        parameter->assign(*other.parameters[found->second], allowRowChange, allowColumnChange);
    }
}

void ParameterList::clearValues()
{
    for (const auto& parameter : parameters)
        if (parameter != nullptr)
            parameter->clear();
}

void ParameterList::merge(const ParameterList& newDefaults, const ParameterList& oldDefaults)
{
    const auto newNames = makeNameIndex(newDefaults);
    // For each old default, from last to first: a name the new defaults lack is erased here;
    // otherwise this list's parameter of that name (found ignoring case) takes the changed cells
    // when the types match, is replaced by a clone when they differ, and is appended as a clone
    // when missing.
    for (std::size_t r = oldDefaults.parameters.size(); r-- > 0;) {
        const Parameter* old = oldDefaults.parameters[r].get();
        if (old == nullptr)
            continue;
        // The position is looked up again on each pass, so an erase cannot leave a stale index.
        const std::uint64_t i = indexOf(old->getName());
        auto found = newNames.find(old->getName());
        if (found == newNames.end()) {
            if (i != NotFound)
                erase(static_cast<std::size_t>(i));
            continue;
        }
        const Parameter& fresh = *newDefaults.parameters[found->second];
        Parameter* current = i == NotFound ? nullptr : at(static_cast<std::size_t>(i));
        if (current == nullptr)
            append(fresh.clone());
        else if (current->getType() == fresh.getType())
            current->applyChanges(fresh, *old);
        else
            set(fresh.clone(), static_cast<std::size_t>(i));
    }
    // New defaults the old ones lacked are appended, walking from the end, so new Y then Z arrive
    // as Z, Y. For example, with old {A, X} and new {A, Y}, X is erased, A is updated and Y is
    // appended.
    const auto oldNames = makeNameIndex(oldDefaults);
    for (std::size_t n = newDefaults.parameters.size(); n-- > 0;) {
        const Parameter* fresh = newDefaults.parameters[n].get();
        if (fresh != nullptr && oldNames.count(fresh->getName()) == 0)
            append(fresh->clone());
    }
}

// Returns the owning pointer itself, so a caller can replace the entry.
std::unique_ptr<Parameter>& ParameterList::operator[](std::size_t index)
{
    if (index >= parameters.size())
        throwOutOfRange("ParameterList::operator[]");
    return parameters[index];
}

const Parameter* ParameterList::operator[](std::size_t index) const
{
    if (index >= parameters.size())
        throwOutOfRange("ParameterList::operator[] const");
    return parameters[index].get();
}

Parameter* ParameterList::findByLink(const ParameterLink& link) const
{
    // The name wins over the index. A non-zero index is used as a list position through at, so one
    // past the end, or a negative one converted to a huge size, answers null.
    if (!link.name.isEmpty())
        return find(link.name);
    if (link.index != 0)
        return at(static_cast<std::size_t>(link.index));
    return nullptr;
}

std::map<String, std::size_t> ParameterList::makeNameIndex(const ParameterList& list)
{
    std::map<String, std::size_t> names;
    // Walking from the end lets a lower index overwrite a higher one, so for equal names at 1 and
    // 4 the map keeps 1.
    for (std::size_t i = list.parameters.size(); i-- > 0;)
        if (list.parameters[i] != nullptr)
            names[list.parameters[i]->getName()] = i;
    return names;
}

const Parameter* ParameterList::findParameter(const String& name) const
{
    for (const auto& parameter : parameters)
        if (parameter != nullptr && parameter->getName() == name)
            return parameter.get();
    return nullptr;
}

bool ParameterList::writeHandle(GSHandle& handle) const
{
    handle = nullptr;
    // The byte count must fit the 32-bit allocation request, and it is checked before anything is
    // allocated.
    const std::uint64_t bytes = parameters.size() * sizeof(API::LibraryParameter);
    if (bytes > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        throw TracedException(String("bad_alloc"), String("ParameterList::writeHandle"));
    // The handle comes zero-filled, as new records are: disposing it releases
    // only the grids made so far.
    GSHandle made = allocateHandle(static_cast<std::int32_t>(bytes));
    auto* records = std::launder(reinterpret_cast<API::LibraryParameter*>(*made));
    try {
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            // A null entry or a refused record disposes the whole handle, including grids packed
            // for earlier entries, and answers false with handle still null.
            if (parameters[i] == nullptr || !parameters[i]->toHostParameter(records[i])) {
                API::disposeParameterHandle(&made);
                return false;
            }
        }
    } catch (...) {
        API::disposeParameterHandle(&made);
        throw;
    }
    // handle is set only once every record is packed.
    handle = made;
    return true;
}

bool ParameterList::readHandle(GSHandle handle)
{
    // Emptied first, so each failure path leaves the list empty.
    parameters.clear();
    if (handle == nullptr || *handle == nullptr)
        return true;
    // Integer division drops a trailing partial record, so a handle shorter than one record yields
    // no parameters and true.
    const std::size_t count = static_cast<std::size_t>(getHandleSize(handle)) / sizeof(API::LibraryParameter);
    const auto* records = reinterpret_cast<const API::LibraryParameter*>(*handle);
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_ptr<Parameter> parameter = makeParameter(records[i]);
        if (parameter == nullptr) {
            parameters.clear();
            return false;
        }
        parameters.push_back(std::move(parameter));
    }
    return true;
}

bool ParameterList::readCommandList(API::CommandParameterHandle list)
{
    parameters.clear();
    if (list == nullptr)
        return true;
    std::int32_t count = 0;
    if (Host::call<Requests::CountCommandParameters>(&list, &count) != API::NoError)
        return false;
    // Asks for host indices count down to 1, so the list holds the highest index first: count 3
    // gives 3, 2, 1. A record the host refuses is skipped, which leaves a shorter list.
    for (std::int32_t index = count; index >= 1; --index) {
        API::CommandParameter record;
        record.index = index;
        if (Host::call<Requests::GetCommandParameter>(&list, &record) != API::NoError)
            continue;
        std::unique_ptr<Parameter> parameter = makeCommandParameter(record);
        if (parameter == nullptr) {
            parameters.clear();
            return false;
        }
        parameters.push_back(std::move(parameter));
    }
    return true;
}

bool ParameterList::writeCommandList(API::CommandParameterHandle* place, bool create, std::int32_t commandId,
                                     std::int32_t commandVersion) const
{
    if (place == nullptr)
        return false;
    // Without create, place must already hold a list, and parameters are added to it.
    if (create && Host::call<Requests::CreateCommandParameterList>(place) != API::NoError)
        return false;
    bool written = true;
    try {
        // Stops at the first null entry or refused parameter.
        for (std::size_t i = 0; i < parameters.size() && written; ++i)
            written = parameters[i] != nullptr && addCommandParameter(*parameters[i], place);
        if (written && commandId != 0) {
            written = addCommandParameter(LongParameter(String("command_id"), commandId), place) &&
                      addCommandParameter(LongParameter(String("command_version"), commandVersion), place);
        }
    } catch (...) {
        // The list in place is freed and nulled even when the caller supplied it (create false).
        Host::call<Requests::FreeCommandParameterList>(place);
        *place = nullptr;
        throw;
    }
    if (written)
        return true;
    Host::call<Requests::FreeCommandParameterList>(place);
    *place = nullptr;
    return false;
}

bool ParameterList::operator==(const ParameterList& other) const
{
    // Order matters: the same parameters in another order compare unequal, and names are compared
    // exactly before equals.
    if (parameters.size() != other.parameters.size())
        return false;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const Parameter* mine = parameters[i].get();
        const Parameter* theirs = other.parameters[i].get();
        if ((mine == nullptr) != (theirs == nullptr))
            return false;
        if (mine != nullptr && (!(mine->getName() == theirs->getName()) || !mine->equals(*theirs)))
            return false;
    }
    return true;
}

}  // namespace orvanta
