#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Crypto {
public:
    static std::vector<std::uint8_t> Md5(std::string_view data);
    // 32 upper-case hexadecimal digits.
    static std::string Md5Hex(std::string_view data);

    // TripleDES in ECB mode with PKCS7 padding; the key has 16 (two-key) or 24 bytes.
    static std::vector<std::uint8_t> TripleDesEncrypt(const std::vector<std::uint8_t>& plain,
                                                      const std::vector<std::uint8_t>& key);
    // Throws std::runtime_error on a wrong key or bad padding.
    static std::vector<std::uint8_t> TripleDesDecrypt(const std::vector<std::uint8_t>& cipher,
                                                      const std::vector<std::uint8_t>& key);
};

}  // namespace engine
