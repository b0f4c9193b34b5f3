/*
 * Forwards each operation to the wrapped host GS::Guid; the String forms pass through cStr and a
 * stack buffer.
 */
#include "foundation/Guid.h"

namespace orvanta {

// The wrapper adds no bytes, so a Guid has the host value's size.
static_assert(sizeof(Guid) == 16, "a Guid has the host's 16-byte layout");

Guid::Guid(const String& text)
{
    value.ConvertFromString(text.cStr());
}

Guid& Guid::operator=(const String& text)
{
    value.ConvertFromString(text.cStr());
    return *this;
}

void Guid::generate()
{
    value.Generate();
}

void Guid::clear()
{
    value.Clear();
}

bool Guid::isValid() const
{
    return !value.IsNull();
}

std::uint16_t Guid::getHashValue() const
{
    return value.GetHashValue();
}

char* Guid::toText(char* buffer) const
{
    return value.ConvertToString(buffer);
}

String& Guid::toString(String& out) const
{
    // The text is copied into out before buffer goes out of scope.
    char buffer[TextBufferBytes];
    out = toText(buffer);
    return out;
}

String Guid::toString() const
{
    String text;
    toString(text);
    return text;
}

}  // namespace orvanta
