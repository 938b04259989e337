#include "models/data/date_time_json.h"

#include <cctype>
#include <chrono>
#include <cstdio>

namespace ZOR::Mobile::Json {

using namespace std::chrono;
using GameModels::DateTime;
using GameModels::DateTimeTicks;

std::string FormatDateTime(DateTime value) {
    const auto day = floor<days>(value);
    const year_month_day date{day};
    const auto rest = value - day;
    const auto h = duration_cast<hours>(rest);
    const auto m = duration_cast<minutes>(rest - h);
    const auto s = duration_cast<seconds>(rest - h - m);
    const auto ticks = (rest - h - m - s).count();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(h.count()),
                  static_cast<int>(m.count()), static_cast<int>(s.count()));
    std::string text = buffer;
    if (ticks != 0) {
        std::snprintf(buffer, sizeof buffer, ".%07lld", static_cast<long long>(ticks));
        std::string fraction = buffer;
        while (fraction.back() == '0')
            fraction.pop_back();
        text += fraction;
    }
    return text + "Z";
}

namespace {

class Scanner {
public:
    explicit Scanner(const std::string& text) : text_(text) {}

    int Digits(std::size_t count) {
        int value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (pos_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
                Bad();
            }
            value = value * 10 + (text_[pos_++] - '0');
        }
        return value;
    }
    void Expect(char c) {
        if (!Take(c))
            Bad();
    }
    bool Take(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool AtDigit() const {
        return pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]));
    }
    bool AtEnd() const { return pos_ == text_.size(); }
    [[noreturn]] void Bad() const {
        // The value itself stays out of the message.
        throw JsonError("the text is not a date-time");
    }

private:
    const std::string& text_;
    std::size_t pos_ = 0;
};

}  // namespace

DateTime ParseDateTime(const std::string& text) {
    Scanner in(text);
    const int y = in.Digits(4);
    in.Expect('-');
    const int mo = in.Digits(2);
    in.Expect('-');
    const int d = in.Digits(2);
    int h = 0, mi = 0, s = 0;
    long long ticks = 0;
    if (in.Take('T') || in.Take(' ')) {
        h = in.Digits(2);
        in.Expect(':');
        mi = in.Digits(2);
        if (in.Take(':'))
            s = in.Digits(2);
        if (in.Take('.')) {
            int digits = 0;
            long long scale = 1000000;
            while (in.AtDigit()) {
                const int digit = in.Digits(1);
                if (digits < 7)
                    ticks += digit * scale;
                scale /= 10;
                ++digits;
            }
            if (digits == 0)
                in.Bad();
        }
    }
    minutes offset{0};
    bool negative = false;
    if (in.Take('Z')) {
    } else if (in.Take('+') || (negative = in.Take('-'))) {
        const int oh = in.Digits(2);
        in.Expect(':');
        const int om = in.Digits(2);
        if (oh > 23 || om > 59)
            in.Bad();
        offset = hours{oh} + minutes{om};
        if (negative)
            offset = -offset;
    }
    if (!in.AtEnd())
        in.Bad();
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)},
                              day{static_cast<unsigned>(d)}};
    if (!date.ok() || h > 23 || mi > 59 || s > 59)
        in.Bad();
    const DateTime local = time_point_cast<DateTimeTicks>(sys_days{date}) + hours{h} + minutes{mi} +
                           seconds{s} + DateTimeTicks{ticks};
    return local - offset;
}

}  // namespace ZOR::Mobile::Json
