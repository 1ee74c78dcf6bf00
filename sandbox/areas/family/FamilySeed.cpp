// The demo patient's family: a newborn daughter, whose birth doses were given
// and whose two-month dose was missed, with her later doses scheduled; and a
// seven-year-old son with a medical file (prescriptions, a blood count with
// its PDF report, an X-ray report) and his childhood doses given. The demo
// patient's own schedule holds a few adult doses. The second demo patient
// has no members and no schedule.
#include "FamilyArea.h"

#include <chrono>
#include <vector>

#include "FamilyMembers.h"
#include "Vaccinations.h"
#include "areas/auth/AuthArea.h"
#include "areas/auth/Users.h"
#include "areas/medicalfile/ReportPdf.h"
#include "core/Dates.h"
#include "core/MediaStore.h"
#include "core/Seeding.h"

namespace qelora::sandbox::family {
namespace {

// Shared by the lab record's report_file path in seedSon and by writeReportFile, so that the link
// and the saved file keep the same name.
constexpr const char *childReport = "child-cbc.pdf";
constexpr const char *birthFacility = "مستشفى السبعين للأمومة والطفولة";
constexpr const char *healthCentre = "مركز صحي الحصبة";

// Relies on add returning the row id under "id". That number, not the wire id, is what the doses
// and file records take as their member.
std::int64_t memberRowId(const Json &member) {
  return member["id"].get<std::int64_t>();
}

// Dates are counted back from `today`, so the girl is 75 days old on whatever day the seeding
// runs.
void seedNewborn(Db &db, std::int64_t guardian, Date today) {
  NewMember girl;
  girl.guardianId = guardian;
  girl.fullName = "ريم محمد أحمد العبسي";
  girl.relationType = "child";
  girl.gender = "F";
  girl.age = "0";
  const std::int64_t id = memberRowId(FamilyMembers(db).add(girl));

  // At 75 days the two-month doses fell due 15 days ago and the four-month dose (day 120) is still
  // 45 days ahead.
  const Date birth = today - std::chrono::days(75);
  // A month counts as a flat 30 days: due(2) is day 60 after birth and due(18) is day 540.
  const auto due = [birth](int months) { return formatDate(birth + std::chrono::days(months * 30)); };
  const std::string born = formatDate(birth);
  Vaccinations doses(db);
  // The values fill VaccineDose by position, so a field added or moved in that struct shifts each
  // row here. The vaccine id names the vaccine and not the dose, hence 4 on all three Pentavalent
  // rows. The status is written out rather than worked out from the due date.
  const std::vector<VaccineDose> schedule = {
      {1, "BCG", "لقاح السل (BCG)", "جرعة واحدة", 0, born, "administered", born, birthFacility, "BCG-2291", ""},
      {2, "Hepatitis B", "التهاب الكبد البائي (Hep B)", "جرعة الولادة", 0, born, "administered", born, birthFacility,
       "HB-7710", ""},
      {3, "OPV", "شلل الأطفال الفموي (OPV)", "الجرعة الصفرية", 0, born, "administered", born, std::nullopt,
       std::nullopt, ""},
      {4, "Pentavalent", "اللقاح الخماسي", "الجرعة الأولى", 2, due(2), "missed", std::nullopt, std::nullopt,
       std::nullopt, "لم يحضر الموعد"},
      {5, "PCV", "المكورات الرئوية (PCV)", "الجرعة الأولى", 2, due(2), "scheduled", std::nullopt, std::nullopt,
       std::nullopt, ""},
      {4, "Pentavalent", "اللقاح الخماسي", "الجرعة الثانية", 4, due(4), "scheduled", std::nullopt, std::nullopt,
       std::nullopt, ""},
      {4, "Pentavalent", "اللقاح الخماسي", "الجرعة الثالثة", 6, due(6), "scheduled", std::nullopt, std::nullopt,
       std::nullopt, ""},
      {6, "Measles-Rubella", "الحصبة والحصبة الألمانية (MR)", "الجرعة الأولى", 9, due(9), "scheduled", std::nullopt,
       std::nullopt, std::nullopt, ""},
      {7, "Vitamin A", std::nullopt, "الجرعة الأولى", 12, due(12), "scheduled", std::nullopt, std::nullopt,
       std::nullopt, ""},
      {6, "Measles-Rubella", "الحصبة والحصبة الألمانية (MR)", "الجرعة الثانية", 18, due(18), "scheduled",
       std::nullopt, std::nullopt, std::nullopt, ""},
  };
  // Insertion order matters: schedules are listed by recommended age and then by row id, so the
  // three doses at age 0 come out in the order written here.
  for (const VaccineDose &dose : schedule)
    doses.addForMember(id, dose);
}

// The member row comes first because the file records and the doses both refer to its id.
void seedSon(Db &db, std::int64_t guardian, Date today) {
  NewMember boy;
  boy.guardianId = guardian;
  boy.fullName = "يوسف محمد أحمد العبسي";
  boy.relationType = "child";
  boy.gender = "M";
  boy.age = "7";
  const std::int64_t id = memberRowId(FamilyMembers(db).add(boy));

  // Gives bare date text; the prescriptions append a time of day to it to make their created_at.
  const auto daysAgo = [today](int days) { return formatDate(today - std::chrono::days(days)); };
  FamilyMembers members(db);
  // The "id" inside a record is part of the record's own JSON and starts again at 1 for each kind.
  // It is unrelated to the row id in family_file_records.
  members.addFileRecord(id, "prescriptions",
                        {{"id", 1},
                         {"rx_id", "RX-C-101"},
                         {"medication_name", "أموكسيسيلين شراب 250 ملغ"},
                         {"strength", "250mg/5ml"},
                         {"form", "شراب"},
                         {"dose", "5 مل"},
                         {"frequency", "3 مرات يومياً"},
                         {"duration", "7 أيام"},
                         {"instructions", "بعد الأكل"},
                         {"status", "active"},
                         {"created_at", daysAgo(6) + "T10:00:00"}});
  // Dated five minutes after the first prescription and added after it, so time order and entry
  // order agree.
  members.addFileRecord(id, "prescriptions",
                        {{"id", 2},
                         {"rx_id", "RX-C-102"},
                         {"medication_name", "باراسيتامول شراب"},
                         {"strength", "120mg/5ml"},
                         {"form", "شراب"},
                         {"dose", "7.5 مل"},
                         {"frequency", "عند الحاجة"},
                         {"duration", "3 أيام"},
                         {"instructions", "عند ارتفاع الحرارة"},
                         {"status", "active"},
                         {"created_at", daysAgo(6) + "T10:05:00"}});
  // The dates tell one story: ordered seven days ago, completed six days ago, the day both
  // prescriptions were written. The report path must match the folder and name that
  // writeReportFile saves under.
  members.addFileRecord(id, "lab_results",
                        {{"id", 1},
                         {"service_name", "صورة دم كاملة (CBC)"},
                         {"result_value", "ضمن الحدود الطبيعية"},
                         {"normal_range", ""},
                         {"abnormal_flags", ""},
                         {"status", "completed"},
                         {"date_ordered", daysAgo(7)},
                         {"date_completed", daysAgo(6)},
                         {"report_file", std::string("/media/reports/") + childReport}});
  // The link is sent as an explicit null, so the key is still present in a record that has no
  // images.
  members.addFileRecord(id, "radiology_reports",
                        {{"id", 1},
                         {"service_name", "أشعة صدر للأطفال"},
                         {"modality", "أشعة سينية (X-Ray)"},
                         {"radiologist_notes", "لا توجد علامات التهاب رئوي."},
                         {"status", "completed"},
                         {"dicom_link", nullptr},
                         {"date_ordered", daysAgo(7)},
                         {"date_completed", daysAgo(7)}});

  // Seven years of 365 days is 2555 days. Leap days are not counted, so this birth date falls a
  // day or two short of seven calendar years.
  const std::string given = daysAgo(7 * 365);
  Vaccinations doses(db);
  // Subtracting from the age gives the day a dose was given: 7 * 365 - 60 is 60 days after birth
  // (two 30-day months) and 7 * 365 - 540 is 18 such months. The booster at 2 * 365 days ago falls
  // five years after birth, matching its 60 months.
  const std::vector<VaccineDose> schedule = {
      {1, "BCG", "لقاح السل (BCG)", "جرعة واحدة", 0, given, "administered", given, birthFacility, std::nullopt, ""},
      {4, "Pentavalent", "اللقاح الخماسي", "الجرعة الأولى", 2, std::nullopt, "administered", daysAgo(7 * 365 - 60),
       healthCentre, std::nullopt, ""},
      {6, "Measles-Rubella", "الحصبة والحصبة الألمانية (MR)", "الجرعة الثانية", 18, std::nullopt, "administered",
       daysAgo(7 * 365 - 540), healthCentre, std::nullopt, ""},
      {8, "DTP booster", "الثلاثي البكتيري (منشطة)", "الجرعة المنشطة", 60, std::nullopt, "administered",
       daysAgo(2 * 365), std::nullopt, std::nullopt, ""},
  };
  for (const VaccineDose &dose : schedule)
    doses.addForMember(id, dose);
}

// These rows belong to the patient directly, so they go through addForPatient and leave member_id
// NULL.
void seedOwnSchedule(Db &db, std::int64_t patient, Date today) {
  const auto daysAgo = [today](int days) { return formatDate(today - std::chrono::days(days)); };
  Vaccinations doses(db);
  // All three share the age of 216 months (18 years), so only their order here decides how they
  // are listed.
  const std::vector<VaccineDose> schedule = {
      {20, "Td", "الكزاز والدفتيريا (Td)", "الجرعة المنشطة", 216, std::nullopt, "administered", daysAgo(400),
       healthCentre, "TD-5521", ""},
      {21, "COVID-19", "كوفيد-19", "الجرعة الأولى", 216, std::nullopt, "administered", daysAgo(900), std::nullopt,
       std::nullopt, ""},
      {22, "Influenza", "الإنفلونزا الموسمية", "جرعة سنوية", 216, formatDate(today + std::chrono::days(30)),
       "scheduled", std::nullopt, std::nullopt, std::nullopt, ""},
  };
  for (const VaccineDose &dose : schedule)
    doses.addForPatient(patient, dose);
}

void writeReportFile(MediaStore &media) {
  // A file already in the store is kept, which makes the function harmless to repeat on a later
  // start.
  if (media.resolve(std::string("reports/") + childReport))
    return;
  media.saveAs("reports", childReport,
               reportPdf("Laboratory report: Complete blood count",
                         {"Patient: family member (child)", "CBC: within normal limits"}));
}

}  // namespace

// Needs the demo patient's account to exist already. Without it no family rows are written and no
// error is raised.
void seed(Seeding &seeding) {
  // Both tables must have been empty, so existing members or doses are never mixed with demo rows.
  if (seeding.wasEmpty("family_members") && seeding.wasEmpty("vaccinations")) {
    if (const auto patient = Users(seeding.db).byUsername(auth::demoPhone)) {
      // Read once and passed to all three, so a seeding that runs across midnight still uses one
      // date throughout.
      const Date today = localToday();
      seedNewborn(seeding.db, patient->id, today);
      seedSon(seeding.db, patient->id, today);
      seedOwnSchedule(seeding.db, patient->id, today);
    }
  }
  // Registered outside the condition above, so a missing report file is written again even when
  // the rows were seeded earlier. The callback holds `seeding` by reference, which must therefore
  // still be alive when it runs.
  seeding.afterCommit([&seeding] { writeReportFile(seeding.media); });
}

}  // namespace qelora::sandbox::family
