/*
 * Turns each HTTP verb into an engine request and passes it to Run, which sends it, waits and
 * reports through the callback. The verbs differ in the headers they add and in which part of the
 * reply they ask Run to copy: body, status alone or headers. A refused request is still reported,
 * while an abandoned one is not.
 */
#include "frontend/web/rest_web_client.h"

#include "engine/core/log.h"
#include "frontend/web/credential_transport.h"

namespace frontend {
namespace {

// Dropping the task (its component destroyed) abandons the request without a report.
struct AbortUnlessDone {
    engine::HttpOperation& op;
    // The guard must be declared after the operation it refers to: locals are destroyed in reverse
    // order, so op is still alive here. After a normal finish isDone() is true and nothing is
    // aborted.
    ~AbortUnlessDone() {
        if (op.valid() && !op.isDone())
            op.Abort();
    }
};

// An empty std::function throws when called, so a caller that wants no report may pass one.
void Report(const RestWebClient::Callback& callback, Response response) {
    if (callback)
        callback(std::move(response));
}

}  // namespace

engine::Task RestWebClient::HttpGet(std::string url, Callback callback) {
    return Run(engine::HttpRequest::Get(std::move(url)), std::move(callback), Reports::Body,
               Carries::Nothing);
}

engine::Task RestWebClient::HttpGet(std::string url, Callback callback,
                                    std::vector<RequestHeader> headers, Carries carries) {
    auto request = engine::HttpRequest::Get(std::move(url));
    for (auto& h : headers)
        request.SetRequestHeader(std::move(h.Key), std::move(h.Value));
    return Run(std::move(request), std::move(callback), Reports::Body, carries);
}

engine::Task RestWebClient::HttpPost(std::string url, std::string body, Callback callback,
                                     std::vector<RequestHeader> headers, Carries carries) {
    auto request = engine::HttpRequest::Post(std::move(url), std::move(body));
    for (auto& h : headers)
        request.SetRequestHeader(std::move(h.Key), std::move(h.Value));
    // Applied after the caller's headers, so the JSON type is the last Content-Type set.
    request.SetRequestHeader("Content-Type", defaultContentType);
    return Run(std::move(request), std::move(callback), Reports::Body, carries);
}

engine::Task RestWebClient::HttpPut(std::string url, std::string body, Callback callback,
                                    std::vector<RequestHeader> headers) {
    auto request = engine::HttpRequest::Put(std::move(url), std::move(body));
    for (auto& h : headers)
        request.SetRequestHeader(std::move(h.Key), std::move(h.Value));
    request.SetRequestHeader("Content-Type", defaultContentType);
    // The reply's body is not handed on for PUT or DELETE; the caller judges by StatusCode.
    return Run(std::move(request), std::move(callback), Reports::StatusOnly, Carries::Nothing);
}

engine::Task RestWebClient::HttpDelete(std::string url, Callback callback) {
    return Run(engine::HttpRequest::Delete(std::move(url)), std::move(callback),
               Reports::StatusOnly, Carries::Nothing);
}

engine::Task RestWebClient::HttpHead(std::string url, Callback callback) {
    return Run(engine::HttpRequest::Head(std::move(url)), std::move(callback), Reports::HeadersOnly,
               Carries::Nothing);
}

// request and callback are taken by value so that they live in the coroutine's frame and outlast
// the caller's own variables across the wait.
engine::Task RestWebClient::Run(engine::HttpRequest request, Callback callback, Reports reports,
                                Carries carries) {
    // Checked before Send, so a refused request does not go out. The caller gets StatusCode 0 with
    // an Error, as it would for a lost connection.
    if (carries == Carries::Credentials && !AllowsCredentials(request.url)) {
        // The address is configuration; the request's body is not logged.
        engine::Log::Error("Refused to send credentials over plain http to a remote host");
        Response refused;
        refused.Error = "Credentials are sent over https only";
        Report(callback, std::move(refused));
        co_return;
    }
    request.timeoutSeconds = timeoutSeconds;
    engine::HttpOperation op = engine::Http::Send(*this, std::move(request));
    AbortUnlessDone guard{op};
    co_await op;
    // The wait can end without a reply; response() is then not read and the callback stays silent.
    if (!op.isDone())
        co_return;  // abandoned
    const engine::HttpResponse& reply = op.response();
    Response response;
    response.StatusCode = reply.status;
    bool failed = !reply.error.empty();
    switch (reports) {
        case Reports::Body:
            if (failed)
                response.Error = reply.error;
            // Filled on failure too, so an error reply's text reaches the caller. Test Error, not
            // Data, to learn whether the request succeeded.
            response.Data = reply.text();
            break;
        case Reports::StatusOnly:
            // Error is set only when no reply arrived. A 404 leaves Error empty and shows in
            // StatusCode alone, unlike in the other two modes.
            if (failed && reply.status == 0)
                response.Error = reply.error;
            break;
        case Reports::HeadersOnly: {
            if (failed)
                response.Error = reply.error;
            std::map<std::string, std::string> headers;
            // If a name comes up twice, the later value replaces the earlier one.
            for (const auto& [k, v] : reply.headers)
                headers[k] = v;
            response.Headers = std::move(headers);
            break;
        }
    }
    Report(callback, std::move(response));
}

}  // namespace frontend
