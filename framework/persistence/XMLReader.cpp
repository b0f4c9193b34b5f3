#include "persistence/XMLReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "foundation/DataBufferIn.h"
#include "foundation/Formatting.h"
#include "foundation/SmallObject.h"
#include "foundation/String.h"
#include "persistence/ShippingContainer.h"
#include "persistence/ShippingRole.h"
#include "persistence/XMLArrayProxy.h"
#include "persistence/XMLAssemblyProxy.h"
#include "persistence/XMLEntities.h"
#include "persistence/XMLMap.h"
#include "persistence/XMLTypeProxy.h"

namespace orvanta {

namespace {

enum TagKind {
    processingInstruction = 0,
    comment = 1,
    startTag = 2,
    emptyElementTag = 3,
    cdataSection = 4,
    endTag = 5,
    endOfInput = 6,
    tagError = 7,
};

// readDelimited results: 1 a delimiter ended the read, 2 end of data.
constexpr std::int32_t delimiterFound = 1;
constexpr std::int32_t endOfData = 2;

constexpr std::int32_t utf8 = 99;

// The largest buffer the reference decoding keeps between texts.
constexpr std::size_t keptScratchBytes = 64 * 1024;

// Far deeper than any document of the system; keeps a hostile file from exhausting the stack.
constexpr std::int32_t maxDepth = 512;

bool isBlank(char character)
{
    return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

// The first position from from on whose byte is (blank true) or is not a blank; npos for none.
// A plain loop: searching a set of four runs a search of the set for every byte.
std::size_t findBlank(std::string_view text, bool blank, std::size_t from = 0)
{
    for (std::size_t at = from; at < text.size(); ++at) {
        if (isBlank(text[at]) == blank)
            return at;
    }
    return std::string::npos;
}

// The first position from from on holding byte; npos for none. Searched inline: most names
// and texts between tags are shorter than a library search's call costs.
std::size_t findByte(std::string_view text, char byte, std::size_t from = 0)
{
    std::size_t at = from;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(byte);
    for (; at + 16 <= text.size(); at += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
        const auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, wanted)));
        if (found != 0)
            return at + static_cast<std::size_t>(__builtin_ctz(found));
    }
#else
    if (at + 16 <= text.size()) {
        const void* found = std::memchr(text.data() + at, byte, text.size() - at);
        return found == nullptr ? std::string_view::npos
                                : static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
    }
#endif
    for (; at < text.size(); ++at) {
        if (text[at] == byte)
            return at;
    }
    return std::string_view::npos;
}

// The first position from from on holding a double quote or an apostrophe; npos for none.
std::size_t findQuote(std::string_view text, std::size_t from)
{
    std::size_t at = from;
#if defined(__SSE2__)
    for (; at + 16 <= text.size(); at += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
        const auto quotes = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('"')), _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\'')))));
        if (quotes != 0)
            return at + static_cast<std::size_t>(__builtin_ctz(quotes));
    }
#endif
    for (; at < text.size(); ++at) {
        if (text[at] == '"' || text[at] == '\'')
            return at;
    }
    return std::string::npos;
}

struct Markup {
    const char* opener;
    TagKind kind;
    const char* terminator;
};

constexpr std::array<Markup, 3> markups = {{
    {"!--", comment, "--"},
    {"![CDATA[", cdataSection, "]]"},
    {"?", processingInstruction, "?"},
}};

bool startsWith(std::string_view text, std::string_view head)
{
    return text.substr(0, head.size()) == head;
}

