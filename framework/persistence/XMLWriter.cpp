#include "persistence/XMLWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <locale>
#include <string>
#include <string_view>
#include <typeinfo>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "foundation/DataBufferOut.h"
#include "foundation/String.h"
#include "persistence/ShippingContainer.h"
#include "persistence/ShippingUnit.h"
#include "persistence/XMLEntities.h"
#include "persistence/XMLShipping.h"
#include "persistence/XMLTypeProxy.h"
#include "persistence/ShippingRole.h"
#include "persistence/XMLUnit.h"

namespace orvanta {

namespace {

constexpr int startTagKind = 2;
constexpr int emptyElementTagKind = 3;
constexpr int endTagKind = 5;

// Stream states that end writing: 1 or 4.
constexpr int failedStateMask = 5;

const char* declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>";

// Copies count bytes, at least one Word's and at most two Words' worth, as two overlapping
// moves of a Word.
template <class Word>
[[gnu::always_inline]] inline void copyEnds(char* out, const char* from, std::size_t count)
{
    Word head{};
    Word tail{};
    std::memcpy(&head, from, sizeof(Word));
    std::memcpy(&tail, from + count - sizeof(Word), sizeof(Word));
    std::memcpy(out, &head, sizeof(Word));
    std::memcpy(out + count - sizeof(Word), &tail, sizeof(Word));
}

// Copies count bytes to out and answers the end: tags, references and most values are a few
// bytes, which moves of a fixed width copy cheaper than a call of memcpy.
[[gnu::always_inline]] inline char* copyPiece(char* out, const char* from, std::size_t count)
{
    if (count > 16) {
        std::memcpy(out, from, count);
    } else if (count >= 8) {
        copyEnds<std::uint64_t>(out, from, count);
    } else if (count >= 4) {
        copyEnds<std::uint32_t>(out, from, count);
    } else if (count > 0) {
        out[0] = from[0];
        out[count / 2] = from[count / 2];
        out[count - 1] = from[count - 1];
    }
    return out + count;
}

[[gnu::always_inline]] inline char* copyPiece(char* out, std::string_view piece)
{
    return copyPiece(out, piece.data(), piece.size());
}

// Tabs enough for most depths, copied as a piece.
constexpr std::string_view someTabs = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";

// The whole UTF-8 characters of a tag text, as a String made of it holds them (null: none).
std::string_view textOf(const char* text)
{
    if (text == nullptr)
        return {};
    // Tags are short and plain ASCII: measured byte by byte without decoding.
    std::size_t length = 0;
    while (static_cast<unsigned char>(text[length] - 1) < 0x7F)
        ++length;
    if (text[length] == '\0')
        return {text, length};
    return {text, static_cast<std::size_t>(countCompleteBytes(text, -1, CC_UTF8))};
}

// The references of the entities, in the entities' order.
constexpr std::array<std::string_view, xmlEntities.size()> references = {"&amp;", "&apos;", "&gt;", "&lt;", "&quot;"};

constexpr bool referencesMatchEntities()
{
    for (std::size_t index = 0; index < xmlEntities.size(); ++index) {
        const std::string_view name(xmlEntities[index].name);
        const std::string_view reference = references[index];
        if (reference.size() != name.size() + 2 || reference.front() != '&' || reference.back() != ';' ||
            reference.substr(1, name.size()) != name)
            return false;
    }
    return true;
}
static_assert(referencesMatchEntities());

// The reference written for an entity character ("&amp;" for "&"); empty for other characters.
std::string_view referenceOf(char character)
{
    for (std::size_t index = 0; index < xmlEntities.size(); ++index) {
        if (character == xmlEntities[index].character)
            return references[index];
    }
    return {};
}

constexpr std::string_view entityCharacters = "&'><\"";

// The position of the first entity character of text from from on (with orNonAscii also of
// the first byte from 0x80 on), npos when there is none: one table look-up a byte rather
// than a search of the set for each.
template <bool orNonAscii = false>
std::size_t findEntityCharacter(std::string_view text, std::size_t from = 0)
{
    static const auto isStop = [] {
        std::array<bool, 256> table{};
        for (char character : entityCharacters)
            table[static_cast<unsigned char>(character)] = true;
        for (std::size_t byte = 0x80; byte < table.size() && orNonAscii; ++byte)
            table[byte] = true;
        return table;
    }();
    std::size_t at = from;
#if defined(__SSE2__)
    // Values are mostly plain text: sixteen bytes at a time while none of them needs a reference.
    const __m128i amp = _mm_set1_epi8('&');
    const __m128i apos = _mm_set1_epi8('\'');
    const __m128i greater = _mm_set1_epi8('>');
    const __m128i less = _mm_set1_epi8('<');
    const __m128i quote = _mm_set1_epi8('"');
    while (at < text.size() && text.size() - at >= 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
        const __m128i hits =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, amp), _mm_cmpeq_epi8(chunk, apos)),
                         _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, greater), _mm_cmpeq_epi8(chunk, less)),
                                      _mm_cmpeq_epi8(chunk, quote)));
        // The sign bit of a byte is set exactly from 0x80 on.
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(orNonAscii ? _mm_or_si128(hits, chunk) : hits));
        if (mask != 0)
            return at + static_cast<std::size_t>(__builtin_ctz(mask));
        at += 16;
    }
