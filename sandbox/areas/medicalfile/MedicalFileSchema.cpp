// Tables of the medical file. Texts that the platform may leave out are NULL
// here and then sent as null (or left out, as the reply of each table says).
#include "MedicalFileArea.h"

#include "core/Db.h"

namespace qelora::sandbox::medicalfile {

// Can be run again on an existing database, since each table and index is created only if missing.
// For the same reason, a column added or changed here does not reach a table that already exists;
// that needs a migration of its own.
void schema(Db &db) {
  // Each table hangs on users(id), and deleting a user removes the rows with it, provided SQLite's
  // foreign key enforcement is on for the connection. The indexes on patient_id serve reading one
  // patient's file without scanning everyone's rows. Dates are plain TEXT, so the database does
  // not check their format and sorts them as text. The CHECK on shape refuses other values, so a
  // new shape needs the table rebuilt as well as the code that reads it.
  db.executeScript(R"sql(
-- result_is_number: the result is sent as a JSON number rather than text.
CREATE TABLE IF NOT EXISTS medical_lab_results (
  id               INTEGER PRIMARY KEY AUTOINCREMENT,
  patient_id       INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  service_name     TEXT,
  result_value     TEXT,
  result_is_number INTEGER NOT NULL DEFAULT 0,
  normal_range     TEXT NOT NULL DEFAULT '',
  abnormal_flags   TEXT NOT NULL DEFAULT '',
  status           TEXT NOT NULL DEFAULT 'completed',
  date_ordered     TEXT NOT NULL,
  date_completed   TEXT,
  report_file      TEXT
);
CREATE INDEX IF NOT EXISTS medical_lab_results_patient ON medical_lab_results(patient_id);

-- modality NULL: the key is left out of the reply.
CREATE TABLE IF NOT EXISTS medical_radiology_reports (
  id                INTEGER PRIMARY KEY AUTOINCREMENT,
  patient_id        INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  service_name      TEXT,
  modality          TEXT,
  radiologist_notes TEXT NOT NULL DEFAULT '',
  status            TEXT NOT NULL DEFAULT 'completed',
  dicom_link        TEXT,
  date_ordered      TEXT NOT NULL,
  date_completed    TEXT,
  report_file       TEXT
);
CREATE INDEX IF NOT EXISTS medical_radiology_reports_patient ON medical_radiology_reports(patient_id);

-- shape: how the medication is named in the reply: 'flat' ("medication_name"),
-- 'nested' (a "medication" object only) or 'nested_null' ("medication_name":
-- null beside the object).
CREATE TABLE IF NOT EXISTS medical_prescriptions (
  id              INTEGER PRIMARY KEY AUTOINCREMENT,
  patient_id      INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  rx_id           TEXT NOT NULL,
  shape           TEXT NOT NULL DEFAULT 'flat' CHECK (shape IN ('flat', 'nested', 'nested_null')),
  medication_name TEXT NOT NULL,
  strength        TEXT NOT NULL DEFAULT '',
  form            TEXT NOT NULL DEFAULT '',
  dose            TEXT NOT NULL DEFAULT '',
  frequency       TEXT NOT NULL DEFAULT '',
  duration        TEXT NOT NULL DEFAULT '',
  instructions    TEXT NOT NULL DEFAULT '',
  status          TEXT NOT NULL DEFAULT 'active',
  created_at      TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS medical_prescriptions_patient ON medical_prescriptions(patient_id);
)sql");
}

}  // namespace qelora::sandbox::medicalfile
