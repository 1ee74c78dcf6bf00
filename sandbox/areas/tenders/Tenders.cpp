/*
 * Checks a buyer's request for quotation, stores it, and turns stored rows back into the JSON that
 * the API sends. Publishing validates the whole body before the first write, inserts the row,
 * numbers it and reads it back through the same path as a lookup by id. Listing and lookup share
 * one row conversion, which also fetches the quotes of each request. Dates are kept as year-first
 * text, so comparing or sorting them as strings gives calendar order.
 */
#include "Tenders.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "areas/auth/Users.h"
#include "core/Call.h"
#include "core/Dates.h"
#include "core/Db.h"
#include "core/Text.h"

namespace qelora::sandbox {
namespace {

const char *const kCurrencyDisplay = "ريال يمني";

// Any status other than "open" and "awarded" is shown as closed, including one added later without
// a branch here.
const char *statusDisplay(const std::string &status) {
  if (status == "open")
    return "مفتوح لتلقي العروض";
  if (status == "awarded")
    return "تمت الترسية";
  return "مغلق";
}

// A required, non-blank text field of at most `maxCharacters`.
std::string requiredText(const Json &body, const char *key, std::size_t maxCharacters, const char *missing,
                         const char *tooLong) {
  const auto found = body.find(key);
  // A null or a number counts as missing, so it gets the same refusal as an absent key.
  if (found == body.end() || !found->is_string())
    throw ApiError(400, missing);
  std::string value = trimmed(found->get<std::string>());
  if (value.empty())
    throw ApiError(400, missing);
  // Measured after trimming, so blanks around the text do not use up the limit.
  if (characterCount(value) > maxCharacters)
    throw ApiError(400, tooLong);
  return value;
}

// Sorts the value into three outcomes: a parsed quantity, too large, or neither, which ends as
// invalid. This way 2000000 and "2000000" are told about the limit, while 0, -5, "-5" and "abc"
// are told that a positive whole number is needed.
std::int64_t checkedQuantity(const Json &body) {
  const auto found = body.find("required_quantity");
  if (found == body.end())
    throw ApiError(400, text::rfqQuantityInvalid);
  std::optional<std::int64_t> quantity;
  bool tooLarge = false;
  if (found->is_number_integer() || found->is_number_unsigned()) {
    // Tested before the signed read, because a value above INT64_MAX does not fit the signed type
    // and could turn negative, which would draw the wrong refusal.
    if (found->is_number_unsigned() && found->get<std::uint64_t>() > std::uint64_t(INT64_MAX))
      tooLarge = true;
    else
      quantity = found->get<std::int64_t>();
  } else if (found->is_number_float()) {
    // A whole number past the integers JSON readers keep is absurd, not malformed.
    const double value = found->get<double>();
    // A JSON float never sets a quantity: 2e6 is refused as too large, while 2.5 and 5.0 fall
    // through to invalid.
    tooLarge = std::isfinite(value) && value == std::floor(value) && value > double(TenderLimits::maxQuantity);
  } else if (found->is_string()) {
    const std::string digits = trimmed(found->get<std::string>());
    // Eighteen digits fit in 64 bits, so stoll cannot overflow here; longer runs of digits go to
    // the too-large branch unparsed.
    if (!digits.empty() && digits.size() <= 18 && digits.find_first_not_of("0123456789") == std::string::npos)
      quantity = std::stoll(digits);
    else if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos)
      tooLarge = true;
  }
  // Comes before the next test because a too-large value may have left quantity empty, which would
  // otherwise be reported as invalid.
  if (tooLarge || (quantity && *quantity > TenderLimits::maxQuantity))
    throw ApiError(400, text::rfqQuantityTooLarge);
  if (!quantity || *quantity < 1)
    throw ApiError(400, text::rfqQuantityInvalid);
  return *quantity;
}

}  // namespace

// Seconds are fixed at 00, so minute 545 of the day gives "T09:05:00" and two calls within one
// minute return equal text.
std::string tenderTimeNow() {
  const int minutes = localMinutesNow();
  char clock[32];
  std::snprintf(clock, sizeof clock, "T%02d:%02d:00", (minutes / 60) % 24, minutes % 60);
  return formatDate(localToday()) + clock;
}

// With no last name the first stands alone, with no first name only the initial is shown, and with
// neither a fixed phrase is used.
std::string Tenders::publicName(const User &buyer) {
  const std::string first = trimmed(buyer.firstName);
  const std::string last = trimmed(buyer.lastName);
  if (last.empty())
    return first.empty() ? std::string("مشترٍ على المنصة") : first;
  // The first character of the last name (a UTF-8 sequence).
  std::size_t length = 1;
  // Bytes of the form 10xxxxxx continue a UTF-8 character. For "ع" (D8 B9) the length grows from 1
  // to 2, so the cut does not split the letter.
  while (length < last.size() && (static_cast<unsigned char>(last[length]) & 0xC0) == 0x80)
    ++length;
  return (first.empty() ? std::string() : first + " ") + last.substr(0, length) + ".";
}

