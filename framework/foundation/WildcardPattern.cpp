/*
 * Splits a pattern once, at its first and last token, into prefix, middle and suffix, then matches
 * names by plain text tests against those parts. The parts and the two flags are the whole state,
 * and toText puts them together again.
 */
#include "foundation/WildcardPattern.h"

namespace orvanta {

WildcardPattern::WildcardPattern(const String& pattern, const String& token) : token(token)
{
    setPattern(pattern);
}

WildcardPattern& WildcardPattern::operator=(const WildcardPattern& other)
{
    if (this == &other)
        return *this;
    token = other.token;
    prefix = other.prefix;
    middle = other.middle;
    suffix = other.suffix;
    exact = other.exact;
    matchAll = other.matchAll;
    return *this;
}

void WildcardPattern::setPattern(const String& pattern)
{
    prefix.clear();
    middle.clear();
    suffix.clear();
    matchAll = pattern.isEmpty();
    // An empty token finds nothing, so the pattern is then exact. The +1 steps assume a
    // one-character token: *.xml gives an empty prefix and suffix .xml; a*b*c gives prefix a,
    // middle b, suffix c.
    const std::int32_t first = token.isEmpty() ? -1 : pattern.find(token);
    exact = first < 0;
    if (matchAll)
        return;
    if (exact) {
        middle = pattern;
        return;
    }
    const std::int32_t last = pattern.findLast(token);
    prefix = pattern.substring(0, first);
    if (last + 1 < pattern.getLength())
        suffix = pattern.substring(last + 1);
    if (first + 1 < last)
        middle = pattern.substring(first + 1, last - first - 1);
}

bool WildcardPattern::matches(const String& name) const
{
    if (matchAll)
        return true;
    if (exact)
        return name == middle;

    const std::int32_t nameLength = name.getLength();
    const std::int32_t prefixLength = prefix.getLength();
    const std::int32_t suffixLength = suffix.getLength();
    if (!prefix.isEmpty()) {
        if (nameLength < prefixLength || name.substring(0, prefixLength) != prefix)
            return false;
    }
    if (!suffix.isEmpty()) {
        if (nameLength < suffixLength || name.substring(nameLength - suffixLength) != suffix)
            return false;
    }
    if (middle.isEmpty())
        return true;
    // The middle must lie in the part left between prefix and suffix; for a*b*c and the name abc
    // that part is b.
    const std::int32_t between = nameLength - suffixLength - prefixLength;
    if (between <= 0)
        return false;
    return name.substring(prefixLength, between).find(middle) >= 0;
}

String WildcardPattern::toText() const
{
    if (exact)
        return middle;
    String text(prefix);
    text += token;
    if (!middle.isEmpty()) {
        text += middle;
        text += token;
    }
    text += suffix;
    return text;
}

}  // namespace orvanta
