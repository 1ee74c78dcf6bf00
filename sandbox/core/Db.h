#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

struct sqlite3;

namespace qelora::sandbox {

using DbValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;
using DbParams = std::vector<DbValue>;
// A row as a JSON object: column name -> integer, real, text or null.
using DbRow = nlohmann::ordered_json;

class DbError : public std::runtime_error {
public:
  DbError(const std::string &what, int code) : std::runtime_error(what), m_code(code) {}
  int code() const { return m_code; }
  bool isConstraint() const;

private:
  int m_code;
};

// One SQLite connection (WAL mode) shared by the server's threads. Every call
// holds the connection's lock; `transaction` holds it for the whole function,
// which may call back into this object from the same thread.
class Db {
public:
  explicit Db(const std::filesystem::path &file);
  ~Db();
  Db(const Db &) = delete;
  Db &operator=(const Db &) = delete;

  std::vector<DbRow> query(std::string_view sql, const DbParams &params = {});
  std::optional<DbRow> queryOne(std::string_view sql, const DbParams &params = {});
  // Runs a statement; returns the row id of the last insert.
  std::int64_t execute(std::string_view sql, const DbParams &params = {});
  void executeScript(const std::string &sql);

  // Runs `fn` inside BEGIN IMMEDIATE ... COMMIT; rolls back when it throws.
  template <class Fn>
  auto transaction(Fn &&fn) -> decltype(fn()) {
    std::lock_guard lock(m_mutex);
    executeScript("BEGIN IMMEDIATE");
    try {
      if constexpr (std::is_void_v<decltype(fn())>) {
        fn();
        executeScript("COMMIT");
      } else {
        auto result = fn();
        executeScript("COMMIT");
        return result;
      }
    } catch (...) {
      executeScript("ROLLBACK");
      throw;
    }
  }

private:
  [[noreturn]] void fail(const std::string &context, int code) const;

  sqlite3 *m_db = nullptr;
  std::recursive_mutex m_mutex;
};

}  // namespace qelora::sandbox
