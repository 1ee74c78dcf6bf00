/*
 * Reads the system clock and adds a stored offset to give the marketplace's current time, and
 * turns epoch seconds into local ISO text. The offset is queried on each reading, so a change made
 * through setOffsetSeconds shows at the next call of now, with nothing cached in the object.
 */
#include "MarketClock.h"

#include <chrono>
#include <cstdio>

#include "core/Db.h"

namespace qelora::sandbox {
namespace {

// 10800 seconds. isoTime also writes this offset as the literal "+03:00", so the two must change
// together.
constexpr std::int64_t kYemenOffset = 3 * 3600;

}  // namespace

std::int64_t MarketClock::now() {
  const auto system =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return static_cast<std::int64_t>(system) + offsetSeconds();
}

std::int64_t MarketClock::offsetSeconds() {
  const auto row = m_db.queryOne("SELECT offset_seconds FROM market_clock WHERE id = 1");
  // No row yet means an unmoved clock.
  return row ? row->at("offset_seconds").get<std::int64_t>() : 0;
}

void MarketClock::setOffsetSeconds(std::int64_t offset) {
  // The table admits only id 1, so a second write has to update the row instead of inserting
  // another.
  m_db.execute(
      "INSERT INTO market_clock (id, offset_seconds) VALUES (1, ?) "
      "ON CONFLICT(id) DO UPDATE SET offset_seconds = excluded.offset_seconds",
      {offset});
}

std::string MarketClock::isoTime(std::int64_t epochSeconds) {
  using namespace std::chrono;
  // The shift comes before the split into day and time, so the UTC calendar types yield local
  // values: 0 becomes 1970-01-01T03:00:00+03:00.
  const sys_seconds local{seconds(epochSeconds + kYemenOffset)};
  // floor goes to the earlier day even before 1970, which keeps the time of day from turning
  // negative.
  const auto day = floor<days>(local);
  const year_month_day ymd(day);
  const hh_mm_ss time(local - day);
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d+03:00", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

}  // namespace qelora::sandbox
