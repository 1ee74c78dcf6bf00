/*
 * Converts between the API's date and clock texts and the numbers the server computes with, and
 * reads the system clock. Parsing checks the exact length and separators first, then the digits,
 * and only then the ranges, returning nothing on a mismatch. Clock times are minutes since
 * midnight throughout, and weekday numbers start at Monday. The local date and time both come from
 * one helper, but each call reads the clock anew.
 */
#include "Dates.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace qelora::sandbox {
namespace {

// Does no bounds check: the callers test the text's size earlier in the same condition. Only ASCII
// digits pass, so signs and spaces are refused.
bool digitsAt(const std::string &text, std::size_t from, std::size_t count) {
  for (std::size_t i = from; i < from + count; ++i)
    if (text[i] < '0' || text[i] > '9')
      return false;
  return true;
}

// Expects digits already checked by digitsAt. The callers pass at most four, so the value cannot
// overflow.
int number(const std::string &text, std::size_t from, std::size_t count) {
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i)
    value = value * 10 + (text[i] - '0');
  return value;
}

std::tm localNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The reentrant form fills the caller's struct, where localtime would share one static buffer
  // between threads.
  localtime_r(&now, &local);
  return local;
}

}  // namespace

std::optional<Date> parseDate(const std::string &text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !digitsAt(text, 0, 4) || !digitsAt(text, 5, 2) ||
      !digitsAt(text, 8, 2))
    return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year(number(text, 0, 4)),
                                        std::chrono::month(static_cast<unsigned>(number(text, 5, 2))),
                                        std::chrono::day(static_cast<unsigned>(number(text, 8, 2)))};
  // Catches what the digit checks let through: month 13, day 00, or 2023-02-29 in a year that is
  // not a leap year.
  if (!ymd.ok())
    return std::nullopt;
  return Date(ymd);
}

std::string formatDate(Date date) {
  const std::chrono::year_month_day ymd(date);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  return text;
}

Date localToday() {
  const std::tm now = localNow();
  // tm_year counts from 1900 and tm_mon from 0, so 125 and 0 stand for January 2025.
  return Date(std::chrono::year_month_day{std::chrono::year(now.tm_year + 1900),
                                          std::chrono::month(static_cast<unsigned>(now.tm_mon + 1)),
                                          std::chrono::day(static_cast<unsigned>(now.tm_mday))});
}

int localMinutesNow() {
  const std::tm now = localNow();
  return now.tm_hour * 60 + now.tm_min;
}

// Wall-clock time, which can jump when the system clock is adjusted, so it suits timestamps better
// than measuring durations.
std::int64_t nowMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Adding 6 modulo 7 moves the start of the week to Monday: Monday 1 becomes 7 % 7 = 0, and Sunday
// 0 becomes 6.
int weekdayIndex(Date date) {
  // c_encoding() counts from Sunday = 0.
  return static_cast<int>((std::chrono::weekday(date).c_encoding() + 6) % 7);
}

std::string weekdayNameAr(int day) {
  static const std::array<const char *, 7> names = {"الإثنين", "الثلاثاء", "الأربعاء", "الخميس",
                                                    "الجمعة",  "السبت",    "الأحد"};
  // A day outside 0 to 6 gives an empty string instead of reading past the table.
  return day >= 0 && day < 7 ? names[static_cast<std::size_t>(day)] : "";
}

std::optional<int> parseClock(const std::string &text) {
  if (text.size() != 5 || text[2] != ':' || !digitsAt(text, 0, 2) || !digitsAt(text, 3, 2))
    return std::nullopt;
  const int hours = number(text, 0, 2);
  const int minutes = number(text, 3, 2);
  // "23:59" gives 1439, the highest result; "24:00" is refused.
  if (hours > 23 || minutes > 59)
    return std::nullopt;
  return hours * 60 + minutes;
}

std::string formatClock(int minutes) {
  char text[24];
  // Hours wrap after a day, so an end time past midnight still prints as a clock time: 1500
  // minutes is hour 25, shown as "01:00".
  std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60 % 24, minutes % 60);
  return text;
}

std::string formatClockAr(int minutes) {
  const int hours = minutes / 60 % 24;
  // Hours 0 and 12 both show as 12, and the mark tells them apart: 0 minutes gives "12:00 ص", 720
  // gives "12:00 م", and 780 gives "1:00 م".
  const int twelve = hours % 12 == 0 ? 12 : hours % 12;
  char text[24];
  std::snprintf(text, sizeof text, "%d:%02d", twelve, minutes % 60);
  return std::string(text) + (hours < 12 ? " ص" : " م");
}

}  // namespace qelora::sandbox
