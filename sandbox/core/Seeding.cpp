/*
 * Records which tables are empty, runs the seed steps against that snapshot in one transaction,
 * then runs the deferred steps.
 */
#include "Seeding.h"

#include <stdexcept>

#include "Db.h"

namespace qelora::sandbox {

bool Seeding::wasEmpty(const std::string &table) const {
  const auto it = m_emptyAtStart.find(table);
  if (it == m_emptyAtStart.end())
    throw std::logic_error("seeding asked about an unknown table: " + table);
  return it->second;
}

void Seeding::afterCommit(std::function<void()> step) {
  m_afterCommit.push_back(std::move(step));
}

void Seeding::run(const std::function<void(Seeding &)> &steps) {
  // Drops steps left over from a run whose transaction threw before they could be executed.
  m_afterCommit.clear();
  db.transaction([&] {
    // The snapshot is finished before any step inserts rows, so wasEmpty() answers the same
    // throughout the run, whatever order the steps take.
    m_emptyAtStart.clear();
    // The names come from SQLite's own catalogue, so quoting them is enough.
    for (const auto &row : db.query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")) {
      const std::string table = row["name"].get<std::string>();
      m_emptyAtStart[table] = !db.queryOne("SELECT 1 AS one FROM \"" + table + "\" LIMIT 1").has_value();
    }
    steps(*this);
  });
  // A step must not call afterCommit() here, as growing the vector would invalidate this loop. If
  // one throws, the later ones are skipped but the rows stay committed.
  for (const auto &step : m_afterCommit)
    step();
}

}  // namespace qelora::sandbox
