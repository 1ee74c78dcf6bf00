/*
 * Lays out the SQLite tables in one script: accounts with their tokens and Google links, doctors
 * with their weekly hours, and the appointments that join the two sides. Deleting a user takes
 * their tokens, links and appointments along, and deleting a doctor takes the schedule rows, but a
 * doctor who still has appointments cannot be deleted. SQLite applies these reference rules only
 * on a connection that has foreign keys switched on.
 */
#include "Schema.h"

#include "Db.h"

namespace qelora::sandbox {

// Running this again on a filled database keeps its rows, because existing tables and indexes are
// skipped. For the same reason a column, default or CHECK changed here does not reach a table that
// already exists; such a database needs its own ALTER TABLE or has to be created anew.
void createSchema(Db &db) {
  // AUTOINCREMENT keeps the id of a deleted row from being given out again. Times need their
  // leading zero, since "9:05" would sort after "17:20" as text. The live-slot index ignores
  // cancelled rows: after a 17:20 visit is cancelled another can be booked for that doctor and
  // day, but setting the first back to 'scheduled' then fails. In google_accounts only the subject
  // is unique, so one user may have several linked accounts.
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

-- Google accounts linked to patients, by the ID token's subject.
CREATE TABLE IF NOT EXISTS google_accounts (
  subject TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE
);

-- "rating" and "consultation_fee" have no declared type, so that each keeps
-- the JSON type it was stored with (the platform sends "4.5" as well as 4.8).
-- "clinic_nested": the reply gives the clinic as "clinic_details" (1) or only
-- as a top-level "clinic_name" (0). "schedule_keys": how schedule rows name
-- their day: 'day_name', 'day_of_week', or 'formatted' (both, and the times
-- also as Arabic twelve-hour text).
CREATE TABLE IF NOT EXISTS doctors (
  id               INTEGER PRIMARY KEY AUTOINCREMENT,
  full_name        TEXT NOT NULL,
  full_name_ar     TEXT NOT NULL,
  specialization   TEXT NOT NULL,
  rating,
  experience_years INTEGER NOT NULL DEFAULT 0,
  consultation_fee,
  profile_picture  TEXT,
  bio              TEXT,
  clinic_name      TEXT,
  clinic_address   TEXT,
  clinic_phone     TEXT,
  clinic_nested    INTEGER NOT NULL DEFAULT 1,
  schedule_keys    TEXT NOT NULL DEFAULT 'day_of_week'
);

-- Working hours; day_of_week 0 is Monday. A doctor without rows works the
-- usual evening hours (Appointments.cpp).
CREATE TABLE IF NOT EXISTS doctor_schedules (
  id          INTEGER PRIMARY KEY AUTOINCREMENT,
  doctor_id   INTEGER NOT NULL REFERENCES doctors(id) ON DELETE CASCADE,
  day_of_week INTEGER NOT NULL CHECK (day_of_week BETWEEN 0 AND 6),
  start_time  TEXT NOT NULL,
  end_time    TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS doctor_schedules_doctor ON doctor_schedules(doctor_id, day_of_week);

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

}  // namespace qelora::sandbox
