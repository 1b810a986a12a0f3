/*
 * Turns text into Base64 ciphertext and back. Encrypt goes from UTF-8 to UTF-16LE bytes, through
 * AES and into Base64; TryDecrypt walks the same steps in reverse and gives up at the first one
 * that fails. Both directions share one cipher routine, which derives key and IV afresh from the
 * app settings on each call, so a value can be read back only while passphrase, salt and iteration
 * count stay as they were when it was written. Decrypt and DecryptNumber sit on TryDecrypt and
 * replace its failure with a fallback value.
 */
#include "shell/services/string_cipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/log.h"
#include "shell/services/app_settings.h"

namespace Commons {

namespace {

using Bytes = std::vector<unsigned char>;

// Key then IV, wiped when it goes.
struct KeyMaterial {
    // AES-256 takes a 32-byte key and CBC a 16-byte IV, so bytes 0 to 31 are the key and 32 to 47
    // the IV.
    std::array<unsigned char, 48> bytes{};
    ~KeyMaterial() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
    const unsigned char* key() const { return bytes.data(); }
    const unsigned char* iv() const { return bytes.data() + 32; }
};

// Fills all 48 bytes in one PBKDF2 run. False when OpenSSL reports failure, and the bytes must not
// be used then.
bool Derive(KeyMaterial& out) {
    const AppSettings& s = AppSettings::Current();
    return PKCS5_PBKDF2_HMAC_SHA1(s.cipherPassphrase.data(),
                                  static_cast<int>(s.cipherPassphrase.size()), s.cipherSalt.data(),
                                  static_cast<int>(s.cipherSalt.size()),
                                  StringCipher::kDerivationIterations,
                                  static_cast<int>(out.bytes.size()), out.bytes.data()) == 1;
}

// UTF-8 to UTF-16LE; none for text that is not well-formed UTF-8.
std::optional<Bytes> ToUtf16Le(std::string_view text) {
    Bytes out;
    // Enough for any input: one to three UTF-8 bytes become one 2-byte unit, and four become two
    // units.
    out.reserve(text.size() * 2);
    auto put = [&out](std::uint32_t unit) {
        out.push_back(static_cast<unsigned char>(unit & 0xff));
        out.push_back(static_cast<unsigned char>(unit >> 8));
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        std::uint32_t cp = 0;
        int extra = 0;
        // The smallest code point that needs this sequence length. It exposes overlong forms: C0
        // 80 decodes to 0, which is below 0x80, and is refused.
        std::uint32_t min = 0;
        if (b0 < 0x80) {
            cp = b0;
        } else if ((b0 & 0xe0) == 0xc0) {
            cp = b0 & 0x1f;
            extra = 1;
            min = 0x80;
        } else if ((b0 & 0xf0) == 0xe0) {
            cp = b0 & 0x0f;
            extra = 2;
            min = 0x800;
        } else if ((b0 & 0xf8) == 0xf0) {
            cp = b0 & 0x07;
            extra = 3;
            min = 0x10000;
        } else {
            return std::nullopt;
        }
        // The last continuation byte, at i + extra, must lie inside the text, or the loop below
        // would read past its end.
        if (i + static_cast<std::size_t>(extra) >= text.size()) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xc0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (b & 0x3f);
        }
        if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return std::nullopt;
        if (cp >= 0x10000) {
            // Beyond 16 bits a code point is split into a surrogate pair: U+1F600 leaves 0xF600,
            // whose top bits 0x3D give D83D and low ten bits 0x200 give DE00.
            cp -= 0x10000;
            put(0xd800 + (cp >> 10));
            put(0xdc00 + (cp & 0x3ff));
        } else {
            put(cp);
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// UTF-16LE to UTF-8; none for an odd byte count or a lone surrogate.
std::optional<std::string> FromUtf16Le(const Bytes& bytes) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        std::uint32_t cp = bytes[i] | (static_cast<std::uint32_t>(bytes[i + 1]) << 8);
        // A low half is legal only after a high half, and those are consumed together below, so
        // one met here stands alone.
        if (cp >= 0xdc00 && cp <= 0xdfff) return std::nullopt;
        if (cp >= 0xd800 && cp <= 0xdbff) {
            if (i + 3 >= bytes.size()) return std::nullopt;
            const std::uint32_t low =
                bytes[i + 2] | (static_cast<std::uint32_t>(bytes[i + 3]) << 8);
            if (low < 0xdc00 || low > 0xdfff) return std::nullopt;
            // Undoes the split: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step
            // of i then skips the low half.
            cp = 0x10000 + ((cp - 0xd800) << 10) + (low - 0xdc00);
            i += 2;
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xc0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xe0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        }
    }
    return out;
}

std::string Base64Encode(const Bytes& bytes) {
    // EVP_EncodeBlock also writes a terminating NUL, hence the one byte more: 16 input bytes need
    // 24 characters plus 1. The resize below drops it.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Standard Base64 with its padding, nothing else allowed.
std::optional<Bytes> Base64Decode(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    // With "=" second to last but not last, as in "QQ=Q", this counts 1, and the loop then refuses
    // it because place 2 is below 4 - 1.
    std::size_t padding = 0;
    if (text.back() == '=') ++padding;
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t group = 0;
        const bool last = i + 4 == text.size();
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            int v = 0;
            if (c == '=') {
                if (!last || k < 4 - padding) return std::nullopt;
            } else {
                v = Base64Value(c);
                if (v < 0) return std::nullopt;
            }
            // Four 6-bit values make 24 bits, with padding counted as zero. "QQ==" gives 0x410000,
            // and its padding of 2 keeps only the first byte, 0x41.
            group = (group << 6) | static_cast<std::uint32_t>(v);
        }
        out.push_back(static_cast<unsigned char>(group >> 16));
        if (!last || padding < 2) out.push_back(static_cast<unsigned char>((group >> 8) & 0xff));
        if (!last || padding < 1) out.push_back(static_cast<unsigned char>(group & 0xff));
    }
    return out;
}

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// Runs the whole input through AES-256-CBC in the given direction. None when derivation or any
// OpenSSL step fails; the partial output is then dropped.
std::optional<Bytes> Cipher(const Bytes& in, bool encrypt) {
    KeyMaterial km;
    if (!Derive(km)) return std::nullopt;
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, km.key(), km.iv(),
                          encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Padding can lengthen the ciphertext by up to one block, so the buffer has a block to spare;
    // the true length is set at the end.
    Bytes out(in.size() + EVP_MAX_BLOCK_LENGTH);
    int n = 0, tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n, in.data(), static_cast<int>(in.size())) != 1)
        return std::nullopt;
    // When deciphering, this step checks the length and the PKCS#7 padding, so most damaged input
    // or input under another key stops here.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail) != 1) return std::nullopt;
    out.resize(static_cast<std::size_t>(n + tail));
    return out;
}

}  // namespace

