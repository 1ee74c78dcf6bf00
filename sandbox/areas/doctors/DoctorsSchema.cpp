// Tables of the doctor directory and its working hours.
#include "DoctorsArea.h"

#include "core/Db.h"

namespace qelora::sandbox::doctors {

// A column without a type has no affinity in SQLite, so values are not converted on the way in; a
// NUMERIC column would turn the text '4.5' into a number and 10000.0 into the integer 10000.
// schedule_keys has no CHECK, and scheduleJson treats an unknown value like 'day_of_week'. Several
// rows for one doctor and day are allowed, which is how split shifts are stored. The times are
// plain text, and Doctors::hours leaves out a row whose times it can't parse.
void schema(Db &db) {
  db.executeScript(R"sql(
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
)sql");
}

}  // namespace qelora::sandbox::doctors
