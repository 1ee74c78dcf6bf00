#pragma once

#include <cstdint>
#include <string>

namespace qelora::sandbox {

class Db;

// The marketplace's "now": the system clock moved by an offset kept in the
// database (market_clock), which tests change through the admin channel to
// reach a reservation's expiry without waiting a day. Times are whole seconds
// since the epoch and are written in Yemen's time (UTC+3, no daylight saving),
// as the platform writes them.
class MarketClock {
public:
  explicit MarketClock(Db &db) : m_db(db) {}

  std::int64_t now();
  std::int64_t offsetSeconds();
  void setOffsetSeconds(std::int64_t offset);

  // "2026-12-16T08:40:05+03:00".
  static std::string isoTime(std::int64_t epochSeconds);

private:
  Db &m_db;
};

}  // namespace qelora::sandbox
