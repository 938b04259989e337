#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/task.h"
#include "engine/platform/texture.h"

namespace engine {

class Component;

enum class HttpMethod { Get, Post, Put, Delete, Head };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;  // sent in this order
    std::string body;                                          // raw bytes (UTF-8 text)
    double timeoutSeconds = 30;                                // 0: no time-out
    bool decodeTexture = false;

    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::string body);
    static HttpRequest Put(std::string url, std::string body);
    static HttpRequest Delete(std::string url);
    static HttpRequest Head(std::string url);
    static HttpRequest GetTexture(std::string url);
    HttpRequest& SetRequestHeader(std::string key, std::string value) {
        headers.emplace_back(std::move(key), std::move(value));
        return *this;
    }
};

struct HttpResponse {
    long status = 0;    // 0 when nothing came back
    std::string error;  // empty on success
    std::vector<std::uint8_t> body;
    std::vector<std::pair<std::string, std::string>> headers;  // as received
    std::shared_ptr<Texture2D> texture;                        // GetTexture only

    std::string text() const { return std::string(body.begin(), body.end()); }
    // First header of that name, ignoring case; empty when missing.
    std::string GetHeader(std::string_view name) const;
};

// A request in flight. Completes exactly once, on the main thread, unless aborted.
class HttpOperation {
public:
    struct State {
        bool isDone = false;
        bool aborted = false;
        float downloadProgress = 0;
        std::uint64_t downloadedBytes = 0;
        HttpResponse response;
    };
    HttpOperation() = default;
    explicit HttpOperation(std::shared_ptr<State> s) : state_(std::move(s)) {}

    bool valid() const { return state_ != nullptr; }
    bool isDone() const { return state_ && state_->isDone; }
    float downloadProgress() const { return state_ ? state_->downloadProgress : 0; }
    const HttpResponse& response() const { return state_->response; }
    // Abandons the request; its completion never runs.
    void Abort();

    auto operator co_await() const {
        auto s = state_;
        return WaitUntil([s] { return !s || s->isDone || s->aborted; });
    }

private:
    std::shared_ptr<State> state_;
};

// HTTP over libcurl, polled once per frame. The request belongs to `owner` and is aborted,
// without completion, when the owner is destroyed.
class Http {
public:
    using Completion = std::function<void(const HttpResponse&)>;
    static HttpOperation Send(Component& owner, HttpRequest request, Completion done = {});
    static std::size_t activeRequests();
};

}  // namespace engine
