#pragma once

// Lenient readers for the JSON records the server sends.
//
// Every scalar field is taken through its text form and parsed into the
// field's type: the text "12" and the number 12 both read as the integer 12,
// while 2.0 (a number written with a fraction, or the text "2.0") is not a
// whole number and gives the field's default. A missing key, null, or a text
// that does not parse gives the default. Booleans are the exception: they are
// compared with the JSON literals and never go through text.
//
// Structure is strict: a key that must hold an object or a list but holds
// something else, or a list element that is not an object, makes the whole
// record unreadable. A missing or null object or list is simply empty.

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace qelora::json {

// The wire type of the whole application: objects keep the server's key order.
using Json = nlohmann::ordered_json;

// The text form of a value: a string is itself, an integer its decimal text
// ("12"), a floating number its text with a fraction as the serializer writes
// it ("2.0", "12.5"), true/false "true"/"false", an object or a list its
// compact JSON text. Null (and a non-finite number, which JSON cannot carry)
// has no text form.
std::optional<QString> textForm(const Json &value);

// A whole number: optional sign and decimal digits, surrounding white space
// ignored. Anything else ("2.0", "1e3", "0x10", "") and values outside the
// range of qint64 give nothing.
std::optional<qint64> parseInteger(const QString &text);

// A decimal number ("12", "12.5", "-3", ".5", "1e3"), surrounding white space
// ignored. NaN, infinities and values too large for a double give nothing; a
// value too small for a double reads as zero.
std::optional<double> parseDecimal(const QString &text);

// The same rules applied to a JSON value directly (its text form, without
// building it): what an integer or decimal field reads from that value.
std::optional<qint64> integerOf(const Json &value);
std::optional<double> decimalOf(const Json &value);

// Reads the fields of one JSON object.
//
// A reader is a view: it points into the JSON value, which must outlive it.
// Readers of one record share a single "unreadable" flag that lives in the
// record's root reader (the one built from a Json). Readers handed out by
// object(), objectOrEmpty() and list(), and copies of any reader, point to
// that flag, so a structural error met anywhere in the record makes ok()
// false on every one of them; they must not outlive the root. Moving a root
// (returning it from a function) carries the flag along. Reading never
// throws; the flag is the only error channel.
class ObjectReader
{
public:
  // A value that is not an object gives a reader that is !ok() and reads
  // every field as missing.
  explicit ObjectReader(const Json &object) noexcept;

  ObjectReader(const ObjectReader &other) noexcept;
  ObjectReader(ObjectReader &&other) noexcept;
  ObjectReader &operator=(const ObjectReader &other) noexcept;
  ObjectReader &operator=(ObjectReader &&other) noexcept;
  ~ObjectReader() = default;

  // False once a structural error was met in this record, here or in a
  // nested reader or list.
  bool ok() const noexcept { return !*m_failed; }

  // Present and not null.
  bool has(std::string_view key) const noexcept;
  // The raw value, nullptr when the key is missing (a null value is returned).
  const Json *value(std::string_view key) const noexcept;

  QString text(std::string_view key, const QString &fallback = {}) const;
  std::optional<QString> optText(std::string_view key) const;
  qint64 integer(std::string_view key, qint64 fallback = 0) const;
  std::optional<qint64> optInteger(std::string_view key) const;
  double decimal(std::string_view key, double fallback = 0) const;
  std::optional<double> optDecimal(std::string_view key) const;

  // True only for the JSON literal true (the string "true" is false).
  bool trueOnlyWhenTrue(std::string_view key) const noexcept;
  // False only for the JSON literal false (a missing key, null or the
  // string "false" are true).
  bool trueUnlessFalse(std::string_view key) const noexcept;

  // A nested object. Missing or null: an empty reader that is ok. Any other
  // non-object value makes this record unreadable and gives an empty reader.
  ObjectReader object(std::string_view key) const noexcept;
  // A nested object whose wrong type is tolerated: anything but an object
  // gives an empty reader and leaves the record readable. Structural errors
  // inside the object still count for the record.
  ObjectReader objectOrEmpty(std::string_view key) const noexcept;

  // A list of objects, each read by readElement(const ObjectReader &), in
  // the server's order. Missing or null: empty. A value that is not a list,
  // or an element that is not an object, makes this record unreadable and
  // gives an empty list.
  template <class F>
  auto list(std::string_view key, F &&readElement) const
      -> QList<std::invoke_result_t<F, const ObjectReader &>>;

  // A list of scalars taken through their text form; null elements are
  // skipped. Missing or null: empty. A value that is not a list makes this
  // record unreadable.
  QStringList textList(std::string_view key) const;

private:
  ObjectReader(const Json *object, bool *failed) noexcept;

  bool isRoot() const noexcept { return m_failed == &m_ownFailed; }
  void markFailed() const noexcept { *m_failed = true; }
  // The value of a key that must hold a list: nullptr when missing or null,
  // and nullptr after marking the record when it holds anything else.
  const Json *listValue(std::string_view key) const noexcept;

  const Json::object_t *m_fields = nullptr; // nullptr: nothing to read
  bool *m_failed;                           // the record's flag
  mutable bool m_ownFailed = false;         // storage of the flag in a root
  // Where the last key was found: records are usually read in the order the
  // server writes them, so the next key is most often right after it.
  mutable std::uint32_t m_hint = 0;
};

template <class F>
auto ObjectReader::list(std::string_view key, F &&readElement) const
    -> QList<std::invoke_result_t<F, const ObjectReader &>>
{
  using Element = std::invoke_result_t<F, const ObjectReader &>;
  QList<Element> result;
  const Json *items = listValue(key);
  if (!items)
    return result;
  const auto &array = *items->get_ptr<const Json::array_t *>();
  for (const Json &item : array) {
    if (!item.is_object()) {
      markFailed();
      return {};
    }
  }
  result.reserve(qsizetype(array.size()));
  for (const Json &item : array) {
    const ObjectReader element(&item, m_failed);
    result.append(std::invoke(readElement, element));
  }
  return result;
}

// A whole record: read(const ObjectReader &) on a root reader over value;
// nothing when the value is not an object or the record is unreadable.
template <class F>
auto readRecord(const Json &value, F &&read)
    -> std::optional<std::invoke_result_t<F, const ObjectReader &>>
{
  const ObjectReader reader(value);
  if (!reader.ok())
    return std::nullopt;
  auto result = std::invoke(read, reader);
  if (!reader.ok())
    return std::nullopt;
  return result;
}

// A list of records at the top of a reply (such as an envelope's "data"):
// null gives an empty list; a value that is not a list, an element that is
// not an object, or an unreadable element gives nothing.
template <class F>
auto readRecordList(const Json &value, F &&read)
    -> std::optional<QList<std::invoke_result_t<F, const ObjectReader &>>>
{
  using Element = std::invoke_result_t<F, const ObjectReader &>;
  QList<Element> result;
  if (value.is_null())
    return result;
  const auto *array = value.get_ptr<const Json::array_t *>();
  if (!array)
    return std::nullopt;
  result.reserve(qsizetype(array->size()));
  for (const Json &item : *array) {
    const ObjectReader reader(item);
    if (!reader.ok())
      return std::nullopt;
    result.append(std::invoke(read, reader));
    if (!reader.ok())
      return std::nullopt;
  }
  return result;
}

} // namespace qelora::json