#endif
    for (; at < text.size(); ++at) {
        if (isStop[static_cast<unsigned char>(text[at])])
            return at;
    }
    return std::string_view::npos;
}

// Hands the escaped form of text to sink piece by piece: the runs without entity
// characters, each cut at a malformed character as appending it to a String cuts it,
// and each entity character's reference. One pass gives what replacing entity by
// entity, amp first, gives.
template <class Sink>
void forEachEscapedPiece(std::string_view text, Sink&& sink)
{
    std::size_t run = 0;
    const auto sinkRun = [&](std::size_t end) {
        const std::int32_t whole = countCompleteBytes(text.data() + run, static_cast<std::int32_t>(end - run), CC_UTF8);
        if (whole > 0)
            sink(text.substr(run, static_cast<std::size_t>(whole)));
    };
    for (std::size_t at = findEntityCharacter(text); at != std::string_view::npos;
         at = findEntityCharacter(text, run)) {
        sinkRun(at);
        sink(referenceOf(text[at]));
        run = at + 1;
    }
    sinkRun(text.size());
}

// What escaping a String made of text gives (its whole characters, as textOf measures them),
// handed to sink. Plain ASCII runs go as they are found, without measuring characters; from
// the first byte above ASCII on, the rest goes the general way.
template <class Sink>
void forEachEscapedPieceOfWhole(const char* text, Sink&& sink)
{
    const std::string_view bytes(text);
    std::size_t run = 0;
    for (std::size_t at = findEntityCharacter<true>(bytes); at != std::string_view::npos;
         at = findEntityCharacter<true>(bytes, run)) {
        if (at > run)
            sink(bytes.substr(run, at - run));
        if (static_cast<unsigned char>(bytes[at]) >= 0x80) {
            forEachEscapedPiece(textOf(text + at), sink);
            return;
        }
        sink(referenceOf(bytes[at]));
        run = at + 1;
    }
    if (run < bytes.size())
        sink(bytes.substr(run));
}

}  // namespace

// The roles of one node the writer asks for, found once per dynamic type.
struct XMLWriter::Roles {
    XMLShipping* node = nullptr;
    ShippingContainer* container = nullptr;
    ShippingUnit* unit = nullptr;
    XMLUnit* xmlUnit = nullptr;
    // Exactly a bound text, number or flag (no class derived from it): written from the member.
    XMLTypeProxy<String>* plainText = nullptr;
    XMLTypeProxy<std::int32_t>* plainNumber = nullptr;
    XMLTypeProxy<bool>* plainFlag = nullptr;
    // Set with any of the three: their classes replace neither isEnabled nor isAttribute, so
    // these are answered without a virtual call.
    bool plain = false;

