#pragma once

#include <cstdint>
#include <string>

namespace net {

// Error lines of one source, such as the decoding of one connection's frames: a line that
// repeats is written once and its repeats are counted, so a hostile stream cannot flood the log.
// The count is written when another line comes, every SummaryEvery repeats and at the end.
// One thread at a time.
class RepeatedLineLog {
public:
    static constexpr std::uint64_t SummaryEvery = 1000;

    RepeatedLineLog() = default;
    RepeatedLineLog(const RepeatedLineLog&) = delete;
    RepeatedLineLog& operator=(const RepeatedLineLog&) = delete;
    ~RepeatedLineLog();

    void Error(const std::string& line);
    // Writes the count of the repeats not yet told.
    void Flush();

private:
    std::string last_;
    bool any_ = false;
    std::uint64_t repeats_ = 0;
};

}  // namespace net