bool endsWith(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

std::string_view trimStart(std::string_view text)
{
    return text.substr(std::min(findBlank(text, false), text.size()));
}

void trimStart(std::string& text)
{
    text.erase(0, std::min(findBlank(text, false), text.size()));
}

std::string_view trimEnd(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    return text.substr(0, end);
}

String fromBytes(std::string_view text)
{
    return String(text.data(), static_cast<std::int32_t>(text.size()));
}

// Gives target the bytes of text (up to count), reusing its buffer where they fit.
void assignBytes(String& target, std::string_view text, std::size_t count = std::string_view::npos)
{
    target.assign(text.data(), static_cast<std::int32_t>(std::min(count, text.size())));
}

bool samePrefix(const char* nodePrefix, const String& prefix)
{
    return nodePrefix == nullptr || prefix == nodePrefix;
}

// Swallows an unknown element: nested elements find no child, and its end tag is checked
// against the kept name and prefix.
class TagSeeker : public XMLArray, public SmallObject {
public:
    TagSeeker(const String& tag, const String& prefix) : tag_(tag), prefix_(prefix) {}

    ShippingPtr getChild(const String&, const String&) override { return nullptr; }
    std::uint64_t getChildCount() const override { return 0; }
    ShippingPtr makeChild(std::uint64_t, bool) override { return nullptr; }
    const char* getTag() const override { return tag_.cStr(); }
    const char* getPrefix() const override { return prefix_.cStr(); }

private:
    String tag_;
    String prefix_;
};

// The attributes of an XML declaration.
class XMLDeclaration : public XMLAssembly {
public:
    XMLDeclaration() : version_("1.0"), encoding_("utf-8") {}

    ShippingPtr getChild(const String& tag, const String&) override
    {
        for (std::uint64_t index = 0; index < childTags.size(); ++index) {
            if (tag == childTags[index])
                return makeChild(index, true);
        }
        return nullptr;
    }
    std::uint64_t getChildCount() const override { return childTags.size(); }
    ShippingPtr makeChild(std::uint64_t index, bool) override
    {
        if (index == 0)
            return std::make_unique<XMLTypeProxy<String>>(&version_, childTags[0], true);
        if (index == 1)
            return std::make_unique<XMLTypeProxy<String>>(&encoding_, childTags[1], true);
        return nullptr;
    }
    const char* getTag() const override { return "xml"; }
    void resetValue() override
    {
        version_.clear();
        encoding_.clear();
        code_ = utf8;
    }
    bool finishRead() override
    {
        if (!encoding_.isEmpty())
            code_ = encodingFromName(encoding_);
        return true;
    }
    const String& getEncoding() const { return encoding_; }

private:
    static constexpr std::array<const char*, 2> childTags = {"version", "encoding"};

    String version_;
    String encoding_;
    std::int32_t code_ = utf8;
};

// One attribute of a tag: prefix, name and undecoded value, in the text the tag was read from.
struct AttributeText {
    std::string_view prefix;
    std::string_view name;
    std::string_view value;
};

// The bytes that keep a name from reading back as the same plain tag name.
constexpr std::array<bool, 256> notInPlainName = [] {
    std::array<bool, 256> table{};
    for (const char* at = " \t\r\n<>/&?!=\"'"; *at != '\0'; ++at)
        table[static_cast<unsigned char>(*at)] = true;
    return table;
}();

// Whether a name read back as a tag would be the same plain name: no markup, blank or reference.
bool isPlainName(std::string_view name)
{
    if (name.empty())
        return false;
    for (char byte : name) {
        if (notInPlainName[static_cast<unsigned char>(byte)])
            return false;
    }
    return true;
}

// Takes apart the tag text (name and attributes) and gives its name's bytes to name. With plain
// given and every attribute plain (a name that reads back as a tag, a value without "<"), they
// go to plain, as views into text, and attributes stays empty: reading them as elements would
// give the same. Otherwise attributes gets them as child elements ("<name>value</name>\n"
// each). False for an attribute without "=", with an empty name or without a closing quote.
bool splitAttributes(std::string_view text, std::string_view& name, String& attributes,
                     std::vector<AttributeText>* plain = nullptr)
{
    attributes.clear();
    if (plain != nullptr)
        plain->clear();
    text = trimStart(text);
    const std::size_t nameEnd = findBlank(text, true);
    if (nameEnd == std::string_view::npos) {
        name = text;
        return true;
    }
    // Taken apart straight into plain when given: its buffer serves every tag.
    std::vector<AttributeText> own;
    std::vector<AttributeText>& parts = plain != nullptr ? *plain : own;
    bool allPlain = plain != nullptr;
    std::size_t at = nameEnd;
    for (;;) {
        const std::size_t start = findBlank(text, false, at);
        if (start == std::string_view::npos)
            break;
        const std::size_t equals = findByte(text, '=', start);
        if (equals == std::string_view::npos)
            return false;
        const std::string_view attributeName = trimEnd(trimStart(text.substr(start, equals - start)));
        if (attributeName.empty())
            return false;
        const std::size_t open = findQuote(text, equals + 1);
        if (open == std::string_view::npos)
            return false;
        const std::size_t close = findByte(text, text[open], open + 1);
        if (close == std::string_view::npos)
            return false;
        AttributeText& part = parts.emplace_back();
        part.value = text.substr(open + 1, close - open - 1);
        part.name = attributeName;
        allPlain = allPlain && isPlainName(attributeName) && findByte(part.value, '<') == std::string_view::npos;
        at = close + 1;
    }
    name = text.substr(0, nameEnd);
    if (allPlain) {
        for (AttributeText& part : parts) {
            const std::size_t colon = findByte(part.name, ':');
            if (colon != std::string_view::npos) {
                part.prefix = part.name.substr(0, colon);
                part.name.remove_prefix(colon + 1);
            }
        }
        return true;
    }
    std::string elements;
    for (const AttributeText& part : parts) {
        elements.append("<").append(part.name).append(">").append(part.value);
        elements.append("</").append(part.name).append(">\n");
    }
    parts.clear();
    attributes = fromBytes(elements);
    return true;
}

bool splitAttributes(String& tagText, String& attributes)
{
    const std::string text(tagText.cStr());
    std::string_view name;
    if (!splitAttributes(text, name, attributes))
        return false;
    assignBytes(tagText, name);
    return true;
}

// The target of a processing instruction: its first word, references resolved. False for a
// reference without ";".
bool instructionTarget(const String& text, String& target)
{
    std::string bytes(text.cStr());
    trimStart(bytes);
    target = fromBytes(bytes.substr(0, findBlank(bytes, true)));
    return XMLReader::unescape(target);
}

// The character of one of the five entity names; NUL for any other name.
char entityCharacter(std::string_view name)
{
    // Told apart by length and first letter before the whole name is compared.
    for (const XMLEntity& entity : xmlEntities) {
        if (name.size() == std::char_traits<char>::length(entity.name) && name[0] == entity.name[0] &&
            name == entity.name)
            return entity.character;
    }
    return '\0';
}

// A character reference's number as text, most significant byte first; "?" when the number is
// 0 or holds a byte that is no tab, line break or printable ASCII.
String numberText(std::uint64_t number)
{
    if (number == 0)
        return String("?");
    std::string text;
    for (; number != 0; number >>= 8) {
        auto byte = static_cast<unsigned char>(number & 0xFF);
        bool plain = byte == 9 || byte == 10 || byte == 13 || (byte >= 0x20 && byte <= 0x7F);
        if (!plain)
            return String("?");
        text.insert(text.begin(), static_cast<char>(byte));
    }
    return fromBytes(text);
}

// The value of the leading upper-case hexadecimal digits; 0 (no character) when it would not
// fit in 64 bits, as the decimal form's parse does, rather than wrap into another character.
std::uint64_t hexValue(const std::string& digits)
{
    static const std::string hexDigits = "0123456789ABCDEF";
    std::uint64_t value = 0;
    for (char digit : digits) {
        std::size_t place = hexDigits.find(digit);
        if (place == std::string::npos)
            break;
        if (value > (UINT64_MAX >> 4))
            return 0;
        value = value * 16 + place;
    }
    return value;
}

// Gives target the bytes with every reference decoded, left to right; false at an "&" without a
// following ";" (the rest is kept as it is). The bytes may be target's own.
bool decodeReferences(std::string_view bytes, String& target)
{
    const std::size_t first = findByte(bytes, '&');
    // Most texts have no reference: taken as they are (their own bytes are left alone).
    if (first == std::string_view::npos) {
        assignBytes(target, bytes);
        return true;
    }
    // Decoded in one pass: a replacement is never rescanned, and the text after an "&"
    // without a following ";" is kept as it is. The buffer serves every text of the thread;
    // a replacement is never longer than its reference, so the buffer is made as long as the bytes.
    thread_local std::string decoded;
    if (decoded.size() < bytes.size())
        decoded.resize(bytes.size());
    std::size_t written = 0;
    const auto put = [&written, &bytes](const char* piece, std::size_t count) {
        // Kept safe should a replacement ever come out longer.
        if (written + count > decoded.size())
            decoded.resize(written + count + bytes.size());
        std::memcpy(decoded.data() + written, piece, count);
        written += count;
    };
    put(bytes.data(), first);
    bool complete = true;
    std::size_t at = first;
    while (at < bytes.size()) {
        if (bytes[at] != '&') {
            // The plain bytes up to the next reference in one piece.
            const std::size_t plainEnd = std::min(findByte(bytes, '&', at), bytes.size());
            put(bytes.data() + at, plainEnd - at);
            at = plainEnd;
            continue;
        }
        const std::size_t semicolon = findByte(bytes, ';', at + 1);
        if (semicolon == std::string_view::npos) {
            complete = false;
            break;
        }
        const std::string_view name = bytes.substr(at + 1, semicolon - at - 1);
        const char character = entityCharacter(name);
        if (character != '\0') {
            put(&character, 1);
        } else {
            const String replacement = XMLReader::resolveEntity(fromBytes(name));
            put(replacement.cStr(), std::strlen(replacement.cStr()));
        }
        at = semicolon + 1;
    }
    if (at < bytes.size())
        put(bytes.data() + at, bytes.size() - at);
    target.assign(decoded.data(), static_cast<std::int32_t>(written));
    // A long text's buffer is not kept for the thread's life.
    if (decoded.capacity() > keptScratchBytes)
        std::string().swap(decoded);
    return complete;
}

// Whether an end tag's name, given as its bytes with references not yet decoded, is the
// element's tag; name serves to decode it.
bool sameTag(std::string_view bytes, const char* tag, String& name)
{
    // The same bytes without a reference name the same tag.
    if (tag != nullptr) {
        std::size_t at = 0;
        while (at < bytes.size() && tag[at] != '\0' && tag[at] == bytes[at])
            ++at;
        if (at == bytes.size() && tag[at] == '\0' && findByte(bytes, '&') == std::string_view::npos)
            return true;
    }
    return decodeReferences(bytes, name) && name == tag;
}

// One cast of a node, made when first asked for and kept.
template <class Kind>
class KeptCast {
public:
    Kind* of(XMLShipping& node)
    {
        if (!made_) {
            kind_ = shippingRole<Kind>(&node);
            made_ = true;
        }
        return kind_;
    }

private:
    Kind* kind_ = nullptr;
    bool made_ = false;
};

// A node being read and what it is besides an element, cast once per element rather
// than once per child.
struct ReadNode {
    explicit ReadNode(XMLShipping& element) : node(element) {}

    ShippingContainer* container() { return containerCast.of(node); }
    XMLArray* array() { return arrayCast.of(node); }
    XMLAssembly* assembly() { return assemblyCast.of(node); }
    XMLMap* map() { return mapCast.of(node); }

    XMLShipping& node;
    KeptCast<ShippingContainer> containerCast;
    KeptCast<XMLArray> arrayCast;
    KeptCast<XMLAssembly> assemblyCast;
    KeptCast<XMLMap> mapCast;
};

// The node for a start tag name under node: its own child, or at depth 0 the node itself
// (itself set) when the tag names it; null when nobody asked for the element.
ShippingPtr childOf(ReadNode& parent, std::int32_t depth, const String& name, const String& prefix, bool& itself)
{
    ShippingPtr child;
    // The node's own root element, read through a proxy on the node: no entry of a map.
    itself = false;
    XMLShipping& node = parent.node;
    auto container = parent.container();
    if (container != nullptr) {
        if (container->isArray()) {
            if (auto array = parent.array())
                child = array->getChild(name, prefix);
        } else if (container->getChildCount() != 0) {
            if (auto assembly = parent.assembly())
                child = assembly->getChild(name, prefix);
        }
        if (!child && depth == 0 && name == node.getTag() && samePrefix(node.getPrefix(), prefix)) {
            itself = true;
            if (container->isArray()) {
                if (auto array = parent.array())
                    child = std::make_unique<XMLArrayProxy>(array);
            } else if (auto assembly = parent.assembly()) {
                child = std::make_unique<XMLAssemblyProxy>(assembly);
            }
        }
    }
    return child;
}

// The node that reads a start tag's element under node, as childOf, or a seeker reading past
// an element nobody asked for (unknown set); lists are emptied first. Answers it as an
// element, null when it is none.
XMLShipping* openChild(ReadNode& parent, std::int32_t depth, const String& name, const String& prefix,
                       ShippingPtr& child, bool& unknown, bool& itself)
{
    child = childOf(parent, depth, name, prefix, itself);
    unknown = !child;
    if (unknown)
        child = std::make_unique<TagSeeker>(name, prefix);
    auto element = shippingRole<XMLShipping>(child.get());
    if (element != nullptr && shippingRole<ShippingContainer>(child.get()) != nullptr)
        child->resetValue();
    return element;
}

// Hands a read child to a map node; a child that is no map entry is kept as it is.
bool keepChild(ReadNode& parent, Shipping& child, bool notAnEntry)
{
    if (notAnEntry)
        return true;
    if (auto map = parent.map())
        return map->insert(child);
    return true;
}

// Takes apart the "<name>value</name>\n" elements splitAttributes makes. False, with nothing
// taken, when an element is not that plain: then it is read as a document, as before.
bool splitPlainAttributes(const char* text, std::vector<AttributeText>& attributes)
{
    const std::string_view elements(text);
    std::size_t at = 0;
    while (at < elements.size()) {
        if (elements[at] != '<')
            return false;
        const std::size_t nameEnd = elements.find('>', at + 1);
        if (nameEnd == std::string_view::npos)
            return false;
        std::string_view name = elements.substr(at + 1, nameEnd - at - 1);
        const std::size_t valueEnd = elements.find('<', nameEnd + 1);
        if (!isPlainName(name) || valueEnd == std::string_view::npos)
            return false;
        // "</" name ">\n" closes the element.
        const std::size_t closingSize = name.size() + 4;
        const std::string_view closing = elements.substr(valueEnd, closingSize);
        if (closing.size() != closingSize || closing.substr(0, 2) != "</" || closing.substr(2, name.size()) != name ||
            closing.substr(2 + name.size()) != ">\n")
            return false;
        AttributeText attribute;
        attribute.value = elements.substr(nameEnd + 1, valueEnd - nameEnd - 1);
        const std::size_t colon = name.find(':');
        if (colon != std::string_view::npos) {
            attribute.prefix = name.substr(0, colon);
            name.remove_prefix(colon + 1);
        }
        attribute.name = name;
        attributes.push_back(attribute);
        at = valueEnd + closingSize;
    }
    return true;
}

// Reads plain attributes into node as reading their elements as a document does: each value
// is the text of a child element, and node takes the line break after each as its text.
// The texts reading attributes works in, reused from one attribute and tag to the next.
struct AttributeScratch {
    String name;
    String prefix;
    String text;
    String lineBreak{"\n"};
};

bool readPlainAttributes(XMLShipping& node, const std::vector<AttributeText>& attributes, AttributeScratch& scratch)
{
    auto shipping = shippingRole<Shipping>(&node);
    if (shipping == nullptr)
        return false;
    const String& lineBreak = scratch.lineBreak;
    ReadNode parent(node);
    for (const AttributeText& attribute : attributes) {
        String& name = scratch.name;
        assignBytes(name, attribute.name);
        String& prefix = scratch.prefix;
        assignBytes(prefix, attribute.prefix);
        ShippingPtr child;
        bool unknown = false;
        bool itself = false;
        XMLShipping* element = openChild(parent, 0, name, prefix, child, unknown, itself);
        if (element == nullptr)
            return false;
        // The element is the child seen as one: the same object, one Shipping in it.
        Shipping* value = child.get();
        String& text = scratch.text;
        decodeReferences(attribute.value, text);
        if (!text.isEmpty() && !value->readText(text))
            return false;
        if (!samePrefix(element->getPrefix(), prefix) || !sameTag(attribute.name, element->getTag(), name) ||
            !value->finishRead())
            return false;
        if (!keepChild(parent, *child, unknown || itself) || !shipping->readText(lineBreak))
            return false;
    }
    return true;
}

}  // namespace