    bool isEnabled(const Shipping& shipping) const
    {
        return plain ? shipping.Shipping::isEnabled() : shipping.isEnabled();
    }
    // For a node with the XML role.
    bool isAttribute() const { return plain ? xmlUnit->XMLUnit::isAttribute() : node->isAttribute(); }
};

// The roles of each dynamic type met, kept as distances from the whole object: within one
// complete type they never change, so a node costs one look-up instead of a cast per role.
class XMLWriter::RoleTable {
public:
    Roles of(Shipping& shipping)
    {
        auto* whole = static_cast<char*>(dynamic_cast<void*>(&shipping));
        const std::type_info* type = &typeid(shipping);
        const std::ptrdiff_t from = reinterpret_cast<char*>(&shipping) - whole;
        const auto key = reinterpret_cast<std::uintptr_t>(type) + static_cast<std::uintptr_t>(from);
        Entry& entry = entries_[(key * 0x9E3779B97F4A7C15ULL) >> (64 - tableBits)];
        if (entry.type != type || entry.from != from)
            entry = find(shipping, whole, type, from);
        Roles roles;
        roles.node = at<XMLShipping>(whole, entry.node);
        roles.container = at<ShippingContainer>(whole, entry.container);
        roles.unit = at<ShippingUnit>(whole, entry.unit);
        roles.xmlUnit = at<XMLUnit>(whole, entry.xmlUnit);
        roles.plain = entry.plain != none;
        if (roles.plain) {
            if (entry.plainKind == PlainKind::text)
                roles.plainText = at<XMLTypeProxy<String>>(whole, entry.plain);
            else if (entry.plainKind == PlainKind::number)
                roles.plainNumber = at<XMLTypeProxy<std::int32_t>>(whole, entry.plain);
            else
                roles.plainFlag = at<XMLTypeProxy<bool>>(whole, entry.plain);
        }
        return roles;
    }

private:
    static constexpr std::ptrdiff_t none = PTRDIFF_MIN;
    static constexpr int tableBits = 6;

    enum class PlainKind : std::uint8_t { text, number, flag };

    struct Entry {
        const std::type_info* type = nullptr;
        std::ptrdiff_t from = 0;
        std::ptrdiff_t node = none;
        std::ptrdiff_t container = none;
        std::ptrdiff_t unit = none;
        std::ptrdiff_t xmlUnit = none;
        std::ptrdiff_t plain = none;
        PlainKind plainKind = PlainKind::text;
    };

    template <class Role>
    static Role* at(char* whole, std::ptrdiff_t distance)
    {
        return distance == none ? nullptr : reinterpret_cast<Role*>(whole + distance);
    }
    template <class Role>
    static std::ptrdiff_t distanceOf(Shipping& shipping, const char* whole)
    {
        auto* role = dynamic_cast<Role*>(&shipping);
        return role == nullptr ? none : reinterpret_cast<const char*>(role) - whole;
    }
    // Out of line: it runs once per type, and inlined it would weigh on every look-up.
    [[gnu::noinline]] static Entry find(Shipping& shipping, const char* whole, const std::type_info* type,
                                        std::ptrdiff_t from)
    {
        Entry entry;
        entry.type = type;
        entry.from = from;
        entry.node = distanceOf<XMLShipping>(shipping, whole);
        entry.container = distanceOf<ShippingContainer>(shipping, whole);
        entry.unit = distanceOf<ShippingUnit>(shipping, whole);
        entry.xmlUnit = distanceOf<XMLUnit>(shipping, whole);
        // Exactly one of the bound values whose writeText the writer knows: no class replaces it.
        if (*type == typeid(XMLTypeProxy<String>)) {
            entry.plain = distanceOf<XMLTypeProxy<String>>(shipping, whole);
            entry.plainKind = PlainKind::text;
        } else if (*type == typeid(XMLTypeProxy<std::int32_t>)) {
            entry.plain = distanceOf<XMLTypeProxy<std::int32_t>>(shipping, whole);
            entry.plainKind = PlainKind::number;
        } else if (*type == typeid(XMLTypeProxy<bool>)) {
            entry.plain = distanceOf<XMLTypeProxy<bool>>(shipping, whole);
            entry.plainKind = PlainKind::flag;
        }
        return entry;
    }

