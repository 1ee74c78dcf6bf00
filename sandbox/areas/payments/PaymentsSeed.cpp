// The clinic's accounts (its cash desk, two banks and two wallets) and, for
// the demo patient's next visit, a bank transfer that waits for the
// hospital's check, with its receipt.
#include "PaymentsArea.h"

#include "AppointmentPayments.h"
#include "areas/auth/AuthArea.h"
#include "areas/auth/Users.h"
#include "core/Dates.h"
#include "core/Db.h"
#include "core/MediaStore.h"
#include "core/Png.h"
#include "core/Seeding.h"

namespace qelora::sandbox::payments {
namespace {

// The name is fixed, not random, because the stored notice and the file written after the commit
// must agree on it.
constexpr const char *seededReceipt = "seed-transfer-receipt.png";

// A small picture of a transfer slip: a white sheet with grey lines.
std::string receiptPicture() {
  RgbImage image;
  image.width = 120;
  image.height = 160;
  // Three bytes per pixel, row by row: 120 * 160 * 3 = 57600 bytes, all 255 for white.
  image.pixels.assign(std::size_t(image.width * image.height * 3), 255);
  // Draws nine one-pixel lines, at y = 20, 36 and so on to 148, each from x = 12 to 107. The first
  // grey byte is at (20 * 120 + 12) * 3 = 7236.
  for (int y = 20; y < 150; y += 16)
    for (int x = 12; x < 108; ++x)
      for (int c = 0; c < 3; ++c)
        image.pixels[std::size_t((y * image.width + x) * 3 + c)] = 180;
  return encodePng(image);
}

void seedMethods(AppointmentPayments &payments) {
  const Json methods[] = {
      {{"provider", "cash_desk"},
       {"provider_display", "الدفع نقداً في صندوق العيادة"},
       {"instructions", "ادفع الرسوم لموظف الاستقبال عند حضورك قبل موعدك بربع ساعة."}},
      {{"provider", "kuraimi_bank"},
       {"provider_display", "بنك الكريمي للتمويل الأصغر"},
       {"bank_name", "فرع صنعاء - شارع الزبيري"},
       {"account_name", "مستشفى قيلورا التخصصي"},
       {"account_number", "3012457896"},
       {"instructions", "حوّل المبلغ كاملاً ثم أرسل رقم الحوالة وصورة السند."}},
      {{"provider", "tadhamon_bank"},
       {"provider_display", "بنك التضامن الإسلامي"},
       {"bank_name", "الفرع الرئيسي - صنعاء"},
       {"account_name", "مستشفى قيلورا التخصصي"},
       {"account_number", "0014-552310-001"},
       {"instructions", "اكتب رقم الموعد في خانة البيان عند الإيداع."}},
      {{"provider", "jaib_wallet"},
       {"provider_display", "محفظة جيب"},
       {"account_name", "قيلورا للخدمات الطبية"},
       {"account_number", "774500321"},
       {"instructions", "أرسل لقطة شاشة لعملية التحويل من تطبيق المحفظة."}},
      {{"provider", "floosak_wallet"},
       {"provider_display", "محفظة فلوسك"},
       {"account_name", "قيلورا للخدمات الطبية"},
       {"account_number", "733600145"}},
  };
  // The position in the array is the display order: the increment comes before the use, so the
  // cash desk gets 1 and the last wallet 5.
  int order = 0;
  for (const Json &method : methods)
    payments.addMethod(AppointmentPayments::defaultClinic, method, ++order);
}

}  // namespace

// The two tables are judged separately, so payments can be seeded beside accounts that were
// already there. The accounts go first because the notice looks one of them up.
void seed(Seeding &seeding) {
  AppointmentPayments payments(seeding.db);
  if (seeding.wasEmpty("payment_methods"))
    seedMethods(payments);
  if (!seeding.wasEmpty("appointment_payments"))
    return;
  const auto patient = Users(seeding.db).byUsername(auth::demoPhone);
  if (!patient)
    return;
  // The nearest scheduled visit counts, and one of today qualifies even if its hour has passed.
  // Without such a visit there is nothing to pay for and no notice is made.
  const auto next = seeding.db.queryOne(
      "SELECT id, fees_collected FROM appointments WHERE patient_id = ? AND status = 'scheduled' AND date >= ? "
      "ORDER BY date, time LIMIT 1",
      {patient->id, formatDate(localToday())});
  if (!next)
    return;
  // Accounts that were there before may not include this bank; the notice then goes without an
  // account id, which the column allows.
  const auto bank = seeding.db.queryOne("SELECT id FROM payment_methods WHERE provider = 'kuraimi_bank' LIMIT 1");
  PaymentNotice notice;
  notice.appointmentId = (*next)["id"].get<std::int64_t>();
  notice.patientId = patient->id;
  if (bank)
    notice.methodId = (*bank)["id"].get<std::int64_t>();
  notice.provider = "kuraimi_bank";
  notice.reference = "KRM-58820417";
  notice.amount = (*next)["fees_collected"].get<double>();
  // This path and the "payments" folder with the same file name in the callback below must point
  // to one file.
  notice.receiptImage = std::string("/media/payments/") + seededReceipt;
  payments.add(notice);
  // The picture is written only once the rows are committed, so a failed seeding leaves no stray
  // file, and a picture that already exists is not written again. The callback holds a reference
  // to seeding, which must therefore still exist when it runs.
  seeding.afterCommit([&seeding] {
    if (!seeding.media.resolve(std::string("payments/") + seededReceipt))
      seeding.media.saveAs("payments", seededReceipt, receiptPicture());
  });
}

}  // namespace qelora::sandbox::payments
