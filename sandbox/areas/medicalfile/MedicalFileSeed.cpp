// The demo patient's medical file: lab results that reach every reading of the
// client's interpreter (glycated haemoglobin, fasting glucose and creatinine
// in each band, a result with its unit, one sent as a number, one written in
// Arabic-Indic digits, one without a number, one without a name), radiology
// reports with and without notes, modality and file, and prescriptions that
// name their medication either way, among them one that the emergency card's
// allergies forbid and two that interact. The report files are PDFs made here and
// written again whenever they are missing.
#include "MedicalFileArea.h"

#include <chrono>
#include <vector>

#include "MedicalRecords.h"
#include "ReportPdf.h"
#include "areas/auth/AuthArea.h"
#include "areas/auth/Users.h"
#include "core/Dates.h"
#include "core/MediaStore.h"
#include "core/Seeding.h"

namespace qelora::sandbox::medicalfile {
namespace {

// The name does double duty: seedFile() turns it into the path stored with a record, and
// writeReportFiles() looks it up and saves under it. The title and lines become the page's text.
struct ReportFile {
  const char *name;  // under /media/reports/
  const char *title;
  std::vector<std::string> lines;
};

// Built on the first call and then shared by reference. A name passed to reportPath() in
// seedFile() must match one here, or the record would point to a report that writeReportFiles()
// doesn't make.
const std::vector<ReportFile> &reportFiles() {
  static const std::vector<ReportFile> files = {
      {"lab-hba1c.pdf", "Laboratory report: HbA1c", {"Patient: demo patient", "HbA1c: 5.4 %", "Reference: 4.0 - 5.6 %"}},
      {"lab-fasting-glucose.pdf",
       "Laboratory report: Fasting blood sugar",
       {"Patient: demo patient", "Fasting glucose: 112 mg/dL", "Reference: 70 - 100 mg/dL"}},
      {"lab-creatinine.pdf",
       "Laboratory report: Serum creatinine",
       {"Patient: demo patient", "Creatinine: 1.8 mg/dL", "Reference: 0.6 - 1.2 mg/dL"}},
      {"radiology-chest-xray.pdf",
       "Radiology report: Chest X-ray (PA view)",
       {"Patient: demo patient", "Findings: clear lung fields, normal cardiac silhouette."}},
      {"radiology-knee-mri.pdf", "Radiology report: MRI of the right knee", {"Patient: demo patient", "Images attached."}},
  };
  return files;
}

// Records carry the path with the leading "/media/", so "lab-hba1c.pdf" becomes
// "/media/reports/lab-hba1c.pdf". The media store is asked for the same file as
// "reports/lab-hba1c.pdf".
std::string reportPath(const char *name) {
  return std::string("/media/reports/") + name;
}

// Fills three local tables and copies them row by row into entries for MedicalRecords. Fields that
// a table lacks, such as the status, keep the defaults of the entry structs. It doesn't look for
// existing rows, so a second call would add the records again; seed() guards against that.
void seedFile(Db &db, std::int64_t patient) {
  MedicalRecords records(db);
  const Date today = localToday();
  // Today is read once and captured by value, so the ages below count back from the same day even
  // if midnight passes while the rows are added.
  const auto daysAgo = [today](int days) { return formatDate(today - std::chrono::days(days)); };

  // The optional columns separate a missing value, stored as NULL, from an empty string, which is
  // stored as it is.
  struct Lab {
    std::optional<std::string> name;
    std::optional<std::string> result;
    // Decides the JSON type of the reply, not the stored text: "7.2" with true is sent as the
    // number 7.2, while "6.1" with false stays a string.
    bool number;
    const char *range;
    const char *flags;
    // Days since completion. The order date is one day earlier, so the value also sets the place
    // in the list.
    int age;
    std::optional<std::string> file;
  };
  // The rows are grouped by kind of test, not by date. The reply sorts them by order date, so the
  // unnamed result of age 2 comes first and the one of age 90 last.
  const std::vector<Lab> labs = {
      {"HbA1c (السكر التراكمي)", "5.4 %", false, "4.0 - 5.6 %", "", 90, reportPath("lab-hba1c.pdf")},
      {"السكر التراكمي HbA1c", "6.1", false, "4.0 - 5.6 %", "H", 60, std::nullopt},
      {"Glycated Hemoglobin", "7.2", true, "4.0 - 5.6 %", "H", 30, std::nullopt},
      {"Fasting Blood Sugar", "62 mg/dL", false, "70 - 100 mg/dL", "L", 75, std::nullopt},
      {"سكر صائم", "95", false, "70 - 100 mg/dL", "", 45, std::nullopt},
      {"Fasting Glucose", "112 mg/dL", false, "70 - 100 mg/dL", "H", 20, reportPath("lab-fasting-glucose.pdf")},
      {"FBS (Fasting)", "140", false, "70 - 100 mg/dL", "HH", 10, std::nullopt},
      {"Creatinine", "0.9 mg/dL", false, "0.6 - 1.2 mg/dL", "", 50, std::nullopt},
      {"كرياتينين الدم", "1.8", false, "0.6 - 1.2 mg/dL", "H", 8, reportPath("lab-creatinine.pdf")},
      {"HbA1c", "٦٫٢", false, "4.0 - 5.6 %", "", 5, std::nullopt},
      {"Complete Blood Count (CBC)", "ضمن الحدود الطبيعية", false, "", "", 4, std::nullopt},
      {"Vitamin D (25-OH)", "28 ng/mL", false, "30 - 100 ng/mL", "L", 3, std::nullopt},
      {std::nullopt, "سلبي", false, "", "", 2, std::nullopt},
  };
  for (const Lab &lab : labs) {
    LabEntry entry;
    entry.patientId = patient;
    entry.serviceName = lab.name;
    entry.resultValue = lab.result;
    entry.resultIsNumber = lab.number;
    entry.normalRange = lab.range;
    entry.abnormalFlags = lab.flags;
    // An age of 90 gives a test ordered 91 days ago and completed 90 days ago, which keeps the
    // order date before the completion date.
    entry.dateOrdered = daysAgo(lab.age + 1);
    entry.dateCompleted = daysAgo(lab.age);
    entry.reportFile = lab.file;
    records.addLab(entry);
  }

  struct Radiology {
    const char *name;
    // Without a value the reply has no "modality" key at all, unlike a missing name, which is sent
    // as null.
    std::optional<std::string> modality;
    // Empty notes are stored and sent as an empty string, not as null.
    const char *notes;
    int age;
    std::optional<std::string> file;
  };
  const std::vector<Radiology> scans = {
      {"أشعة سينية على الصدر (Chest X-Ray)", "X-Ray",
       "الرئتان صافيتان، وحجم القلب طبيعي، ولا توجد علامات التهاب.", 40, reportPath("radiology-chest-xray.pdf")},
      {"رنين مغناطيسي للركبة اليمنى", "MRI", "", 25, reportPath("radiology-knee-mri.pdf")},
      {"موجات فوق صوتية للبطن", std::nullopt, "", 12, std::nullopt},
      {"أشعة مقطعية للجيوب الأنفية", "CT", "سماكة بسيطة في بطانة الجيب الفكي الأيمن.", 6, std::nullopt},
  };
  for (const Radiology &scan : scans) {
    RadiologyEntry entry;
    entry.patientId = patient;
    entry.serviceName = scan.name;
    entry.modality = scan.modality;
    entry.radiologistNotes = scan.notes;
    entry.dateOrdered = daysAgo(scan.age + 1);
    entry.dateCompleted = daysAgo(scan.age);
    entry.reportFile = scan.file;
    records.addRadiology(entry);
  }

  struct Prescription {
    // Selects the JSON layout in prescriptionJson(). The other columns are filled the same way
    // whatever the shape.
    const char *shape;
    const char *name;
    const char *strength;
    const char *form;
    const char *dose;
    const char *frequency;
    const char *duration;
    const char *instructions;
    int age;
  };
  const std::vector<Prescription> prescriptions = {
      {"flat", "ميتفورمين", "500 ملغ", "أقراص", "قرص واحد", "مرتين يومياً", "3 أشهر", "بعد الأكل", 30},
      {"nested", "أملوديبين", "5 ملغ", "أقراص", "قرص واحد", "مرة يومياً", "شهر", "صباحاً", 20},
      {"nested_null", "أتورفاستاتين", "20 ملغ", "أقراص", "قرص واحد", "مرة يومياً مساءً", "6 أشهر", "", 10},
      {"flat", "أوميبرازول", "20 ملغ", "كبسولات", "كبسولة واحدة", "قبل الفطور", "أسبوعان", "على معدة فارغة", 5},
      // Against the emergency card's penicillin allergy, and a pair that
      // interacts (an anticoagulant with aspirin): the device warns of both.
      {"flat", "أوجمنتين (Augmentin)", "1 غ", "أقراص", "قرص واحد", "كل 12 ساعة", "7 أيام", "مع بداية الأكل", 3},
      {"nested", "وارفارين (Warfarin)", "5 ملغ", "أقراص", "قرص واحد", "مرة يومياً مساءً", "3 أشهر",
       "في نفس الموعد يومياً مع فحص INR دوري", 2},
      {"flat", "أسبرين (Aspirin)", "81 ملغ", "أقراص", "قرص واحد", "مرة يومياً", "شهر", "بعد الغداء", 1},
  };
  // The number is used before it is incremented, so the seven rows get RX-2401 to RX-2407.
  int rx = 1;
  for (const Prescription &p : prescriptions) {
    PrescriptionEntry entry;
    entry.patientId = patient;
    entry.rxId = "RX-" + std::to_string(2400 + rx++);
    entry.shape = p.shape;
    entry.medicationName = p.name;
    entry.strength = p.strength;
    entry.form = p.form;
    entry.dose = p.dose;
    entry.frequency = p.frequency;
    entry.duration = p.duration;
    entry.instructions = p.instructions;
    // The time of day is fixed, so the day alone orders these prescriptions; the ages differ,
    // which leaves no ties.
    entry.createdAt = daysAgo(p.age) + "T09:00:00";
    records.addPrescription(entry);
  }
}

// Works file by file: a report that the store already resolves is left untouched, and a missing
// one is rendered and saved. This makes repeated runs harmless to existing files, but a changed
// title or line reaches the disk only after the old PDF is removed.
void writeReportFiles(MediaStore &media) {
  for (const ReportFile &file : reportFiles()) {
    if (media.resolve(std::string("reports/") + file.name))
      continue;
    media.saveAs("reports", file.name, reportPdf(file.title, file.lines));
  }
}

}  // namespace

// The records go in only if the three tables were all empty beforehand. Rows in just one of them
// are enough to skip the whole set, so demo rows don't mix with a file already in use.
void seed(Seeding &seeding) {
  if (seeding.wasEmpty("medical_lab_results") && seeding.wasEmpty("medical_radiology_reports") &&
      seeding.wasEmpty("medical_prescriptions")) {
    // Without the demo user there is no patient id to attach records to, so none are added; the
    // PDFs are still scheduled below.
    if (const auto patient = Users(seeding.db).byUsername(auth::demoPhone))
      seedFile(seeding.db, patient->id);
  }
  // Registered outside the condition, so missing PDFs are made again even when the tables already
  // hold rows. The callback keeps a reference to seeding, which must therefore still exist when it
  // runs.
  seeding.afterCommit([&seeding] { writeReportFiles(seeding.media); });
}

}  // namespace qelora::sandbox::medicalfile
