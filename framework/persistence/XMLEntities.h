#pragma once

#include <array>

namespace orvanta {

/// One predefined XML entity: its name and the character it stands for.
struct XMLEntity {
    const char* name;
    char character;
};

/// The five predefined entities shared by the XML writer and reader, in name order
/// (amp first, so escaping never escapes a reference it made).
inline constexpr std::array<XMLEntity, 5> xmlEntities = {{
    {"amp", '&'},
    {"apos", '\''},
    {"gt", '>'},
    {"lt", '<'},
    {"quot", '"'},
}};

}  // namespace orvanta