// The texts an element's reading works in, kept per depth so that their buffers serve every
// element at that depth rather than being made anew for each.
struct ReadFrame {
    AttributeScratch attributeTexts;
    // The bytes between a tag's brackets and of the text before it, where they are not read
    // in place.
    std::string tag;
    std::string textBytes;
    String text;
    String attributes;
    String name;
    String prefix;
    std::vector<AttributeText> plainAttributes;
};

struct XMLReader::State {
    DataBufferIn* stream = nullptr;
    std::unique_ptr<DataBufferIn> ownedStream;
    std::vector<std::unique_ptr<ReadFrame>> frames;

    ReadFrame& frameAt(std::int32_t depth)
    {
        while (frames.size() <= static_cast<std::size_t>(depth))
            frames.push_back(std::make_unique<ReadFrame>());
        return *frames[static_cast<std::size_t>(depth)];
    }
};

XMLReader::XMLReader(DataBufferIn* stream)
{
    setStream(stream);
}

XMLReader::~XMLReader() = default;

void XMLReader::setStream(DataBufferIn* stream)
{
    state_.reset();
    auto state = std::make_unique<State>();
    if (stream == nullptr) {
        state->ownedStream = std::make_unique<DataBufferIn>();
        stream = state->ownedStream.get();
        stream->setEncoding(utf8);
    }
    // A given stream keeps the encoding its maker chose: one taken from a byte-order mark
    // (a UTF-16 file) must not be overridden before the first byte is read.
    state->stream = stream;
    state_ = std::move(state);
}

