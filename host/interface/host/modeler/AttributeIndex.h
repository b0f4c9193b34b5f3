#pragma once

#include <cstdint>

namespace ModelerAPI {

/// The index of a modeler attribute (material, texture); 0 stands for none.
class AttributeIndex {
public:
    AttributeIndex() = default;
    /// Makes an index of the given value.
    explicit AttributeIndex(std::int32_t value) : index(value) {}

    /// Answers the index.
    std::int32_t GetIndex() const { return index; }
    /// Replaces the index.
    void SetIndex(std::int32_t value) { index = value; }

private:
    std::int32_t index = 0;
};

}  // namespace ModelerAPI
