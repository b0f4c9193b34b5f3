/*
 * Maps a host kind from 0 to 3 to its text for XML and back again. An empty text suppresses
 * writing, and readText records that a read was attempted. Equality compares only the kind.
 */
#include "persistence/HostType.h"

#include <array>

namespace orvanta {

namespace {

constexpr std::array<const char*, 4> kindTexts = {"All", "ArchiCAD", "Vectorworks", "Revit"};

}  // namespace

HostType::HostType(std::int32_t kind, const char* tag, bool attribute) : XMLUnit(attribute), kind_(kind), tag_(tag) {}

HostType::HostType(const HostType& other)
    : Shipping(other), XMLShipping(other), XMLUnit(other), kind_(other.kind_), tag_(other.tag_),
      wasRead_(other.wasRead_)
{
}

HostType& HostType::operator=(const HostType& other)
{
    if (this != &other) {
        Shipping::operator=(other);
        XMLUnit::setAttribute(other.isAttribute());
        kind_ = other.kind_;
        tag_ = other.tag_;
        wasRead_ = other.wasRead_;
    }
    return *this;
}

std::int32_t HostType::getKind() const
{
    return kind_;
}

String HostType::getText() const
{
    // Kinds below 0 or above 3 have no text.
    if (kind_ < 0 || kind_ >= static_cast<std::int32_t>(kindTexts.size()))
        return String();
    return String(kindTexts[static_cast<std::size_t>(kind_)]);
}

bool HostType::wasRead() const
{
    return wasRead_;
}

void HostType::setKind(std::int32_t kind)
{
    kind_ = kind;
}

bool HostType::writeText(String& out)
{
    out = getText();
    // Returning false for an unknown kind keeps the unit from being written.
    return !out.isEmpty();
}

bool HostType::readText(const String& text)
{
    // Set before matching, so even a text that is rejected counts as read.
    wasRead_ = true;
    for (std::size_t kind = 0; kind < kindTexts.size(); ++kind) {
        if (text == kindTexts[kind]) {
            kind_ = static_cast<std::int32_t>(kind);
            return true;
        }
    }
    return false;
}

void HostType::resetValue()
{
    // The reset also restores the default tag, discarding one given at construction. wasRead_ is
    // left as it is.
    kind_ = 1;
    tag_ = "host";
}

const char* HostType::getTag() const
{
    return tag_ != nullptr ? tag_ : "host";
}

bool HostType::operator==(const HostType& other) const
{
    // The tag and the attribute flag do not take part in the comparison.
    return kind_ == other.kind_;
}

}  // namespace orvanta
