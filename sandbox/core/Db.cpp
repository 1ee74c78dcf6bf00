/*
 * Wraps one SQLite connection and turns statements into JSON rows and error codes into DbError.
 * Single statements pass through query, which prepares, binds, steps and collects; queryOne and
 * execute build on it, while scripts go to sqlite3_exec. The methods that run SQL take the same
 * recursive mutex, so they can call each other, or run inside a transaction, on one thread.
 */
#include "Db.h"

#include <sqlite3.h>

namespace qelora::sandbox {
namespace {

struct Statement {
  sqlite3_stmt *handle = nullptr;
  // Finalizes on every way out of query, including a throw from fail. It is declared after the
  // lock there, so it is destroyed first, while the lock is still held.
  ~Statement() { sqlite3_finalize(handle); }
};

}  // namespace

bool DbError::isConstraint() const {
  // Extended result codes keep the primary code in their low byte, so a unique violation, 2067,
  // masks to 19, which is SQLITE_CONSTRAINT.
  return (m_code & 0xff) == SQLITE_CONSTRAINT;
}

Db::Db(const std::filesystem::path &file) {
  const int rc = sqlite3_open_v2(file.c_str(), &m_db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
  if (rc != SQLITE_OK)
    fail("cannot open " + file.string(), rc);
  sqlite3_busy_timeout(m_db, 5000);
  // foreign_keys applies to a connection and is not stored in the database file, so it has to be
  // set on each open.
  executeScript("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
}

Db::~Db() {
  sqlite3_close_v2(m_db);
}

void Db::fail(const std::string &context, int code) const {
  // The connection's message describes its most recent failure, so call this before any other
  // SQLite call on it.
  throw DbError(context + ": " + (m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code)), code);
}

void Db::executeScript(const std::string &sql) {
  std::lock_guard lock(m_mutex);
  char *message = nullptr;
  const int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    // Copied before the free, because SQLite allocated the message and the exception needs the
    // text afterwards.
    const std::string text = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    throw DbError(text, rc);
  }
}

std::vector<DbRow> Db::query(std::string_view sql, const DbParams &params) {
  std::lock_guard lock(m_mutex);
  Statement stmt;
  int rc = sqlite3_prepare_v2(m_db, sql.data(), static_cast<int>(sql.size()), &stmt.handle, nullptr);
  if (rc != SQLITE_OK)
    fail("prepare", rc);

  for (std::size_t i = 0; i < params.size(); ++i) {
    // SQLite numbers parameters from 1, while the vector starts at 0.
    const int index = static_cast<int>(i + 1);
    std::visit(
        [&](const auto &value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::nullptr_t>)
            rc = sqlite3_bind_null(stmt.handle, index);
          else if constexpr (std::is_same_v<T, std::int64_t>)
            rc = sqlite3_bind_int64(stmt.handle, index, value);
          else if constexpr (std::is_same_v<T, double>)
            rc = sqlite3_bind_double(stmt.handle, index, value);
          else
            rc = sqlite3_bind_text(stmt.handle, index, value.data(), static_cast<int>(value.size()),
                                   SQLITE_TRANSIENT);
        },
        params[i]);
    if (rc != SQLITE_OK)
      fail("bind", rc);
  }

  std::vector<DbRow> rows;
  while ((rc = sqlite3_step(stmt.handle)) == SQLITE_ROW) {
    DbRow row = DbRow::object();
    const int columns = sqlite3_column_count(stmt.handle);
    // Columns are keyed by name, so when a join returns two with the same name the later one
    // overwrites the earlier; give them aliases.
    for (int c = 0; c < columns; ++c) {
      const char *name = sqlite3_column_name(stmt.handle, c);
      switch (sqlite3_column_type(stmt.handle, c)) {
        case SQLITE_INTEGER:
          row[name] = static_cast<std::int64_t>(sqlite3_column_int64(stmt.handle, c));
          break;
        case SQLITE_FLOAT:
          row[name] = sqlite3_column_double(stmt.handle, c);
          break;
        case SQLITE_NULL:
          row[name] = nullptr;
          break;
        default: {
          // The text is fetched before its length because fetching may convert the value, and the
          // byte count must describe the converted form. Using the count keeps embedded zero
          // bytes.
          const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt.handle, c));
          row[name] = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt.handle, c)));
        }
      }
    }
    rows.push_back(std::move(row));
  }
  if (rc != SQLITE_DONE)
    fail("step", rc);
  return rows;
}

std::optional<DbRow> Db::queryOne(std::string_view sql, const DbParams &params) {
  // Collects all matching rows before keeping the first, so add LIMIT 1 where many could match.
  auto rows = query(sql, params);
  if (rows.empty())
    return std::nullopt;
  return std::move(rows.front());
}

std::int64_t Db::execute(std::string_view sql, const DbParams &params) {
  // Held across both calls so that another thread's insert cannot change the row id between them;
  // query locks again, which the recursive mutex permits.
  std::lock_guard lock(m_mutex);
  query(sql, params);
  return sqlite3_last_insert_rowid(m_db);
}

}  // namespace qelora::sandbox
