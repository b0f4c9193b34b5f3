/*
 * Name wraps a GS::UniString file name and treats the text after its last "." as the extension,
 * except that a dot in the first position does not count.
 */
#include "host/io/Name.h"

namespace IO {

namespace {

// Index of the "." that starts the extension, or -1.
long extensionDot(const GS::UniString& text)
{
    // Stopping above 1 skips index 0, so ".txt" has no extension, while "a.b.txt" yields the dot
    // at 3 and the extension "txt".
    for (GS::USize index = text.GetLength(); index > 1; --index) {
        if (text[index - 1] == u'.') {
            return static_cast<long>(index - 1);
        }
    }
    return -1;
}

}  // namespace

Name::Name(const GS::UniString& text) : text(text) {}

Name::Name(const char* text) : text(text) {}

const GS::UniString& Name::ToString() const
{
    return text;
}

bool Name::IsEmpty() const
{
    return text.IsEmpty();
}

bool Name::HasExtension() const
{
    return extensionDot(text) > 0;
}

GS::UniString Name::GetExtension() const
{
    const long dot = extensionDot(text);
    return dot > 0 ? text.GetSubstring(static_cast<GS::UIndex>(dot + 1), GS::MaxUSize) : GS::UniString();
}

void Name::DeleteExtension()
{
    const long dot = extensionDot(text);
    if (dot > 0) {
        text = text.GetSubstring(0, static_cast<GS::USize>(dot));
    }
}

void Name::AppendExtension(const GS::UniString& extension)
{
    // A "." is always added, even if the name already ends in one or the extension is empty.
    text.Append(GS::UniString(".")).Append(extension);
}

bool Name::operator==(const Name& other) const
{
    return text == other.text;
}

bool Name::operator!=(const Name& other) const
{
    return text != other.text;
}

}  // namespace IO
