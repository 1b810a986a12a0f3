// Every line logged while a copy lives, however many: the log keeps only its latest lines in
// memory, and a whole match can write more than that.
#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

class LogCopy {
public:
    LogCopy() { engine::Log::SetFile(_dir.File("log.txt").string()); }
    ~LogCopy() { engine::Log::SetFile(""); }
    LogCopy(const LogCopy&) = delete;
    LogCopy& operator=(const LogCopy&) = delete;

    // The lines so far, without their level tags.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        std::ifstream in(_dir.File("log.txt"));
        for (std::string line; std::getline(in, line);) {
            const std::size_t tag = line.find("] ");
            out.push_back(tag == std::string::npos ? line : line.substr(tag + 2));
        }
        return out;
    }
    // The lines that hold the fragment.
    int Count(std::string_view fragment) const {
        int n = 0;
        for (const std::string& line : Lines()) n += line.find(fragment) != std::string::npos;
        return n;
    }
    // The lines that begin with the prefix.
    int CountStarting(std::string_view prefix) const {
        int n = 0;
        for (const std::string& line : Lines()) n += line.starts_with(prefix);
        return n;
    }

private:
    TempDir _dir;
};

}  // namespace testing_support
