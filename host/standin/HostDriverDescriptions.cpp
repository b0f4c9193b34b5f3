// The request log's view of a request's arguments: what names the records a
// request is about, described by the types its entry in the request table
// gives its parameters, for the requests the request list tags as shown.

#include "host/api/EditRecords.h"
#include "host/api/LibraryRecords.h"
#include "host/api/NavigatorRecords.h"
#include "host/api/PrimitiveRecords.h"
#include "standin/HostDriver.h"
#include "standin/api/AllRequests.h"
#include "standin/api/RequestParameters.h"

#include <cstring>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>

namespace API {

namespace {

using Text = std::ostringstream;

// ---- A first parameter, by its type ----

void describe(Text& text, const GuidRecord& guid)
{
    // Every record that carries a guid is written through this, so all guids in the log share the
    // "guid=" prefix.
    text << "guid=" << guidText(guid);
}

void describe(Text& text, const ElementHeader& header)
{
    // The header's type comes before its guid, as in "type=7, guid=…".
    text << "type=" << header.typeId << ", ";
    describe(text, header.guid);
}

void describe(Text& text, const Element& element)
{
    describe(text, element.header);
}

void describe(Text& text, const ElementPrimitiveRequest& request)
{
    describe(text, request.header);
}

void describe(Text& text, const ConnectedElementsQuery& query)
{
    describe(text, query.element);
    text << ", type=" << query.typeId;
}

void describe(Text& text, const ElementMemoRequest& request)
{
    describe(text, request.guid);
    // std::hex stays set on the stream, so any number written later into the same text is also in
    // hex.
    text << ", mask=0x" << std::hex << request.mask;
}

void describe(Text& text, const ParameterEditTarget& target)
{
    text << "part=" << target.partIndex << ", type=" << target.typeCode << ", variation=" << target.variation << ", ";
    describe(text, target.guid);
}

void describe(Text& text, const ParameterValue& value)
{
    // The name is a fixed-size char array, and strnlen caps the copy at the array's size so that a
    // name without a terminating zero is still read only within the array.
    text << "name=" << std::string(value.name, strnlen(value.name, sizeof value.name)) << ", row=" << value.row
         << ", column=" << value.column;
}

void describe(Text& text, const ElementPair& pair)
{
    // Both guids go through guidText directly, without the "guid=" prefix, so each is labelled by
    // its role in the pair.
    text << "first=" << guidText(pair.first) << ", second=" << guidText(pair.second);
}

void describe(Text& text, const ElementLinkRecord& link)
{
    text << "from=" << guidText(link.from) << ", to=" << guidText(link.to);
}

void describe(Text& text, const SymbolPrimitiveRequest& request)
{
    text << "part=" << request.libraryPartIndex << ", ";
    describe(text, request.guid);
}

void describe(Text& text, const Neighbour& neighbour)
{
    describe(text, neighbour.guid);
    text << ", index=" << neighbour.inIndex;
}

void describe(Text& text, const ElementListQuery& query)
{
    // The query names no record, only a type and a hex flag mask.
    text << "type=" << query.typeId << ", flags=0x" << std::hex << query.flags;
}

void describe(Text& text, const ElementFilterTest& test)
{
    describe(text, test.guid);
    text << ", flags=0x" << std::hex << test.flags;
}

void describe(Text& text, const GuidList& list)
{
    // Only the size of the list is shown, not the guids in it.
    text << "count=" << list.count;
}

void describe(Text& text, const DatabaseInfo& info)
{
    text << "type=" << info.typeCode << ", ";
    describe(text, info.guid);
}

void describe(Text& text, const NavigatorItem& item)
{
    text << "type=" << item.itemType << ", ";
    describe(text, item.guid);
}

void describe(Text& text, const SelectionChange& change)
{
    // The bool becomes a word, for example "add, count=2".
    text << (change.add ? "add" : "remove") << ", count=" << change.count;
}

void describe(Text& text, const HighlightTable& table)
{
    text << "count=" << table.count;
}

void describe(Text& text, const StoreyChange& change)
{
    // The cast makes the flag print as a number even if its type is a character type, which the
    // stream would otherwise write as a character.
    text << "storey=" << change.index << ", flag=" << static_cast<int>(change.flag);
}

// The texts the user reads in the process window.
void describe(Text& text, const GS::UniString& shown)
{
    // The text is written as the C string that ToCStr returns.
    text << "text=" << shown.ToCStr();
}

// ---- A second parameter, by its type, after the first ----

void describeSecond(Text& text, const ElementChange& change)
{
    // Every second-parameter describer starts with ", " because its output follows the first
    // parameter's text.
    text << ", memoMask=0x" << std::hex << change.memoMask;
}

void describeSecond(Text& text, const NavigatorPosition& position)
{
    // A null previous pointer is written as "none" instead of being dereferenced.
    text << ", parent=" << guidText(position.parent)
         << ", previous=" << (position.previous != nullptr ? guidText(*position.previous) : std::string("none"));
}

void describeSecond(Text& text, const NavigatorCreation& creation)
{
    // Only whether settings were given is logged; their contents are not shown.
    if (creation.settings != nullptr)
        text << ", with settings";
}

void describeSecond(Text& text, const ViewSettings&)
{
    text << ", with settings";
}

void describeSecond(Text& text, const std::int32_t& count)
{
    text << ", count=" << count;
}

// ---- Requests ----

using Describer = void (*)(Text& text, const void* parameter1, const void* parameter2);
using Describers = std::unordered_map<Selector, Describer>;

// The second parameter is ignored, so requests tagged First log only their first argument.
template <typename Request>
void describeFirst(Text& text, const void* parameter1, const void*)
{
    describe(text, *Requests::first<Request>(parameter1));
}

template <typename Request>
void describeBoth(Text& text, const void* parameter1, const void* parameter2)
{
    describe(text, *Requests::first<Request>(parameter1));
    // The second part is skipped when no second argument was passed, leaving just the first.
    if (parameter2 != nullptr)
        describeSecond(text, *Requests::second<Request>(parameter2));
}

/// The describer of a request the list tags ShowOwn, one per such request.
template <typename Request>
void describeOwn(Text& text, const void* parameter1, const void* parameter2);

// The edit's kind comes between the count of the elements and the one element.
template <>
void describeOwn<Requests::EditElements>(Text& text, const void* parameter1, const void* parameter2)
{
    // Unlike describeBoth, this puts the kind between the count and the guid, so the first
    // parameter is written in two pieces.
    const auto* list = Requests::first<Requests::EditElements>(parameter1);
    text << "count=" << list->count;
    if (parameter2 != nullptr)
        text << ", kind=" << Requests::second<Requests::EditElements>(parameter2)->kind;
    // A guid is added only for exactly one element, and only if items is not null. With count=3,
    // the output stops at "count=3, kind=…".
    if (list->count == 1 && list->items != nullptr) {
        text << ", ";
        describe(text, list->items[0].guid);
    }
}

template <>
void describeOwn<Requests::GetNeighbourType>(Text& text, const void* parameter1, const void*)
{
    // The first parameter is dereferenced and streamed as is, with no record describer.
    text << "neighbour=" << *Requests::first<Requests::GetNeighbourType>(parameter1);
}

/// The describer of an entry of the request list, or none.
template <typename Entry>
constexpr Describer describerOf()
{
    using Request = Requests::RequestOf<Entry>;
    // The entry's Shown tag picks the describer at compile time. Any tag other than First, Both or
    // Own yields nullptr, which leaves the request out of the map.
    constexpr Requests::Shown shown = Requests::Listing<Entry>::shown;
    if constexpr (shown == Requests::Shown::First)
        return &describeFirst<Request>;
    else if constexpr (shown == Requests::Shown::Both)
        return &describeBoth<Request>;
    else if constexpr (shown == Requests::Shown::Own)
        return &describeOwn<Request>;
    else
        return nullptr;
}

template <typename... Listed>
Describers makeDescribers(Requests::RequestList<Listed...>)
{
    Describers describers;
    // The pack expansion builds one selector–describer pair for each listed entry. Pairs with a
    // null describer are dropped, and emplace keeps the first describer if a selector repeats.
    for (const auto& [selector, describer] :
         {std::pair<Selector, Describer>{Requests::RequestOf<Listed>::selector, describerOf<Listed>()}...})
        if (describer != nullptr)
            describers.emplace(selector, describer);
    return describers;
}

}  // namespace

std::string HostDriver::describeArguments(Selector selector, const void* parameter1, const void* parameter2)
{
    // The map is built once, on the first call, and then shared by all later calls.
    static const Describers describers = makeDescribers(Requests::AllRequests());
    // Every describer dereferences the first parameter, so a null one yields an empty string
    // before any lookup.
    if (parameter1 == nullptr)
        return {};
    const auto found = describers.find(selector);
    // Requests that are not in the map, because they are unlisted or not tagged as shown, also
    // yield an empty string.
    if (found == describers.end())
        return {};
    std::ostringstream text;
    found->second(text, parameter1, parameter2);
    return text.str();
}

}  // namespace API