bool XMLReader::read(XMLShipping& root)
{
    return readElement(*state_, root, 0);
}

std::int32_t XMLReader::getLine() const
{
    return state_->stream->getLine();
}

std::int32_t XMLReader::getColumn() const
{
    return state_->stream->getColumn();
}

bool XMLReader::readText(String& text)
{
    text.clear();
    state_->stream->readUntil('<', &text, false);
    return unescape(text);
}

String XMLReader::resolveEntity(const String& name)
{
    std::string text(name.cStr());
    for (const XMLEntity& entity : xmlEntities) {
        if (text == entity.name)
            return String(std::string(1, entity.character).c_str());
    }
    if (startsWith(text, "#x"))
        return numberText(hexValue(text.substr(2)));
    if (startsWith(text, "#"))
        return numberText(parseUInt64(fromBytes(text.substr(1))).value);
    return String("?");
}

bool XMLReader::unescape(String& text)
{
    const char* bytes = text.cStr();
    // Most texts read are empty (a tag without prefix).
    if (*bytes == '\0')
        return true;
    return decodeReferences(std::string_view(bytes, std::strlen(bytes)), text);
}

bool XMLReader::readElement(State& state, XMLShipping& node, std::int32_t depth)
{
    auto shipping = shippingRole<Shipping>(&node);
    return shipping != nullptr && readElement(state, node, *shipping, depth);
}

