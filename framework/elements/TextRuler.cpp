#include "elements/TextRuler.h"

#include "foundation/Memory.h"

namespace orvanta {

TextRuler::TextRuler(const API::ParagraphRecord& paragraph)
    : justification(paragraph.just), firstIndent(paragraph.firstIndent), indent(paragraph.indent),
      rightIndent(paragraph.rightIndent), spacing(paragraph.spacing)
{
    if (paragraph.tabs != nullptr) {
        const auto* entries = reinterpret_cast<const API::TabRecord*>(paragraph.tabs);
        const std::int32_t count = getPtrSize(paragraph.tabs) / static_cast<std::int32_t>(sizeof(API::TabRecord));
        tabs.assign(entries, entries + count);
    }
}

bool TextRuler::operator==(const TextRuler& other) const
{
    if (justification != other.justification || firstIndent != other.firstIndent || indent != other.indent ||
        rightIndent != other.rightIndent || spacing != other.spacing || tabs.size() != other.tabs.size())
        return false;
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        if (tabs[index].pos != other.tabs[index].pos || tabs[index].type != other.tabs[index].type)
            return false;
    }
    return true;
}

void TextRuler::writeParagraph(API::ParagraphRecord& paragraph) const
{
    paragraph.just = justification;
    paragraph.firstIndent = firstIndent;
    paragraph.indent = indent;
    paragraph.rightIndent = rightIndent;
    paragraph.spacing = spacing;
    paragraph.tabs = nullptr;
    if (!tabs.empty()) {
        const auto bytes = static_cast<std::int32_t>(tabs.size() * sizeof(API::TabRecord));
        paragraph.tabs = allocatePtr(bytes);
        copyMemory(paragraph.tabs, tabs.data(), bytes);
    }
}

}  // namespace orvanta
