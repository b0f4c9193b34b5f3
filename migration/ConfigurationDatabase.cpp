/*
 * Answers a configuration text from the host's resources, or fallback when that text is empty.
 */
#include "ConfigurationDatabase.h"

#include "runtime/Host.h"

namespace migration {

orvanta::String configurationText(std::int32_t item, const char* fallback)
{
    orvanta::String text = orvanta::Host::get().getResourceString(ConfigurationTexts, item);
    return text.isEmpty() ? orvanta::String(fallback) : text;
}

}  // namespace migration
