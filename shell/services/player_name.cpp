/*
 * Filters a name one UTF-8 sequence at a time: the lead byte gives the length, the sequence is
 * decoded to a code point, and its bytes are copied unless that is a control character or line
 * break. The blank test is separate, so a caller runs it on the filtered result.
 */
#include "shell/services/player_name.h"

#include <cstdint>

namespace Commons {

namespace {

// The length of the UTF-8 sequence that starts with c (1 for a stray byte).
std::size_t SequenceLength(unsigned char c) {
    if (c >= 0xF0 && c < 0xF8) return 4;
    if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
    if (c >= 0xC0) return 2;
    return 1;
}

std::uint32_t CodePoint(std::string_view s) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    switch (s.size()) {
        case 2:
            // For example, the bytes C3 A9 give (0x03 << 6) | 0x29 = 0xE9.
            return ((b(0) & 0x1Fu) << 6) | (b(1) & 0x3Fu);
        case 3:
            return ((b(0) & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
        case 4:
            return ((b(0) & 0x07u) << 18) | ((b(1) & 0x3Fu) << 12) | ((b(2) & 0x3Fu) << 6) |
                   (b(3) & 0x3Fu);
        default:
            return b(0);
    }
}

bool IsControlOrLineBreak(std::uint32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

}  // namespace

std::string CleanPlayerName(std::string_view text) {
    std::string out;
    int chars = 0;
    for (std::size_t i = 0; i < text.size() && chars < kPlayerNameCharacterLimit;) {
        std::size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
        // A sequence cut off by the end of the text is taken with the bytes that remain.
        if (i + n > text.size()) n = text.size() - i;
        const std::string_view piece = text.substr(i, n);
        if (!IsControlOrLineBreak(CodePoint(piece))) {
            out += piece;
            // The limit counts kept code points, not bytes: 16 four-byte characters fill 64 bytes,
            // and dropped ones use up nothing.
            ++chars;
        }
        i += n;
    }
    return out;
}

bool IsBlankPlayerName(std::string_view name) {
    return name.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace Commons
