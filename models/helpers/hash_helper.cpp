/*
 * Encrypts text to Base64 and back with a key derived from one process-wide key text. Encryption
 * goes from text to bytes, cipher and Base64, and decryption runs the same path backwards. Both
 * derive the key anew on each call, so a changed key text applies from the next call on, and a
 * text can be read back only under the key text it was written with.
 */
#include "models/helpers/hash_helper.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/platform/crypto.h"

namespace ZOR::Mobile::Helper {

namespace {

std::string& KeyTextSetting() {
    // A function-local static is built on first use, so the setting is ready even for code that
    // runs during static initialisation.
    static std::string keyText(HashHelper::DefaultKeyText);
    return keyText;
}

// Two-key TripleDES keyed by the MD5 digest of the key text.
std::vector<std::uint8_t> CipherKey() {
    return engine::Crypto::Md5(KeyTextSetting());
}

// A character's position is its six-bit value, and both directions rely on this order.
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    // Rounds up to whole groups of three bytes: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t b0 = bytes[i];
        const std::uint32_t b1 = i + 1 < bytes.size() ? bytes[i + 1] : 0;
        const std::uint32_t b2 = i + 2 < bytes.size() ? bytes[i + 2] : 0;
        // Three bytes form 24 bits, cut into four six-bit positions; absent bytes count as zero
        // and show as '='. The single byte 77 gives positions 19 and 16, hence "TQ==".
        const std::uint32_t n = (b0 << 16) | (b1 << 8) | b2;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
    }
    return out;
}

// Strict Base64: white space is skipped, the length must be a multiple of four and '=' may
// only end the text.
std::vector<std::uint8_t> FromBase64(std::string_view text) {
    std::string clean;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        clean += c;
    }
    const auto invalid = [] {
        return std::invalid_argument("The input is not a valid Base-64 string.");
    };
    if (clean.size() % 4 != 0)
        throw invalid();
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < clean.size(); i += 4) {
        std::uint32_t n = 0;
        int padding = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = clean[i + k];
            std::uint32_t v = 0;
            if (c == '=') {
                // Padding is accepted only in the last group and only in its last two places,
                // since one byte already needs two characters.
                if (i + 4 != clean.size() || k < 2)
                    throw invalid();
                ++padding;
            } else {
                if (padding > 0)
                    throw invalid();
                const auto pos = kAlphabet.find(c);
                if (pos == std::string_view::npos)
                    throw invalid();
                v = static_cast<std::uint32_t>(pos);
            }
            // Padding shifts in zeros so that the bytes stay in their places. "TQ==" yields 77
            // from the top eight bits, and its padding count of 2 suppresses the other two bytes.
            n = (n << 6) | v;
        }
        out.push_back(static_cast<std::uint8_t>((n >> 16) & 0xFF));
        if (padding < 2)
            out.push_back(static_cast<std::uint8_t>((n >> 8) & 0xFF));
        if (padding < 1)
            out.push_back(static_cast<std::uint8_t>(n & 0xFF));
    }
    return out;
}

}  // namespace

void HashHelper::SetKeyText(std::string keyText) {
    KeyTextSetting() = std::move(keyText);
}

// The reference is to the live setting, so it shows the new text after a later SetKeyText.
const std::string& HashHelper::KeyText() {
    return KeyTextSetting();
}

// MD5 serves only to derive the key; the text itself is encrypted and can be recovered with
// DecryptMD5.
std::string HashHelper::EncryptMD5(std::string_view text) {
    const std::vector<std::uint8_t> plain(text.begin(), text.end());
    return ToBase64(engine::Crypto::TripleDesEncrypt(plain, CipherKey()));
}

std::string HashHelper::DecryptMD5(std::string_view cipher) {
    const std::vector<std::uint8_t> plain =
        engine::Crypto::TripleDesDecrypt(FromBase64(cipher), CipherKey());
    return std::string(plain.begin(), plain.end());
}

}  // namespace ZOR::Mobile::Helper