    std::array<Entry, std::size_t{1} << tableBits> entries_{};
};

struct XMLWriter::State {
    DataBufferOut* stream = nullptr;
    std::unique_ptr<DataBufferOut> ownedStream;
    std::int32_t depth = 0;
    bool startOpen = false;
    bool indent = true;
    bool lineBreaks = true;
    // Values' texts, reused so that writing a value seldom allocates.
    String text;
    // The attributes of the start tag being put together, reused.
    std::string attributes;
    RoleTable roles;
    // Whether numbers are written as in the C locale (set by write: the locale is global).
    bool plainNumbers = false;
    // The part of the stream's buffer being written in place: bytes from base to at are put but
    // not yet counted by the stream; room ends at end. Closed before any public call returns.
    char* base = nullptr;
    char* at = nullptr;
    char* end = nullptr;

    bool streamGood() const { return (stream->getState() & failedStateMask) == 0; }
    // Hands the bytes put to the stream and gives its room back.
    void close()
    {
        if (at != base)
            stream->commit(static_cast<std::int32_t>(at - base));
        base = at = end = nullptr;
    }
    // Makes room for count bytes at at; false when the stream cannot give it (failed, or more
    // than its buffer).
    bool room(std::size_t count)
    {
        if (static_cast<std::size_t>(end - at) >= count)
            return true;
        close();
        if (count > static_cast<std::size_t>(DataBufferOut::BufferSize))
            return false;
        std::int32_t free = 0;
        base = at = stream->room(static_cast<std::int32_t>(count), free);
        end = at == nullptr ? nullptr : at + free;
        return at != nullptr;
    }
    void put(std::string_view bytes)
    {
        if (room(bytes.size())) {
            at = copyPiece(at, bytes);
            return;
        }
        // Longer than the stream's buffer, or a failed stream: the stream's own write.
        if (bytes.size() <= static_cast<std::size_t>(INT32_MAX))
            stream->write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    }
    // What escaping a String made of text gives.
    void putEscapedWhole(const char* text)
    {
        forEachEscapedPieceOfWhole(text, [this](std::string_view piece) { put(piece); });
    }
};

namespace {

// Closes the writer's room in the stream however a public call ends.
template <class State>
struct Closing {
    State& state;
    ~Closing() { state.close(); }
};

}  // namespace

XMLWriter::XMLWriter(DataBufferOut* stream)
{
    setStream(stream);
}

XMLWriter::~XMLWriter() = default;

void XMLWriter::setStream(DataBufferOut* stream)
{
    // The stream's room is given back by every public call: nothing is pending here.
    state_.reset();
    auto state = std::make_unique<State>();
    if (stream == nullptr) {
        state->ownedStream = std::make_unique<DataBufferOut>();
        stream = state->ownedStream.get();
    }
    state->stream = stream;
    state_ = std::move(state);
}

bool XMLWriter::write(XMLShipping& root, bool withDeclaration, bool indent, bool lineBreaks, bool prefixes)
{
    State& state = *state_;
    const Closing<State> closing{state};
    state.indent = indent && lineBreaks;
    state.lineBreaks = lineBreaks;
    state.plainNumbers = std::locale() == std::locale::classic();
    // A stream that has failed already takes nothing: the tree is not walked.
    bool written = state.streamGood();
    if (written && withDeclaration) {
        state.put(declaration);
        if (lineBreaks)
            state.put("\n");
        written = state.streamGood();
    }
    if (written)
        written = writeElement(root, prefixes);
    state.close();
    const bool handed = state.streamGood();
    state.stream->flush();
    return written && handed;
}

