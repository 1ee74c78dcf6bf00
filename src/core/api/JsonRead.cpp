/*
 * Converts loosely typed JSON values to text, integers and decimals, and reads object fields
 * through those conversions. Numbers held as strings are trimmed and passed to strict from_chars
 * parsers, while real JSON numbers take a direct route that gives the same result. A field reader
 * finds its key with a search that resumes after the previous hit, then converts the value or
 * returns the fallback. Structural errors set one flag shared by a record's readers, so callers
 * check it after reading rather than after each field.
 */
#include "core/api/JsonRead.h"

#include <QByteArray>

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <system_error>

namespace qelora::json {

namespace {

using Type = Json::value_t;

bool isAsciiSpace(char c) noexcept
{
  // The range from tab to carriage return also covers line feed, vertical tab and form feed.
  return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isDigit(char c) noexcept
{
  return c >= '0' && c <= '9';
}

bool isAscii(char c) noexcept
{
  // Where char is signed, a byte such as 0xC2 is negative and would pass a plain comparison with
  // 0x80.
  return static_cast<unsigned char>(c) < 0x80;
}

std::string_view trimAscii(std::string_view s) noexcept
{
  while (!s.empty() && isAsciiSpace(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && isAsciiSpace(s.back()))
    s.remove_suffix(1);
  return s;
}

// Strict forms: the text is already trimmed, every character must belong.

std::optional<qint64> integerFromTrimmed(std::string_view s) noexcept
{
  const char *p = s.data();
  const char *const end = p + s.size();
  if (p == end)
    return std::nullopt;
  if (*p == '+') {
    ++p; // from_chars takes '-' but not '+'
    // A digit must follow the plus sign, otherwise "+-5" would reach from_chars as "-5" and be
    // accepted.
    if (p == end || !isDigit(*p))
      return std::nullopt;
  } else if (*p == '-' && (p + 1 == end || !isDigit(p[1]))) {
    return std::nullopt;
  }
  qint64 value = 0;
  const auto [stop, error] = std::from_chars(p, end, value);
  // Values beyond qint64 set the error. Trailing characters leave stop short of the end: "2.0"
  // stops at the point and is refused instead of reading as 2.
  if (error != std::errc() || stop != end)
    return std::nullopt;
  return value;
}

// Whether a decimal text that from_chars found out of range is too small
// (rather than too large) for a double: the power of ten of its first
// significant digit is negative. The text is known to be well formed.
bool decimalUnderflows(std::string_view s) noexcept
{
  std::size_t i = 0;
  long long leadingPower = 0;
  bool seenSignificant = false;
  long long integerDigits = 0;
  for (; i < s.size() && isDigit(s[i]); ++i) {
    if (seenSignificant || s[i] != '0') {
      seenSignificant = true;
      ++integerDigits;
    }
  }
  // The first significant digit of "123" stands for 10^2, so three integer digits give a leading
  // power of 2.
  if (seenSignificant) {
    leadingPower = integerDigits - 1;
  } else if (i < s.size() && s[i] == '.') {
    ++i;
    long long zeros = 0;
    while (i < s.size() && s[i] == '0') {
      ++zeros;
      ++i;
    }
    // In "0.0012" two zeros follow the point, so the first significant digit stands for 10^-3.
    leadingPower = -(zeros + 1);
  }
  while (i < s.size() && s[i] != 'e' && s[i] != 'E')
    ++i;
  long long exponent = 0;
  if (i < s.size()) {
    ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
      negative = s[i++] == '-';
    for (; i < s.size() && isDigit(s[i]); ++i) {
      // Further digits are dropped once the exponent is huge. This keeps the multiplication and
      // the final sum within long long, and the sign of the result is already settled by then.
      if (exponent < (LLONG_MAX / 4) / 10)
        exponent = exponent * 10 + (s[i] - '0');
    }
    if (negative)
      exponent = -exponent;
  }
  // The sign is enough because the caller already knows the value is out of range. "1e400" gives 0
  // + 400, too large; "0.0012e-400" gives -3 - 400, too small.
  return leadingPower + exponent < 0;
}

std::optional<double> decimalFromTrimmed(std::string_view s) noexcept
{
  if (s.empty())
    return std::nullopt;
  bool negative = false;
  if (s.front() == '+' || s.front() == '-') {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // A digit or a point must come first: this also keeps out "inf", "nan"
  // and a second sign, all of which from_chars would take.
  if (s.empty() || !(isDigit(s.front()) || s.front() == '.'))
    return std::nullopt;
  double value = 0;
  const char *const end = s.data() + s.size();
  const auto [stop, error] =
      std::from_chars(s.data(), end, value, std::chars_format::general);
  // This comes before the range test, so "1e400x" is refused as malformed and decimalUnderflows
  // sees only complete numbers.
  if (stop != end)
    return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    if (!decimalUnderflows(s))
      return std::nullopt;
    // A value too small for a double counts as zero, not as unreadable: "1e-400" gives 0.
    value = 0;
  } else if (error != std::errc()) {
    return std::nullopt;
  }
  if (!std::isfinite(value))
    return std::nullopt;
  return negative ? -value : value;
}

// UTF-8 text as it comes in a JSON string. Only white space outside ASCII
// needs QString's notion of white space; everything else stays on bytes.
std::optional<qint64> integerFromUtf8(std::string_view s)
{
  s = trimAscii(s);
  // A non-ASCII byte at either edge may belong to a space such as U+00A0, which only
  // QString::trimmed removes. Such text takes the slower route through QString; any other
  // non-ASCII character is still refused there.
  if (!s.empty() && (!isAscii(s.front()) || !isAscii(s.back())))
    return parseInteger(QString::fromUtf8(s.data(), qsizetype(s.size())));
  return integerFromTrimmed(s);
}

std::optional<double> decimalFromUtf8(std::string_view s)
{
  s = trimAscii(s);
  if (!s.empty() && (!isAscii(s.front()) || !isAscii(s.back())))
    return parseDecimal(QString::fromUtf8(s.data(), qsizetype(s.size())));
  return decimalFromTrimmed(s);
}

QString fromStdString(const std::string &s)
{
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

std::optional<QString> textForm(const Json &value)
{
  switch (value.type()) {
  case Type::string:
    return fromStdString(*value.get_ptr<const Json::string_t *>());
  case Type::number_integer:
    // Signed and unsigned integers are stored separately, so values above the qint64 maximum still
    // print in full.
    return QString::number(*value.get_ptr<const Json::number_integer_t *>());
  case Type::number_unsigned:
    return QString::number(*value.get_ptr<const Json::number_unsigned_t *>());
  case Type::number_float:
    // The serializer writes non-finite numbers as null.
    if (!std::isfinite(*value.get_ptr<const Json::number_float_t *>()))
      return std::nullopt;
    return fromStdString(value.dump());
  case Type::boolean:
    return *value.get_ptr<const Json::boolean_t *>() ? QStringLiteral("true")
                                                     : QStringLiteral("false");
  case Type::object:
  case Type::array:
  case Type::binary:
    // With the default handler, dump throws on invalid UTF-8 inside a string; here the bad bytes
    // are replaced instead.
    return fromStdString(
        value.dump(-1, ' ', false, Json::error_handler_t::replace));
  case Type::null:
  case Type::discarded:
    break;
  }
  return std::nullopt;
}

std::optional<qint64> parseInteger(const QString &text)
{
  // Non-ASCII characters survive the conversion as multi-byte sequences,
  // which the strict form rejects.
  const QByteArray bytes = text.trimmed().toUtf8();
  return integerFromTrimmed(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

std::optional<double> parseDecimal(const QString &text)
{
  const QByteArray bytes = text.trimmed().toUtf8();
  return decimalFromTrimmed(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

// Shortcuts equal to parsing the text form: an integer's text is its decimal
// digits; a floating number's text always carries a fraction or an exponent,
// so it is never a whole number, and it is the shortest text that reads back
// as the same double; booleans, objects and lists never parse as numbers.
std::optional<qint64> integerOf(const Json &value)
{
  switch (value.type()) {
  case Type::number_integer:
    return *value.get_ptr<const Json::number_integer_t *>();
  case Type::number_unsigned: {
    const auto n = *value.get_ptr<const Json::number_unsigned_t *>();
    // Checked before the cast: 9223372036854775808 is one too many and gives nothing rather than a
    // negative number.
    if (n > Json::number_unsigned_t(std::numeric_limits<qint64>::max()))
      return std::nullopt;
    return qint64(n);
  }
  case Type::string:
    return integerFromUtf8(*value.get_ptr<const Json::string_t *>());
  default:
    return std::nullopt;
  }
}

std::optional<double> decimalOf(const Json &value)
{
  switch (value.type()) {
  case Type::number_integer:
    // Integers beyond 2^53 round to the nearest double, as parsing their text would:
    // 9007199254740993 reads as 9007199254740992.
    return double(*value.get_ptr<const Json::number_integer_t *>());
  case Type::number_unsigned:
    return double(*value.get_ptr<const Json::number_unsigned_t *>());
  case Type::number_float: {
    const double d = *value.get_ptr<const Json::number_float_t *>();
    if (!std::isfinite(d))
      return std::nullopt;
    return d;
  }
  case Type::string:
    return decimalFromUtf8(*value.get_ptr<const Json::string_t *>());
  default:
    return std::nullopt;
  }
}

// --- ObjectReader -----------------------------------------------------------

ObjectReader::ObjectReader(const Json &object) noexcept
    : m_fields(object.get_ptr<const Json::object_t *>()),
      m_failed(&m_ownFailed),
      m_ownFailed(m_fields == nullptr)
{
}

// Builds a nested reader that reports to the record's flag. Anything but an object leaves no
// fields to read without setting the flag; whether that is an error is for the caller to decide.
ObjectReader::ObjectReader(const Json *object, bool *failed) noexcept
    : m_fields(object ? object->get_ptr<const Json::object_t *>() : nullptr),
      m_failed(failed)
{
}

// The copy takes the flag's address, so even a copy of a root is not a root and depends on the
// original staying alive.
ObjectReader::ObjectReader(const ObjectReader &other) noexcept
    : m_fields(other.m_fields),
      m_failed(other.m_failed),
      m_hint(other.m_hint)
{
}

// A moved root needs a flag of its own, since the source may be about to die; the current state is
// carried over. Readers handed out before the move still point to the old flag, so move a root
// before deriving readers from it.
ObjectReader::ObjectReader(ObjectReader &&other) noexcept
    : m_fields(other.m_fields),
      m_failed(other.isRoot() ? &m_ownFailed : other.m_failed),
      m_ownFailed(*other.m_failed),
      m_hint(other.m_hint)
{
}

ObjectReader &ObjectReader::operator=(const ObjectReader &other) noexcept
{
  // A root that is assigned to stops using its own flag and follows the other reader's record from
  // here on.
  m_fields = other.m_fields;
  m_failed = other.m_failed;
  m_hint = other.m_hint;
  return *this;
}

ObjectReader &ObjectReader::operator=(ObjectReader &&other) noexcept
{
  m_fields = other.m_fields;
  // As in the move constructor, a root's state is copied into this reader's storage; a nested
  // source only passes on its pointer.
  if (other.isRoot()) {
    m_ownFailed = *other.m_failed;
    m_failed = &m_ownFailed;
  } else {
    m_failed = other.m_failed;
  }
  m_hint = other.m_hint;
  return *this;
}

// Searches from the hint to the end, then wraps round to the fields before it, so the order of
// reads affects speed but not the result. With fields id, name, age, reading name sets the hint to
// 2 and age is found at the first try. Although const, this writes the hint, so one reader must
// not be used by two threads at once.
const Json *ObjectReader::value(std::string_view key) const noexcept
{
  if (!m_fields)
    return nullptr;
  // The object is a vector of key-value pairs (its operator[] looks up keys).
  const auto *fields = m_fields->data();
  const std::size_t count = m_fields->size();
  // After a hit on the last field the hint equals the count, and the search starts again at the
  // front.
  const std::size_t start = m_hint < count ? m_hint : 0;
  for (std::size_t i = start; i < count; ++i) {
    if (fields[i].first == key) {
      m_hint = std::uint32_t(i + 1);
      return &fields[i].second;
    }
  }
  for (std::size_t i = 0; i < start; ++i) {
    if (fields[i].first == key) {
      m_hint = std::uint32_t(i + 1);
      return &fields[i].second;
    }
  }
  // A miss leaves the hint alone, so an absent optional key does not disturb the reads that
  // follow.
  return nullptr;
}

bool ObjectReader::has(std::string_view key) const noexcept
{
  const Json *v = value(key);
  return v && !v->is_null();
}

QString ObjectReader::text(std::string_view key, const QString &fallback) const
{
  const Json *v = value(key);
  if (!v)
    return fallback;
  // Strings are converted directly, sparing the temporary optional. An empty string is returned as
  // it is and does not trigger the fallback.
  if (const auto *s = v->get_ptr<const Json::string_t *>())
    return fromStdString(*s);
  return textForm(*v).value_or(fallback);
}

std::optional<QString> ObjectReader::optText(std::string_view key) const
{
  const Json *v = value(key);
  if (!v)
    return std::nullopt;
  return textForm(*v);
}

qint64 ObjectReader::integer(std::string_view key, qint64 fallback) const
{
  return optInteger(key).value_or(fallback);
}

std::optional<qint64> ObjectReader::optInteger(std::string_view key) const
{
  const Json *v = value(key);
  if (!v)
    return std::nullopt;
  return integerOf(*v);
}

double ObjectReader::decimal(std::string_view key, double fallback) const
{
  return optDecimal(key).value_or(fallback);
}

std::optional<double> ObjectReader::optDecimal(std::string_view key) const
{
  const Json *v = value(key);
  if (!v)
    return std::nullopt;
  return decimalOf(*v);
}

bool ObjectReader::trueOnlyWhenTrue(std::string_view key) const noexcept
{
  const Json *v = value(key);
  // get_ptr gives nullptr for any type but boolean, so no text or number can count as true.
  const auto *b = v ? v->get_ptr<const Json::boolean_t *>() : nullptr;
  return b && *b;
}

bool ObjectReader::trueUnlessFalse(std::string_view key) const noexcept
{
  const Json *v = value(key);
  const auto *b = v ? v->get_ptr<const Json::boolean_t *>() : nullptr;
  return !b || *b;
}

ObjectReader ObjectReader::object(std::string_view key) const noexcept
{
  const Json *v = value(key);
  // Only a wrong type marks the record. Missing and null pass through and give an empty reader
  // that is still ok.
  if (v && !v->is_null() && !v->is_object()) {
    markFailed();
    v = nullptr;
  }
  return ObjectReader(v, m_failed);
}

ObjectReader ObjectReader::objectOrEmpty(std::string_view key) const noexcept
{
  const Json *v = value(key);
  return ObjectReader(v, m_failed); // a non-object reads as empty
}

// Shared by list() and textList(), so both treat a missing, null or wrongly typed list alike. A
// nullptr result alone does not tell an empty field from an error; the record's flag does.
const Json *ObjectReader::listValue(std::string_view key) const noexcept
{
  const Json *v = value(key);
  if (!v || v->is_null())
    return nullptr;
  if (!v->is_array()) {
    markFailed();
    return nullptr;
  }
  return v;
}

QStringList ObjectReader::textList(std::string_view key) const
{
  QStringList result;
  const Json *items = listValue(key);
  if (!items)
    return result;
  const auto &array = *items->get_ptr<const Json::array_t *>();
  result.reserve(qsizetype(array.size()));
  for (const Json &item : array) {
    // Skipped nulls make the result shorter than the array, so positions need not match: ["a",
    // null, 3] gives "a", "3". A nested object or list is kept as its compact JSON text.
    if (auto text = textForm(item))
      result.append(std::move(*text));
  }
  return result;
}

} // namespace qelora::json
