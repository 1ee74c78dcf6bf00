// The readings: one row a measurement, the type's own columns filled and the
// others null.
#include "VitalsArea.h"

#include "core/Db.h"

namespace qelora::sandbox::vitals {

// Must run before the seed or a handler touches the table; repeating it is harmless.
void schema(Db &db) {
  // The CHECK repeats the codes of kTypes. Value ranges and the fields each type requires are
  // enforced by checkedReading(), not here, so a direct insert bypasses them. Deleting a user
  // deletes their readings when foreign keys are enforced. The index leads with patient_id, which
  // both list queries filter on.
  db.executeScript(R"sql(
CREATE TABLE IF NOT EXISTS vital_readings (
  id                  INTEGER PRIMARY KEY AUTOINCREMENT,
  patient_id          INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  vital_type          TEXT NOT NULL
                      CHECK (vital_type IN ('blood_pressure', 'glucose', 'weight_bmi', 'spo2', 'temperature')),
  systolic_bp         INTEGER,
  diastolic_bp        INTEGER,
  pulse_rate          INTEGER,
  glucose_value       REAL,
  glucose_context     TEXT,
  weight_kg           REAL,
  height_cm           REAL,
  computed_bmi        REAL,
  spo2_percent        INTEGER,
  temperature_celsius REAL,
  notes               TEXT NOT NULL DEFAULT '',
  is_critical_flag    INTEGER NOT NULL DEFAULT 0 CHECK (is_critical_flag IN (0, 1)),
  recorded_at         TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS vital_readings_patient ON vital_readings (patient_id, vital_type, recorded_at);
)sql");
}

}  // namespace qelora::sandbox::vitals
