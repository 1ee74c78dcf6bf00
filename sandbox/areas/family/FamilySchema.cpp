// The family members, their medical files and the vaccination schedules.
#include "FamilyArea.h"

#include "core/Db.h"

namespace qelora::sandbox::family {

// Each statement carries IF NOT EXISTS, so the script can run against a database that already has
// these tables and leaves their rows alone. For the same reason a column or CHECK edited here does
// not reach a table that already exists. The foreign keys to users need that table from elsewhere,
// as this script does not create it.
void schema(Db &db) {
  // A UNIQUE column in SQLite accepts several NULLs, so dependent_id can stay empty until the
  // row's id is known. The CHECK that closes vaccinations compares two truth values and so demands
  // exactly one owner: patient 5 with no member gives 0 != 1 and passes, while both set (0 != 0)
  // or neither set (1 != 1) is refused.
  db.executeScript(R"sql(
-- dependent_id: the member's id on the wire ("DEP-0001"), set after the insert.
CREATE TABLE IF NOT EXISTS family_members (
  id                    INTEGER PRIMARY KEY AUTOINCREMENT,
  guardian_id           INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  dependent_id          TEXT UNIQUE,
  full_name             TEXT NOT NULL,
  relation_type         TEXT NOT NULL CHECK (relation_type IN ('child', 'spouse', 'parent', 'sibling', 'other')),
  gender                TEXT NOT NULL CHECK (gender IN ('M', 'F')),
  age                   TEXT NOT NULL DEFAULT '',
  phone                 TEXT NOT NULL DEFAULT '',
  can_view_dossier      INTEGER NOT NULL DEFAULT 1,
  can_book_appointments INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX IF NOT EXISTS family_members_guardian ON family_members(guardian_id);

-- A record of a member's medical file as the health record writes it (JSON
-- text), listed in the order of entry.
CREATE TABLE IF NOT EXISTS family_file_records (
  id        INTEGER PRIMARY KEY AUTOINCREMENT,
  member_id INTEGER NOT NULL REFERENCES family_members(id) ON DELETE CASCADE,
  kind      TEXT NOT NULL CHECK (kind IN ('prescriptions', 'lab_results', 'radiology_reports')),
  record    TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS family_file_records_member ON family_file_records(member_id);

-- A dose of a schedule: a patient's own (patient_id) or a member's (member_id).
CREATE TABLE IF NOT EXISTS vaccinations (
  id                     INTEGER PRIMARY KEY AUTOINCREMENT,
  patient_id             INTEGER REFERENCES users(id) ON DELETE CASCADE,
  member_id              INTEGER REFERENCES family_members(id) ON DELETE CASCADE,
  vaccine_id             INTEGER NOT NULL,
  vaccine_name           TEXT NOT NULL,
  vaccine_name_ar        TEXT,
  dose_number            TEXT NOT NULL,
  recommended_age_months INTEGER NOT NULL,
  due_date               TEXT,
  status                 TEXT NOT NULL CHECK (status IN ('administered', 'missed', 'scheduled')),
  administered_date      TEXT,
  facility_name          TEXT,
  batch_number           TEXT,
  notes                  TEXT NOT NULL DEFAULT '',
  CHECK ((patient_id IS NULL) != (member_id IS NULL))
);
CREATE INDEX IF NOT EXISTS vaccinations_patient ON vaccinations(patient_id);
CREATE INDEX IF NOT EXISTS vaccinations_member ON vaccinations(member_id);
)sql");
}

}  // namespace qelora::sandbox::family
