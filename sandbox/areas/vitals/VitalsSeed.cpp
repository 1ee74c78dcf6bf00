// Six weeks of the demo patient's home measurements (a diabetic with high
// blood pressure): blood pressure and glucose every few days, weight, SpO2
// and temperature each week, with critical readings among them (a
// hypertensive crisis, a low and a very high glucose, an SpO2 of 88 during
// a chest infection and its fever of 39.8). The second demo patient has none.
#include "VitalsArea.h"

#include <cstdio>
#include <string>

#include "VitalReadings.h"
#include "areas/auth/AuthArea.h"
#include "areas/auth/Users.h"
#include "core/Dates.h"
#include "core/Seeding.h"

namespace qelora::sandbox::vitals {
namespace {

// `daysAgo` days before today at hh:mm, as recorded_at.
std::string at(int daysAgo, int hour, int minute) {
  char clock[16];
  std::snprintf(clock, sizeof clock, "T%02d:%02d:00", hour, minute);
  return formatDate(localToday() - std::chrono::days(daysAgo)) + clock;
}

}  // namespace

void seed(Seeding &seeding) {
  if (!seeding.wasEmpty("vital_readings"))
    return;
  const auto patient = Users(seeding.db).byUsername(auth::demoPhone);
  if (!patient)
    return;
  VitalReadings readings(seeding.db);
  const auto add = [&](int daysAgo, int hour, const Json &body) { readings.add(patient->id, body, at(daysAgo, hour, 15)); };

  const int pressures[][3] = {{41, 146, 94}, {38, 142, 92}, {35, 150, 96}, {31, 138, 88}, {28, 144, 90},
                              {24, 185, 125}, {23, 158, 100}, {20, 140, 90}, {16, 136, 86}, {13, 132, 84},
                              {9, 134, 85}, {6, 128, 82}, {2, 126, 80}};
  for (const auto &p : pressures) {
    Json body = {{"vital_type", "blood_pressure"}, {"systolic_bp", p[1]}, {"diastolic_bp", p[2]},
                 {"pulse_rate", 72 + p[0] % 9}};
    if (p[1] >= 180)
      body["notes"] = "صداع شديد وزغللة، تم الاتصال بالطبيب";
    add(p[0], 8, body);
  }

  struct Glucose {
    int daysAgo;
    double value;
    const char *context;
    const char *notes;
  };
  const Glucose glucose[] = {{40, 132, "fasting", ""},       {37, 188, "post_prandial", ""},
                             {33, 126, "fasting", ""},       {30, 62, "fasting", "تعرق ورجفة، تناولت عصيراً"},
                             {27, 171.5, "post_prandial", ""}, {22, 118, "fasting", ""},
                             {19, 322, "random", "بعد حفلة عائلية"}, {15, 121, "fasting", ""},
                             {11, 158, "bedtime", ""},       {7, 114, "fasting", ""},
                             {3, 105.6, "fasting", ""},      {1, 149, "post_prandial", ""}};
  for (const Glucose &g : glucose)
    add(g.daysAgo, 7, {{"vital_type", "glucose"}, {"glucose_value", g.value}, {"glucose_context", g.context},
                       {"notes", g.notes}});

  const double weights[][2] = {{42, 92.4}, {35, 91.8}, {28, 91.1}, {21, 90.6}, {14, 90.0}, {7, 89.3}, {1, 88.9}};
  for (const auto &w : weights)
    add(int(w[0]), 6, {{"vital_type", "weight_bmi"}, {"weight_kg", w[1]}, {"height_cm", 175}});

  const int oxygen[][2] = {{39, 97}, {32, 96}, {25, 88}, {24, 93}, {18, 97}, {11, 98}, {4, 97}};
  for (const auto &o : oxygen) {
    Json body = {{"vital_type", "spo2"}, {"spo2_percent", o[1]}};
    if (o[1] < 90)
      body["notes"] = "ضيق تنفس مع التهاب صدري";
    add(o[0], 9, body);
  }

  const double temperatures[][2] = {{38, 36.8}, {26, 38.2}, {25, 39.8}, {24, 38.6}, {17, 36.9}, {10, 37.0}, {3, 36.75}};
  for (const auto &t : temperatures) {
    Json body = {{"vital_type", "temperature"}, {"temperature_celsius", t[1]}};
    if (t[1] >= 39.5)
      body["notes"] = "حمى مع قشعريرة";
    add(int(t[0]), 20, body);
  }
}

}  // namespace qelora::sandbox::vitals
