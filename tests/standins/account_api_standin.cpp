#include "tests/standins/account_api_standin.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/socket.h>

#include <stdexcept>

namespace standins {
namespace {

// A key and a certificate for 127.0.0.1 signed by themselves, valid for a day.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (!key || !cert)
        throw std::runtime_error("The stand-in's certificate cannot be made");
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, as a self-signed certificate requires. The name is
    // copied here, so its entry has to be added first.
    X509_set_issuer_name(cert, name);
    // The signature covers the fields set above, so signing comes last; a later change would
    // invalidate it.
    X509_sign(cert, key, EVP_sha256());
    auto server = std::make_unique<httplib::SSLServer>(cert, key);
    // The server's TLS context holds its own references to both objects, so these are released
    // here.
    X509_free(cert);
    EVP_PKEY_free(key);
    return server;
}

}  // namespace

std::string AccountApiStandin::Recorded::Header(const std::string& name) const {
    // The lookup is case-sensitive, because the headers were copied into a plain multimap. A
    // missing header and one with an empty value both give an empty string.
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

AccountApiStandin::AccountApiStandin(Transport transport, int port)
    : transport_(transport),
      server_(transport == Transport::Http ? std::make_unique<httplib::Server>()
                                           : MakeSelfSignedServer()) {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        Handle(req, res);
    };
    // The pattern matches any path, so routing is left to Handle and routes can be added while the
    // server runs.
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    server_->Put(".*", handler);
    server_->Delete(".*", handler);
    // One request per connection, so shutting a connection down affects no other request.
    server_->set_keep_alive_max_count(1);
    if (port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
    } else if (server_->bind_to_port("127.0.0.1", port)) {
        port_ = port;
    }
    // Covers both ways of binding: a failed bind to a given port leaves port_ at 0, and a failed
    // search for a free one gives a negative number.
    if (port_ <= 0)
        throw std::runtime_error("The account web API stand-in cannot listen on 127.0.0.1");
    // The socket is bound before the thread starts, so port_ is final by the time the constructor
    // returns.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only ends a server that is already running.
    while (!server_->is_running())
        std::this_thread::yield();
}

AccountApiStandin::~AccountApiStandin() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock, so a handler between testing ending_ and falling asleep cannot miss
        // the wake-up. Without this step a silent handler would never return and the join below
        // would hang.
        ending_ = true;
    }
    released_.notify_all();
    server_->stop();
    if (thread_.joinable())
        thread_.join();
}

std::string AccountApiStandin::Url(const std::string& path) const {
    const char* scheme = transport_ == Transport::Http ? "http" : "https";
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + path;
}

void AccountApiStandin::Script(const std::string& method, const std::string& path, Reply reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A second call for the same method and path replaces the earlier reply.
    routes_[{method, path}] = std::move(reply);
}

void AccountApiStandin::ServeSettingsDocument(std::string json) {
    Reply r;
    r.body = std::move(json);
    Script("GET", SettingsPath, std::move(r));
}

void AccountApiStandin::ServeIpEcho(std::string text) {
    Reply r;
    r.body = std::move(text);
    r.contentType = "text/plain";
    Script("GET", IpEchoPath, std::move(r));
}

void AccountApiStandin::ServeImage(const std::string& name, std::string bytes) {
    Reply r;
    r.body = std::move(bytes);
    r.contentType = "image/png";
    Script("GET", ImagePrefix + name, std::move(r));
}

void AccountApiStandin::Serve(const std::string& method, const std::string& path, Answerer answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    answerers_[{method, path}] = std::move(answer);
}

void AccountApiStandin::SetRecording(bool recording) {
    std::lock_guard<std::mutex> lock(mutex_);
    recording_ = recording;
}

std::vector<AccountApiStandin::Recorded> AccountApiStandin::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::size_t AccountApiStandin::RequestCount(const std::string& method,
                                            const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::size_t n = 0;
    // Both must match exactly. A HEAD request is recorded under its own method, so it does not
    // count as a GET although GET routes answer it.
    for (const auto& r : requests_)
        n += r.method == method && r.path == path ? 1 : 0;
    return n;
}

void AccountApiStandin::Handle(const httplib::Request& req, httplib::Response& res) {
    Reply reply;
    bool scripted = false;
    // Copied out under the lock and called after it is released, so an answerer may itself script
    // routes and a slow one does not hold up other requests.
    Answerer answer;
    Recorded rec;
    rec.method = req.method;
    rec.path = req.path;
    rec.body = req.body;
    for (const auto& [k, v] : req.headers)
        rec.headers.emplace(k, v);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (recording_)
            requests_.push_back(rec);
        // HEAD is answered like GET without a body.
        std::string method = req.method == "HEAD" ? "GET" : req.method;
        // An exact scripted route wins over any answerer, however long the answerer's path.
        if (auto it = routes_.find({method, req.path}); it != routes_.end()) {
            reply = it->second;
            scripted = true;
        } else {
            std::size_t longest = 0;
            for (const auto& [route, answerer] : answerers_) {
                const std::string& path = route.second;
                // The character after the prefix must be a slash: "/a" covers "/a" and "/a/b" but
                // not "/ab".
                const bool below =
                    req.path == path ||
                    (req.path.size() > path.size() && req.path.compare(0, path.size(), path) == 0 &&
                     req.path[path.size()] == '/');
                // The comparison admits equality so that an empty path, of length 0, can match as
                // the fallback for paths that begin with a slash.
                if (route.first == method && below && path.size() >= longest) {
                    longest = path.size();
                    answer = answerer;
                }
            }
        }
    }
    if (answer) {
        reply = answer(rec);
        scripted = true;
    }
    if (!scripted) {
        res.status = 404;
        return;
    }
    switch (reply.behaviour) {
        case Behaviour::Answer:
            res.status = reply.status;
            for (const auto& [k, v] : reply.headers)
                res.set_header(k, v);
            res.set_content(reply.body, reply.contentType);
            return;
        case Behaviour::Close:
            CloseConnectionOf(req.remote_port);
            return;
        case Behaviour::Silent: {
            // Waiting gives up the mutex, so other requests go on, but this handler keeps its
            // server thread until the destructor sets ending_.
            std::unique_lock<std::mutex> lock(mutex_);
            released_.wait(lock, [this] { return ending_; });
            CloseConnectionOf(req.remote_port);
            return;
        }
    }
}

// The server keeps its sockets to itself; the connection is found by its two ends.
void AccountApiStandin::CloseConnectionOf(int remotePort) const {
    // Descriptors are probed by number. A match is shut down but not closed, because the
    // descriptor still belongs to the server.
    constexpr int kMaxDescriptors = 4096;
    for (int fd = 0; fd < kMaxDescriptors; ++fd) {
        sockaddr_in local{}, peer{};
        socklen_t localLen = sizeof(local), peerLen = sizeof(peer);
        // Fails for numbers that are not open sockets, and passes over sockets bound to other
        // ports.
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLen) != 0 ||
            local.sin_family != AF_INET || ntohs(local.sin_port) != port_)
            continue;
        // The listening socket shares the local port but has no peer, so it is skipped here. Ports
        // arrive in network order, hence ntohs before comparing.
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLen) != 0 ||
            ntohs(peer.sin_port) != remotePort)
            continue;
        ::shutdown(fd, SHUT_RDWR);
    }
}

}  // namespace standins
