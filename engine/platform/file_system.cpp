#include "engine/platform/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace engine {
namespace {

fs::path P(std::string_view p) {
    return fs::path(std::string(p));
}

std::string Why() {
    return std::strerror(errno);
}

void WriteAtomically(std::string_view path, const void* data, std::size_t size) {
    static std::atomic<unsigned> counter{0};
    std::string target(path);
    std::string tmp = fmt::format("{}.tmp-{}-{}", target, ::getpid(), counter++);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw IOException(fmt::format("Could not write '{}': {}", target, Why()));
    const char* p = static_cast<const char*>(data);
    std::size_t left = size;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            std::string why = Why();
            ::close(fd);
            ::unlink(tmp.c_str());
            throw IOException(fmt::format("Could not write '{}': {}", target, why));
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        std::string why = Why();
        ::unlink(tmp.c_str());
        throw IOException(fmt::format("Could not write '{}': {}", target, why));
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        std::string why = Why();
        ::unlink(tmp.c_str());
        throw IOException(fmt::format("Could not replace '{}': {}", target, why));
    }
}

}  // namespace

bool File::Exists(std::string_view path) {
    std::error_code ec;
    return fs::is_regular_file(P(path), ec);
}

std::string File::ReadAllText(std::string_view path) {
    // A folder, FIFO or device is no file to read: it would fail late or block.
    std::error_code ec;
    const auto status = fs::status(P(path), ec);
    if (!ec && fs::exists(status) && !fs::is_regular_file(status))
        throw IOException(fmt::format("Could not read '{}': not a regular file", path));
    std::ifstream in(P(path), std::ios::binary);
    if (!in)
        throw IOException(fmt::format("Could not read '{}'", path));
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::uint8_t> File::ReadAllBytes(std::string_view path) {
    std::string s = ReadAllText(path);
    return std::vector<std::uint8_t>(s.begin(), s.end());
}

void File::WriteAllText(std::string_view path, std::string_view text) {
    WriteAtomically(path, text.data(), text.size());
}

void File::WriteAllBytes(std::string_view path, const std::vector<std::uint8_t>& bytes) {
    WriteAtomically(path, bytes.data(), bytes.size());
}

void File::Delete(std::string_view path) {
    std::error_code ec;
    fs::remove(P(path), ec);
    if (ec)
        throw IOException(fmt::format("Could not delete '{}': {}", path, ec.message()));
}

bool Directory::Exists(std::string_view path) {
    std::error_code ec;
    return fs::is_directory(P(path), ec);
}

void Directory::CreateDirectory(std::string_view path) {
    std::error_code ec;
    fs::create_directories(P(path), ec);
    if (ec)
        throw IOException(fmt::format("Could not create '{}': {}", path, ec.message()));
}

void Directory::Delete(std::string_view path, bool recursive) {
    std::error_code ec;
    if (recursive) {
        fs::remove_all(P(path), ec);
    } else {
        fs::remove(P(path), ec);
    }
    if (ec)
        throw IOException(fmt::format("Could not delete '{}': {}", path, ec.message()));
}

std::vector<std::string> Directory::GetFiles(std::string_view path) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(P(path), ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file())
            out.push_back(it->path().string());
    }
    if (ec)
        throw IOException(fmt::format("Could not list '{}': {}", path, ec.message()));
    std::sort(out.begin(), out.end());
    return out;
}

std::string Path::Combine(std::string_view a, std::string_view b) {
    if (a.empty())
        return std::string(b);
    if (b.empty())
        return std::string(a);
    if (b.front() == '/')
        return std::string(b);
    std::string out(a);
    if (out.back() != '/')
        out += '/';
    out += b;
    return out;
}

std::string Path::GetFileName(std::string_view path) {
    return P(path).filename().string();
}
std::string Path::GetDirectoryName(std::string_view path) {
    return P(path).parent_path().string();
}
std::string Path::GetExtension(std::string_view path) {
    return P(path).extension().string();
}

}  // namespace engine
