#include "models/helpers/hash_helper.h"

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace ZOR::Mobile::Helper {

namespace {

std::string& KeyTextSetting() {
    static std::string keyText(HashHelper::DefaultKeyText);
    return keyText;
}

std::array<unsigned char, 16> CipherKey() {
    const std::string& keyText = KeyTextSetting();
    std::array<unsigned char, 16> digest{};
    unsigned int length = 0;
    if (EVP_Digest(keyText.data(), keyText.size(), digest.data(), &length, EVP_md5(), nullptr) !=
            1 ||
        length != digest.size()) {
        throw std::runtime_error("The cipher key could not be made.");
    }
    return digest;
}

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

std::vector<unsigned char> Run(bool encrypt, const unsigned char* input, std::size_t size) {
    if (size > static_cast<std::size_t>(INT32_MAX) - 16) {
        throw std::invalid_argument("text");
    }
    const auto key = CipherKey();
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_des_ede_ecb(), nullptr, key.data(), nullptr,
                                  encrypt ? 1 : 0) != 1) {
        throw std::runtime_error("The cipher could not be set up.");
    }
    std::vector<unsigned char> out(size + 16);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input, static_cast<int>(size)) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
        throw std::runtime_error(encrypt ? "The text could not be encrypted."
                                         : "The cipher text could not be decrypted.");
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(const std::vector<unsigned char>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t b0 = bytes[i];
        const std::uint32_t b1 = i + 1 < bytes.size() ? bytes[i + 1] : 0;
        const std::uint32_t b2 = i + 2 < bytes.size() ? bytes[i + 2] : 0;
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
std::vector<unsigned char> FromBase64(std::string_view text) {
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
    std::vector<unsigned char> out;
    for (std::size_t i = 0; i < clean.size(); i += 4) {
        std::uint32_t n = 0;
        int padding = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = clean[i + k];
            std::uint32_t v = 0;
            if (c == '=') {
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
            n = (n << 6) | v;
        }
        out.push_back(static_cast<unsigned char>((n >> 16) & 0xFF));
        if (padding < 2)
            out.push_back(static_cast<unsigned char>((n >> 8) & 0xFF));
        if (padding < 1)
            out.push_back(static_cast<unsigned char>(n & 0xFF));
    }
    return out;
}

}  // namespace

void HashHelper::SetKeyText(std::string keyText) {
    KeyTextSetting() = std::move(keyText);
}

const std::string& HashHelper::KeyText() {
    return KeyTextSetting();
}

std::string HashHelper::EncryptMD5(std::string_view text) {
    return ToBase64(Run(true, reinterpret_cast<const unsigned char*>(text.data()), text.size()));
}

std::string HashHelper::DecryptMD5(std::string_view cipher) {
    const std::vector<unsigned char> bytes = FromBase64(cipher);
    const std::vector<unsigned char> plain = Run(false, bytes.data(), bytes.size());
    return std::string(plain.begin(), plain.end());
}

}  // namespace ZOR::Mobile::Helper
