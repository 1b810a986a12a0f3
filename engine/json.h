// JSON through nlohmann-json, with parse errors caught here and never thrown past our code.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;

// The parsed value, or none (with an error line naming `what`) when the text is not JSON.
std::optional<Json> ParseJson(std::string_view text, std::string_view what = "json");
// Compact text of a value; never throws (invalid UTF-8 is replaced).
std::string DumpJson(const Json& value, int indent = -1);

// A field of an object as T, or the fallback when it is missing or of another type.
template <class T>
T JsonGet(const Json& obj, const char* key, T fallback) {
    if (!obj.is_object()) return fallback;
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    try {
        return it->template get<T>();
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace engine
