#include "base/date_time.h"

#include "base/win32.h"

#include "base/format.h"
#include "base/text.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace vexo {
namespace {

using namespace std::chrono;

constexpr sys_days kDayZero = 1899y / December / 30;
constexpr double kMillisecondsPerDay = 86'400'000;
constexpr TDateTime kFirstDay = (sys_days(1y / January / 1) - kDayZero).count();
constexpr TDateTime kLastDay = (sys_days(9999y / December / 31) - kDayZero).count();

bool InRange(int value, int first, int last) {
    return value >= first && value <= last;
}

} // namespace

TDateTime Now() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return EncodeDateTime({now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds})
        .value_or(0);
}

std::optional<TDateTime> EncodeDateTime(const TCalendarTime& time) {
    const year_month_day date = year(time.Year) / time.Month / time.Day;
    const bool dateExists = InRange(time.Year, 1, 9999) && InRange(time.Month, 1, 12) && InRange(time.Day, 1, 31);
    const bool timeExists = InRange(time.Hour, 0, 23) && InRange(time.Minute, 0, 59) && InRange(time.Second, 0, 59) &&
                            InRange(time.Millisecond, 0, 999);
    if (!dateExists || !date.ok() || !timeExists)
        return std::nullopt;

    const auto moment = sys_days(date) + hours(time.Hour) + minutes(time.Minute) + seconds(time.Second) +
                        milliseconds(time.Millisecond);
    return static_cast<double>((moment - kDayZero).count()) / kMillisecondsPerDay;
}

TCalendarTime DecodeDateTime(TDateTime moment) {
    if (!(moment >= kFirstDay && moment < kLastDay + 1))
        return {};
    const auto point = kDayZero + milliseconds(std::llround(moment * kMillisecondsPerDay));
    const year_month_day date = floor<days>(point);
    const hh_mm_ss time(point - floor<days>(point));
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count())};
}

std::wstring FormatDateTime(std::wstring_view pattern, TDateTime moment) {
    const TCalendarTime time = DecodeDateTime(moment);
    const std::pair<std::wstring_view, int> fields[] = {
        {L"yyyy", time.Year}, {L"mm", time.Month},  {L"dd", time.Day},          {L"hh", time.Hour},
        {L"nn", time.Minute}, {L"ss", time.Second}, {L"zzz", time.Millisecond},
    };
    std::wstring text(pattern);
    for (const auto& [name, value] : fields)
        text = ReplaceAll(text, name, Format(L"%.4d", value).substr(4 - name.size()));
    return text;
}

} // namespace vexo
