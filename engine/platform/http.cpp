#include "engine/platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

std::string Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return std::string(s);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpRequest request;
    std::shared_ptr<HttpOperation::State> state;
    std::shared_ptr<LifeFlag> ownerLife;
    Http::Completion done;
    std::string statusLine;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    auto& body = t->state->response.body;
    body.insert(body.end(), data, data + size * count);
    t->state->downloadedBytes = body.size();
    return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::string_view line(data, size * count);
    if (line.substr(0, 5) == "HTTP/") {
        // A new response (after an interim one): its headers replace the earlier ones.
        t->statusLine = Trim(line);
        t->state->response.headers.clear();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        t->state->response.headers.emplace_back(Trim(line.substr(0, colon)),
                                                Trim(line.substr(colon + 1)));
    }
    return size * count;
}

int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (dlTotal > 0) {
        t->state->downloadProgress =
            std::min(1.0f, static_cast<float>(dlNow) / static_cast<float>(dlTotal));
    }
    return 0;
}

// The transfers of one run over one multi handle.
class HttpClient final : public Service {
public:
    HttpClient() {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi_ = curl_multi_init();
    }
    ~HttpClient() override {
        for (auto& [easy, t] : transfers_)
            Release(*t);
        transfers_.clear();
        curl_multi_cleanup(multi_);
    }

    HttpOperation Start(Component& owner, HttpRequest request, Http::Completion done) {
        auto t = std::make_unique<Transfer>();
        t->request = std::move(request);
        t->state = std::make_shared<HttpOperation::State>();
        t->ownerLife = owner.lifeFlag();
        t->done = std::move(done);
        HttpOperation op(t->state);
        CURL* e = curl_easy_init();
        if (!e) {
            t->state->isDone = true;
            t->state->response.error = "The request could not be created";
            Complete(*t);
            return op;
        }
        t->easy = e;
        Configure(*t);
        curl_multi_add_handle(multi_, e);
        transfers_.emplace(e, std::move(t));
        return op;
    }

    std::size_t active() const { return transfers_.size(); }

    void Poll() override {
        // Requests whose owner is gone, or that were abandoned, end without completion.
        for (auto it = transfers_.begin(); it != transfers_.end();) {
            Transfer& t = *it->second;
            if (!t.ownerLife->alive || t.state->aborted) {
                t.state->aborted = true;
                Release(t);
                it = transfers_.erase(it);
            } else {
                ++it;
            }
        }
        if (transfers_.empty())
            return;
        int running = 0;
        curl_multi_perform(multi_, &running);
        std::vector<std::pair<CURL*, CURLcode>> finished;
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg == CURLMSG_DONE)
                finished.emplace_back(msg->easy_handle, msg->data.result);
        }
        for (auto& [easy, code] : finished) {
            auto it = transfers_.find(easy);
            if (it == transfers_.end())
                continue;
            std::unique_ptr<Transfer> t = std::move(it->second);
            transfers_.erase(it);
            Finish(*t, code);
            Release(*t);
            Complete(*t);
        }
    }

private:
    void Configure(Transfer& t) {
        CURL* e = t.easy;
        const HttpRequest& r = t.request;
        curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &OnProgress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
        if (r.timeoutSeconds > 0) {
            curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutSeconds * 1000.0));
        }
        switch (r.method) {
            case HttpMethod::Get:
                curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
                break;
            case HttpMethod::Head:
                curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
                break;
            case HttpMethod::Delete:
                curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "DELETE");
                break;
            case HttpMethod::Post:
            case HttpMethod::Put:
                if (r.method == HttpMethod::Put)
                    curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
                curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                                 static_cast<curl_off_t>(r.body.size()));
                curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.request.body.data());
                break;
        }
        bool hasExpect = false;
        for (auto& [k, v] : r.headers) {
            hasExpect = hasExpect || EqualsNoCase(k, "Expect");
            std::string line = v.empty() ? k + ";" : k + ": " + v;
            t.headerList = curl_slist_append(t.headerList, line.c_str());
        }
        // No waiting for "100 Continue" before a body.
        if (!hasExpect)
            t.headerList = curl_slist_append(t.headerList, "Expect:");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
    }

    void Finish(Transfer& t, CURLcode code) {
        auto& resp = t.state->response;
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        resp.status = status;
        if (code != CURLE_OK) {
            resp.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
        } else if (status >= 400) {
            resp.error = t.statusLine.empty() ? fmt::format("HTTP/1.1 {}", status) : t.statusLine;
        }
        if (code == CURLE_OK && t.request.decodeTexture) {
            resp.texture = Texture2D::Decode(resp.body);
            if (!resp.texture && resp.error.empty())
                resp.error = "The picture could not be decoded";
        }
        t.state->downloadProgress = 1;
        t.state->isDone = true;
    }

    void Complete(Transfer& t) {
        if (!t.done || !t.ownerLife->alive)
            return;
        try {
            t.done(t.state->response);
        } catch (const std::exception& e) {
            Log::Error("Web request completion failed: {}", e.what());
        }
    }

    void Release(Transfer& t) {
        if (t.easy) {
            curl_multi_remove_handle(multi_, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        curl_slist_free_all(t.headerList);
        t.headerList = nullptr;
    }

    CURLM* multi_ = nullptr;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

HttpRequest Make(HttpMethod m, std::string url, std::string body = {}) {
    HttpRequest r;
    r.method = m;
    r.url = std::move(url);
    r.body = std::move(body);
    return r;
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
    return Make(HttpMethod::Get, std::move(url));
}
HttpRequest HttpRequest::Post(std::string url, std::string body) {
    return Make(HttpMethod::Post, std::move(url), std::move(body));
}
HttpRequest HttpRequest::Put(std::string url, std::string body) {
    return Make(HttpMethod::Put, std::move(url), std::move(body));
}
HttpRequest HttpRequest::Delete(std::string url) {
    return Make(HttpMethod::Delete, std::move(url));
}
HttpRequest HttpRequest::Head(std::string url) {
    return Make(HttpMethod::Head, std::move(url));
}
HttpRequest HttpRequest::GetTexture(std::string url) {
    HttpRequest r = Make(HttpMethod::Get, std::move(url));
    r.decodeTexture = true;
    return r;
}

std::string HttpResponse::GetHeader(std::string_view name) const {
    for (auto& [k, v] : headers) {
        if (EqualsNoCase(k, name))
            return v;
    }
    return {};
}

void HttpOperation::Abort() {
    if (state_ && !state_->isDone)
        state_->aborted = true;
}

HttpOperation Http::Send(Component& owner, HttpRequest request, Completion done) {
    return Runtime::Current().GetService<HttpClient>().Start(owner, std::move(request),
                                                             std::move(done));
}

std::size_t Http::activeRequests() {
    return Runtime::Current().GetService<HttpClient>().active();
}

}  // namespace engine
