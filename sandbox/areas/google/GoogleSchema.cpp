// Table of the Google accounts linked to patients.
#include "GoogleArea.h"

#include "core/Db.h"

namespace qelora::sandbox::google {

void schema(Db &db) {
  db.executeScript(R"sql(
-- Google accounts linked to patients, by the ID token's subject.
CREATE TABLE IF NOT EXISTS google_accounts (
  subject TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE
);
)sql");
}

}  // namespace qelora::sandbox::google