String& XMLWriter::escape(String& text)
{
    // One pass over the bytes gives what replacing entity by entity, amp first, gives.
    if (findEntityCharacter(text.cStr()) == std::string_view::npos)
        return text;
    std::string escaped;
    forEachEscapedPiece(text.cStr(), [&escaped](std::string_view piece) { escaped += piece; });
    text = escaped.c_str();
    return text;
}

bool XMLWriter::writeText(const String& text)
{
    // The escaped form of the text's whole characters, as escaping a copy of it writes.
    const Closing<State> closing{*state_};
    if (!text.isEmpty())
        state_->putEscapedWhole(text.cStr());
    return true;
}

bool XMLWriter::writeRaw(const String& text)
{
    const Closing<State> closing{*state_};
    if (!text.isEmpty())
        state_->put(text.cStr());
    return true;
}

bool XMLWriter::writeElement(XMLShipping& node, bool prefixes)
{
    auto shipping = shippingRole<Shipping>(&node);
    return shipping != nullptr && writeElement(node, state_->roles.of(*shipping), prefixes);
}

bool XMLWriter::writeElement(XMLShipping& node, const Roles& roles, bool prefixes)
{
    State& state = *state_;
    // Views of the node's own texts: they stay while the node is written.
    const std::string_view tag = textOf(node.getTag());
    const std::string_view prefix = prefixes ? textOf(node.getPrefix()) : std::string_view();

    if (ShippingContainer* container = roles.container) {
        const bool empty = writeAttributes(*container, prefixes);
        if (!writeTag(tag, state.attributes, prefix, empty ? emptyElementTagKind : startTagKind))
            return false;
        if (empty)
            return true;
        const std::uint64_t count = container->getChildCount();
        for (std::uint64_t index = 0; index < count; ++index) {
            if (container->stopWriting())
                break;
            ShippingPtr child = container->makeChild(index, false);
            if (!child)
                continue;
            const Roles childRoles = state.roles.of(*child);
            if (!childRoles.isEnabled(*child))
                continue;
            // Attribute units answer isAttribute through XMLShipping.
            if (childRoles.node != nullptr && childRoles.isAttribute())
                continue;
            if (childRoles.node == nullptr || !writeElement(*childRoles.node, childRoles, prefixes))
                return false;
        }
    } else {
        if (!writeTag(tag, std::string_view(), prefix, startTagKind))
            return false;
        if (roles.plainText != nullptr) {
            // A bound text is written from its member: what copying it into a String keeps.
            state.putEscapedWhole(roles.plainText->XMLTypeProxy<String>::getValuePointer()->cStr());
        } else if (roles.plainFlag != nullptr) {
            state.put(*roles.plainFlag->XMLTypeProxy<bool>::getValuePointer() ? "1" : "0");
        } else if (roles.plainNumber != nullptr && state.plainNumbers) {
            // The decimal text setNumber makes in the C locale, straight into the output.
            char digits[16];
            const auto end = std::to_chars(std::begin(digits), std::end(digits),
                                           *roles.plainNumber->XMLTypeProxy<std::int32_t>::getValuePointer());
            state.put(std::string_view(digits, static_cast<std::size_t>(end.ptr - digits)));
        } else if (ShippingUnit* unit = roles.unit) {
            String& text = state.text;
            text.clear();
            if (!unit->writeText(text))
                return false;
            // An escaped text always holds a reference; an unchanged one is written unless empty.
            const std::string_view bytes(text.cStr());
            if (findEntityCharacter(bytes) == std::string_view::npos)
                state.put(bytes);
            else
                forEachEscapedPiece(bytes, [&state](std::string_view piece) { state.put(piece); });
        }
        if (!state.streamGood())
            return false;
    }
    return writeTag(tag, std::string_view(), prefix, endTagKind);
}