bool XMLReader::readElement(State& state, XMLShipping& node, Shipping& shipping, std::int32_t depth)
{
    if (depth > maxDepth)
        return false;
    ReadNode parent(node);
    ReadFrame& frame = state.frameAt(depth);
    String& text = frame.text;
    String& name = frame.name;
    String& prefix = frame.prefix;
    std::vector<AttributeText>& plainAttributes = frame.plainAttributes;
    for (;;) {
        // Read in place: the bytes are used before the stream reads on. The "<" is taken with
        // them, as reading the tag would take it first.
        std::string_view run;
        const std::int32_t opened = state.stream->readUntil('<', run, frame.textBytes, true);
        if (!run.empty()) {
            decodeReferences(run, text);
            if (!text.isEmpty() && !shipping.readText(text))
                return false;
        }

        std::string_view tag;
        int kind = readTag(state, opened, frame.tag, tag, name, prefix);
        switch (kind) {
        case processingInstruction: {
            String target;
            if (!instructionTarget(name, target))
                return false;
            // Only the declaration is read: other instructions hold whatever their
            // application wants, attributes or not, and are skipped.
            if (target.toLower() != "xml")
                break;
            String attributes;
            if (!splitAttributes(name, attributes) || !unescape(name) || !readDeclaration(state, name, attributes))
                return false;
            break;
        }
        case comment:
            break;
        case cdataSection:
            if (!shipping.readText(name))
                return false;
            break;
        case startTag:
        case emptyElementTag: {
            String& attributes = frame.attributes;
            std::string_view nameBytes;
            if (!splitAttributes(tag, nameBytes, attributes, &plainAttributes) || !decodeReferences(nameBytes, name) ||
                !unescape(prefix))
                return false;
            ShippingPtr child;
            bool unknown = false;
            bool itself = false;
            XMLShipping* opened = openChild(parent, depth, name, prefix, child, unknown, itself);
            // An element nobody asked for is read past and never handed to a map.
            if (unknown && kind == emptyElementTag)
                break;
            if (opened == nullptr)
                return false;
            if (!plainAttributes.empty() ? !readPlainAttributes(*opened, plainAttributes, frame.attributeTexts)
                                         : !attributes.isEmpty() && !readAttributes(*opened, attributes))
                return false;
            const bool read = kind == emptyElementTag ? child->readEmpty() && child->finishRead()
                                                      : readElement(state, *opened, *child, depth + 1);
            if (!read || !keepChild(parent, *child, unknown || itself))
                return false;
            break;
        }
        case endTag:
            return sameTag(tag, node.getTag(), name) && samePrefix(node.getPrefix(), prefix) && shipping.finishRead();
        case endOfInput:
            return depth == 0;
        default:
            return false;
        }
    }
}

