#include "persistence/XMLWriter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <deque>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "foundation/DataBufferOut.h"
#include "foundation/String.h"
#include "persistence/ShippingContainer.h"
#include "persistence/ShippingUnit.h"
#include "persistence/XMLEntities.h"
#include "persistence/XMLShipping.h"
#include "persistence/XMLUnit.h"
#include "persistence/ShippingRole.h"

namespace orvanta {

namespace {

constexpr int startTag = 2;
constexpr int emptyElementTag = 3;
constexpr int endTag = 5;

// Stream states that end writing: 1 or 4.
constexpr int failedStateMask = 5;

// Bytes gathered before they go to the stream.
constexpr std::size_t batchBytes = 16384;

const char* declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>";

// The whole UTF-8 characters of a tag text, as a String made of it holds them (null: none).
std::string_view textOf(const char* text)
{
    return text == nullptr ? std::string_view() : std::string_view(text, countCompleteBytes(text, -1, CC_UTF8));
}

// The reference that stands for character, or null when it needs none.
const char* entityOf(char character)
{
    for (const XMLEntity& entity : xmlEntities) {
        if (character == entity.character)
            return entity.name;
    }
    return nullptr;
}

constexpr std::string_view entityCharacters = "&'><\"";

// The position of the first entity character of text from from on, npos when there is none:
// one table look-up a byte rather than a search of the set for each.
std::size_t findEntityCharacter(std::string_view text, std::size_t from = 0)
{
    static const auto isEntityCharacter = [] {
        std::array<bool, 256> table{};
        for (char character : entityCharacters)
            table[static_cast<unsigned char>(character)] = true;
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
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
        if (mask != 0)
            return at + static_cast<std::size_t>(__builtin_ctz(mask));
        at += 16;
    }
#endif
    for (; at < text.size(); ++at) {
        if (isEntityCharacter[static_cast<unsigned char>(text[at])])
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
        sink(std::string_view("&"));
        sink(std::string_view(entityOf(text[at])));
        sink(std::string_view(";"));
        run = at + 1;
    }
    sinkRun(text.size());
}

// What escape makes of text, handed to sink in pieces: text's bytes unchanged when
// no character needs a reference.
template <class Sink>
void escapeInto(const String& text, Sink&& sink)
{
    const std::string_view bytes(text.cStr());
    if (findEntityCharacter(bytes) == std::string_view::npos)
        sink(bytes);
    else
        forEachEscapedPiece(bytes, sink);
}

}  // namespace

struct XMLWriter::State {
    DataBufferOut* stream = nullptr;
    std::unique_ptr<DataBufferOut> ownedStream;
    std::int32_t depth = 0;
    bool startOpen = false;
    bool indent = true;
    bool lineBreaks = true;
    // Values' texts, reused so that writing a value seldom allocates.
    String text;
    // Bytes not yet handed to the stream: handing over every piece costs more than the piece.
    // Handed over when they fill a batch and before any public call returns.
    std::string pending;
    // The names and prefixes of the elements being written, one each per depth, reused.
    // (A deque: growing it for a deeper element keeps the outer ones' references.)
    std::deque<std::string> names;
    std::deque<std::string> prefixes;
    std::size_t nesting = 0;

