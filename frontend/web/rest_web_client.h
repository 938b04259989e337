#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "engine/platform/http.h"
#include "frontend/web/request_header.h"
#include "frontend/web/response.h"
#include "frontend/web/web_singleton.h"

namespace frontend {

// Whether a request carries a password or a token.
enum class Carries { Nothing, Credentials };

// The one small web client. Each operation returns a task that the caller starts on one of
// its own components: the request ends with that component and reports once to the callback.
class RestWebClient : public RestClient::Core::Singletons::Singleton<RestWebClient> {
public:
    static constexpr std::string_view TypeName = "RestWebClient";
    static constexpr const char* defaultContentType = "application/json";
    using Callback = std::function<void(Response)>;

    // Seconds before a request gives up and reports status 0; a setting.
    static inline double timeoutSeconds = 30;

    engine::Task HttpGet(std::string url, Callback callback);
    engine::Task HttpGet(std::string url, Callback callback, std::vector<RequestHeader> headers,
                         Carries carries = Carries::Nothing);
    engine::Task HttpPost(std::string url, std::string body, Callback callback,
                          std::vector<RequestHeader> headers, Carries carries = Carries::Nothing);
    engine::Task HttpPut(std::string url, std::string body, Callback callback,
                         std::vector<RequestHeader> headers);
    engine::Task HttpDelete(std::string url, Callback callback);
    engine::Task HttpHead(std::string url, Callback callback);

private:
    enum class Reports { Body, StatusOnly, HeadersOnly };
    engine::Task Run(engine::HttpRequest request, Callback callback, Reports reports,
                     Carries carries);
};

}  // namespace frontend
