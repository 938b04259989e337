#include "engine/platform/crypto.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::vector<std::uint8_t> Run(const std::vector<std::uint8_t>& in,
                              const std::vector<std::uint8_t>& key, bool encrypt) {
    if (key.size() != 16 && key.size() != 24) {
        throw std::runtime_error("TripleDES needs a key of 16 or 24 bytes");
    }
    // The cipher counts in int; one padding block more must still fit.
    if (in.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - 16)
        throw std::length_error("TripleDES input is too long");
    // A two-key key K1 K2 is the three-key key K1 K2 K1.
    std::vector<std::uint8_t> k = key;
    if (k.size() == 16)
        k.insert(k.end(), key.begin(), key.begin() + 8);
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_des_ede3_ecb(), nullptr, k.data(), nullptr,
                                  encrypt ? 1 : 0) != 1) {
        throw std::runtime_error("TripleDES is not available");
    }
    std::vector<std::uint8_t> out(in.size() + 16);
    int n = 0, tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n, in.data(), static_cast<int>(in.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail) != 1) {
        throw std::runtime_error("TripleDES failed: wrong key or damaged data");
    }
    out.resize(static_cast<std::size_t>(n + tail));
    return out;
}

}  // namespace

std::vector<std::uint8_t> Crypto::Md5(std::string_view data) {
    std::vector<std::uint8_t> digest(16);
    unsigned int len = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &len, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    digest.resize(len);
    return digest;
}

std::string Crypto::Md5Hex(std::string_view data) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (std::uint8_t b : Md5(data)) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

std::vector<std::uint8_t> Crypto::TripleDesEncrypt(const std::vector<std::uint8_t>& plain,
                                                   const std::vector<std::uint8_t>& key) {
    return Run(plain, key, true);
}

std::vector<std::uint8_t> Crypto::TripleDesDecrypt(const std::vector<std::uint8_t>& cipher,
                                                   const std::vector<std::uint8_t>& key) {
    return Run(cipher, key, false);
}

}  // namespace engine
