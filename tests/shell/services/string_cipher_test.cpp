/*
 * Checks the string cipher against stored command line results, by round trips, and with input it
 * cannot read. The key material comes from the app settings, which a test either overrides in
 * memory or has read from a JSON file in the data folder. Decryption that fails gives the input
 * back without logging, while encryption that fails gives the text back and logs one error. The
 * fixture drops the override when a test ends, so a secret does not carry over to the next.
 */
#include "shell/services/string_cipher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/log.h"
#include "shell/services/app_settings.h"
#include "tests/shell/shell_state.h"

namespace {

using Commons::AppSettings;
using Commons::StringCipher;

// One row of the fixture file, with the fields in column order. A plain text of FALLBACK is a
// marker, not a text: it says that the cipher cannot be decrypted and must come back as it is.
struct Vector {
    std::string what, secret, plain, cipher;
};

// Reads tab separated rows, skipping empty lines and those that start with #. An empty column is
// kept as an empty string, so an empty plain text can be listed. A file that cannot be opened
// gives an empty list and no error, which the caller has to notice.
std::vector<Vector> LoadVectors() {
    const auto file = std::filesystem::path(CARDROOM_SOURCE_DIR) /
                      "tests/shell/services/fixtures/string_cipher_vectors.txt";
    std::ifstream in(file);
    std::vector<Vector> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Vector v;
        std::getline(fields, v.what, '\t');
        std::getline(fields, v.secret, '\t');
        std::getline(fields, v.plain, '\t');
        std::getline(fields, v.cipher, '\t');
        out.push_back(v);
    }
    return out;
}

AppSettings TestSecret() {
    AppSettings s = AppSettings::Defaults();
    s.cipherPassphrase = "Tst#42";
    // The same thirteen bytes are written as hex in the data folder test below, so a cipher text
    // made with one secret can be read with the other.
    s.cipherSalt = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    return s;
}

class StringCipherTest : public shell_testing::ShellStateTest {
protected:
    ~StringCipherTest() override { AppSettings::Override(std::nullopt); }
    // Any name other than "test" removes the override, and the settings then come from the data
    // folder or the defaults.
    void UseSecret(const std::string& secret) {
        AppSettings::Override(secret == "test" ? std::optional(TestSecret()) : std::nullopt);
    }
};

TEST_F(StringCipherTest, MatchesTheOpensslCommandLine) {
    const std::vector<Vector> vectors = LoadVectors();
    // Without this count an unreadable file would leave the loop with nothing to check, and the
    // test would pass.
    ASSERT_EQ(vectors.size(), 10u);
    for (const Vector& v : vectors) {
        SCOPED_TRACE(v.what);
        UseSecret(v.secret);
        const bool fallback = v.plain == "FALLBACK";
        EXPECT_EQ(StringCipher::Decrypt(v.cipher), fallback ? v.cipher : v.plain);
        // Encryption is deterministic (fixed key and IV), so it reproduces the command line.
        if (!fallback) {
            EXPECT_EQ(StringCipher::Encrypt(v.plain), v.cipher);
        }
    }
}

