#pragma once

#include <cstdint>

#include "foundation/String.h"
#include "persistence/XMLUnit.h"

namespace orvanta {

/// The kind of host application as a unit: 0 all hosts, 1 ArchiCAD, 2 Vectorworks, 3 Revit,
/// shipped as the texts "All", "ArchiCAD", "Vectorworks" and "Revit".
class HostType : public XMLUnit {
public:
    /// A host kind named tag (null: "host"), written as an attribute when attribute is set.
    explicit HostType(std::int32_t kind = 1, const char* tag = nullptr, bool attribute = false);
    /// Copies kind, tag, flags.
    HostType(const HostType& other);
    /// Copies kind, tag, flags.
    HostType& operator=(const HostType& other);

    /// Answers the kind.
    virtual std::int32_t getKind() const;
    /// Answers the kind's text; empty for a kind outside 0 to 3.
    virtual String getText() const;
    /// Answers whether a text was given to readText since the last reset.
    virtual bool wasRead() const;

    /// Sets the kind.
    void setKind(std::int32_t kind);

    /// Puts getText into out; false when it is empty.
    bool writeText(String& out) override;
    /// Takes the kind named by text exactly; false, kind unchanged, for any other text.
    bool readText(const String& text) override;
    /// Kind 1, tag "host".
    void resetValue() override;
    /// Answers the tag, or "host".
    const char* getTag() const override;

    /// Two host types are equal when their kinds are.
    bool operator==(const HostType& other) const;

private:
    std::int32_t kind_;
    const char* tag_;
    bool wasRead_ = false;
};

}  // namespace orvanta