bool XMLReader::readAttributes(XMLShipping& node, const String& attributes)
{
    std::vector<AttributeText> plain;
    if (splitPlainAttributes(attributes.cStr(), plain)) {
        AttributeScratch scratch;
        return readPlainAttributes(node, plain, scratch);
    }
    // The attribute text was already decoded from the document's encoding into UTF-8.
    DataBufferIn input(attributes, utf8);
    State attributeState;
    attributeState.stream = &input;
    return readElement(attributeState, node, 0);
}

int XMLReader::readTag(State& state, std::int32_t opened, std::string& text, std::string_view& tag, String& name,
                       String& prefix)
{
    if (opened == endOfData)
        return endOfInput;
    if (opened != delimiterFound)
        return tagError;
    prefix.clear();
    // Read in place where the tag lies whole in the stream's buffer, else gathered in text.
    std::string_view bytes;
    if (state.stream->readUntil('>', bytes, text, true) != delimiterFound)
        return tagError;

    bytes = trimStart(bytes);
    // Every markup opener starts with "!" or "?".
    if (!bytes.empty() && (bytes[0] == '!' || bytes[0] == '?')) {
        for (const Markup& markup : markups) {
            if (!startsWith(bytes, markup.opener))
                continue;
            // Its content may go on past this ">": gathered in text.
            text = std::string(bytes.substr(std::strlen(markup.opener)));
            const std::string_view terminator(markup.terminator);
            while (!endsWith(text, terminator)) {
                text += '>';
                if (state.stream->readUntil('>', text, true) != delimiterFound)
                    return tagError;
            }
            text.erase(text.size() - terminator.size());
            assignBytes(name, text);
            return markup.kind;
        }
    }

    // A quoted attribute value may hold ">": the tag goes on to the first ">" outside quotes.
    // Each byte is looked at once, however many pieces the tag is read in.
    char quote = '\0';
    std::size_t scanned = 0;
    const auto skipQuoted = [&quote, &scanned](std::string_view read) {
        while (scanned < read.size()) {
            // The next opening quote of either kind, then the next of the same kind.
            const std::size_t found = quote == '\0' ? findQuote(read, scanned) : read.find(quote, scanned);
            if (found == std::string_view::npos) {
                scanned = read.size();
                return;
            }
            quote = quote == '\0' ? read[found] : '\0';
            scanned = found + 1;
        }
    };
    skipQuoted(bytes);
    if (quote != '\0') {
        text = std::string(bytes);
        while (quote != '\0') {
            text += '>';
            if (state.stream->readUntil('>', text, true) != delimiterFound)
                return tagError;
            skipQuoted(text);
        }
        bytes = text;
    }
    bytes = trimEnd(bytes);
    if (bytes.empty())
        return tagError;
    int kind = startTag;
    if (bytes.back() == '/') {
        bytes.remove_suffix(1);
        kind = emptyElementTag;
    } else if (bytes.front() == '/') {
        bytes.remove_prefix(1);
        kind = endTag;
    }
    if (bytes.empty())
        return tagError;
    const std::size_t colon = findByte(bytes, ':');
    if (colon != std::string_view::npos) {
        const std::size_t space = findBlank(bytes, true);
        if (space == std::string_view::npos || colon < space) {
            assignBytes(prefix, bytes, colon);
            bytes.remove_prefix(colon + 1);
        }
    }
    // A start tag's name is cut from its attributes by the caller.
    tag = bytes;
    return kind;
}

