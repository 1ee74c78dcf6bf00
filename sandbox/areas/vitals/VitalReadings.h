#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Reply.h"

namespace qelora::sandbox {

class Db;

namespace text {
inline constexpr const char *badVitalType = "نوع القراءة غير صالح";
inline constexpr const char *badGlucoseContext = "توقيت فحص السكر غير صالح";
inline constexpr const char *systolicNotAboveDiastolic = "يجب أن يكون الضغط الانقباضي أعلى من الانبساطي";
inline constexpr const char *badVitalNotes = "الملاحظات يجب أن تكون نصاً لا يتجاوز 500 حرف";
}  // namespace text

// The clinical thresholds that flag a reading as critical, as the platform's
// clinicians set them:
//   blood pressure  systolic >= 180 or diastolic >= 120 (a hypertensive
//                   crisis), or systolic < 90 (low pressure)
//   glucose         below 70 mg/dL (hypoglycaemia) or above 300 mg/dL
//   SpO2            below 90 %
//   temperature     39.5 °C or more (high fever), or below 35 °C (hypothermia)
//   weight          never: a weight alone is no emergency.
struct VitalThresholds {
  static constexpr std::int64_t systolicCrisis = 180;
  static constexpr std::int64_t diastolicCrisis = 120;
  static constexpr std::int64_t systolicLow = 90;
  static constexpr double glucoseLow = 70;
  static constexpr double glucoseHigh = 300;
  static constexpr std::int64_t spo2Low = 90;
  static constexpr double feverHigh = 39.5;
  static constexpr double hypothermia = 35;
};

// The readings of each patient, as the API sends them: "id", "vital_type",
// "vital_type_display", "systolic_bp", "diastolic_bp", "pulse_rate",
// "glucose_value", "glucose_context", "glucose_context_display",
// "weight_kg", "height_cm", "computed_bmi", "spo2_percent",
// "temperature_celsius", "notes", "is_critical_flag" (a boolean) and
// "recorded_at" ("yyyy-MM-ddTHH:mm:ss", the server's local time). Values
// that a type does not have are null.
class VitalReadings {
public:
  static constexpr std::size_t maxNotesCharacters = 500;

  explicit VitalReadings(Db &db) : m_db(db) {}

  // The row that `body` makes: the type's values checked and the flag and
  // the BMI worked out. Throws ApiError 400 with the Arabic refusal of the
  // first bad value: an unknown "vital_type"; a missing, null, non-numeric
  // or out-of-range value of the type (whole numbers for the pressures, the
  // pulse and SpO2); a systolic pressure not above the diastolic; an unknown
  // glucose timing ("fasting" when left out); notes that are not text or
  // longer than maxNotesCharacters. The height is required with a weight:
  // the BMI is made from both.
  static Json checkedReading(const Json &body);
  // Whether a checked row is critical (VitalThresholds).
  static bool isCritical(const Json &row);
  // weight / (height in metres)², to one decimal.
  static double bodyMassIndex(double weightKg, double heightCm);

  // Adds checkedReading(body) for the patient at `recordedAt` and returns it
  // as the API sends it; nothing is stored when it throws.
  Json add(std::int64_t patientId, const Json &body, const std::string &recordedAt);
  // The patient's readings, newest first; of one type when `vitalType` is
  // given (an unknown type has none).
  Json list(std::int64_t patientId, const std::optional<std::string> &vitalType);

private:
  Db &m_db;
};

// The server's local date and time as "yyyy-MM-ddTHH:mm:ss".
std::string localDateTimeNow();

}  // namespace qelora::sandbox
