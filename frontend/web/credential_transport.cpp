/*
 * Judges an address by the scheme and host libcurl parses out of it, not by searching its text. An
 * address that does not parse, or a scheme other than https and http, is refused.
 */
#include "frontend/web/credential_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

namespace frontend {
namespace {

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

std::string Part(CURLU* u, CURLUPart part) {
    char* value = nullptr;
    if (curl_url_get(u, part, &value, 0) != CURLUE_OK || !value)
        return {};
    std::string text(value);
    curl_free(value);
    // Lower case lets the comparisons below accept "HTTPS" or "LocalHost".
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

bool AllowsCredentials(std::string_view url) {
    std::unique_ptr<CURLU, UrlDeleter> u(curl_url());
    if (!u || curl_url_set(u.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
        return false;
    std::string scheme = Part(u.get(), CURLUPART_SCHEME);
    if (scheme == "https")
        return true;
    if (scheme != "http")
        return false;
    std::string host = Part(u.get(), CURLUPART_HOST);
    // The match is exact; libcurl returns an IPv6 host with its brackets.
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace frontend
