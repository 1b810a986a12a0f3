// The settings store of the running app, by key: what survives between runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime.h"

namespace engine {

class Prefs {
public:
    static int GetInt(std::string_view key, int fallback = 0) {
        return Runtime::Get().store().GetInt(key, fallback);
    }
    static void SetInt(std::string_view key, int value) {
        Runtime::Get().store().SetInt(key, value);
    }
    static std::int64_t GetInt64(std::string_view key, std::int64_t fallback = 0) {
        return Runtime::Get().store().GetInt64(key, fallback);
    }
    static void SetInt64(std::string_view key, std::int64_t value) {
        Runtime::Get().store().SetInt64(key, value);
    }
    static float GetFloat(std::string_view key, float fallback = 0) {
        return Runtime::Get().store().GetFloat(key, fallback);
    }
    static void SetFloat(std::string_view key, float value) {
        Runtime::Get().store().SetFloat(key, value);
    }
    static std::string GetString(std::string_view key, std::string_view fallback = "") {
        return Runtime::Get().store().GetString(key, fallback);
    }
    static void SetString(std::string_view key, std::string_view value) {
        Runtime::Get().store().SetString(key, value);
    }
    // The value under key as stored, whatever its type; none when the key is missing.
    static std::optional<StoredValue> GetStored(std::string_view key) {
        return Runtime::Get().store().GetStored(key);
    }
    static bool HasKey(std::string_view key) { return Runtime::Get().store().HasKey(key); }
    // Whether the values in the store's file are known: a missing key may be only unread
    // before.
    static bool IsLoaded() { return Runtime::Get().store().IsLoaded(); }
    static void DeleteKey(std::string_view key) { Runtime::Get().store().DeleteKey(key); }
};

}  // namespace engine