TEST_F(StringCipherTest, RoundTripsAnyText) {
    const std::vector<std::string> texts = {"You", "", "Ñandú Šárka 木村 🂡",
                                            "a b+c/d=", std::string(100, 'x')};
    for (const std::string& text : texts) {
        EXPECT_EQ(StringCipher::Decrypt(StringCipher::Encrypt(text)), text);
    }
    // The default of 0 differs from the number, so a failed parse could not pass for a good one.
    EXPECT_EQ(StringCipher::DecryptNumber(StringCipher::Encrypt(-42), 0), -42);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(StringCipherTest, ReadsSpacesAsPlus) {
    UseSecret("test");
    const std::string cipher = "Ygd8Tsorgbam4dFEPi/PmXG/pByTonCtzj7K4yhxTB7066OyE8/m5S15yP7F++68";
    std::string spaced = cipher;
    for (char& c : spaced) {
        if (c == '+') c = ' ';
    }
    // Makes sure the cipher text held a plus at all; otherwise the test would prove nothing about
    // spaces.
    ASSERT_NE(spaced, cipher);
    EXPECT_EQ(StringCipher::Decrypt(spaced), "Ñandú Šárka 木村 🂡");
}

// Spaces become pluses before anything else is tried, and the fallback returns that changed text,
// hence "hello+world!". The other inputs come back untouched. "QUJD" is well-formed base64 but
// holds only three bytes, too few for a block.
TEST_F(StringCipherTest, GarbageFallsBackToTheInput) {
    const struct {
        const char* what;
        std::string input;
        std::string expected;
    } cases[] = {
        {"empty", "", ""},
        {"not base64", "hello world!", "hello+world!"},
        {"length not a multiple of four", "LoT1qyU0/hx2CdjPJ9/gKA=", "LoT1qyU0/hx2CdjPJ9/gKA="},
        {"padding inside", "Lo==qyU0/hx2CdjPJ9/gKA==", "Lo==qyU0/hx2CdjPJ9/gKA=="},
        {"not a whole block", "QUJD", "QUJD"},
        {"plain digits", "5", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StringCipher::Decrypt(c.input), c.expected);
    }
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// The whole decrypted text has to be a number that fits an int; otherwise the caller's default,
// here -1, is returned. This also covers text that cannot be decrypted at all.
TEST_F(StringCipherTest, NumbersParseStrictly) {
    UseSecret("test");
    const struct {
        const char* what;
        std::string input;
        int expected;
    } cases[] = {
        {"a number", "HU2hj+fFU/9YNfwUhaFSMQ==", 7},
        {"trailing junk", "fMJ6rTwb0qdY4aVEFvJMqg==", -1},
        {"overflow", "Rg6v1/AyEGyNACDEVpGJkCO5a8i+VOwj4iWC+8PksRU=", -1},
        {"a name", "LoT1qyU0/hx2CdjPJ9/gKA==", -1},
        {"empty", "", -1},
        {"garbage", "#!", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StringCipher::DecryptNumber(c.input, -1), c.expected);
    }
}

TEST_F(StringCipherTest, EncryptFailureIsLoggedAndKeepsTheText) {
    // The bytes ff and fe never occur in valid UTF-8, which is what makes the encryption fail.
    const std::string broken = "ab\xff\xfe";
    EXPECT_EQ(StringCipher::Encrypt(broken), broken);
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    EXPECT_TRUE(engine::Log::Contains("__Encrypt: error = "));
}

TEST_F(StringCipherTest, TheSecretComesFromTheDataFolderAndIsNeverLogged) {
    const auto dir = std::filesystem::temp_directory_path() / "cardroom-cipher-test";
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(dir / "app_settings.json");
        out << R"({"cipherPassphrase": "Tst#42", "cipherSaltHex": "000102030405060708090a0b0c"})";
    }
    engine::Application::SetDataPath(dir.string());
    EXPECT_EQ(StringCipher::Decrypt("LoT1qyU0/hx2CdjPJ9/gKA=="), "You");
    // A key that the file leaves out keeps its default value.
    EXPECT_EQ(AppSettings::Current().privacyPolicyUrl, AppSettings::Defaults().privacyPolicyUrl);

    {
        std::ofstream out(dir / "app_settings.json");
        out << R"({"cipherPassphrase": "Tst#42", "cipherSaltHex": "zz"})";
    }
    // Settings are kept once read, so the rewritten file would go unnoticed without this.
    AppSettings::Override(std::nullopt);  // read the file again
    EXPECT_EQ(AppSettings::Current().cipherSalt, AppSettings::Defaults().cipherSalt);
    EXPECT_TRUE(engine::Log::Contains("cipherSaltHex"));

    const AppSettings defaults = AppSettings::Defaults();
    // Spells the default salt as it would look in a log, two digits per byte: 10 gives 0 and a.
    std::string saltHex;
    for (unsigned char b : defaults.cipherSalt) {
        static const char* digits = "0123456789abcdef";
        saltHex += digits[b >> 4];
        saltHex += digits[b & 15];
    }
    for (const engine::LogLine& line : engine::Log::Lines()) {
        EXPECT_EQ(line.text.find("Tst#42"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(defaults.cipherPassphrase), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(saltHex), std::string::npos) << line.text;
    }
    // The path is cleared before the folder goes, so it does not point at a removed folder.
    engine::Application::SetDataPath("");
    std::filesystem::remove_all(dir);
}

}  // namespace
