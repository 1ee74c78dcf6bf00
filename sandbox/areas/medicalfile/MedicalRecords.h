#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Reply.h"

namespace qelora::sandbox {

class Db;

namespace text {
inline constexpr const char *reportFileMissing = "يرجى إرفاق ملف التقرير";
inline constexpr const char *reportFileType = "صيغة الملف غير مدعومة، يرجى اختيار ملف PDF أو صورة PNG أو JPG";
inline constexpr const char *reportFileTooLarge = "حجم الملف كبير جداً، الحد الأقصى 10 ميغابايت";
inline constexpr const char *reportFileEmpty = "الملف المرفوع فارغ";
inline constexpr const char *reportFileContent = "محتوى الملف لا يطابق صيغته";
inline constexpr const char *reportNameMissing = "يرجى كتابة اسم الفحص";
inline constexpr const char *reportTypeUnknown = "نوع التقرير غير معروف";
inline constexpr const char *reportUploaded = "تم رفع التقرير بنجاح";
}  // namespace text

struct LabEntry {
  std::int64_t patientId = 0;
  std::optional<std::string> serviceName;
  std::optional<std::string> resultValue;
  bool resultIsNumber = false;  // sent as a JSON number
  std::string normalRange;
  std::string abnormalFlags;
  std::string status = "completed";
  std::string dateOrdered;
  std::optional<std::string> dateCompleted;
  std::optional<std::string> reportFile;  // "/media/..." path
};

struct RadiologyEntry {
  std::int64_t patientId = 0;
  std::optional<std::string> serviceName;
  std::optional<std::string> modality;  // none: the key is left out
  std::string radiologistNotes;
  std::string status = "completed";
  std::optional<std::string> dicomLink;
  std::string dateOrdered;
  std::optional<std::string> dateCompleted;
  std::optional<std::string> reportFile;
};

struct PrescriptionEntry {
  std::int64_t patientId = 0;
  std::string rxId;
  // "flat": "medication_name"; "nested": a "medication" object only;
  // "nested_null": "medication_name": null beside the object.
  std::string shape = "flat";
  std::string medicationName;
  std::string strength;
  std::string form;
  std::string dose;
  std::string frequency;
  std::string duration;
  std::string instructions;
  std::string status = "active";
  std::string createdAt;
};

// A report that a patient uploads: "lab" or "radiology", the test's name,
// the notes, and the stored file's "/media/..." path.
struct Investigation {
  std::int64_t patientId = 0;
  std::string type = "lab";
  std::string name;
  std::string notes;
  std::string reportFile;
  std::string date;  // "yyyy-MM-dd"
};

// The medical file of each patient: lab results, radiology reports and
// prescriptions, newest first (by the date ordered or written, then by the
// order of entry).
class MedicalRecords {
public:
  static constexpr std::size_t maxReportBytes = 10 * 1024 * 1024;

  explicit MedicalRecords(Db &db) : m_db(db) {}

  // The extension (lower case) of an acceptable report file: a name ending in
  // .pdf, .png, .jpg or .jpeg, 1 to maxReportBytes bytes whose beginning
  // matches that format. Throws ApiError 400 with the Arabic refusal.
  static std::string checkReportFile(const std::string &fileName, const std::string &content);

  std::int64_t addLab(const LabEntry &entry);
  std::int64_t addRadiology(const RadiologyEntry &entry);
  std::int64_t addPrescription(const PrescriptionEntry &entry);
  // Lists the report in the lab results or the radiology reports; returns
  // the record as the file sends it.
  Json addInvestigation(const Investigation &investigation);

  Json labResults(std::int64_t patientId);
  Json radiologyReports(std::int64_t patientId);
  Json prescriptions(std::int64_t patientId);
  // {"prescriptions", "lab_results", "radiology_reports", "unpaid_balance"}.
  Json file(std::int64_t patientId);

private:
  Db &m_db;
};

}  // namespace qelora::sandbox
