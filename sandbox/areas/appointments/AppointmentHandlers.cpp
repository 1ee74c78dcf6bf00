// Clinic appointments: free times, booking (signed in or as a visitor),
// the patient's own appointments, cancellation and today's queue; and the
// admin switches that move an appointment along for tests.
#include <algorithm>

#include <httplib.h>

#include "Appointments.h"
#include "AppointmentsArea.h"
#include "areas/auth/Auth.h"
#include "areas/auth/Session.h"
#include "areas/auth/Users.h"
#include "areas/doctors/Doctors.h"
#include "core/Call.h"
#include "core/Crypto.h"
#include "core/Db.h"
#include "core/Phone.h"
#include "core/Router.h"
#include "core/Services.h"
#include "core/Text.h"

namespace qelora::sandbox {
namespace {

constexpr const char *kBadDate = "تاريخ الموعد غير صحيح، يرجى استخدام الصيغة yyyy-MM-dd";
constexpr const char *kPastDate = "لا يمكن حجز موعد في تاريخ سابق";
constexpr const char *kNoTime = "يرجى تحديد وقت الموعد من الأوقات المتاحة";
constexpr const char *kOutsideHours = "الوقت المحدد خارج مواعيد دوام الطبيب في هذا اليوم، يرجى اختيار وقت آخر";
constexpr const char *kTimePassed = "انقضى وقت هذا الموعد، يرجى اختيار وقت لاحق";
constexpr const char *kTaken = "هذا الموعد محجوز مسبقاً، يرجى اختيار وقت آخر";
constexpr const char *kNoSuchAppointment = "الموعد غير موجود";

// A JSON value given as text or as a number, in its text form; nothing when
// absent or null.
std::optional<std::string> textOf(const Json &body, const char *key) {
  if (!body.contains(key) || body[key].is_null())
    return std::nullopt;
  const Json &value = body[key];
  if (value.is_string())
    return value.get<std::string>();
  if (value.is_number_integer())
    return value.dump();
  throw ApiError(400, text::badJson);
}

// "علي أحمد القدسي" -> first name "علي", last name "أحمد القدسي".
void splitName(const std::string &name, User &user) {
  const auto space = name.find_first_of(" \t");
  user.firstName = name.substr(0, space);
  user.lastName = space == std::string::npos ? std::string() : trimmed(name.substr(space));
}

void getSlots(Call &call) {
  const auto doctorId = parseId(call.param("doctorId"));
  if (!doctorId || !Doctors(call.services.db).exists(*doctorId))
    throw ApiError(404, text::noSuchDoctor);
  const auto date = parseDate(call.param("date"));
  if (!date)
    throw ApiError(400, kBadDate);

  call.ok({{"date", formatDate(*date)},
           {"doctor_id", *doctorId},
           {"slots", Appointments(call.services.db).freeSlots(*doctorId, *date)}});
}

// Body: doctor_id, date, time, patient_name, patient_phone, chief_complaint.
// A signed-in patient books for their own account. A visitor books for the
// account whose user name is the phone number; when there is none, one is
// opened with the phone number as its password and the reply carries its
// session in "auth_tokens". A visitor never gets the session of an account
// that existed before: knowing a phone number is not signing in.
void bookAppointment(Call &call) {
  auto &s = call.services;
  const Json body = call.jsonObject();
  const std::optional<User> signedIn = optionalPatient(call);

  const std::string name = trimmed(textOf(body, "patient_name").value_or(""));
  if (name.empty())
    throw ApiError(400, "يرجى إدخال اسم المريض");
  const std::string phone = normalizePhone(textOf(body, "patient_phone").value_or(""));
  if (!isLocalMobile(phone))
    throw ApiError(400, "رقم الهاتف غير صحيح، يجب أن يتكون من 9 أرقام ويبدأ بالرقم 7");
  const std::string complaint = trimmed(textOf(body, "chief_complaint").value_or(""));

  const auto doctorId = parseId(trimmed(textOf(body, "doctor_id").value_or("")));
  if (!doctorId)
    throw ApiError(400, "يرجى اختيار الطبيب المعالج");
  if (!Doctors(s.db).exists(*doctorId))
    throw ApiError(400, text::noSuchDoctor);
  const auto date = parseDate(trimmed(textOf(body, "date").value_or("")));
  if (!date)
    throw ApiError(400, kBadDate);
  const Date today = localToday();
  if (*date < today)
    throw ApiError(400, kPastDate);
  const std::string time = trimmed(textOf(body, "time").value_or(""));
  if (time.empty())
    throw ApiError(400, kNoTime);

  // The password hash takes a while: make it before the transaction, when a
  // new account is likely.
  std::optional<std::string> newPasswordHash;
  if (!signedIn && !s.users.byUsername(phone))
    newPasswordHash = crypto::hashPassword(phone);

  bool opened = false;
  const auto [appointmentId, patientId] = s.db.transaction([&] {
    Appointments appointments(s.db);
    const auto minutes = parseClock(time);
    const auto times = appointments.workingTimes(*doctorId, *date);
    if (!minutes || std::find(times.begin(), times.end(), *minutes) == times.end())
      throw ApiError(400, kOutsideHours);
    if (*date == today && *minutes <= localMinutesNow())
      throw ApiError(400, kTimePassed);
    if (appointments.isTaken(*doctorId, *date, time))
      throw ApiError(400, kTaken);

    std::int64_t patient = 0;
    if (signedIn) {
      patient = signedIn->id;
    } else if (const auto existing = s.users.byUsername(phone)) {
      patient = existing->id;
    } else {
      User user;
      user.username = phone;
      user.passwordHash = newPasswordHash ? *newPasswordHash : crypto::hashPassword(phone);
      splitName(name, user);
      patient = s.users.insert(user);
      opened = true;
    }

    NewAppointment booking;
    booking.patientId = patient;
    booking.doctorId = *doctorId;
    booking.date = *date;
    booking.time = formatClock(*minutes);
    booking.patientName = name;
    booking.patientPhone = phone;
    booking.chiefComplaint = complaint;
    return std::pair(appointments.insert(booking), patient);
  });

  Json data = Appointments(s.db).find(appointmentId).value();
  if (opened) {
    const TokenPair tokens = s.auth.issue(patientId);
    data["auth_tokens"] = {{"access", tokens.access},
                           {"refresh", tokens.refresh},
                           {"user_profile", Users::profileJson(s.users.byId(patientId).value())}};
  }
  call.ok(std::move(data), "تم حجز الموعد بنجاح", 201);
}

// Body: {"reason": text}, optional.
void cancelAppointment(Call &call) {
  const User patient = requirePatient(call);
  const Json body = call.request.body.empty() ? Json::object() : call.jsonObject();
  const auto reason = textOf(body, "reason");
  const auto id = parseId(call.param("id"));

  auto &db = call.services.db;
  const Json cancelled = db.transaction([&] {
    Appointments appointments(db);
    const auto appointment = id ? appointments.findForPatient(*id, patient.id) : std::nullopt;
    if (!appointment)
      throw ApiError(404, kNoSuchAppointment);
    const std::string status = (*appointment)["status"].get<std::string>();
    if (status == "cancelled")
      throw ApiError(400, "هذا الموعد ملغي مسبقاً");
    if (status == "completed")
      throw ApiError(400, "لا يمكن إلغاء موعد مكتمل");
    if (status == "with_doctor")
      throw ApiError(400, "لا يمكن إلغاء الموعد أثناء المعاينة");
    appointments.setStatus(*id, "cancelled", reason ? std::optional(trimmed(*reason)) : std::nullopt);
    return appointments.find(*id).value();
  });
  call.ok(cancelled, "تم إلغاء الموعد بنجاح");
}

void liveQueueToday(Call &call) {
  const User patient = requirePatient(call);
  call.ok(Appointments(call.services.db).liveQueue(patient.id, localToday()));
}

// Admin: {"status": "scheduled" | "waiting" | "with_doctor" | "completed" | "cancelled"}.
void adminSetStatus(Call &call) {
  const Json body = adminBody(call);
  const std::string status = body.value("status", Json()).is_string() ? body["status"].get<std::string>() : "";
  if (!Appointments::isStatus(status))
    throw ApiError(400, "\"status\" must be scheduled, waiting, with_doctor, completed or cancelled");
  const auto id = parseId(call.param("id"));
  Appointments appointments(call.services.db);
  if (!id || !appointments.find(*id))
    throw ApiError(404, "no such appointment");
  appointments.setStatus(*id, status, body.contains("reason") && body["reason"].is_string()
                                          ? std::optional(body["reason"].get<std::string>())
                                          : std::nullopt);
  call.ok(appointments.find(*id).value());
}

// Admin: an appointment at any date and time, past and today included, outside
// the working hours too. {"phone", "doctor_id", "date" ("yyyy-MM-dd" or
// "today": the server's date), "time" ("HH:MM"), and optionally "status",
// "patient_name", "chief_complaint"}. An unknown phone opens an account with
// the phone as its password.
void adminCreateAppointment(Call &call) {
  auto &s = call.services;
  const Json body = adminBody(call);
  const auto field = [&](const char *key) {
    return body.contains(key) && body[key].is_string() ? body[key].get<std::string>() : std::string();
  };
  const std::string phone = normalizePhone(field("phone"));
  if (!isLocalMobile(phone))
    throw ApiError(400, "\"phone\" must be a nine-digit mobile number");
  const std::int64_t doctorId =
      body.value("doctor_id", Json()).is_number_integer() ? body["doctor_id"].get<std::int64_t>() : 0;
  if (!Doctors(s.db).exists(doctorId))
    throw ApiError(400, "\"doctor_id\" must name a doctor");
  const auto date = field("date") == "today" ? std::optional(localToday()) : parseDate(field("date"));
  if (!date)
    throw ApiError(400, "\"date\" must be yyyy-MM-dd or today");
  if (!parseClock(field("time")))
    throw ApiError(400, "\"time\" must be HH:MM");
  NewAppointment booking;
  booking.doctorId = doctorId;
  booking.date = *date;
  booking.time = field("time");
  booking.status = body.contains("status") ? field("status") : "scheduled";
  if (!Appointments::isStatus(booking.status))
    throw ApiError(400, "\"status\" must be scheduled, waiting, with_doctor, completed or cancelled");
  booking.patientPhone = phone;
  booking.chiefComplaint = field("chief_complaint");

  const std::int64_t id = s.db.transaction([&] {
    auto patient = s.users.byUsername(phone);
    if (!patient) {
      User user;
      user.username = phone;
      user.passwordHash = crypto::hashPassword(phone);
      splitName(field("patient_name").empty() ? std::string("مريض") : field("patient_name"), user);
      user.id = s.users.insert(user);
      patient = user;
    }
    booking.patientId = patient->id;
    booking.patientName = field("patient_name").empty() ? patient->fullName() : field("patient_name");
    if (booking.status != "cancelled" && Appointments(s.db).isTaken(doctorId, *date, booking.time))
      throw ApiError(409, "that doctor already has a live booking at this date and time");
    return Appointments(s.db).insert(booking);
  });
  call.ok(Appointments(s.db).find(id).value());
}

}  // namespace

void appointments::routes(Router &api, Router &admin) {
  api.add("GET", "/api/appointments/slots/{doctorId}/{date}/", getSlots);
  api.add("POST", "/api/appointments/", bookAppointment);
  api.add("POST", "/api/patient/appointments/{id}/cancel/", cancelAppointment);
  api.add("GET", "/api/patient/live-queue-today/", liveQueueToday);

  admin.add("POST", "/__admin/appointments", adminCreateAppointment);
  admin.add("POST", "/__admin/appointments/{id}/status", adminSetStatus);
}

}  // namespace qelora::sandbox
