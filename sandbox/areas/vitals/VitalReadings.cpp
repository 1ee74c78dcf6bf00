/*
 * Turns a patient's submitted measurement into a checked row, stores it, and reads stored rows
 * back in the API's shape. On the way in, add() calls checkedReading(), which picks the fields by
 * vital type, runs each through checkedValue() against a Range, and derives the BMI and the
 * critical flag before anything is written. On the way out, add() and list() both go through
 * readingJson(), so a new reading and a listed one look the same. The constant tables hold the
 * accepted codes, labels and limits; a refusal is thrown as an ApiError.
 */
#include "VitalReadings.h"

#include <array>
#include <cmath>
#include <ctime>
#include <string>

#include "core/Call.h"
#include "core/Db.h"
#include "core/Text.h"

namespace qelora::sandbox {
namespace {

struct Named {
  const char *code;
  const char *label;
};

// These codes must match the CHECK on vital_type in the schema: a code missing there fails on
// insert, and one missing here is refused before it.
constexpr std::array<Named, 5> kTypes = {{
    {"blood_pressure", "ضغط الدم"},
    {"glucose", "سكر الدم"},
    {"weight_bmi", "الوزن ومؤشر كتلة الجسم"},
    {"spo2", "نسبة الأكسجين"},
    {"temperature", "درجة الحرارة"},
}};

constexpr std::array<Named, 4> kGlucoseContexts = {{
    {"fasting", "صائم"},
    {"post_prandial", "بعد الأكل بساعتين"},
    {"random", "عشوائي"},
    {"bedtime", "قبل النوم"},
}};

// Doubles as the membership test: a null result means the code is not in the table. The comparison
// is exact, so case matters.
const char *labelOf(const auto &table, const std::string &code) {
  for (const Named &entry : table)
    if (code == entry.code)
      return entry.label;
  return nullptr;
}

// A value the type requires, within [low, high].
struct Range {
  const char *key;
  const char *name;  // as the refusal names it
  double low;
  double high;
  bool whole;
};

// Trims the six decimals of std::to_string for the refusal text: 50.000000 becomes 50, and
// 39.500000 would become 39.5.
std::string numberText(double value) {
  std::string text = std::to_string(value);
  // The decimal point stops the trimming, so the zeros of 1000 survive; the point itself is
  // removed next.
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.')
    text.pop_back();
  return text;
}

// The value of `range.key` in `body`, checked; throws the Arabic refusal.
Json checkedValue(const Json &body, const Range &range) {
  const std::string name = std::string("\"") + range.name + "\"";
  // Null counts as missing. The key must be known to exist before the const body is indexed, since
  // indexing an absent key there is undefined.
  if (!body.contains(range.key) || body[range.key].is_null())
    throw ApiError(400, "حقل " + name + " مطلوب");
  const Json &value = body[range.key];
  // The test is on the JSON type, not the value: 120.0 is a floating-point number and is refused
  // where a whole number is required.
  if (range.whole ? !value.is_number_integer() : !value.is_number())
    throw ApiError(400, "حقل " + name + (range.whole ? " يجب أن يكون عدداً صحيحاً" : " يجب أن يكون رقماً"));
  const double number = value.get<double>();
  // Both limits are accepted, so an SpO2 of exactly 50 or 100 passes.
  if (!std::isfinite(number) || number < range.low || number > range.high)
    throw ApiError(400, "قيمة " + name + " خارج النطاق المقبول (" + numberText(range.low) + " - " +
                            numberText(range.high) + ")");
  // Whole values stay integers, so they are stored and sent back without a decimal part.
  return range.whole ? Json(value.get<std::int64_t>()) : Json(number);
}

// These limits only reject implausible input. They are wider than VitalThresholds, so that
// critical readings can still be recorded.
constexpr Range kSystolic{"systolic_bp", "الضغط الانقباضي", 50, 260, true};
constexpr Range kDiastolic{"diastolic_bp", "الضغط الانبساطي", 30, 180, true};
constexpr Range kPulse{"pulse_rate", "النبض", 20, 250, true};
constexpr Range kGlucose{"glucose_value", "نسبة السكر", 10, 1000, false};
constexpr Range kWeight{"weight_kg", "الوزن", 2, 400, false};
constexpr Range kHeight{"height_cm", "الطول", 40, 250, false};
constexpr Range kSpo2{"spo2_percent", "نسبة الأكسجين", 50, 100, true};
constexpr Range kTemperature{"temperature_celsius", "درجة الحرارة", 30, 45, false};

// Copies null columns through as null, so every reading has the same keys whatever its type, and
// turns the stored 0 or 1 into a boolean.
Json readingJson(const DbRow &row) {
  const std::string type = row["vital_type"].get<std::string>();
  Json reading = {{"id", row["id"]},
                  {"vital_type", type},
                  {"vital_type_display", labelOf(kTypes, type)},
                  {"systolic_bp", row["systolic_bp"]},
                  {"diastolic_bp", row["diastolic_bp"]},
                  {"pulse_rate", row["pulse_rate"]},
                  {"glucose_value", row["glucose_value"]},
                  {"glucose_context", row["glucose_context"]},
                  {"glucose_context_display", nullptr},
                  {"weight_kg", row["weight_kg"]},
                  {"height_cm", row["height_cm"]},
                  {"computed_bmi", row["computed_bmi"]},
                  {"spo2_percent", row["spo2_percent"]},
                  {"temperature_celsius", row["temperature_celsius"]},
                  {"notes", row["notes"]},
                  {"is_critical_flag", row["is_critical_flag"].get<std::int64_t>() != 0},
                  {"recorded_at", row["recorded_at"]}};
  // Only glucose rows carry a context; for the others the display text keeps the null set above.
  if (row["glucose_context"].is_string())
    if (const char *label = labelOf(kGlucoseContexts, row["glucose_context"].get<std::string>()))
      reading["glucose_context_display"] = label;
  return reading;
}

}  // namespace

// The height must not be zero; checkedReading() guarantees this by requiring at least 40 cm.
double VitalReadings::bodyMassIndex(double weightKg, double heightCm) {
  const double metres = heightCm / 100;
  // Scaling by 10 around the rounding keeps one decimal: 92.4 kg at 175 cm is 92.4 / 3.0625 =
  // 30.17, which gives 30.2.
  return std::round(weightKg / (metres * metres) * 10) / 10;
}

// Builds a new row instead of editing the body, so fields of other types, and any BMI or critical
// flag the client sends, are ignored.
Json VitalReadings::checkedReading(const Json &body) {
  if (!body.contains("vital_type") || !body["vital_type"].is_string() ||
      !labelOf(kTypes, body["vital_type"].get<std::string>()))
    throw ApiError(400, text::badVitalType);
  const std::string type = body["vital_type"].get<std::string>();
  Json row = {{"vital_type", type}, {"notes", ""}};
  if (body.contains("notes") && !body["notes"].is_null()) {
    if (!body["notes"].is_string() || characterCount(body["notes"].get<std::string>()) > maxNotesCharacters)
      throw ApiError(400, text::badVitalNotes);
    row["notes"] = body["notes"];
  }
  if (type == "blood_pressure") {
    row["systolic_bp"] = checkedValue(body, kSystolic);
    row["diastolic_bp"] = checkedValue(body, kDiastolic);
    // Equal pressures are refused too. The comparison needs both values checked as integers first.
    if (row["systolic_bp"].get<std::int64_t>() <= row["diastolic_bp"].get<std::int64_t>())
      throw ApiError(400, text::systolicNotAboveDiastolic);
    // The pulse is optional, but once given it must pass its range like the rest.
    if (body.contains("pulse_rate") && !body["pulse_rate"].is_null())
      row["pulse_rate"] = checkedValue(body, kPulse);
  } else if (type == "glucose") {
    row["glucose_value"] = checkedValue(body, kGlucose);
    // Set first, so that an absent or null context keeps this default while a wrong one is still
    // refused.
    row["glucose_context"] = "fasting";
    if (body.contains("glucose_context") && !body["glucose_context"].is_null()) {
      const Json &context = body["glucose_context"];
      if (!context.is_string() || !labelOf(kGlucoseContexts, context.get<std::string>()))
        throw ApiError(400, text::badGlucoseContext);
      row["glucose_context"] = context;
    }
  } else if (type == "weight_bmi") {
    row["weight_kg"] = checkedValue(body, kWeight);
    row["height_cm"] = checkedValue(body, kHeight);
    row["computed_bmi"] = bodyMassIndex(row["weight_kg"].get<double>(), row["height_cm"].get<double>());
  } else if (type == "spo2") {
    row["spo2_percent"] = checkedValue(body, kSpo2);
  } else {
    // Temperature is the only type left, because unknown codes were refused at the top. A type
    // added to kTypes needs its own branch, or it would be read as a temperature.
    row["temperature_celsius"] = checkedValue(body, kTemperature);
  }
  // Comes last because it reads the values stored above.
  row["is_critical_flag"] = isCritical(row);
  return row;
}

// Expects a row from checkedReading(), as the type's keys are read without a presence check. The
// limits differ in strictness: a systolic of 180 is critical but 90 is not, and a glucose of
// exactly 70 or 300 is not.
bool VitalReadings::isCritical(const Json &row) {
  using T = VitalThresholds;
  const std::string type = row.value("vital_type", "");
  const auto number = [&row](const char *key) { return row[key].get<double>(); };
  if (type == "blood_pressure")
    return number("systolic_bp") >= T::systolicCrisis || number("diastolic_bp") >= T::diastolicCrisis ||
           number("systolic_bp") < T::systolicLow;
  if (type == "glucose")
    return number("glucose_value") < T::glucoseLow || number("glucose_value") > T::glucoseHigh;
  if (type == "spo2")
    return number("spo2_percent") < T::spo2Low;
  if (type == "temperature")
    return number("temperature_celsius") >= T::feverHigh || number("temperature_celsius") < T::hypothermia;
  return false;
}

Json VitalReadings::add(std::int64_t patientId, const Json &body, const std::string &recordedAt) {
  // Validation comes before the insert, so a refused body leaves no row.
  const Json row = checkedReading(body);
  // Gives the bound value for a column, or null when the checked row lacks the key because the
  // type does not use it.
  const auto optional = [&row](const char *key) -> DbValue {
    if (!row.contains(key) || row[key].is_null())
      return nullptr;
    // Integers are tested first because is_number() is true for them as well; in the other order
    // they would be bound as doubles.
    if (row[key].is_number_integer())
      return row[key].get<std::int64_t>();
    if (row[key].is_number())
      return row[key].get<double>();
    return row[key].get<std::string>();
  };
  // The values are bound by position, so their order must follow the column list.
  const std::int64_t id = m_db.execute(
      "INSERT INTO vital_readings (patient_id, vital_type, systolic_bp, diastolic_bp, pulse_rate, glucose_value, "
      "glucose_context, weight_kg, height_cm, computed_bmi, spo2_percent, temperature_celsius, notes, "
      "is_critical_flag, recorded_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {patientId, row["vital_type"].get<std::string>(), optional("systolic_bp"), optional("diastolic_bp"),
       optional("pulse_rate"), optional("glucose_value"), optional("glucose_context"), optional("weight_kg"),
       optional("height_cm"), optional("computed_bmi"), optional("spo2_percent"), optional("temperature_celsius"),
       row["notes"].get<std::string>(), std::int64_t(row["is_critical_flag"].get<bool>() ? 1 : 0), recordedAt});
  // The row is read back by its new id, so the reply shows what was stored, including the columns
  // left null.
  return readingJson(*m_db.queryOne("SELECT * FROM vital_readings WHERE id = ?", {id}));
}

Json VitalReadings::list(std::int64_t patientId, const std::optional<std::string> &vitalType) {
  // The fixed-width time text sorts chronologically, and the id settles readings recorded in the
  // same second.
  const std::vector<DbRow> rows =
      vitalType ? m_db.query("SELECT * FROM vital_readings WHERE patient_id = ? AND vital_type = ? "
                             "ORDER BY recorded_at DESC, id DESC",
                             {patientId, *vitalType})
                : m_db.query("SELECT * FROM vital_readings WHERE patient_id = ? ORDER BY recorded_at DESC, id DESC",
                             {patientId});
  Json readings = Json::array();
  for (const DbRow &row : rows)
    readings.push_back(readingJson(row));
  return readings;
}

std::string localDateTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Fills the caller's own struct, unlike localtime(), whose shared buffer another thread could
  // overwrite.
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

}  // namespace qelora::sandbox
