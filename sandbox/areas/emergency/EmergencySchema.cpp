// The emergency cards: at most one a patient.
#include "EmergencyArea.h"

#include "core/Db.h"

namespace qelora::sandbox::emergency {

// Makes the table only when it is absent, so a column or CHECK changed here does not reach a
// database that already has it. UNIQUE on patient_id is what EmergencyCards::update relies on for
// its INSERT OR IGNORE, and the defaults let that insert name the patient alone.
void schema(Db &db) {
  db.executeScript(R"sql(
CREATE TABLE IF NOT EXISTS emergency_cards (
  id                         INTEGER PRIMARY KEY AUTOINCREMENT,
  patient_id                 INTEGER NOT NULL UNIQUE REFERENCES users(id) ON DELETE CASCADE,
  blood_group                TEXT NOT NULL DEFAULT 'UNKNOWN'
                             CHECK (blood_group IN ('A+', 'A-', 'B+', 'B-', 'AB+', 'AB-', 'O+', 'O-', 'UNKNOWN')),
  severe_allergies           TEXT NOT NULL DEFAULT '',
  chronic_conditions         TEXT NOT NULL DEFAULT '',
  current_life_support_meds  TEXT NOT NULL DEFAULT '',
  emergency_contact_name     TEXT NOT NULL DEFAULT '',
  emergency_contact_phone    TEXT NOT NULL DEFAULT '',
  emergency_contact_relation TEXT NOT NULL DEFAULT '',
  critical_notes             TEXT NOT NULL DEFAULT '',
  is_organ_donor             INTEGER NOT NULL DEFAULT 0 CHECK (is_organ_donor IN (0, 1))
);
)sql");
}

}  // namespace qelora::sandbox::emergency
