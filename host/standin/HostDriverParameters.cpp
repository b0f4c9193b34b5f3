// The host's answers to add-on command parameter lists ('NCLP', 'GCLP',
// 'ICLP', 'ACLP', 'FCLP') and to the parameter edit ('OPAR', 'CHGP', 'GPAR',
// 'CPAR'). Every block handed out goes through the memory manager.

#include "standin/HostDriver.h"
#include "host/api/LibraryRecords.h"
#include "standin/LibraryStore.h"
#include "standin/api/RequestParameters.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace API {

namespace {

// A NUL-terminated text read from a pointer; null gives the empty text.
std::string textAt(const char* text)
{
    return text == nullptr ? std::string() : std::string(text);
}

// The UTF-16 texts of a text grid, as many as the handle holds.
std::vector<std::u16string> gridTexts(GSHandle grid)
{
    std::vector<std::u16string> texts;
    // Integer division drops an odd trailing byte; an empty handle gives no units and a null
    // pointer that the loop never reads.
    const auto units = static_cast<std::size_t>(BMGetHandleSize(grid)) / sizeof(GS::uchar_t);
    const auto* chars = units == 0 ? nullptr : reinterpret_cast<const GS::uchar_t*>(*grid);
    std::size_t start = 0;
    // Each zero unit closes one text, so units after the last zero are dropped: the units a, b, 0,
    // c give only the text ab.
    for (std::size_t i = 0; i < units; ++i) {
        if (chars[i] != 0)
            continue;
        texts.emplace_back(chars + start, chars + i);
        start = i + 1;
    }
    return texts;
}

// A new text grid holding texts, each ending in a zero unit.
GSHandle textGrid(const std::vector<std::u16string>& texts)
{
    std::u16string units;
    // Every text, an empty one too, gets its own zero, so n texts give n zeros and gridTexts reads
    // back n texts.
    for (const std::u16string& text : texts) {
        units += text;
        units.push_back(0);
    }
    GSHandle grid = nullptr;
    BMPtrToHandle(reinterpret_cast<GSConstPtr>(units.data()), &grid,
                  static_cast<GSSize>(units.size() * sizeof(GS::uchar_t)));
    return grid;
}

// The text of a value record, at most 255 units.
std::u16string valueText(const ParameterValue& value)
{
    std::u16string text;
    // Reading stops at a null pointer, at the first zero unit or after 255 units, whichever comes
    // first.
    for (const GS::uchar_t* unit = value.text; unit != nullptr && *unit != 0 && text.size() < 255; ++unit)
        text.push_back(*unit);
    return text;
}

bool sameName(const LibraryParameter& record, const ParameterValue& value)
{
    // Bounding the compare by the field's size also covers a name that fills the field with no
    // closing zero.
    return std::strncmp(record.name, value.name, sizeof record.name) == 0;
}

// Stores one cell of a value record into the edit's records.
ErrorCode changeCell(GSHandle parameters, const ParameterValue& value)
{
    // Finds the record by name when the value carries one, otherwise by index; the first match
    // wins. An empty handle gives no records, so the answer is ErrNotFound.
    const auto count = static_cast<std::size_t>(BMGetHandleSize(parameters)) / sizeof(LibraryParameter);
    auto* records = count == 0 ? nullptr : reinterpret_cast<LibraryParameter*>(*parameters);
    LibraryParameter* record = nullptr;
    for (std::size_t i = 0; i < count && record == nullptr; ++i)
        if (value.name[0] != 0 ? sameName(records[i], value) : records[i].index == value.index)
            record = &records[i];
    if (record == nullptr)
        return ErrNotFound;
    // Separators and titles carry no value, so writing to them is refused.
    if (record->typeId == ParSeparatorType || record->typeId == ParTitleType)
        return ErrBadParameters;
    const bool text = record->typeId == ParTextType;
    if (record->arrayFlag != ParArray) {
        // A single value is addressed as row 0, column 0; any other cell is refused.
        if (value.row != 0 || value.column != 0)
            return ErrBadParameters;
        if (text) {
            const std::u16string cell = valueText(value);
            // The field is zeroed first so a shorter text leaves none of the old one behind.
            std::memset(record->text, 0, sizeof record->text);
            std::copy(cell.begin(), cell.end(), record->text);
        } else {
            record->value = value.value;
        }
        return NoError;
    }
    // Rows and columns are 1-based and a dimension below 1 is taken as 1. With dim1 3 and dim2 4,
    // row 2 column 3 gives cell (2-1)*4+(3-1) = 6.
    const std::int64_t rows = std::max(record->dim1, 1);
    const std::int64_t columns = std::max(record->dim2, 1);
    if (value.row < 1 || value.row > rows || value.column < 1 || value.column > columns)
        return ErrBadParameters;
    const auto cell = static_cast<std::size_t>((value.row - 1) * columns + (value.column - 1));
    if (text) {
        // A text array is rebuilt whole: its texts are read, padded with empty texts up to rows
        // times columns, one is replaced and a new grid is made.
        std::vector<std::u16string> texts = gridTexts(record->array);
        texts.resize(std::max(texts.size(), static_cast<std::size_t>(rows * columns)));
        texts[cell] = valueText(value);
        GSHandle grid = textGrid(texts);
        if (grid == nullptr)
            return ErrGeneral;
        // The old grid is freed only after the new one exists, so a failed allocation leaves the
        // record unchanged.
        BMKillHandle(&record->array);
        record->array = grid;
        return NoError;
    }
    // A number array is bounded by its handle size, not by the dimensions, so a cell past the
    // handle's doubles is refused.
    if (static_cast<std::size_t>(BMGetHandleSize(record->array)) / sizeof(double) <= cell)
        return ErrBadParameters;
    reinterpret_cast<double*>(*record->array)[cell] = value.value;
    return NoError;
}

}  // namespace

