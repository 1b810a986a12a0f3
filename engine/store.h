// The key-value settings store: one typed value (integer, float or string) per text key, kept in
// an SQLite file. Every write is committed at once. Failures are error lines and fallback results.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Store {
public:
    // Opens the store at this file, creating its folders. A file that is not a usable store is
    // renamed to "<file>.corrupt-<UTC time>" and a fresh store takes its place; when no store
    // can be kept on disk the settings live in memory for this run. Never returns null.
    static std::unique_ptr<Store> OpenFile(const std::filesystem::path& file);
    static std::unique_ptr<Store> OpenMemory();

    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // A read returns the fallback when the key is missing or holds a value of another type.
    int GetInt(std::string_view key, int fallback = 0);
    void SetInt(std::string_view key, int value);
    // The same integer values at their full 64 bits (GetInt keeps only what an int holds).
    std::int64_t GetInt64(std::string_view key, std::int64_t fallback = 0);
    void SetInt64(std::string_view key, std::int64_t value);
    float GetFloat(std::string_view key, float fallback = 0);
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view fallback = "");
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

private:
    enum class OpenStatus { Ok, InUse, Unusable };

    explicit Store(sqlite3* db) : _db(db) {}
    static std::unique_ptr<Store> Open(const std::string& name, bool onDisk, OpenStatus& status,
                                       std::string& why);
    OpenStatus Prepare(bool onDisk, std::string& why);

    sqlite3* _db = nullptr;
    sqlite3_stmt* _get = nullptr;
    sqlite3_stmt* _put = nullptr;
    sqlite3_stmt* _has = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;
};

}  // namespace engine
