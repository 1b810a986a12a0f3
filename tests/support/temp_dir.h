// A folder of its own for a test, removed when the test ends.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace testing_support {

// Makes a uniquely named directory under the system's temp path and deletes it with its contents
// on destruction; Write and Read go through File.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cardroom-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern then holds the real name; on failure _path
        // stays empty.
        if (mkdtemp(pattern.data())) _path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        // ec takes a filesystem error that would otherwise throw from the destructor.
        if (!_path.empty()) std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::string str() const { return _path.string(); }
    std::filesystem::path File(std::string_view name) const { return _path / name; }

    void Write(std::string_view name, std::string_view text) const {
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    std::string Read(std::string_view name) const {
        // A file that can't be opened reads as an empty string.
        std::ifstream in(File(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path _path;
};

}  // namespace testing_support
