// The attribute requests of the stand-in host, answered from the open
// project's attribute table.

#include "api/AttributeTable.h"
#include "gsroot/MemoryManager.h"

#include <string>

namespace API {

namespace {

ErrorCode answerLineLength(const TextLineLengthRequest* request, double* length)
{
    if (request == nullptr || length == nullptr || request->text == nullptr)
        return ErrBadParameters;
    std::string text(request->text);
    std::int32_t line = request->lineGiven ? request->lineIndex : 0;
    std::size_t start = 0;
    // Each pass skips one line, so start ends just after the newline that comes before the wanted
    // line.
    while (line-- > 0) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            return ErrBadParameters;
        start = end + 1;
    }
    const std::size_t end = text.find('\n', start);
    std::size_t characters = 0;
    for (std::size_t at = start; at < text.size() && at < end; ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            ++characters;
    *length = static_cast<double>(characters) * request->size * 0.6 * ((request->styleBits & 1) != 0 ? 1.1 : 1.0);
    return NoError;
}

// Removes every listed index of one attribute type and goes on after failures. It answers the
// first failing code, or NoError, so codes NoError, A, B answer A. The index count comes from the
// size of the pointer block, so indices must be a memory-manager block.
ErrorCode removeList(AttributeTable& table, std::uint8_t type, const std::int32_t* indices)
{
    const std::size_t count = static_cast<std::size_t>(BMGetPtrSize(reinterpret_cast<GSConstPtr>(indices))) / sizeof(std::int32_t);
    ErrorCode first = NoError;
    for (std::size_t at = 0; at < count; ++at) {
        const ErrorCode code = table.remove(type, indices[at]);
        if (first == NoError)
            first = code;
    }
    return first;
}

}  // namespace

// Answers true for the attribute selectors below and writes their code to *result when result is
// given. Any other selector answers false and leaves *result untouched, so the caller can try
// another store.
bool answerAttributeRequest(AttributeTable& table, Selector selector, void* parameter1, void* parameter2,
                            ErrorCode* result)
{
    ErrorCode code = NoError;
    switch (selector) {
    case GetAttributeSelector:
        code = parameter1 == nullptr ? ErrBadParameters : table.read(*static_cast<Attribute*>(parameter1));
        break;
    case SearchAttributeSelector:
        code = parameter1 == nullptr ? ErrBadParameters : table.search(*static_cast<AttributeHeader*>(parameter1));
        break;
    case CreateAttributeSelector:
        // parameter2 is passed on as the definition memo even when it is null.
        code = parameter1 == nullptr
                   ? ErrBadParameters
                   : table.create(*static_cast<Attribute*>(parameter1), static_cast<const AttributeDefMemo*>(parameter2));
        break;
    case ModifyAttributeSelector:
        code = parameter1 == nullptr
                   ? ErrBadParameters
                   : table.modify(*static_cast<Attribute*>(parameter1), static_cast<const AttributeDefMemo*>(parameter2));
        break;
    case GetAttributeDefMemoSelector:
        code = parameter1 == nullptr || parameter2 == nullptr
                   ? ErrBadParameters
                   : table.readMemo(*static_cast<const AttributeHeader*>(parameter1),
                                    *static_cast<AttributeDefMemo*>(parameter2));
        break;
    case CountAttributesSelector:
        if (parameter1 == nullptr || parameter2 == nullptr) {
            code = ErrBadParameters;
        } else {
            // Only the header's type is read. The count goes into parameter2 and the code stays
            // NoError.
            const std::uint8_t type = static_cast<const AttributeHeader*>(parameter1)->typeID;
            *static_cast<std::int32_t*>(parameter2) = table.count(type);
        }
        break;
    case DeleteAttributeSelector:
        if (parameter1 == nullptr) {
            code = ErrBadParameters;
        } else {
            const auto* header = static_cast<const AttributeHeader*>(parameter1);
            code = table.remove(header->typeID, header->index);
        }
        break;
    case DeleteAttributesSelector:
        code = parameter1 == nullptr || parameter2 == nullptr
                   ? ErrBadParameters
                   : removeList(table, static_cast<const AttributeHeader*>(parameter1)->typeID,
                                static_cast<const std::int32_t*>(parameter2));
        break;
    case GetAttributeUserDataSelector:
        code = parameter1 == nullptr || parameter2 == nullptr
                   ? ErrBadParameters
                   : table.readUserData(*static_cast<const AttributeHeader*>(parameter1),
                                        *static_cast<AttributeUserData*>(parameter2));
        break;
    case SetAttributeUserDataSelector:
        code = parameter1 == nullptr || parameter2 == nullptr
                   ? ErrBadParameters
                   : table.writeUserData(*static_cast<const AttributeHeader*>(parameter1),
                                         *static_cast<const AttributeUserData*>(parameter2));
        break;
    case TextLineLengthSelector:
        code = answerLineLength(static_cast<const TextLineLengthRequest*>(parameter1), static_cast<double*>(parameter2));
        break;
    default:
        return false;
    }
    if (result != nullptr)
        *result = code;
    return true;
}

}  // namespace API
