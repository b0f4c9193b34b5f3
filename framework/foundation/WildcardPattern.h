#pragma once

// Name patterns with a one-character wildcard token, e.g. "*.xml".

#include "foundation/String.h"

namespace orvanta {

/// A pattern of a prefix before the first token, a middle between the first
/// and the last token and a suffix after the last. Tokens between the first
/// and the last are plain characters of the middle.
class WildcardPattern {
public:
    /// Stores the token (one character) and sets the pattern.
    explicit WildcardPattern(const String& pattern, const String& token = String("*"));

    /// Copies the token, the parts and the flags of other.
    WildcardPattern& operator=(const WildcardPattern& other);
    /// A copy of other.
    WildcardPattern(const WildcardPattern& other) = default;

    /// Splits pattern at its first and last token. The empty pattern matches
    /// every name; a pattern without token matches only itself.
    void setPattern(const String& pattern);
    /// Answers whether name starts with the prefix, ends with the suffix and
    /// holds the middle between them (byte-exact). Prefix and suffix are
    /// tested independently, so they may overlap: a*a matches a.
    bool matches(const String& name) const;
    /// Answers the pattern text again.
    String toText() const;

private:
    String token;
    String prefix;
    String middle;
    String suffix;
    bool exact = false;
    bool matchAll = true;
};

}  // namespace orvanta
