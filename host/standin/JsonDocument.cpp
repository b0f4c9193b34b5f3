#include "standin/JsonDocument.h"

#include <stdexcept>

namespace API {

namespace {

using nlohmann::json;

// Longest text quoted whole in a message, in bytes.
constexpr std::size_t ExcerptLength = 40;

// Answers whether an array or object starts inside JsonNestingLimit others,
// counting brackets outside texts. Where the text is no JSON the count may
// go astray; the parser then fails there first.
bool nestsTooDeep(std::string_view text)
{
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[' || c == '{') {
            if (depth >= JsonNestingLimit)
                return true;
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

json parseJsonDocument(std::string_view text)
{
    // A parser with a callback walks the values already read in an array at
    // the end of each object in it, so it costs the square of a long list:
    // only a document that does nest too deep goes through it, for the place
    // of its failure.
    if (!nestsTooDeep(text))
        return json::parse(text.begin(), text.end());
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
