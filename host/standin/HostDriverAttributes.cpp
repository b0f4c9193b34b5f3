// The attribute requests of the stand-in host, answered from the open
// project's attribute table.

#include "standin/AttributeTable.h"
#include "host/api/HostRequests.h"
#include "standin/api/RequestParameters.h"
#include "host/gsroot/MemoryManager.h"

#include <string>

namespace API {

namespace {

ErrorCode answerLineLength(const TextLineLengthRequest* request, double* length)
{
    if (request == nullptr || length == nullptr || request->text == nullptr)
        return ErrBadParameters;
    std::string text(request->text);
    // Without lineGiven the first line (index 0) is measured, whatever lineIndex holds.
    std::int32_t line = request->lineGiven ? request->lineIndex : 0;
    std::size_t start = 0;
    while (line-- > 0) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            return ErrBadParameters;
        start = end + 1;
    }
    // On the last line end is npos, so the loop below is bounded by the text size alone.
    const std::size_t end = text.find('\n', start);
    std::size_t characters = 0;
    for (std::size_t at = start; at < text.size() && at < end; ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            ++characters;
    *length = static_cast<double>(characters) * request->size * 0.6 * ((request->styleBits & 1) != 0 ? 1.1 : 1.0);
    return NoError;
}

// The number of indices comes from the pointer block's size, not from a count field: a 12-byte
// block holds 3 indices. Every index is tried even after one fails, and the first failing code is
// answered, or NoError when all succeed.
ErrorCode removeList(AttributeTable& table, std::uint8_t type, const std::int32_t* indices)
{
    const std::size_t count =
        static_cast<std::size_t>(BMGetPtrSize(reinterpret_cast<GSConstPtr>(indices))) / sizeof(std::int32_t);
    ErrorCode first = NoError;
    for (std::size_t at = 0; at < count; ++at) {
        const ErrorCode code = table.remove(type, indices[at]);
        if (first == NoError)
            first = code;
    }
    return first;
}

}  // namespace

void registerAttributeHandlers(RequestHandlers& handlers, std::function<AttributeTable&()> find)
{
    // Each handler below gets the attribute table from find; the wrapper is built with
    // needsFirstParameter.
    StoreHandlers<AttributeTable> attributes(handlers, needsFirstParameter, std::move(find));
    attributes.on<Requests::GetAttribute>([](AttributeTable& table, void* parameter1, void*) -> ErrorCode {
        return table.read(*Requests::first<Requests::GetAttribute>(parameter1));
    });
    attributes.on<Requests::SearchAttribute>([](AttributeTable& table, void* parameter1, void*) -> ErrorCode {
        return table.search(*Requests::first<Requests::SearchAttribute>(parameter1));
    });
    attributes.on<Requests::CreateAttribute>(
        [](AttributeTable& table, void* parameter1, void* parameter2) -> ErrorCode {
            return table.create(*Requests::first<Requests::CreateAttribute>(parameter1),
                                Requests::second<Requests::CreateAttribute>(parameter2));
        });
    attributes.on<Requests::ModifyAttribute>(
        [](AttributeTable& table, void* parameter1, void* parameter2) -> ErrorCode {
            return table.modify(*Requests::first<Requests::ModifyAttribute>(parameter1),
                                Requests::second<Requests::ModifyAttribute>(parameter2));
        });
    attributes.on<Requests::GetAttributeDefMemo>(
        [](AttributeTable& table, void* parameter1, void* parameter2) -> ErrorCode {
            // Both parameters are dereferenced, so a missing second parameter is refused before
            // the table is touched.
            return parameter2 == nullptr ? ErrBadParameters
                                         : table.readMemo(*Requests::first<Requests::GetAttributeDefMemo>(parameter1),
                                                          *Requests::second<Requests::GetAttributeDefMemo>(parameter2));
        });
    attributes.on<Requests::CountAttributes>(
        [](AttributeTable& table, void* parameter1, void* parameter2) -> ErrorCode {
            if (parameter2 == nullptr)
                return ErrBadParameters;
            // The count is taken for the type in the request's header and written through the
            // second parameter.
            const std::uint8_t type = Requests::first<Requests::CountAttributes>(parameter1)->typeID;
            *Requests::second<Requests::CountAttributes>(parameter2) = table.count(type);
            return NoError;
        });
    attributes.on<Requests::DeleteAttribute>([](AttributeTable& table, void* parameter1, void*) -> ErrorCode {
        const auto* header = Requests::first<Requests::DeleteAttribute>(parameter1);
        // Removes one attribute named by the header's type and index; for lists of indices see
        // DeleteAttributes.
        return table.remove(header->typeID, header->index);
    });
    attributes.on<Requests::DeleteAttributes>(
        [](AttributeTable& table, void* parameter1, void* parameter2) -> ErrorCode {
            // The second parameter is the block of indices whose size removeList reads.
            return parameter2 == nullptr
                       ? ErrBadParameters
                       : removeList(table, Requests::first<Requests::DeleteAttributes>(parameter1)->typeID,
                                    Requests::second<Requests::DeleteAttributes>(parameter2));
        });
    attributes.on<Requests::GetAttributeUserData>(
        [](AttributeTable& table, void* parameter1, void* parameter2) -> ErrorCode {
            return parameter2 == nullptr
                       ? ErrBadParameters
                       : table.readUserData(*Requests::first<Requests::GetAttributeUserData>(parameter1),
                                            *Requests::second<Requests::GetAttributeUserData>(parameter2));
        });
    attributes.on<Requests::SetAttributeUserData>(
        [](AttributeTable& table, void* parameter1, void* parameter2) -> ErrorCode {
            return parameter2 == nullptr
                       ? ErrBadParameters
                       : table.writeUserData(*Requests::first<Requests::SetAttributeUserData>(parameter1),
                                             *Requests::second<Requests::SetAttributeUserData>(parameter2));
        });
    // Needs no attribute data; the table argument is ignored and the answer depends only on the
    // request.
    attributes.on<Requests::GetTextLineLength>([](AttributeTable&, void* parameter1, void* parameter2) -> ErrorCode {
        return answerLineLength(Requests::first<Requests::GetTextLineLength>(parameter1),
                                Requests::second<Requests::GetTextLineLength>(parameter2));
    });
}

}  // namespace API