bool XMLReader::readDeclaration(State& state, const String& name, const String& attributes)
{
    if (name.toLower() != "xml" || attributes.isEmpty())
        return true;
    XMLDeclaration declaration;
    if (!readAttributes(declaration, attributes))
        return false;
    const String& encoding = declaration.getEncoding();
    state.stream->setEncoding(encoding.isEmpty() ? utf8 : encodingFromName(encoding));
    return true;
}

std::int32_t encodingFromName(const String& name)
{
    struct Encoding {
        std::int32_t code;
        std::array<const char*, 6> names;
    };
    static const std::array<Encoding, 15> encodings = {{
        {99, {"utf-8"}},
        {100, {"utf-16"}},
        {11, {"iso-8859-1", "iso-8859-9", "iso-8859-14", "iso-8859-15", "windows-1252", "cp-1252"}},
        {12, {"iso-8859-2", "windows-1250", "cp-1250"}},
        {13, {"iso-8859-4", "iso-8859-10", "iso-8859-13", "iso-8859-16", "windows-1257"}},
        {14, {"iso-8859-5", "windows-1251"}},
        {15, {"iso-8859-7", "windows-1253"}},
        {16, {"iso-8859-3", "windows-1254"}},
        {21, {"iso-8859-8", "windows-1255"}},
        {22, {"iso-8859-6", "windows-1256"}},
        {31, {"iso-8859-11", "windows-874", "tis-620"}},
        {32, {"iso-2022-jp", "euc-jp", "shift-jis", "windows-932"}},
        {33, {"windows-950", "big5", "Big5-hkscs"}},
        {34, {"windows-936", "GB2312", "cn-euc"}},
        {35, {"iso-2022-kr", "windows-949"}},
    }};
    String lower = name.toLower();
    for (const Encoding& encoding : encodings) {
        for (const char* known : encoding.names) {
            if (known != nullptr && lower == known)
                return encoding.code;
        }
    }
    return 0;
}

}  // namespace orvanta
