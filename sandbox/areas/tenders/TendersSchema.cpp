// The requests and the stores' quotes. Dates are "yyyy-MM-dd", times
// "yyyy-MM-ddTHH:mm:ss" in the server's local time.
#include "TendersArea.h"

#include "core/Db.h"

namespace qelora::sandbox::tenders {

// Each statement is guarded by IF NOT EXISTS, so running the script on a database that already has
// the tables leaves them as they are; a column added to this text does not reach an existing
// table.
void schema(Db &db) {
  // rfq_number may be null because the seed can only build it from the id after the insert, and
  // SQLite's UNIQUE accepts several nulls. With foreign keys enforced, deleting a user keeps the
  // request under its buyer_display_name, deleting a request takes its quotes along, and a store
  // that has quotes cannot be deleted. The first index fits a filter on status sorted by
  // created_at.
  db.executeScript(R"sql(
CREATE TABLE IF NOT EXISTS rfq_requests (
  id                         INTEGER PRIMARY KEY AUTOINCREMENT,
  rfq_number                 TEXT UNIQUE,
  buyer_id                   INTEGER REFERENCES users(id) ON DELETE SET NULL,
  buyer_display_name         TEXT NOT NULL,
  title                      TEXT NOT NULL,
  category_name              TEXT,
  required_quantity          INTEGER NOT NULL CHECK (required_quantity >= 1),
  target_unit_price          REAL CHECK (target_unit_price IS NULL OR target_unit_price >= 0),
  preferred_currency         TEXT NOT NULL DEFAULT 'YER',
  destination_city           TEXT NOT NULL,
  specifications_description TEXT NOT NULL DEFAULT '',
  status                     TEXT NOT NULL DEFAULT 'open' CHECK (status IN ('open', 'awarded', 'closed')),
  expiry_date                TEXT NOT NULL,
  created_at                 TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS rfq_requests_open ON rfq_requests (status, created_at);

CREATE TABLE IF NOT EXISTS rfq_quotes (
  id                       INTEGER PRIMARY KEY AUTOINCREMENT,
  rfq_id                   INTEGER NOT NULL REFERENCES rfq_requests(id) ON DELETE CASCADE,
  store_id                 INTEGER NOT NULL REFERENCES market_stores(id),
  offered_unit_price       REAL NOT NULL CHECK (offered_unit_price >= 0),
  currency                 TEXT NOT NULL DEFAULT 'YER',
  available_lead_time_days INTEGER NOT NULL DEFAULT 3,
  quote_valid_until        TEXT NOT NULL,
  proposal_notes           TEXT NOT NULL DEFAULT '',
  is_accepted              INTEGER NOT NULL DEFAULT 0 CHECK (is_accepted IN (0, 1)),
  created_at               TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS rfq_quotes_request ON rfq_quotes (rfq_id, id);
)sql");
}

}  // namespace qelora::sandbox::tenders
