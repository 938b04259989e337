#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace standins {

// An account web API for tests on 127.0.0.1 (port chosen by the system). Each route (method
// and path) answers what a test scripts: a status and a body, or it closes the connection
// without a reply, or it stays silent until the stand-in ends. Every request is recorded.
// It also serves the settings document, the IP-echo text and pictures on routes of their own.
// Routes may also be answered by a function (the local play server's accounts); those see
// passwords, so a stand-in that serves them should not record requests.
class AccountApiStandin {
public:
    enum class Behaviour { Answer, Close, Silent };
    struct Reply {
        Behaviour behaviour = Behaviour::Answer;
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        std::vector<std::pair<std::string, std::string>> headers;
    };
    struct Recorded {
        std::string method;
        std::string path;
        std::string body;
        // As received; values of one name keep their order.
        std::multimap<std::string, std::string> headers;
        std::string Header(const std::string& name) const;
    };

    static constexpr const char* SettingsPath = "/settings";
    static constexpr const char* IpEchoPath = "/ip";
    static constexpr const char* ImagePrefix = "/images/";

    // Plain http, or https with a certificate that no authority signed.
    enum class Transport { Http, SelfSignedHttps };

    // Port 0: one the system chooses. Throws std::runtime_error when it cannot listen.
    explicit AccountApiStandin(Transport transport = Transport::Http, int port = 0);
    ~AccountApiStandin();
    AccountApiStandin(const AccountApiStandin&) = delete;
    AccountApiStandin& operator=(const AccountApiStandin&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" (or https) followed by the path.
    std::string Url(const std::string& path) const;

    void Script(const std::string& method, const std::string& path, Reply reply);
    // Requests to the path or below it ("<path>/...") that no scripted route answers are
    // answered by `answer`, on a server thread; the longest matching path wins.
    using Answerer = std::function<Reply(const Recorded&)>;
    void Serve(const std::string& method, const std::string& path, Answerer answer);
    // On by default; off, requests are neither kept nor counted.
    void SetRecording(bool recording);
    void ServeSettingsDocument(std::string json);
    void ServeIpEcho(std::string text);
    // GET ImagePrefix + name answers the picture's bytes.
    void ServeImage(const std::string& name, std::string bytes);

    std::vector<Recorded> requests() const;
    std::size_t RequestCount(const std::string& method, const std::string& path) const;

private:
    void Handle(const httplib::Request& req, httplib::Response& res);
    void CloseConnectionOf(int remotePort) const;

    Transport transport_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool ending_ = false;
    std::map<std::pair<std::string, std::string>, Reply> routes_;
    std::map<std::pair<std::string, std::string>, Answerer> answerers_;
    bool recording_ = true;
    std::vector<Recorded> requests_;
};

}  // namespace standins