// Lists are indexed in creation order and freed ones are included; an index past the end gives an
// empty list.
std::vector<CommandArgument> HostDriver::getCommandList(std::size_t made) const
{
    return made < commandLists.size() ? commandLists[made]->items : std::vector<CommandArgument>();
}

std::size_t HostDriver::countLiveCommandLists() const
{
    return static_cast<std::size_t>(
        std::count_if(commandLists.begin(), commandLists.end(), [](const auto& list) { return !list->freed; }));
}

// Accepts a handle only if this host made it and it hasn't been freed, so foreign or freed handles
// are rejected.
CommandParameterList* HostDriver::madeList(CommandParameterHandle handle)
{
    for (const auto& list : commandLists)
        if (list.get() == handle && !list->freed)
            return list.get();
    return nullptr;
}

// Disposes whatever parameters the edit holds and marks it closed; the close request calls it even
// when no edit is open.
void HostDriver::closeParameterEdit()
{
    disposeParameterHandle(&editParameters);
    editOpen = false;
}

// Fetches the parameters to edit by answering the host's own requests: a library part's parameters
// when a part index is given, otherwise the memo of the element with the target's guid, or for a
// null guid the default element of the target's type and variation. The edit opens only when that
// request succeeded.
ErrorCode HostDriver::openParameterEdit(AddonModule& module, const ParameterEditTarget& target)
{
    ErrorCode result = NoError;
    GSHandle parameters = nullptr;
    if (target.partIndex != 0) {
        LibraryParameterRequest request;
        request.index = target.partIndex;
        handlers.answer(module, Requests::GetLibraryPartParameters::selector, &request, nullptr, &result);
        parameters = request.parameters;
    } else {
        ElementMemo memo;
        if (target.guid != GuidRecord{}) {
            ElementMemoRequest request{target.guid, MemoParameters};
            handlers.answer(module, Requests::GetElementMemo::selector, &request, &memo, &result);
        } else {
            Element defaults;
            defaults.header.typeId = static_cast<std::int32_t>(target.typeCode);
            defaults.header.variationId = target.variation;
            handlers.answer(module, Requests::GetDefaultElement::selector, &defaults, &memo, &result);
        }
        parameters = memo.params;
        // The parameters are taken out of the memo before it is disposed, so disposing the memo
        // does not free them.
        memo.params = nullptr;
        disposeElementMemo(&memo);
    }
    if (result != NoError) {
        // On failure whatever was returned is disposed and the edit stays closed.
        disposeParameterHandle(&parameters);
        return result;
    }
    editParameters = parameters;
    editOpen = true;
    return NoError;
}