// Copies only the four known keys, so anything else in the body is dropped. The order of the
// checks decides which refusal a body with several bad fields gets.
Json Tenders::checkedRequest(const Json &body) {
  Json request = Json::object();
  request["title"] = requiredText(body, "title", TenderLimits::maxTitleCharacters, text::rfqTitleRequired,
                                  text::rfqTitleTooLong);
  request["required_quantity"] = checkedQuantity(body);
  request["destination_city"] = requiredText(body, "destination_city", TenderLimits::maxCityCharacters,
                                             text::rfqCityRequired, text::rfqCityTooLong);
  std::string specifications;
  // An absent or null description is stored as an empty string.
  if (const auto found = body.find("specifications_description"); found != body.end() && !found->is_null()) {
    if (!found->is_string())
      throw ApiError(400, text::rfqSpecificationsInvalid);
    specifications = trimmed(found->get<std::string>());
    if (characterCount(specifications) > TenderLimits::maxSpecificationsCharacters)
      throw ApiError(400, text::rfqSpecificationsInvalid);
  }
  request["specifications_description"] = specifications;
  return request;
}

Json Tenders::publish(const User &buyer, const Json &body, const std::string &createdAt) {
  const Json request = checkedRequest(body);
  // Only the date part counts towards the expiry; today stands in when it cannot be parsed.
  const auto created = parseDate(createdAt.substr(0, 10));
  const Date day = created ? *created : localToday();
  // A request created on 1 March expires on 31 March and is still listed on that day.
  const std::string expiry = formatDate(day + std::chrono::days(TenderLimits::openDays));
  // The public name is saved with the row, so a later change to the buyer's name does not alter
  // it.
  const std::int64_t id = m_db.execute(
      "INSERT INTO rfq_requests (buyer_id, buyer_display_name, title, required_quantity, destination_city, "
      "specifications_description, status, expiry_date, created_at) VALUES (?, ?, ?, ?, ?, ?, 'open', ?, ?)",
      {buyer.id, publicName(buyer), request["title"].get<std::string>(),
       request["required_quantity"].get<std::int64_t>(), request["destination_city"].get<std::string>(),
       request["specifications_description"].get<std::string>(), expiry, createdAt});
  char number[32];
  // The number contains the row's id, which exists only after the insert, hence the separate
  // update. Four digits is a minimum: id 7 gives 0007 and id 12345 is written in full.
  std::snprintf(number, sizeof number, "RFQ-%s-%04lld", createdAt.substr(0, 4).c_str(), static_cast<long long>(id));
  m_db.execute("UPDATE rfq_requests SET rfq_number = ? WHERE id = ?", {std::string(number), id});
  return byId(id);
}

Json Tenders::openRequests(const std::string &today) {
  Json list = Json::array();
  // Expired requests are left out by date even while their status is still 'open'. The id settles
  // the order of requests with the same creation time.
  for (const DbRow &row : m_db.query("SELECT * FROM rfq_requests WHERE status = 'open' AND expiry_date >= ? "
                                     "ORDER BY created_at DESC, id DESC",
                                     {today}))
    list.push_back(toJson(row));
  return list;
}

Json Tenders::byId(std::int64_t id) {
  const auto row = m_db.queryOne("SELECT * FROM rfq_requests WHERE id = ?", {id});
  return row ? toJson(*row) : Json(nullptr);
}

Json Tenders::quotesOf(std::int64_t rfqId) {
  Json quotes = Json::array();
  // The inner join drops a quote whose store row is gone, and quotes_count, taken from this list,
  // leaves it out too.
  for (const DbRow &row : m_db.query(
           "SELECT q.*, s.store_name, s.badge_level FROM rfq_quotes q JOIN market_stores s ON s.id = q.store_id "
           "WHERE q.rfq_id = ? ORDER BY q.id",
           {rfqId})) {
    quotes.push_back({
        {"id", row["id"]},
        {"offered_unit_price", row["offered_unit_price"]},
        {"currency", row["currency"]},
        {"currency_display", kCurrencyDisplay},
        {"available_lead_time_days", row["available_lead_time_days"]},
        {"quote_valid_until", row["quote_valid_until"]},
        {"proposal_notes", row["proposal_notes"]},
        {"catalog_sheet_url", nullptr},
        {"is_accepted", row["is_accepted"].get<std::int64_t>() == 1},
        {"seller_store_name", row["store_name"]},
        {"seller_badge_level", row["badge_level"]},
        {"created_at", row["created_at"]},
    });
  }
  return quotes;
}

// Every column read here must be in the caller's SELECT, which is why both callers use SELECT *.
Json Tenders::toJson(const Json &row) {
  const std::int64_t id = row["id"].get<std::int64_t>();
  Json quotes = quotesOf(id);
  // Counted before the list is moved into the request, since the moved-from value can no longer be
  // relied on.
  const std::size_t count = quotes.size();
  const std::string status = row["status"].get<std::string>();
  Json request = Json::object();
  request["quotes"] = std::move(quotes);
  request["id"] = id;
  request["rfq_number"] = row["rfq_number"];
  request["title"] = row["title"];
  request["category_name"] = row["category_name"];
  request["required_quantity"] = row["required_quantity"];
  request["target_unit_price"] = row["target_unit_price"];
  request["preferred_currency"] = row["preferred_currency"];
  request["currency_display"] = kCurrencyDisplay;
  request["destination_city"] = row["destination_city"];
  request["specifications_description"] = row["specifications_description"];
  request["status"] = status;
  request["status_display"] = statusDisplay(status);
  request["expiry_date"] = row["expiry_date"];
  request["buyer_display_name"] = row["buyer_display_name"];
  request["quotes_count"] = count;
  request["created_at"] = row["created_at"];
  return request;
}

}  // namespace qelora::sandbox
