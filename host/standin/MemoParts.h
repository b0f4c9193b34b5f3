#pragma once

// The parts of an element memo as the stand-in host keeps them: bytes by part
// name, each part with its runs of zero bytes folded. A library part's
// parameter records (1,600 bytes each) are mostly zeros, and a project keeps
// them for every placed object; the bytes come back whole whenever a request
// hands a part out or the stand-in reads one.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace API {

/// Bytes kept with their runs of zero bytes folded. bytes() gives back
/// exactly what was set; equal bytes are kept alike, so two values compare
/// equal exactly when their bytes do.
class PackedBytes {
public:
    PackedBytes() = default;
    explicit PackedBytes(std::string_view bytes);

    /// Keeps bytes in place of the held ones.
    void set(std::string_view bytes);
    /// The bytes as set.
    std::string bytes() const;
    /// Writes the bytes as set to into, which holds size() bytes.
    void copyTo(char* into) const;
    /// The number of bytes as set.
    std::size_t size() const;
    bool empty() const { return packed.empty(); }
    /// The number of bytes kept.
    std::size_t packedSize() const { return packed.size(); }
    /// The bytes kept, as laid out below.
    std::string_view packedForm() const { return packed; }

    bool operator==(const PackedBytes& other) const = default;

private:
    // The size as a number of 7-bit groups, then per stretch the number of
    // bytes kept as they are, those bytes and the number of zero bytes that
    // follow them; empty for no bytes.
    std::string packed;
};

/// An element memo's parts by field name (ElementMemo's names).
using MemoParts = std::map<std::string, PackedBytes>;

}  // namespace API
