// Tables of the doctors' sign-ins and of the video visits' signalling.
#include "TelemedicineArea.h"

#include "core/Db.h"

namespace qelora::sandbox::telemedicine {

// Creates the tables behind the doctors' sign-ins and the video calls, together with the index
// that serves the message queue. Every table hangs off a row in doctors or appointments through ON
// DELETE CASCADE, which SQLite applies only on a connection with foreign_keys turned on. A hang-up
// is a value in ended_by, and NULL passes its CHECK, so a call that nobody has ended is a valid
// row.
void schema(Db &db) {
  // IF NOT EXISTS lets the script run again on a filled database, but it also leaves an existing
  // table as it is, so a column edited here does not reach it. The index lists appointment and
  // recipient before id, so one side's queue is read in posting order without a sort.
  db.executeScript(R"sql(
-- A doctor signs in with the phone or the user name; accounts and sessions
-- are apart from the patients' (users, tokens), so that neither kind of token
-- opens the other's routes.
CREATE TABLE IF NOT EXISTS doctor_accounts (
  doctor_id     INTEGER PRIMARY KEY REFERENCES doctors(id) ON DELETE CASCADE,
  username      TEXT NOT NULL UNIQUE,
  phone         TEXT NOT NULL UNIQUE,
  password_hash TEXT NOT NULL
);
-- Stored as SHA-256 digests, like the patients' tokens.
CREATE TABLE IF NOT EXISTS doctor_tokens (
  digest     TEXT PRIMARY KEY,
  doctor_id  INTEGER NOT NULL REFERENCES doctors(id) ON DELETE CASCADE,
  expires_at INTEGER NOT NULL
);

-- One row a video visit: how many calls the doctor started (offers), and
-- who hung up the current one.
CREATE TABLE IF NOT EXISTS telemedicine_sessions (
  appointment_id INTEGER PRIMARY KEY REFERENCES appointments(id) ON DELETE CASCADE,
  attempt        INTEGER NOT NULL DEFAULT 0,
  ended_by       TEXT CHECK (ended_by IN ('patient', 'doctor')),
  updated_at     INTEGER NOT NULL
);
-- Messages not yet handed to their recipient, in the order posted; a row is
-- deleted when it is handed out.
CREATE TABLE IF NOT EXISTS signal_messages (
  id             INTEGER PRIMARY KEY AUTOINCREMENT,
  appointment_id INTEGER NOT NULL REFERENCES appointments(id) ON DELETE CASCADE,
  recipient      TEXT NOT NULL CHECK (recipient IN ('patient', 'doctor')),
  message        TEXT NOT NULL,
  created_at     INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS signal_messages_queue ON signal_messages(appointment_id, recipient, id);
-- The doctor's page's latest report of what it receives from the patient
-- (CallReports); a new offer deletes it.
CREATE TABLE IF NOT EXISTS doctor_call_reports (
  appointment_id      INTEGER PRIMARY KEY REFERENCES appointments(id) ON DELETE CASCADE,
  attempt             INTEGER NOT NULL,
  remote_video_frames INTEGER NOT NULL,
  remote_audio        INTEGER NOT NULL CHECK (remote_audio IN (0, 1)),
  state               TEXT NOT NULL,
  reported_at         INTEGER NOT NULL
);
)sql");
}

}  // namespace qelora::sandbox::telemedicine
