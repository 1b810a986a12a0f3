// The rules' information lines. The rules library has no log of its own: the table hands it one
// while it is open (SetRulesLog) and takes it back when it closes. Without one, nothing is built.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "games/trick/twenty_nine/rules/twenty_nine_card.h"

namespace TwentyNine {

using RulesLogSink = void (*)(std::string_view line);

// None stops the lines.
void SetRulesLog(RulesLogSink sink);
RulesLogSink CurrentRulesLog();

namespace rules_log_detail {

// As the table's log writes values: booleans "True" and "False", suits by name, cards as
// "SPADE Spade 11".
inline void Append(std::string& out, bool v) {
    out += v ? "True" : "False";
}
inline void Append(std::string& out, std::string_view v) {
    out += v;
}
inline void Append(std::string& out, const char* v) {
    out += v;
}
inline void Append(std::string& out, const std::string& v) {
    out += v;
}
inline void Append(std::string& out, TNCardType v) {
    out += TNCardTypeName(v);
}
inline void Append(std::string& out, const TwentyNineCard& v) {
    out += v.ToString();
}
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) inline void Append(std::string& out,
                                                                               T v) {
    out += std::to_string(v);
}

}  // namespace rules_log_detail

// One line made of the pieces, when the table listens.
template <class... P>
void RulesLog(const P&... pieces) {
    const RulesLogSink sink = CurrentRulesLog();
    if (!sink) return;
    std::string line;
    (rules_log_detail::Append(line, pieces), ...);
    sink(line);
}

}  // namespace TwentyNine
