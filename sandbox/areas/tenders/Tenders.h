#pragma once

#include <cstdint>
#include <string>

#include "core/Reply.h"

namespace qelora::sandbox {

class Db;
struct User;

namespace text {
inline constexpr const char *rfqTitleRequired = "يرجى كتابة اسم الدواء أو المستلزم المطلوب";
inline constexpr const char *rfqTitleTooLong = "اسم الدواء أو المستلزم طويل جداً (200 حرف كحد أقصى)";
inline constexpr const char *rfqQuantityInvalid = "الكمية المطلوبة يجب أن تكون عدداً صحيحاً أكبر من صفر";
inline constexpr const char *rfqQuantityTooLarge = "الكمية المطلوبة تتجاوز الحد المسموح (1000000 وحدة)";
inline constexpr const char *rfqCityRequired = "يرجى تحديد المدينة أو المحافظة المقصودة";
inline constexpr const char *rfqCityTooLong = "اسم المدينة أو المحافظة طويل جداً (100 حرف كحد أقصى)";
inline constexpr const char *rfqSpecificationsInvalid = "المواصفات يجب أن تكون نصاً لا يتجاوز 2000 حرف";
inline constexpr const char *rfqPublished = "تم نشر طلبك لشبكة الموردين المعتمدين";
}  // namespace text

// What a new request may hold.
struct TenderLimits {
  static constexpr std::size_t maxTitleCharacters = 200;
  static constexpr std::size_t maxCityCharacters = 100;
  static constexpr std::size_t maxSpecificationsCharacters = 2000;
  static constexpr std::int64_t maxQuantity = 1000000;
  // A request stays open this many days.
  static constexpr int openDays = 30;
};

// The requests for quotation, as the API sends them: "quotes" (each with
// "id", "offered_unit_price", "currency", "currency_display",
// "available_lead_time_days", "quote_valid_until", "proposal_notes",
// "catalog_sheet_url", "is_accepted" (a boolean), "seller_store_name",
// "seller_badge_level", "created_at"), then "id", "rfq_number", "title",
// "category_name", "required_quantity", "target_unit_price" (null when the
// buyer set none), "preferred_currency", "currency_display",
// "destination_city", "specifications_description", "status",
// "status_display", "expiry_date", "buyer_display_name", "quotes_count",
// "created_at".
class Tenders {
public:
  explicit Tenders(Db &db) : m_db(db) {}

  // The fields of a new request from `body`, trimmed and checked: "title"
  // (required text, not blank), "required_quantity" (a JSON whole number, or
  // a text of digits, from 1 to TenderLimits::maxQuantity),
  // "destination_city" (required text, not blank), and
  // "specifications_description" (optional text). Throws ApiError 400 with
  // the Arabic refusal of the first bad field.
  static Json checkedRequest(const Json &body);

  // Publishes checkedRequest(body) for `buyer` at `createdAt`
  // ("yyyy-MM-ddTHH:mm:ss"), open for TenderLimits::openDays, numbered
  // "RFQ-{year}-{id, four digits}"; returns it as the API sends it. Nothing
  // is stored when it throws.
  Json publish(const User &buyer, const Json &body, const std::string &createdAt);
  // The open requests whose expiry date is not before `today`, newest first.
  Json openRequests(const std::string &today);
  // One request as the API sends it; null when there is none.
  Json byId(std::int64_t id);

  // "محمد ع.": the first name and the initial of the last; the list is
  // public, so a buyer's full name is not shown to everyone.
  static std::string publicName(const User &buyer);

private:
  Json quotesOf(std::int64_t rfqId);
  Json toJson(const Json &row);

  Db &m_db;
};

// The server's local date and time as "yyyy-MM-ddTHH:mm:ss".
std::string tenderTimeNow();

}  // namespace qelora::sandbox
