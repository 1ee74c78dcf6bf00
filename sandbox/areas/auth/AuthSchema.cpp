// Tables of the patients' accounts and their sessions.
#include "AuthArea.h"

#include "core/Db.h"

namespace qelora::sandbox::auth {

// IF NOT EXISTS lets this run again on a database that already has the tables, but it also means
// that an edited column list does not reach an existing table. The UNIQUE on username is what
// makes an insert with a taken name fail. Deleting a user takes its tokens along by cascade, which
// SQLite does only while foreign key enforcement is on.
void schema(Db &db) {
  db.executeScript(R"sql(
CREATE TABLE IF NOT EXISTS users (
  id              INTEGER PRIMARY KEY AUTOINCREMENT,
  username        TEXT NOT NULL UNIQUE,
  password_hash   TEXT NOT NULL,
  role            TEXT NOT NULL DEFAULT 'PATIENT',
  first_name      TEXT NOT NULL DEFAULT '',
  last_name       TEXT NOT NULL DEFAULT '',
  email           TEXT NOT NULL DEFAULT '',
  gender          TEXT NOT NULL DEFAULT 'M',
  phone_code      TEXT NOT NULL DEFAULT '+967',
  national_id     TEXT,
  city            TEXT,
  address         TEXT,
  profile_picture TEXT,
  created_at      INTEGER NOT NULL
);

-- Tokens are stored as SHA-256 digests; the clear value exists only in replies.
CREATE TABLE IF NOT EXISTS tokens (
  digest     TEXT PRIMARY KEY,
  kind       TEXT NOT NULL CHECK (kind IN ('access', 'refresh')),
  user_id    INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  expires_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS tokens_expiry ON tokens(expires_at);
)sql");
}

}  // namespace qelora::sandbox::auth
