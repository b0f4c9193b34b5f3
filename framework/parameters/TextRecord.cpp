/*
 * Holds a line's fields as owned TextField objects. split parses a line into them and join writes
 * them back; TextDatabase pairs the two by appending the delimiter before split.
 */
#include "parameters/TextRecord.h"

#include <string_view>

namespace orvanta {

TextRecord::TextRecord(std::size_t count)
{
    reserve(count);
}

TextRecord::TextRecord(const String& text)
{
    push_back(new TextField(text));
}

TextRecord::~TextRecord() = default;

TextRecord* TextRecord::clone() const
{
    return new TextRecord(*this);
}

bool TextRecord::split(const String& line, const String& delimiter)
{
    // Old fields are dropped first, so even a rejected split leaves the record empty.
    clearItems();
    const std::string_view text = line.cStr();
    const std::string_view separator = delimiter.cStr();
    // An empty delimiter would match everywhere without moving on.
    if (separator.empty())
        return false;
    std::size_t start = 0;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator, start)) {
        // For "a,,b," split on ",", this pushes "a", an empty field and "b".
        push_back(new TextField(String(text.data() + start, static_cast<std::int32_t>(end - start))));
        start = end + separator.size();
    }
    return !empty();
}

String TextRecord::join(const String& delimiter) const
{
    String line;
    if (empty())
        return line;
    bool first = true;
    for (const TextField* field : *this) {
        if (!first)
            line.append(delimiter);
        first = false;
        // A null field adds no text but keeps its delimiter, so the positions of later fields stay
        // the same.
        if (field != nullptr)
            line.append(field->text());
    }
    line.append("\r\n");
    return line;
}

}  // namespace orvanta
