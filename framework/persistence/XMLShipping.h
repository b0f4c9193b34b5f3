#pragma once

namespace orvanta {

/// How a node of a shipping tree is named in XML: its tag and its namespace prefix.
/// Tags and prefixes are constant texts that outlive the node; a node never frees them.
class XMLShipping {
public:
    XMLShipping() = default;
    XMLShipping(const XMLShipping&) = default;
    XMLShipping& operator=(const XMLShipping&) = default;
    virtual ~XMLShipping();

    /// Answers the element name (for an attribute unit, the attribute name), or null.
    virtual const char* getTag() const = 0;
    /// Answers the namespace prefix, or null when the node has none.
    virtual const char* getPrefix() const;
    /// Replaces the node's tag; does nothing for classes that do not keep a tag of their own.
    virtual void setTag(const char* tag);
    /// Answers whether the node is written as an attribute of its parent; only
    /// attribute units answer true.
    virtual bool isAttribute() const;
};

}  // namespace orvanta
