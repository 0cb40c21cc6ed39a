#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexo {

// A moment as the number of days since 30 December 1899; the fraction is the time of day. State files and registry
// values store moments in this form.
using TDateTime = double;

struct TCalendarTime {
    int Year = 1899;
    int Month = 12;
    int Day = 30;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;

    bool operator==(const TCalendarTime&) const = default;
};

// Local time.
TDateTime Now();

// Nothing for a date or time that does not exist, or a year outside 1 to 9999.
std::optional<TDateTime> EncodeDateTime(const TCalendarTime& time);
// A moment outside the years 1 to 9999, or no number at all, reads as day 0.
TCalendarTime DecodeDateTime(TDateTime moment);

// Fills in yyyy, mm, dd, hh, nn (minutes), ss and zzz (milliseconds); all else is copied.
std::wstring FormatDateTime(std::wstring_view pattern, TDateTime moment);

} // namespace vexo
