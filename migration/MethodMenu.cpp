#include "MethodMenu.h"

#include "ConfigurationMenu.h"
#include "MenuValue.h"

namespace migration {

namespace {

// The methods' texts, one per method in value order.
constexpr std::int32_t MethodTexts = 32530;
constexpr std::int32_t MethodCount = 5;

}  // namespace

void MethodMenu::fill(Source::Method method)
{
    setItemCount(0, getValueCount());
    for (std::int32_t value = 0; value < MethodCount; ++value)
        appendItem(migrationText(MethodTexts, value + 1), 0, value);
    selectValue(*this, static_cast<std::int32_t>(method));
}

}  // namespace migration
