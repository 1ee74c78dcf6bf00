#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace qelora::sandbox {

// Calendar dates and clock times as the API writes them: "yyyy-MM-dd" and "HH:MM".
using Date = std::chrono::sys_days;

// A valid calendar date written exactly as "yyyy-MM-dd".
std::optional<Date> parseDate(const std::string &text);
std::string formatDate(Date date);

// The server's local date and the minutes since its local midnight.
Date localToday();
int localMinutesNow();

// Milliseconds since the epoch, by the system clock.
std::int64_t nowMillis();

// 0 for Monday ... 6 for Sunday, the numbering of "day_of_week".
int weekdayIndex(Date date);
// The Arabic name of a day number (0 = Monday).
std::string weekdayNameAr(int day);

// Minutes since midnight of "HH:MM" (00:00 to 23:59).
std::optional<int> parseClock(const std::string &text);
std::string formatClock(int minutes);
// "5:00 م", "9:30 ص": twelve-hour time with the Arabic morning/evening mark.
std::string formatClockAr(int minutes);

}  // namespace qelora::sandbox
