/*
 * Writes a double or float as text by first taking its shortest scientific digits from
 * std::to_chars, then laying those digits out again in the runtime's own form. NaN, the infinities
 * and zero are answered before that step. Both overloads share one template, so a float gets the
 * digits that suit a float, not those of its widened double.
 */
#include "engine/number_text.h"

#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// The fixed form holds numbers from 1E-05 up to (not including) 1E+15.
constexpr int kMinFixedExponent = -5;
constexpr int kMaxFixedExponent = 15;

template <class F>
void Append(std::string& out, F v) {
    if (std::isnan(v)) {
        out += "NaN";
        return;
    }
    if (std::isinf(v)) {
        out += v < 0 ? "-Infinity" : "Infinity";
        return;
    }
    if (v == 0) {
        out += '0';
        return;
    }
    // The shortest digits that read back to v, in the form d.ddde+XX.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e)) {
        if (c >= '0' && c <= '9') digits += c;
    }
    const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());

    if (v < 0) out += '-';
    // Both bounds are exclusive: 0.0001 stays fixed, while 0.00001 becomes 1E-05.
    if (exponent > kMinFixedExponent && exponent < kMaxFixedExponent) {
        if (exponent >= 0) {
            // 1200 has digits 12 and exponent 3, so whole is 4 and two zeros follow; 12.5 has
            // digits 125 and whole 2.
            const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                out += digits;
                out.append(whole - digits.size(), '0');
            } else {
                out.append(digits, 0, whole);
                out += '.';
                out.append(digits, whole);
            }
        } else {
            out += "0.";
            // 0.00012 has exponent -4, so three zeros precede 12.
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        }
        return;
    }
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out.append(digits, 1);
    }
    out += exponent < 0 ? "E-" : "E+";
    const int mag = std::abs(exponent);
    if (mag < 10) out += '0';
    out += std::to_string(mag);
}

}  // namespace

void AppendNumberText(std::string& out, double v) {
    Append(out, v);
}

void AppendNumberText(std::string& out, float v) {
    Append(out, v);
}

}  // namespace engine
