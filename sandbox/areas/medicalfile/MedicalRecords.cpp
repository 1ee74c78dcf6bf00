/*
 * Stores lab results, radiology reports and prescriptions as table rows and turns those rows into
 * the JSON of the medical file. Entries are written by the add methods with bound parameters, and
 * the list methods read them back per patient through one row-to-JSON helper per table. An
 * uploaded report takes the same path: it becomes a lab or radiology entry, is inserted, then read
 * back through the same helper, so its reply matches the later listing. File checking is separate
 * and static, and the add methods don't call it.
 */
#include "MedicalRecords.h"

#include <algorithm>

#include "core/Call.h"
#include "core/Db.h"

namespace qelora::sandbox {
namespace {

// Absent text becomes SQL NULL, while a present but empty string stays an empty string. The JSON
// helpers rely on that difference when they send null or drop a key.
DbValue orNull(const std::optional<std::string> &text) {
  return text ? DbValue(*text) : DbValue(nullptr);
}

// Takes what follows the last dot, so "scan.v2.PDF" gives "pdf". A name without a dot, or ending
// in one, gives an empty string, which checkReportFile() refuses as an unsupported type.
std::string lowerExtension(const std::string &fileName) {
  const auto dot = fileName.rfind('.');
  if (dot == std::string::npos)
    return {};
  std::string ext = fileName.substr(dot + 1);
  // The character goes in as unsigned char because std::tolower is undefined for negative values,
  // which bytes of a non-ASCII name can be where char is signed.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

// Compares the opening bytes only; the rest of the file isn't parsed. The extension must already
// be one of the four accepted, since anything other than pdf and png is tested as JPEG.
bool startsLike(const std::string &ext, const std::string &content) {
  if (ext == "pdf")
    return content.starts_with("%PDF-");
  if (ext == "png")
    return content.starts_with("\x89PNG\r\n\x1a\n");
  return content.starts_with("\xff\xd8\xff");  // jpg, jpeg
}

// A text column as the reply sends it: null for NULL.
Json textOrNull(const Json &row, const char *column) {
  return row[column].is_null() ? Json(nullptr) : row[column];
}

// The result is kept as text in the table, and result_is_number decides how it leaves: "7.2" with
// the flag set is sent as 7.2, without it as "7.2". A NULL result stays null whatever the flag
// says.
Json labJson(const Json &row) {
  Json result = textOrNull(row, "result_value");
  if (result.is_string() && row["result_is_number"].get<std::int64_t>() != 0) {
    try {
      // std::stod throws on text that doesn't start with a number and on values out of range; the
      // text is then sent unchanged instead of failing the whole list.
      result = std::stod(result.get<std::string>());
    } catch (const std::exception &) {
      // Kept as text.
    }
  }
  return {{"id", row["id"]},
          {"service_name", textOrNull(row, "service_name")},
          {"result_value", result},
          {"normal_range", row["normal_range"]},
          {"abnormal_flags", row["abnormal_flags"]},
          {"status", row["status"]},
          {"date_ordered", row["date_ordered"]},
          {"date_completed", textOrNull(row, "date_completed")},
          {"report_file", textOrNull(row, "report_file")}};
}

// Built step by step because two keys are conditional. A missing name, DICOM link or completion
// date is sent as null, but a missing modality or file leaves its key out, and clients may see
// either form.
Json radiologyJson(const Json &row) {
  Json report = {{"id", row["id"]}, {"service_name", textOrNull(row, "service_name")}};
  if (!row["modality"].is_null())
    report["modality"] = row["modality"];
  report["radiologist_notes"] = row["radiologist_notes"];
  report["status"] = row["status"];
  report["dicom_link"] = textOrNull(row, "dicom_link");
  report["date_ordered"] = row["date_ordered"];
  report["date_completed"] = textOrNull(row, "date_completed");
  // A report without a file leaves the key out.
  if (!row["report_file"].is_null())
    report["report_file"] = row["report_file"];
  return report;
}

// The same columns feed three layouts. "flat" puts name, strength and form at the top level; any
// other shape puts them in a "medication" object, and "nested_null" adds a null "medication_name"
// beside it.
Json prescriptionJson(const Json &row) {
  const std::string shape = row["shape"].get<std::string>();
  Json item = {{"id", row["id"]}, {"rx_id", row["rx_id"]}};
  if (shape == "flat") {
    item["medication_name"] = row["medication_name"];
    item["strength"] = row["strength"];
    item["form"] = row["form"];
  } else {
    if (shape == "nested_null")
      item["medication_name"] = nullptr;
    // The medication has no row of its own here, so its id is derived from the prescription's:
    // prescription 3 gets medication id 5003.
    item["medication"] = {{"id", row["id"].get<std::int64_t>() + 5000},
                          {"name", row["medication_name"]},
                          {"strength", row["strength"]},
                          {"form", row["form"]}};
  }
  item["dose"] = row["dose"];
  item["frequency"] = row["frequency"];
  item["duration"] = row["duration"];
  item["instructions"] = row["instructions"];
  item["status"] = row["status"];
  item["created_at"] = row["created_at"];
  return item;
}

}  // namespace

// The checks run from name to size to content, and the first failure decides the message. A file
// of exactly maxReportBytes passes. The lower-case extension is returned, so "Scan.JPG" gives
// "jpg".
std::string MedicalRecords::checkReportFile(const std::string &fileName, const std::string &content) {
  const std::string ext = lowerExtension(fileName);
  if (ext != "pdf" && ext != "png" && ext != "jpg" && ext != "jpeg")
    throw ApiError(400, text::reportFileType);
  if (content.size() > maxReportBytes)
    throw ApiError(400, text::reportFileTooLarge);
  // Must come before the content check, which an empty file would also fail, but with the message
  // about a mismatched format.
  if (content.empty())
    throw ApiError(400, text::reportFileEmpty);
  if (!startsLike(ext, content))
    throw ApiError(400, text::reportFileContent);
  return ext;
}

// Returns what the insert yields, which addInvestigation() uses as the new row's id. The flag is
// stored as 1 or 0, the integer that labJson() reads back.
std::int64_t MedicalRecords::addLab(const LabEntry &e) {
  return m_db.execute(
      "INSERT INTO medical_lab_results (patient_id, service_name, result_value, result_is_number, normal_range, "
      "abnormal_flags, status, date_ordered, date_completed, report_file) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {e.patientId, orNull(e.serviceName), orNull(e.resultValue), std::int64_t{e.resultIsNumber ? 1 : 0},
       e.normalRange, e.abnormalFlags, e.status, e.dateOrdered, orNull(e.dateCompleted), orNull(e.reportFile)});
}

std::int64_t MedicalRecords::addRadiology(const RadiologyEntry &e) {
  return m_db.execute(
      "INSERT INTO medical_radiology_reports (patient_id, service_name, modality, radiologist_notes, status, "
      "dicom_link, date_ordered, date_completed, report_file) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {e.patientId, orNull(e.serviceName), orNull(e.modality), e.radiologistNotes, e.status, orNull(e.dicomLink),
       e.dateOrdered, orNull(e.dateCompleted), orNull(e.reportFile)});
}

