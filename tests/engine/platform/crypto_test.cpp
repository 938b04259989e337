/*
 * Checks MD5 and Triple DES against fixed results and against each other's properties. An MD5
 * digest serves as a 16-byte key, and texts of different lengths are encrypted and decrypted
 * again.
 */
#include <gtest/gtest.h>

#include "engine/platform/crypto.h"

namespace {

using engine::Crypto;

TEST(CryptoTest, Md5IsUpperCaseHex) {
    EXPECT_EQ(Crypto::Md5Hex(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(Crypto::Md5Hex("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

std::vector<std::uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

TEST(CryptoTest, TripleDesRoundTripsWithATwoKeyKey) {
    auto key = Crypto::Md5("secret");  // 16 bytes: a two-key key
    for (std::string text : {"", "a", "exactly8", "a longer text of several blocks"}) {
        auto cipher = Crypto::TripleDesEncrypt(Bytes(text), key);
        EXPECT_EQ(cipher.size() % 8, 0u);
        // Padding is added even to full blocks: 8 characters give (8 / 8 + 1) * 8 = 16 bytes, and
        // 31 give 32.
        EXPECT_EQ(cipher.size(), (text.size() / 8 + 1) * 8);
        EXPECT_EQ(Crypto::TripleDesDecrypt(cipher, key), Bytes(text));
    }
    // Two-key K1 K2 equals three-key K1 K2 K1.
    auto three = key;
    // Appending the first 8 bytes turns the 16-byte key into a 24-byte one.
    three.insert(three.end(), key.begin(), key.begin() + 8);
    EXPECT_EQ(Crypto::TripleDesEncrypt(Bytes("same"), key),
              Crypto::TripleDesEncrypt(Bytes("same"), three));
    EXPECT_THROW(Crypto::TripleDesEncrypt(Bytes("x"), Bytes("short")), std::runtime_error);
}

TEST(CryptoTest, TripleDesMatchesAKnownVector) {
    // Three identical DES keys reduce to single DES: the classic test vector.
    std::vector<std::uint8_t> k = {0x13, 0x34, 0x57, 0x79, 0x9B, 0xBC, 0xDF, 0xF1};
    std::vector<std::uint8_t> key;
    // Triple DES encrypts, decrypts and encrypts, so with equal keys the first two passes cancel
    // out.
    for (int i = 0; i < 3; ++i)
        key.insert(key.end(), k.begin(), k.end());
    std::vector<std::uint8_t> plain = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    auto cipher = Crypto::TripleDesEncrypt(plain, key);
    ASSERT_EQ(cipher.size(), 16u);
    // The second block holds nothing but padding, so the vector is compared with the first 8
    // bytes.
    EXPECT_EQ(std::vector<std::uint8_t>(cipher.begin(), cipher.begin() + 8),
              (std::vector<std::uint8_t>{0x85, 0xE8, 0x13, 0x54, 0x0F, 0x0A, 0xB4, 0x05}));
}

}  // namespace