    bool streamGood() const { return (stream->getState() & failedStateMask) == 0; }
    bool handOver()
    {
        if (!pending.empty()) {
            stream->write(pending.data(), static_cast<std::int32_t>(pending.size()));
            pending.clear();
        }
        return streamGood();
    }
    bool emit(std::string_view text)
    {
        pending.append(text);
        return pending.size() < batchBytes || handOver();
    }
};

XMLWriter::XMLWriter(DataBufferOut* stream)
{
    setStream(stream);
}

XMLWriter::~XMLWriter() = default;

void XMLWriter::setStream(DataBufferOut* stream)
{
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
    state_->indent = indent && lineBreaks;
    state_->lineBreaks = lineBreaks;
    // A stream that has failed already takes nothing: the tree is not walked.
    bool written = state_->streamGood();
    if (written && withDeclaration) {
        std::string text(declaration);
        if (lineBreaks)
            text += "\n";
        written = emit(text);
    }
    if (written)
        written = writeElement(root, prefixes);
    const bool handed = state_->handOver();
    state_->stream->flush();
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
    if (!text.isEmpty())
        forEachEscapedPiece(textOf(text.cStr()), [this](std::string_view piece) { emit(piece); });
    state_->handOver();
    return true;
}

bool XMLWriter::emitEscaped(const String& text)
{
    // Written straight to the stream: an escaped copy would cost a String per value.
    // An escaped text always holds a reference; an unchanged one is written unless empty.
    const std::string_view bytes(text.cStr());
    if (findEntityCharacter(bytes) == std::string_view::npos)
        return text.isEmpty() || emit(bytes);
    forEachEscapedPiece(bytes, [this](std::string_view piece) { emit(piece); });
    return state_->streamGood();
}

bool XMLWriter::writeRaw(const String& text)
{
    if (!text.isEmpty())
        emit(text.cStr());
    state_->handOver();
    return true;
}

bool XMLWriter::emit(std::string_view text)
{
    return state_->emit(text);
}

bool XMLWriter::writeElement(XMLShipping& node, bool prefixes)
{
    auto shipping = shippingRole<Shipping>(&node);
    return shipping != nullptr && writeElement(node, *shipping, prefixes);
}

bool XMLWriter::writeElement(XMLShipping& node, Shipping& shipping, bool prefixes)
{
    // Tags are put together as plain bytes: a String would be reallocated for every piece.
    State& state = *state_;
    // This element's name and prefix buffers: the ones of its depth, kept for its siblings.
    const std::size_t level = state.nesting;
    if (state.names.size() <= level) {
        state.names.resize(level + 1);
        state.prefixes.resize(level + 1);
    }
    struct Nesting {
        std::size_t& depth;
        ~Nesting() { --depth; }
    } nesting{++state.nesting};
    const std::string_view tag = textOf(node.getTag());
    std::string& name = state.names[level];
    name.assign(tag);
    std::string& prefix = state.prefixes[level];
    prefix.assign(prefixes ? textOf(node.getPrefix()) : std::string_view());

    if (auto container = shippingRole<ShippingContainer>(&shipping)) {
        bool empty = writeAttributes(*container, name, prefixes);
        if (!writeTag(name, prefix, empty ? emptyElementTag : startTag))
            return false;
        if (empty)
            return true;
        std::uint64_t count = container->getChildCount();
        for (std::uint64_t index = 0; index < count; ++index) {
            if (container->stopWriting())
                break;
            ShippingPtr child = container->makeChild(index, false);
            if (!child || !child->isEnabled())
                continue;
            // One cast per child: attribute units answer isAttribute through XMLShipping.
            auto element = shippingRole<XMLShipping>(child.get());
            if (element != nullptr && element->isAttribute())
                continue;
            if (element == nullptr || !writeElement(*element, *child, prefixes))
                return false;
        }
    } else {
        if (!writeTag(name, prefix, startTag))
            return false;
        if (auto unit = shippingRole<ShippingUnit>(&shipping)) {
            String& text = state_->text;
            text.clear();
            if (!unit->writeText(text))
                return false;
            if (!emitEscaped(text))
                return false;
        }
    }
    return writeTag(tag, prefix, endTag);
}

bool XMLWriter::writeAttributes(ShippingContainer& container, std::string& name, bool prefixes)
{
    if (!container.hasAttributes())
        return false;
    bool empty = true;
    std::uint64_t count = container.getChildCount();
    for (std::uint64_t index = 0; index < count; ++index) {
        ShippingPtr child = container.makeChild(index, true);
        if (!child) {
            empty = false;
            continue;
        }
        if (!child->isEnabled())
            continue;
        auto unit = shippingRole<XMLUnit>(child.get());
        if (unit == nullptr || !unit->isAttribute()) {
            empty = false;
            continue;
        }
        String& text = state_->text;
        text.clear();
        unit->writeText(text);
        name.push_back(' ');
        const char* prefix = unit->getPrefix();
        if (prefixes && prefix != nullptr && *prefix != '\0') {
            name += textOf(prefix);
            name.push_back(':');
        }
        name += textOf(unit->getTag());
        name.append("=\"", 2);
        escapeInto(text, [&name](std::string_view piece) { name += piece; });
        name.push_back('"');
    }
    return empty;
}

bool XMLWriter::writeTag(std::string_view name, std::string_view prefix, int kind)
{
    if (name.empty())
        return true;
    State& state = *state_;
    // Put together right behind the bytes not yet handed over.
    std::string& text = state.pending;
    if (kind == endTag)
        --state.depth;
    const bool breakBefore = state.startOpen && state.lineBreaks && kind != endTag;
    const std::size_t tabs = state.indent && (kind != endTag || !state.startOpen) && state.depth > 0
                                 ? static_cast<std::size_t>(state.depth)
                                 : 0;
    const bool breakAfter = kind != startTag && state.lineBreaks;
    // The whole tag is measured first and written in place: growing the text piece by piece
    // costs more than the tag's few bytes.
    const std::size_t size = (breakBefore ? 1 : 0) + tabs + 2 + (kind == startTag ? 0 : 1) +
                             (prefix.empty() ? 0 : prefix.size() + 1) + name.size() + (breakAfter ? 1 : 0);
    const std::size_t start = text.size();
    text.resize(start + size);
    char* out = text.data() + start;
    if (breakBefore)
        *out++ = '\n';
    out = std::fill_n(out, tabs, '\t');
    *out++ = '<';
    if (kind == endTag)
        *out++ = '/';
    if (!prefix.empty()) {
        out = std::copy(prefix.begin(), prefix.end(), out);
        *out++ = ':';
    }
    out = std::copy(name.begin(), name.end(), out);
    if (kind == emptyElementTag)
        *out++ = '/';
    *out++ = '>';
    if (breakAfter)
        *out = '\n';
    if (kind == startTag)
        ++state.depth;
    state.startOpen = kind == startTag;
    return state.emit(std::string_view());
}

}  // namespace orvanta