std::int64_t MedicalRecords::addPrescription(const PrescriptionEntry &e) {
  return m_db.execute(
      "INSERT INTO medical_prescriptions (patient_id, rx_id, shape, medication_name, strength, form, dose, "
      "frequency, duration, instructions, status, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {e.patientId, e.rxId, e.shape, e.medicationName, e.strength, e.form, e.dose, e.frequency, e.duration,
       e.instructions, e.status, e.createdAt});
}

// Only "radiology" selects the radiology table; any other type is filed as a lab result, so the
// type has to be checked before this call. The single date serves as both order and completion
// date.
Json MedicalRecords::addInvestigation(const Investigation &inv) {
  if (inv.type == "radiology") {
    RadiologyEntry entry;
    entry.patientId = inv.patientId;
    entry.serviceName = inv.name;
    entry.modality = "تقرير خارجي";
    entry.radiologistNotes = inv.notes;
    entry.dateOrdered = inv.date;
    entry.dateCompleted = inv.date;
    entry.reportFile = inv.reportFile;
    const std::int64_t id = addRadiology(entry);
    // value() counts on finding the row that was just inserted; an empty result would throw.
    return radiologyJson(m_db.queryOne("SELECT * FROM medical_radiology_reports WHERE id = ?", {id}).value());
  }
  LabEntry entry;
  entry.patientId = inv.patientId;
  entry.serviceName = inv.name;
  // A lab entry has no notes column, so the notes become the result. Empty notes are replaced by a
  // fixed phrase, so the result isn't blank. The number flag stays false, so notes of "7.2" are
  // sent as text.
  entry.resultValue = inv.notes.empty() ? std::string("تقرير خارجي مرفق") : inv.notes;
  entry.dateOrdered = inv.date;
  entry.dateCompleted = inv.date;
  entry.reportFile = inv.reportFile;
  const std::int64_t id = addLab(entry);
  return labJson(m_db.queryOne("SELECT * FROM medical_lab_results WHERE id = ?", {id}).value());
}

// The id settles equal order dates: of two results ordered on one day, the one entered later comes
// first.
Json MedicalRecords::labResults(std::int64_t patientId) {
  Json list = Json::array();
  for (const auto &row : m_db.query(
           "SELECT * FROM medical_lab_results WHERE patient_id = ? ORDER BY date_ordered DESC, id DESC", {patientId}))
    list.push_back(labJson(row));
  return list;
}

Json MedicalRecords::radiologyReports(std::int64_t patientId) {
  Json list = Json::array();
  for (const auto &row :
       m_db.query("SELECT * FROM medical_radiology_reports WHERE patient_id = ? ORDER BY date_ordered DESC, id DESC",
                  {patientId}))
    list.push_back(radiologyJson(row));
  return list;
}

Json MedicalRecords::prescriptions(std::int64_t patientId) {
  Json list = Json::array();
  for (const auto &row : m_db.query(
           "SELECT * FROM medical_prescriptions WHERE patient_id = ? ORDER BY created_at DESC, id DESC", {patientId}))
    list.push_back(prescriptionJson(row));
  return list;
}

// Runs one query per section. The balance is a constant 0, not computed from payments.
Json MedicalRecords::file(std::int64_t patientId) {
  return {{"prescriptions", prescriptions(patientId)},
          {"lab_results", labResults(patientId)},
          {"radiology_reports", radiologyReports(patientId)},
          {"unpaid_balance", 0}};
}

}  // namespace qelora::sandbox
