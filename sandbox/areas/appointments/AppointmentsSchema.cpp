// Table of the clinic bookings.
#include "AppointmentsArea.h"

#include "core/Db.h"

namespace qelora::sandbox::appointments {

// Existing tables and indexes are kept, so running this again is harmless, but an edited column
// definition does not reach a database that already has the table. The partial unique index is the
// last guard against double booking, behind the check with isTaken. With foreign keys enforced,
// deleting a user removes their bookings, while a doctor who has bookings cannot be deleted.
void schema(Db &db) {
  db.executeScript(R"sql(
-- date "yyyy-MM-dd" and time "HH:MM", so that text order is time order.
CREATE TABLE IF NOT EXISTS appointments (
  id              INTEGER PRIMARY KEY AUTOINCREMENT,
  patient_id      INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  doctor_id       INTEGER NOT NULL REFERENCES doctors(id),
  date            TEXT NOT NULL,
  time            TEXT NOT NULL,
  status          TEXT NOT NULL DEFAULT 'scheduled'
                  CHECK (status IN ('scheduled', 'waiting', 'with_doctor', 'completed', 'cancelled')),
  patient_name    TEXT NOT NULL,
  patient_phone   TEXT NOT NULL,
  chief_complaint TEXT NOT NULL DEFAULT '',
  fees_collected  REAL NOT NULL DEFAULT 0,
  cancel_reason   TEXT,
  created_at      INTEGER NOT NULL
);
-- One live booking per doctor and time; a cancelled one frees its time.
CREATE UNIQUE INDEX IF NOT EXISTS appointments_live_slot
  ON appointments(doctor_id, date, time) WHERE status <> 'cancelled';
CREATE INDEX IF NOT EXISTS appointments_patient ON appointments(patient_id, date);
)sql");
}

}  // namespace qelora::sandbox::appointments