std::string StringCipher::Encrypt(std::string_view text) {
    std::optional<Bytes> plain = ToUtf16Le(text);
    if (!plain) {
        engine::Log::Error("__Encrypt: error = the text is not valid UTF-8; kept as it is");
        return std::string(text);
    }
    std::optional<Bytes> sealed = Cipher(*plain, true);
    // The UTF-16 copy is wiped before its memory is released, whether or not the cipher succeeded.
    OPENSSL_cleanse(plain->data(), plain->size());
    if (!sealed) {
        engine::Log::Error("__Encrypt: error = the cipher failed; kept as it is");
        return std::string(text);
    }
    return Base64Encode(*sealed);
}

std::string StringCipher::Encrypt(int value) {
    return Encrypt(std::to_string(value));
}

std::optional<std::string> StringCipher::TryDecrypt(std::string_view cipherText) {
    if (cipherText.empty()) return std::string();
    std::string text(cipherText);
    // Base64 has no space, so reading one as "+" cannot change a well-formed ciphertext.
    for (char& c : text) {
        if (c == ' ') c = '+';
    }
    std::optional<Bytes> sealed = Base64Decode(text);
    if (!sealed) return std::nullopt;
    std::optional<Bytes> plain = Cipher(*sealed, false);
    if (!plain) return std::nullopt;
    std::optional<std::string> decoded = FromUtf16Le(*plain);
    OPENSSL_cleanse(plain->data(), plain->size());
    return decoded;
}

// Lets a value stored in the clear pass through: "120" is not a multiple of four characters long,
// fails to decode and comes back as "120".
std::string StringCipher::Decrypt(std::string_view cipherText) {
    if (std::optional<std::string> text = TryDecrypt(cipherText)) return *text;
    std::string text(cipherText);
    for (char& c : text) {
        if (c == ' ') c = '+';
    }
    return text;
}

int StringCipher::DecryptNumber(std::string_view cipherText, int defaultValue) {
    if (cipherText.empty()) return defaultValue;
    const std::string text = Decrypt(cipherText);
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be one number that fits an int: "-5" is accepted, while "12a", " 7" and
    // "99999999999" give the default.
    if (text.empty() || ec != std::errc() || ptr != end) return defaultValue;
    return value;
}

}  // namespace Commons
