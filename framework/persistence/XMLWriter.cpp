#include "persistence/XMLWriter.h"

#include <cstring>
#include <string>
#include <string_view>

#include "foundation/DataBufferOut.h"
#include "foundation/String.h"
#include "persistence/ShippingContainer.h"
#include "persistence/ShippingUnit.h"
#include "persistence/XMLEntities.h"
#include "persistence/XMLShipping.h"
#include "persistence/XMLUnit.h"

namespace orvanta {

namespace {

constexpr int startTag = 2;
constexpr int emptyElementTag = 3;
constexpr int endTag = 5;

// Stream states that end writing: 1 or 4.
constexpr int failedStateMask = 5;

const char* declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>";

// The whole UTF-8 characters of a tag text, as a String made of it holds them (null: none).
std::string_view textOf(const char* text)
{
    return text == nullptr ? std::string_view() : std::string_view(text, countCompleteBytes(text, -1, CC_UTF8));
}

}  // namespace

struct XMLWriter::State {
    DataBufferOut* stream = nullptr;
    std::unique_ptr<DataBufferOut> ownedStream;
    std::int32_t depth = 0;
    bool startOpen = false;
    bool indent = true;
    bool lineBreaks = true;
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
    bool written = true;
    if (withDeclaration) {
        std::string text(declaration);
        if (lineBreaks)
            text += "\n";
        written = emit(text);
    }
    if (written)
        written = writeElement(root, prefixes);
    state_->stream->flush();
    return written;
}

String& XMLWriter::escape(String& text)
{
    // One pass over the bytes gives what replacing entity by entity, amp first, gives.
    const char* bytes = text.cStr();
    if (std::strpbrk(bytes, "&'><\"") == nullptr)
        return text;
    String escaped;
    const char* run = bytes;
    for (const char* at = bytes; *at != '\0'; ++at) {
        for (const XMLEntity& entity : xmlEntities) {
            if (*at != entity.character)
                continue;
            escaped.append(run, static_cast<std::int32_t>(at - run));
            escaped += "&";
            escaped += entity.name;
            escaped += ";";
            run = at + 1;
            break;
        }
    }
    escaped += run;
    text = escaped;
    return text;
}

bool XMLWriter::writeText(const String& text)
{
    if (!text.isEmpty()) {
        String escaped(text);
        emit(escape(escaped).cStr());
    }
    return true;
}

bool XMLWriter::writeRaw(const String& text)
{
    if (!text.isEmpty())
        emit(text.cStr());
    return true;
}

bool XMLWriter::emit(std::string_view text)
{
    state_->stream->write(text.data(), static_cast<std::int32_t>(text.size()));
    return (state_->stream->getState() & failedStateMask) == 0;
}

bool XMLWriter::writeElement(XMLShipping& node, bool prefixes)
{
    auto shipping = dynamic_cast<Shipping*>(&node);
    if (shipping == nullptr)
        return false;
    // Tags are put together as plain bytes: a String would be reallocated for every piece.
    std::string name(textOf(node.getTag()));
    const std::string prefix(prefixes ? textOf(node.getPrefix()) : std::string_view());

    if (auto container = dynamic_cast<ShippingContainer*>(shipping)) {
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
            auto unit = dynamic_cast<XMLUnit*>(child.get());
            if (unit != nullptr && unit->isAttribute())
                continue;
            auto element = dynamic_cast<XMLShipping*>(child.get());
            if (element == nullptr || !writeElement(*element, prefixes))
                return false;
        }
    } else {
        if (!writeTag(name, prefix, startTag))
            return false;
        if (auto unit = dynamic_cast<ShippingUnit*>(shipping)) {
            String text;
            if (!unit->writeText(text))
                return false;
            escape(text);
            if (!text.isEmpty() && !emit(text.cStr()))
                return false;
        }
    }
    return writeTag(textOf(node.getTag()), prefix, endTag);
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
        auto unit = dynamic_cast<XMLUnit*>(child.get());
        if (unit == nullptr || !unit->isAttribute()) {
            empty = false;
            continue;
        }
        String text;
        unit->writeText(text);
        name += " ";
        const char* prefix = unit->getPrefix();
        if (prefixes && prefix != nullptr && *prefix != '\0') {
            name += textOf(prefix);
            name += ":";
        }
        name += textOf(unit->getTag());
        name += "=\"";
        name += escape(text).cStr();
        name += "\"";
    }
    return empty;
}

bool XMLWriter::writeTag(std::string_view name, std::string_view prefix, int kind)
{
    if (name.empty())
        return true;
    State& state = *state_;
    std::string text;
    if (kind == endTag)
        --state.depth;
    if (state.startOpen && state.lineBreaks && kind != endTag)
        text += "\n";
    if (state.indent && (kind != endTag || !state.startOpen)) {
        for (std::int32_t level = 0; level < state.depth; ++level)
            text += "\t";
    }
    text += "<";
    if (kind == endTag)
        text += "/";
    if (!prefix.empty()) {
        text += prefix;
        text += ":";
    }
    text += name;
    if (kind == startTag) {
        state.startOpen = true;
        ++state.depth;
        text += ">";
    } else {
        if (kind == emptyElementTag)
            text += "/";
        state.startOpen = false;
        text += ">";
        if (state.lineBreaks)
            text += "\n";
    }
    return emit(text);
}

}  // namespace orvanta