void HostDriver::registerParameterHandlers()
{
    handlers.on<Requests::CountCommandParameters>([](AddonModule&, void* parameter1, void* parameter2) -> ErrorCode {
        ErrorCode result = NoError;
        auto* handle = Requests::first<Requests::CountCommandParameters>(parameter1);
        auto* count = Requests::second<Requests::CountCommandParameters>(parameter2);
        // Unlike adding and freeing, counting does not check the handle with madeList, so any
        // non-null list, freed or not, is counted.
        if (handle == nullptr || *handle == nullptr || count == nullptr)
            result = ErrBadParameters;
        else
            *count = static_cast<std::int32_t>((*handle)->items.size());
        return result;
    });
    handlers.on<Requests::GetCommandParameter>([](AddonModule&, void* parameter1, void* parameter2) -> ErrorCode {
        auto* handle = Requests::first<Requests::GetCommandParameter>(parameter1);
        auto* parameter = Requests::second<Requests::GetCommandParameter>(parameter2);
        // Parameter indexes are 1-based, from 1 to the list's size.
        if (handle == nullptr || *handle == nullptr || parameter == nullptr || parameter->index < 1 ||
            static_cast<std::size_t>(parameter->index) > (*handle)->items.size())
            return ErrBadParameters;
        const CommandArgument& item = (*handle)->items[static_cast<std::size_t>(parameter->index - 1)];
        // Name and text point into the stored item's strings, not into copies.
        parameter->name = item.name.c_str();
        parameter->kind = item.kind;
        parameter->flagged = item.flagged ? 1 : 0;
        parameter->longValue = item.longValue;
        parameter->realValue = item.realValue;
        parameter->text = item.text.c_str();
        return NoError;
    });
    handlers.on<Requests::CreateCommandParameterList>([this](AddonModule&, void* parameter1, void*) -> ErrorCode {
        auto* place = Requests::first<Requests::CreateCommandParameterList>(parameter1);
        if (place == nullptr)
            return ErrBadParameters;
        // The host owns every list; the add-on gets a raw pointer as its handle.
        commandLists.push_back(std::make_unique<CommandParameterList>());
        *place = commandLists.back().get();
        return NoError;
    });
    handlers.on<Requests::AddCommandParameter>([this](AddonModule&, void* parameter1, void* parameter2) -> ErrorCode {
        auto* handle = Requests::first<Requests::AddCommandParameter>(parameter1);
        const auto* parameter = Requests::second<Requests::AddCommandParameter>(parameter2);
        CommandParameterList* list = handle == nullptr ? nullptr : madeList(*handle);
        // A name is required and only kinds 1 to 3 are accepted.
        if (list == nullptr || parameter == nullptr || parameter->name == nullptr || parameter->kind < 1 ||
            parameter->kind > 3)
            return ErrBadParameters;
        CommandArgument item;
        item.name = textAt(parameter->name);
        item.kind = parameter->kind;
        item.flagged = parameter->flagged != 0;
        item.longValue = parameter->longValue;
        item.realValue = parameter->realValue;
        // Text is copied only for text parameters; other kinds keep an empty text.
        if (parameter->kind == CommandParameter::Text)
            item.text = textAt(parameter->text);
        list->items.push_back(std::move(item));
        return NoError;
    });
    handlers.on<Requests::FreeCommandParameterList>([this](AddonModule&, void* parameter1, void*) -> ErrorCode {
        auto* handle = Requests::first<Requests::FreeCommandParameterList>(parameter1);
        CommandParameterList* list = handle == nullptr ? nullptr : madeList(*handle);
        if (list == nullptr)
            return ErrBadParameters;
        // The list is only flagged, not destroyed, so getCommandList can still read it; the
        // add-on's handle is cleared, and a second free is refused because madeList skips freed
        // lists.
        list->freed = true;
        *handle = nullptr;
        return NoError;
    });
    handlers.on<Requests::OpenParameterEdit>([this](AddonModule& module, void* parameter1, void*) -> ErrorCode {
        const auto* target = Requests::first<Requests::OpenParameterEdit>(parameter1);
        // A second open while an edit is open answers ErrNotInEdit and keeps the current edit.
        return target == nullptr ? ErrBadParameters : editOpen ? ErrNotInEdit : openParameterEdit(module, *target);
    });
    handlers.on<Requests::ChangeParameterValue>([this](AddonModule&, void* parameter1, void*) -> ErrorCode {
        const auto* value = Requests::first<Requests::ChangeParameterValue>(parameter1);
        // A closed edit is reported before a missing value.
        return !editOpen ? ErrNotInEdit : value == nullptr ? ErrBadParameters : changeCell(editParameters, *value);
    });
    handlers.on<Requests::GetEditedParameters>([this](AddonModule&, void* parameter1, void*) -> ErrorCode {
        auto* answer = Requests::first<Requests::GetEditedParameters>(parameter1);
        if (!editOpen || answer == nullptr)
            return !editOpen ? ErrNotInEdit : ErrBadParameters;
        // The answer gets a copy; the edit keeps its own parameters until it closes.
        answer->parameters = copyParameterHandle(editParameters);
        return NoError;
    });
    handlers.on<Requests::CloseParameterEdit>([this](AddonModule&, void*, void*) -> ErrorCode {
        // Closing always disposes the edit's parameters, but reports ErrNotInEdit when none was
        // open.
        ErrorCode result = editOpen ? NoError : ErrNotInEdit;
        closeParameterEdit();
        return result;
    });
}

}  // namespace API