bool XMLWriter::writeAttributes(ShippingContainer& container, bool prefixes)
{
    std::string& attributes = state_->attributes;
    attributes.clear();
    if (!container.hasAttributes())
        return false;
    bool empty = true;
    const std::uint64_t count = container.getChildCount();
    for (std::uint64_t index = 0; index < count; ++index) {
        ShippingPtr child = container.makeChild(index, true);
        if (!child) {
            empty = false;
            continue;
        }
        const Roles roles = state_->roles.of(*child);
        if (!roles.isEnabled(*child))
            continue;
        XMLUnit* unit = roles.xmlUnit;
        if (unit == nullptr || !roles.isAttribute()) {
            empty = false;
            continue;
        }
        const char* text = nullptr;
        if (roles.plainText != nullptr) {
            text = roles.plainText->XMLTypeProxy<String>::getValuePointer()->cStr();
        } else {
            String& value = state_->text;
            value.clear();
            unit->writeText(value);
            text = value.cStr();
        }
        attributes.push_back(' ');
        const char* prefix = unit->getPrefix();
        if (prefixes && prefix != nullptr && *prefix != '\0') {
            attributes += textOf(prefix);
            attributes.push_back(':');
        }
        attributes += textOf(unit->getTag());
        attributes.append("=\"", 2);
        const auto append = [&attributes](std::string_view piece) { attributes += piece; };
        if (roles.plainText != nullptr)
            forEachEscapedPieceOfWhole(text, append);
        else if (findEntityCharacter(text) == std::string_view::npos)
            attributes += text;
        else
            forEachEscapedPiece(text, append);
        attributes.push_back('"');
    }
    return empty;
}

bool XMLWriter::writeTag(std::string_view name, std::string_view attributes, std::string_view prefix, int kind)
{
    if (name.empty() && attributes.empty())
        return true;
    State& state = *state_;
    if (kind == endTagKind)
        --state.depth;
    const bool breakBefore = state.startOpen && state.lineBreaks && kind != endTagKind;
    const std::size_t tabs = state.indent && (kind != endTagKind || !state.startOpen) && state.depth > 0
                                 ? static_cast<std::size_t>(state.depth)
                                 : 0;
    const bool breakAfter = kind != startTagKind && state.lineBreaks;
    // The whole tag is measured first and written in place, in the stream's buffer when it fits.
    const std::size_t size = (breakBefore ? 1 : 0) + tabs + 2 + (kind == startTagKind ? 0 : 1) +
                             (prefix.empty() ? 0 : prefix.size() + 1) + name.size() + attributes.size() +
                             (breakAfter ? 1 : 0);
    const auto compose = [&](char* out) {
        if (breakBefore)
            *out++ = '\n';
        out = tabs <= someTabs.size() ? copyPiece(out, someTabs.data(), tabs) : std::fill_n(out, tabs, '\t');
        *out++ = '<';
        if (kind == endTagKind)
            *out++ = '/';
        if (!prefix.empty()) {
            out = copyPiece(out, prefix);
            *out++ = ':';
        }
        out = copyPiece(out, name);
        out = copyPiece(out, attributes);
        if (kind == emptyElementTagKind)
            *out++ = '/';
        *out++ = '>';
        if (breakAfter)
            *out = '\n';
    };
    if (state.room(size)) {
        compose(state.at);
        state.at += size;
    } else {
        // Longer than the stream's buffer (or a failed stream): put together apart.
        std::string large(size, '\0');
        compose(large.data());
        state.put(large);
    }
    if (kind == startTagKind)
        ++state.depth;
    state.startOpen = kind == startTagKind;
    return state.streamGood();
}

}  // namespace orvanta
