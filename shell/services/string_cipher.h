// Enciphers the stored profile values: AES-256-CBC with PKCS#7 over the text's UTF-16LE bytes,
// key and IV from PBKDF2-HMAC-SHA1 of the app's cipher secret, as standard Base64.
// Never reports an error to its caller; failures fall back as each call says.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Commons {

class StringCipher {
public:
    // The Base64 ciphertext; the input unchanged (and an error line) on failure.
    static std::string Encrypt(std::string_view text);
    static std::string Encrypt(int value);
    // The deciphered text; empty for an empty input; on failure the input with spaces read
    // as "+".
    static std::string Decrypt(std::string_view cipherText);
    // The deciphered text, or none when the input is not a ciphertext of ours.
    static std::optional<std::string> TryDecrypt(std::string_view cipherText);
    // The deciphered text as a decimal integer, or defaultValue.
    static int DecryptNumber(std::string_view cipherText, int defaultValue);

    static constexpr int kDerivationIterations = 1000;
};

}  // namespace Commons
