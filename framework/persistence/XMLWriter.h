#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace orvanta {

class DataBufferOut;
class Shipping;
class ShippingContainer;
class String;
class XMLShipping;

/// The framework's XML writer: walks a shipping tree and writes tags, attributes and escaped
/// text to an output stream as it goes. Several write calls on one writer continue one another.
class XMLWriter {
public:
    /// A writer over stream (not owned); with null it makes and owns a stream without target.
    explicit XMLWriter(DataBufferOut* stream = nullptr);
    XMLWriter(const XMLWriter&) = delete;
    XMLWriter& operator=(const XMLWriter&) = delete;
    /// Deletes an owned stream.
    virtual ~XMLWriter();

    /// Writes the declaration when asked, then root and its tree; flushes the stream. indent
    /// takes effect only with lineBreaks. Answers whether the tree was written without failure.
    virtual bool write(XMLShipping& root, bool withDeclaration, bool indent, bool lineBreaks, bool prefixes);

    /// Starts anew over stream (null: an owned stream without target), as the constructor does.
    void setStream(DataBufferOut* stream);
    /// Replaces every entity character of text by its reference; answers text.
    static String& escape(String& text);
    /// Writes the escaped copy of text when it is not empty; answers true.
    bool writeText(const String& text);
    /// Writes text unchanged when it is not empty; answers true.
    bool writeRaw(const String& text);

private:
    struct State;
    struct Roles;
    class RoleTable;

    bool writeElement(XMLShipping& node, bool prefixes);
    // node's tree, roles being the node's roles.
    bool writeElement(XMLShipping& node, const Roles& roles, bool prefixes);
    // Puts the attributes of container into the state's attribute text; true when it has no
    // element content.
    bool writeAttributes(ShippingContainer& container, bool prefixes);
    bool writeTag(std::string_view name, std::string_view attributes, std::string_view prefix, int kind);

    std::unique_ptr<State> state_;
};

}  // namespace orvanta
