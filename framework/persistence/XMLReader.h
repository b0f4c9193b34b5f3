#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orvanta {

class DataBufferIn;
class Shipping;
class String;
class XMLShipping;

/// The framework's XML parser: reads text from an input stream and feeds start tags, text and
/// end tags straight into a shipping tree. Elements that no node asks for are skipped whole.
/// Accepts declarations naming an encoding, processing instructions, comments, CDATA sections,
/// attributes in either quote, namespace prefixes and character references; no document types.
class XMLReader {
public:
    /// A reader over stream (not owned), read in the encoding the stream was made with until a
    /// declaration names another; with null it makes and owns an empty UTF-8 stream.
    explicit XMLReader(DataBufferIn* stream = nullptr);
    XMLReader(const XMLReader&) = delete;
    XMLReader& operator=(const XMLReader&) = delete;
    /// Deletes an owned stream.
    virtual ~XMLReader();

    /// Reads the document from the stream's position into root. Answers true when it was read
    /// without failure; nothing is undone on failure.
    virtual bool read(XMLShipping& root);

    /// Starts anew over stream (null: an owned empty stream), as the constructor does.
    void setStream(DataBufferIn* stream);
    /// Decodes every reference of text in place, left to right; false at an "&" without a
    /// following ";" (the text keeps what was decoded before it).
    static bool unescape(String& text);
    /// Answers the replacement text of one reference name ("amp", "#65", "#x41"); "?" for a
    /// name that is not known or a number that is no plain ASCII text.
    static String resolveEntity(const String& name);
    /// Empties text, reads the text up to the next "<" (not consumed) into it and decodes it.
    bool readText(String& text);
    /// Answers the input stream's line.
    std::int32_t getLine() const;
    /// Answers the input stream's column.
    std::int32_t getColumn() const;

private:
    struct State;

    bool readElement(State& state, XMLShipping& node, std::int32_t depth);
    // The same, shipping being node seen as a Shipping.
    bool readElement(State& state, XMLShipping& node, Shipping& shipping, std::int32_t depth);
    bool readAttributes(XMLShipping& node, const String& attributes);
    // Reads the tag whose "<" was just read (opened: that read's result) and answers its kind.
    // Markup's content goes to name; a start or end tag's bytes after the prefix go to tag, in
    // the stream's buffer or in text, and are valid until the stream reads on.
    int readTag(State& state, std::int32_t opened, std::string& text, std::string_view& tag, String& name,
                String& prefix);
    bool readDeclaration(State& state, const String& name, const String& attributes);

    std::unique_ptr<State> state_;
};

/// Answers the host encoding code for an encoding name (lower-cased first): 99 UTF-8,
/// 100 UTF-16, 11 to 35 for the known code pages, 0 for any other name.
std::int32_t encodingFromName(const String& name);

}  // namespace orvanta
