#include "standin/JsonDocument.h"

#include <stdexcept>

namespace API {

namespace {

using nlohmann::json;

// Longest text quoted whole in a message, in bytes.
constexpr std::size_t ExcerptLength = 40;

}  // namespace

json parseJsonDocument(std::string_view text)
{
    // The callback sees how many arrays and objects enclose the one starting.
    const json::parser_callback_t bound = [](int depth, json::parse_event_t event, json&) {
        if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
            depth >= JsonNestingLimit)
            throw std::invalid_argument("arrays and objects nest deeper than " + std::to_string(JsonNestingLimit) +
                                        " levels");
        return true;
    };
    return json::parse(text.begin(), text.end(), bound);
}

std::string jsonExcerpt(const json& value)
{
    if (value.is_array())
        return value.empty() ? "[]" : "[...]";
    if (value.is_object())
        return value.empty() ? "{}" : "{...}";
    if (!value.is_string() || value.get_ref<const std::string&>().size() <= ExcerptLength)
        return value.dump(-1, ' ', false, json::error_handler_t::replace);
    const std::string& text = value.get_ref<const std::string&>();
    std::size_t cut = ExcerptLength;
    // Never inside a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    std::string quoted = json(text.substr(0, cut)).dump(-1, ' ', false, json::error_handler_t::replace);
    quoted.insert(quoted.size() - 1, "...");
    return quoted;
}

}  // namespace API
