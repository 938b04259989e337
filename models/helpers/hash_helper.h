#pragma once

#include <string>
#include <string_view>

namespace ZOR::Mobile::Helper {

// Symmetric text cipher shared with the parties that exchange the same texts: two-key TripleDES
// (ECB, PKCS7) keyed by the MD5 digest of the key text, with Base64 cipher texts. The key text
// is a deployment setting; it is never logged.
class HashHelper {
public:
    static constexpr std::string_view DefaultKeyText = "ZOR.Mobile.TextKey01";

    static void SetKeyText(std::string keyText);
    static const std::string& KeyText();

    static std::string EncryptMD5(std::string_view text);
    // Raises std::invalid_argument for malformed Base64 and std::runtime_error when the cipher
    // text does not decrypt (wrong length or padding).
    static std::string DecryptMD5(std::string_view cipher);
};

}  // namespace ZOR::Mobile::Helper
