// The clinics' payment accounts and the payment notices of the appointments.
#include "PaymentsArea.h"

#include "core/Db.h"

namespace qelora::sandbox::payments {

// IF NOT EXISTS lets this run on a database that already has the tables, but it leaves those as
// they are: a column added here does not reach an existing table.
void schema(Db &db) {
  // AUTOINCREMENT does not reuse ids, so the highest id of an appointment is its newest notice,
  // which the index on (appointment_id, id) finds directly. method_id may be null for a notice
  // without a chosen account. With foreign keys enforced, deleting an appointment or a patient
  // deletes the notices, while an account still named by a notice cannot be deleted.
  db.executeScript(R"sql(
CREATE TABLE IF NOT EXISTS payment_methods (
  id               INTEGER PRIMARY KEY AUTOINCREMENT,
  clinic_key       TEXT NOT NULL,
  provider         TEXT NOT NULL,
  provider_display TEXT NOT NULL,
  bank_name        TEXT NOT NULL DEFAULT '',
  account_name     TEXT NOT NULL DEFAULT '',
  account_number   TEXT NOT NULL DEFAULT '',
  instructions     TEXT NOT NULL DEFAULT '',
  is_active        INTEGER NOT NULL DEFAULT 1 CHECK (is_active IN (0, 1)),
  display_order    INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS payment_methods_clinic ON payment_methods (clinic_key, display_order);
-- Every notice is kept; the newest of an appointment is its payment.
CREATE TABLE IF NOT EXISTS appointment_payments (
  id                    INTEGER PRIMARY KEY AUTOINCREMENT,
  appointment_id        INTEGER NOT NULL REFERENCES appointments(id) ON DELETE CASCADE,
  patient_id            INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  method_id             INTEGER REFERENCES payment_methods(id),
  provider              TEXT NOT NULL,
  transaction_reference TEXT NOT NULL,
  amount                REAL NOT NULL,
  receipt_image         TEXT,
  status                TEXT NOT NULL DEFAULT 'pending' CHECK (status IN ('pending', 'verified', 'rejected')),
  rejection_reason      TEXT,
  created_at            INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS appointment_payments_appointment ON appointment_payments (appointment_id, id);
)sql");
}

}  // namespace qelora::sandbox::payments
