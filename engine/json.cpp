/*
 * Wraps nlohmann-json's parse and dump so that malformed text and invalid UTF-8 are handled
 * without exceptions.
 */
#include "engine/json.h"

#include "engine/log.h"

namespace engine {

std::optional<Json> ParseJson(std::string_view text, std::string_view what) {
    Json value = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    // The text "null" parses to a null value, which is not discarded and so counts as success.
    if (value.is_discarded()) {
        Log::Error(Cat("__ParseJson: ", what, " is not valid JSON"));
        return std::nullopt;
    }
    return value;
}

std::string DumpJson(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
