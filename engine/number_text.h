// Numbers as text, as the phone runtime writes them: whole numbers in plain digits ("1000000",
// never "1e+06"), fractions in the shortest form that reads back to the same value ("0.35",
// "-3", "1.12"), and the exponent form ("1E+15", "1E-05") only from fifteen digits before the
// point or four zeros after it. Negative zero reads "0".
#pragma once

#include <charconv>
#include <concepts>
#include <string>

namespace engine {

void AppendNumberText(std::string& out, double v);
void AppendNumberText(std::string& out, float v);

inline std::string NumberText(double v) {
    std::string s;
    AppendNumberText(s, v);
    return s;
}
inline std::string NumberText(float v) {
    std::string s;
    AppendNumberText(s, v);
    return s;
}
template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char>) std::string NumberText(T v) {
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return {buf, res.ptr};
}

}  // namespace engine
