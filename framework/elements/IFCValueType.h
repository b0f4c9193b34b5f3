#pragma once

#include <cstdint>
#include <memory>

#include "foundation/String.h"

namespace orvanta {

/// A shared, immutable name of IFC data (null stands for the empty name).
using IFCName = std::shared_ptr<const String>;

/// The IFC type of values: its type name ("IfcLabel" ...) and the Setting
/// kind that holds such values.
class IFCValueType {
public:
    /// No type: no type name, no kind (0).
    IFCValueType() = default;
    /// The type named typeName: its kind from the type-name table, the text
    /// kind (10) for a name outside it; the empty name gives no type.
    explicit IFCValueType(const String& typeName);

    /// Answers the shared type name (null when there is none).
    const IFCName& getTypeName() const { return typeName; }
    /// Answers the type name as text (empty when there is none).
    String getTypeNameText() const;
    /// Answers whether the type has a type name.
    bool hasTypeName() const { return typeName && !typeName->isEmpty(); }
    /// Answers the Setting kind.
    std::int32_t getKind() const { return kind; }

    /// Answers the kind of typeName by the type-name table (built on first
    /// use); 10 for a name outside it.
    static std::int32_t kindOf(const String& typeName);
    /// Drops the type-name table; it is built again on next use.
    static void releaseTable();

private:
    IFCName typeName;
    std::int32_t kind = 0;
};

}  // namespace orvanta
