// Lenient JSON reading: text forms, number parsing, the two boolean rules
// and the structural rules that make a record unreadable.

#include "core/api/JsonRead.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace qelora::json;

namespace {

// A null QByteArray stands for a missing key in the tables below.
const QByteArray missing;

// Both ends of the range come from the QByteArray, so its own size sets where parsing stops, not a
// terminating zero.
Json parse(const QByteArray &text)
{
  return Json::parse(text.constData(), text.constData() + text.size());
}

// {"v": value}, or {} when the value is missing.
Json holder(const QByteArray &value)
{
  // The test is for null, not for empty. A JSON null is written as the four bytes "null" and takes
  // the other path, which gives {"v": null}.
  if (value.isNull())
    return Json::object();
  // The value is pasted in as raw JSON, so a row supplies its own quotes: the bytes 12 give the
  // number {"v": 12}, while "\"12\"" gives the string {"v": "12"}.
  return parse("{\"v\": " + value + "}");
}

// The parenthesis makes u8("...") a call to this function. Without it, u8"..." would be the
// language's own UTF-8 literal prefix, which does not give a QString.
QString u8(const char *utf8)
{
  return QString::fromUtf8(utf8);
}

struct Tier
{
  qint64 min = 1;
  // Empty when max_quantity gives no whole number, so that case stays distinct from a limit of 0.
  std::optional<qint64> max;
  double price = 0;
};

struct Store
{
  QString name;
  QStringList branches;
};

struct Record
{
  QString title;
  Store store;
  QList<Tier> tiers;
  QStringList tags;
};

// Returns a Store even when the structure is wrong. The failure is kept in the flag that r shares
// with its root, so a caller has to look at ok() before relying on the result.
Store readStore(const ObjectReader &r)
{
  Store s;
  // The fallback applies when the key is missing or null, and also when r stands for a store that
  // was absent or was not an object, since such a reader answers like an empty object.
  s.name = r.text("store_name", u8("متجر معتمد"));
  // The callback gets one reader per element and its results form the list. Branches that are not
  // a list, or hold something other than an object, mark the record, but the name read above stays
  // in s.
  s.branches = r.list("branches", [](const ObjectReader &b) { return b.text("name"); });
  // A deeper level: the owner's contacts must be a list of objects.
  r.object("owner").list("contacts", [](const ObjectReader &c) { return c.text("phone"); });
  return s;
}

// Reads one element of price_tiers. The three numeric fields fall back silently, so
// {"min_quantity":[1],"unit_price":{}} still gives a tier with min 1 and price 0; only "extra" can
// mark the record as unreadable.
Tier readTier(const ObjectReader &r)
{
  Tier t;
  t.min = r.integer("min_quantity", 1);
  t.max = r.optInteger("max_quantity");
  t.price = r.decimal("unit_price");
  // The returned reader is dropped because the call matters for its effect on the shared flag. The
  // tier is still returned after a failure here, so the list keeps its length.
  r.object("extra"); // must be an object when present
  return t;
}

// Serves both as a direct call in structure() and as the callback given to readRecord and
// readRecordList. It does not stop at the first structural error: the remaining fields are read as
// well, and the flag behind r remembers the failure.
Record readRecordFields(const ObjectReader &r)
{
  Record rec;
  rec.title = r.text("title");
  // The nested reader is a temporary, yet a fault found anywhere below it shows in r.ok(), because
  // nested readers share the flag of the root they came from.
  rec.store = readStore(r.object("store"));
  rec.tiers = r.list("price_tiers", readTier);
  rec.tags = r.textList("tags");
  return rec;
}

// Two candidates keep the compiler from constructing the result in place,
// so the root really is moved out of the function.
ObjectReader rootReturnedByValue(const Json &value, bool first, bool failed)
{
  // The two readers are separate roots with separate flags, so a failure has to be set on both or
  // the result would depend on which one is returned. They point into value, which must outlive
  // the returned reader.
  ObjectReader a(value);
  ObjectReader b(value);
  if (failed) {
    a.object("v"); // "v" holds a string in the test: marks the record
    b.object("v");
  }
  if (first)
    return a;
  return b;
}

} // namespace

// QtTest finds the private slots through the meta-object, runs each _data slot to fill a table and
// then calls the slot of the same name once per row. The class has no fields: every row builds its
// own document and readers, so rows do not depend on each other.
class TestJsonRead : public QObject
{
  Q_OBJECT

private slots:
  void textForm_data();
  void textForm();
  void textField_data();
  void textField();
  void integerField_data();
  void integerField();
  void parseIntegerText_data();
  void parseIntegerText();
  void decimalField_data();
  void decimalField();
  void parseDecimalText_data();
  void parseDecimalText();
  void booleanRules_data();
  void booleanRules();
  void hasAndValue_data();
  void hasAndValue();
  void structure_data();
  void structure();
  void rootOnNonObject_data();
  void rootOnNonObject();
  void objectOrEmpty_data();
  void objectOrEmpty();
  void textList_data();
  void textList();
  void arabicRoundTrip_data();
  void arabicRoundTrip();
  void keyLookupOrder_data();
  void keyLookupOrder();
  void sharedFlag_data();
  void sharedFlag();
  void readRecordHelper_data();
  void readRecordHelper();
  void readRecordListHelper_data();
  void readRecordListHelper();
};

// --- text form --------------------------------------------------------------

void TestJsonRead::textForm_data()
{
  // QFETCH looks columns up by name and type, so these declarations and the QFETCH lines of the
  // matching slot have to change together.
  QTest::addColumn<QByteArray>("value");
  QTest::addColumn<bool>("present");
  QTest::addColumn<QString>("expected");

  QTest::newRow("string") << QByteArray("\"abc\"") << true << u8("abc");
  QTest::newRow("empty string") << QByteArray("\"\"") << true << QString("");
  QTest::newRow("string null") << QByteArray("\"null\"") << true << u8("null");
  QTest::newRow("string keeps blanks") << QByteArray("\" a b \"") << true << u8(" a b ");
  QTest::newRow("integer") << QByteArray("12") << true << u8("12");
  QTest::newRow("negative integer") << QByteArray("-7") << true << u8("-7");
  QTest::newRow("zero") << QByteArray("0") << true << u8("0");
  // This is 2^64 - 1, beyond the signed range. Passed through a signed 64-bit integer it would
  // come out as -1.
  QTest::newRow("max unsigned") << QByteArray("18446744073709551615") << true
                                << u8("18446744073709551615");
  // A float keeps its ".0", so 2.0 and 2 have different text forms. The integer rules rest on
  // this: "2.0" is refused where "2" is accepted.
  QTest::newRow("float integral") << QByteArray("2.0") << true << u8("2.0");
  // The text is produced from the parsed number, not copied from the source, so trailing zeros
  // vanish here and 1e3 below becomes 1000.0.
  QTest::newRow("float written 2") << QByteArray("2.000") << true << u8("2.0");
  QTest::newRow("float fraction") << QByteArray("12.5") << true << u8("12.5");
  QTest::newRow("float exponent") << QByteArray("1e3") << true << u8("1000.0");
  // At this size the text switches to exponent form and carries no ".0".
  QTest::newRow("float large") << QByteArray("1e20") << true << u8("1e+20");
  QTest::newRow("float negative zero") << QByteArray("-0.0") << true << u8("-0.0");
  QTest::newRow("true") << QByteArray("true") << true << u8("true");
  QTest::newRow("false") << QByteArray("false") << true << u8("false");
  // Null is the one JSON value in this table without a text form; the string "null" above is
  // ordinary text.
  QTest::newRow("null") << QByteArray("null") << false << QString();
  // Containers are written as compact JSON, so the blanks of the source are gone.
  QTest::newRow("object") << QByteArray("{ \"a\" : 1, \"b\" : [ true ] }") << true
                          << u8("{\"a\":1,\"b\":[true]}");
  QTest::newRow("array") << QByteArray("[1, \"x\", null]") << true << u8("[1,\"x\",null]");
  QTest::newRow("object with arabic") << QByteArray("{\"n\":\"\\u0633\\u0644\\u0627\\u0645\"}")
                                      << true << u8("{\"n\":\"سلام\"}");
}

void TestJsonRead::textForm()
{
  QFETCH(QByteArray, value);
  QFETCH(bool, present);
  QFETCH(QString, expected);

  // The qualified name is needed because inside this class a plain textForm would find the slot
  // and not the function being tested.
  const auto text = qelora::json::textForm(parse(value));
  QCOMPARE(text.has_value(), present);
  // An empty optional must not be dereferenced, so the text is compared only for rows that have
  // one.
  if (present)
    QCOMPARE(*text, expected);
}

void TestJsonRead::textField_data()
{
  QTest::addColumn<QByteArray>("value");
  QTest::addColumn<QString>("fallback");
  QTest::addColumn<QString>("expected");
  QTest::addColumn<bool>("present");

  // The fallback is not empty and equals none of the stored values, so a result shows whether it
  // came from the document or from the fallback.
  const QString fb = u8("بديل");
  QTest::newRow("string") << QByteArray("\"Panadol\"") << fb << u8("Panadol") << true;
  QTest::newRow("empty string is not absent") << QByteArray("\"\"") << fb << QString("") << true;
  QTest::newRow("integer") << QByteArray("42") << fb << u8("42") << true;
  QTest::newRow("negative integer") << QByteArray("-3") << fb << u8("-3") << true;
  QTest::newRow("float") << QByteArray("12.5") << fb << u8("12.5") << true;
  QTest::newRow("float integral") << QByteArray("2.0") << fb << u8("2.0") << true;
  QTest::newRow("true") << QByteArray("true") << fb << u8("true") << true;
  QTest::newRow("false") << QByteArray("false") << fb << u8("false") << true;
  QTest::newRow("null") << QByteArray("null") << fb << fb << false;
  QTest::newRow("missing") << missing << fb << fb << false;
  // With an empty fallback the text alone cannot tell a missing key from an empty string, since
  // QString compares null and empty as equal. The present column, checked through optText, makes
  // the difference.
  QTest::newRow("missing, empty fallback") << missing << QString() << QString() << false;
  // A container in a text field is not an error: it is delivered as its compact JSON text.
  QTest::newRow("object") << QByteArray("{\"k\":\"v\"}") << fb << u8("{\"k\":\"v\"}") << true;
  QTest::newRow("array") << QByteArray("[1,2]") << fb << u8("[1,2]") << true;
}

void TestJsonRead::textField()
{
  QFETCH(QByteArray, value);
  QFETCH(QString, fallback);
  QFETCH(QString, expected);
  QFETCH(bool, present);

  // The document needs a name and a life longer than the reader, because the reader points into
  // it. Passing holder(value) straight to the constructor would leave r pointing at a destroyed
  // temporary.
  const Json doc = holder(value);
  const ObjectReader r(doc);
  QCOMPARE(r.text("v", fallback), expected);
  const auto opt = r.optText("v");
  QCOMPARE(opt.has_value(), present);
  if (present)
    QCOMPARE(*opt, expected);
  QVERIFY(r.ok()); // scalar fields never make a record unreadable
}

// --- integers ---------------------------------------------------------------

void TestJsonRead::integerField_data()
{
  QTest::addColumn<QByteArray>("value");
  QTest::addColumn<bool>("present");
  QTest::addColumn<qint64>("expected");

  const qint64 max = std::numeric_limits<qint64>::max();
  const qint64 min = std::numeric_limits<qint64>::min();

  QTest::newRow("text 12") << QByteArray("\"12\"") << true << qint64(12);
  QTest::newRow("number 12") << QByteArray("12") << true << qint64(12);
  QTest::newRow("text with blanks") << QByteArray("\" 7 \"") << true << qint64(7);
  QTest::newRow("text with tab and newline") << QByteArray("\"\\t42\\n\"") << true << qint64(42);
  // The escape reaches the JSON parser and becomes U+00A0, so trimming has to cover Unicode blanks
  // and not just ASCII ones.
  QTest::newRow("text with no-break spaces") << QByteArray("\"\\u00a09\\u00a0\"") << true << qint64(9);
  QTest::newRow("text -3") << QByteArray("\"-3\"") << true << qint64(-3);
  QTest::newRow("text +5") << QByteArray("\"+5\"") << true << qint64(5);
  QTest::newRow("text leading zeros") << QByteArray("\"007\"") << true << qint64(7);
  QTest::newRow("number -3") << QByteArray("-3") << true << qint64(-3);
  QTest::newRow("number 0") << QByteArray("0") << true << qint64(0);
  QTest::newRow("text 2.0") << QByteArray("\"2.0\"") << false << qint64(0);
  // A float is refused even when its value is whole. This matches the text rule, since its text
  // form is "2.0".
  QTest::newRow("number 2.0") << QByteArray("2.0") << false << qint64(0);
  QTest::newRow("number 12.5") << QByteArray("12.5") << false << qint64(0);
  QTest::newRow("number 1e3") << QByteArray("1e3") << false << qint64(0);
  QTest::newRow("text 1e3") << QByteArray("\"1e3\"") << false << qint64(0);
  QTest::newRow("text abc") << QByteArray("\"abc\"") << false << qint64(0);
  QTest::newRow("text 12abc") << QByteArray("\"12abc\"") << false << qint64(0);
  QTest::newRow("text 1 2") << QByteArray("\"1 2\"") << false << qint64(0);
  QTest::newRow("text hex") << QByteArray("\"0x10\"") << false << qint64(0);
  QTest::newRow("text empty") << QByteArray("\"\"") << false << qint64(0);
  QTest::newRow("text blanks only") << QByteArray("\"   \"") << false << qint64(0);
  QTest::newRow("text sign only") << QByteArray("\"-\"") << false << qint64(0);
  // At most one sign is accepted. Stripping a plus and handing the rest to a parser that takes a
  // minus would turn this into -5.
  QTest::newRow("text two signs") << QByteArray("\"+-5\"") << false << qint64(0);
  QTest::newRow("text double minus") << QByteArray("\"--5\"") << false << qint64(0);
  // These are decimal digits to QChar::isDigit, so a check built on it would let them through;
  // only the digits 0 to 9 count.
  QTest::newRow("text arabic-indic digits") << QByteArray("\"\\u0661\\u0662\"") << false << qint64(0);
  QTest::newRow("text max") << QByteArray("\"9223372036854775807\"") << true << max;
  // The magnitude of the minimum is one more than the maximum, so collecting the digits as a
  // positive qint64 and negating at the end would overflow on this row.
  QTest::newRow("text min") << QByteArray("\"-9223372036854775808\"") << true << min;
  QTest::newRow("number max") << QByteArray("9223372036854775807") << true << max;
  QTest::newRow("number min") << QByteArray("-9223372036854775808") << true << min;
  QTest::newRow("text above max") << QByteArray("\"9223372036854775808\"") << false << qint64(0);
  QTest::newRow("text below min") << QByteArray("\"-9223372036854775809\"") << false << qint64(0);
  QTest::newRow("text huge") << QByteArray("\"99999999999999999999999\"") << false << qint64(0);
  // This is 2^63, which fits an unsigned 64-bit number but not a signed one. A bare cast would
  // turn it into the minimum, so the range has to be checked first.
  QTest::newRow("number above qint64") << QByteArray("9223372036854775808") << false << qint64(0);
  QTest::newRow("number max unsigned") << QByteArray("18446744073709551615") << false << qint64(0);
  // With 23 digits the number is beyond both the signed and the unsigned 64-bit range.
  QTest::newRow("number huge") << QByteArray("99999999999999999999999") << false << qint64(0);
  // A boolean does not count as 1 or 0; its text form "true" holds no digits.
  QTest::newRow("true") << QByteArray("true") << false << qint64(0);
  QTest::newRow("false") << QByteArray("false") << false << qint64(0);
  QTest::newRow("null") << QByteArray("null") << false << qint64(0);
  QTest::newRow("missing") << missing << false << qint64(0);
  QTest::newRow("object") << QByteArray("{\"a\":1}") << false << qint64(0);
  QTest::newRow("array") << QByteArray("[1]") << false << qint64(0);
}

void TestJsonRead::integerField()
{
  QFETCH(QByteArray, value);
  QFETCH(bool, present);
  QFETCH(qint64, expected);

  const Json doc = holder(value);
  const ObjectReader r(doc);
  const qint64 fallback = -4242; // distinct from every parsed value above
  QCOMPARE(r.integer("v", fallback), present ? expected : fallback);
  // Without a second argument the fallback is 0, so this line alone could not tell an absent value
  // from a stored 0. The distinct fallback above and optInteger below do that.
  QCOMPARE(r.integer("v"), present ? expected : qint64(0));
  const auto opt = r.optInteger("v");
  QCOMPARE(opt.has_value(), present);
  if (present)
    QCOMPARE(*opt, expected);
  QVERIFY(r.ok());

  // The shortcut on JSON values must agree with parsing the text form.
  if (!value.isNull()) {
    // The const document is indexed only when the key is known to exist, because indexing a const
    // object cannot add a missing key.
    const Json &v = doc["v"];
    const auto text = qelora::json::textForm(v);
    // A JSON null has no text form and so gives no number. Any other value goes through its text:
    // 2.0 becomes "2.0" and is refused, [1] becomes "[1]" and is refused, -3 becomes "-3" and is
    // accepted.
    const auto viaText = text ? parseInteger(*text) : std::nullopt;
    QCOMPARE(viaText.has_value(), present);
    if (present)
      QCOMPARE(*viaText, expected);
  }
}

void TestJsonRead::parseIntegerText_data()
{
  // These rows reach the parser as plain text, with no JSON value and no reader between.
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("present");
  QTest::addColumn<qint64>("expected");

  QTest::newRow("plain") << u8("12") << true << qint64(12);
  QTest::newRow("blanks") << u8("  7  ") << true << qint64(7);
  QTest::newRow("ideographic space") << u8("\u300012\u3000") << true << qint64(12);
  QTest::newRow("negative") << u8("-3") << true << qint64(-3);
  QTest::newRow("plus") << u8("+8") << true << qint64(8);
  QTest::newRow("fraction") << u8("2.0") << false << qint64(0);
  // Only outer blanks are dropped. A blank between digits is not a thousands separator, so this
  // does not become 1000.
  QTest::newRow("inner blank") << u8("1 000") << false << qint64(0);
  QTest::newRow("arabic-indic") << u8("١٢") << false << qint64(0);
  QTest::newRow("letters") << u8("abc") << false << qint64(0);
  QTest::newRow("empty") << QString() << false << qint64(0);
  QTest::newRow("overflow") << u8("9223372036854775808") << false << qint64(0);
}

void TestJsonRead::parseIntegerText()
{
  QFETCH(QString, text);
  QFETCH(bool, present);
  QFETCH(qint64, expected);

  const auto n = parseInteger(text);
  QCOMPARE(n.has_value(), present);
  if (present)
    QCOMPARE(*n, expected);
}

// --- decimals ---------------------------------------------------------------

void TestJsonRead::decimalField_data()
{
  QTest::addColumn<QByteArray>("value");
  QTest::addColumn<bool>("present");
  QTest::addColumn<double>("expected");

  // Unlike the integer table, this one accepts whole numbers, fractions and exponents, both as
  // JSON numbers and as text.
  QTest::newRow("text 12.5") << QByteArray("\"12.5\"") << true << 12.5;
  QTest::newRow("number 12.5") << QByteArray("12.5") << true << 12.5;
  QTest::newRow("number 12") << QByteArray("12") << true << 12.0;
  QTest::newRow("text 12") << QByteArray("\"12\"") << true << 12.0;
  QTest::newRow("text -3") << QByteArray("\"-3\"") << true << -3.0;
  QTest::newRow("text +2.5") << QByteArray("\"+2.5\"") << true << 2.5;
  QTest::newRow("text 1e3") << QByteArray("\"1e3\"") << true << 1000.0;
  QTest::newRow("text 1E-2") << QByteArray("\"1E-2\"") << true << 0.01;
  QTest::newRow("number 1e3") << QByteArray("1e3") << true << 1000.0;
  // JSON does not allow a number to begin with a point, so this form can only arrive as text.
  QTest::newRow("text .5") << QByteArray("\".5\"") << true << 0.5;
  QTest::newRow("text with blanks") << QByteArray("\" 1250.75 \"") << true << 1250.75;
  QTest::newRow("number 1250.75") << QByteArray("1250.75") << true << 1250.75;
  // A double cannot hold 2^64 - 1 exactly. The literal and the converted integer both round to
  // 2^64, so the two sides agree.
  QTest::newRow("number max unsigned") << QByteArray("18446744073709551615") << true
                                       << 18446744073709551615.0;
  // The value lies below the smallest double and is accepted as zero, while 1e400 further down is
  // refused: underflow is a result, overflow is not.
  QTest::newRow("text tiny underflows to zero") << QByteArray("\"1e-400\"") << true << 0.0;
  QTest::newRow("text abc") << QByteArray("\"abc\"") << false << 0.0;
  // Common number parsers accept the spellings nan and inf. Here they count as no number, so that
  // every value present is finite.
  QTest::newRow("text nan") << QByteArray("\"nan\"") << false << 0.0;
  QTest::newRow("text NaN") << QByteArray("\"NaN\"") << false << 0.0;
  QTest::newRow("text inf") << QByteArray("\"inf\"") << false << 0.0;
  QTest::newRow("text -Infinity") << QByteArray("\"-Infinity\"") << false << 0.0;
  QTest::newRow("text overflow") << QByteArray("\"1e400\"") << false << 0.0;
  // Four hundred nines exceed the double range of about 1.8e308 without any exponent, so overflow
  // has to be recognised by the value and not by the notation. The minus covers the negative side.
  QTest::newRow("text long overflow") << QByteArray("\"-" + QByteArray(400, '9') + "\"") << false << 0.0;
  // A comma is neither a decimal point nor a separator, so the text is refused as a whole and not
  // cut down to 1.
  QTest::newRow("text comma") << QByteArray("\"1,5\"") << false << 0.0;
  QTest::newRow("text hex") << QByteArray("\"0x10\"") << false << 0.0;
  QTest::newRow("text exponent only") << QByteArray("\"1e\"") << false << 0.0;
  QTest::newRow("text point only") << QByteArray("\".\"") << false << 0.0;
  QTest::newRow("text two signs") << QByteArray("\"+-1\"") << false << 0.0;
  QTest::newRow("text empty") << QByteArray("\"\"") << false << 0.0;
  QTest::newRow("true") << QByteArray("true") << false << 0.0;
  QTest::newRow("null") << QByteArray("null") << false << 0.0;
  QTest::newRow("missing") << missing << false << 0.0;
  QTest::newRow("object") << QByteArray("{}") << false << 0.0;
}

void TestJsonRead::decimalField()
{
  QFETCH(QByteArray, value);
  QFETCH(bool, present);
  QFETCH(double, expected);

  const Json doc = holder(value);
  const ObjectReader r(doc);
  // The fallback is exact in binary and differs from every expected value in the table.
  const double fallback = -77.25;
  QCOMPARE(r.decimal("v", fallback), present ? expected : fallback);
  const auto opt = r.optDecimal("v");
  QCOMPARE(opt.has_value(), present);
  if (present) {
    // Finiteness is checked on its own, before the comparison. QCOMPARE on doubles allows a small
    // relative difference, except that against 0.0 only zero itself passes.
    QVERIFY(std::isfinite(*opt));
    QCOMPARE(*opt, expected);
  }
  QVERIFY(r.ok());

  if (!value.isNull()) {
    const auto text = qelora::json::textForm(doc["v"]);
    // Holds the reader's own route for JSON numbers to the same result as parsing the text form:
    // 12.5 becomes "12.5" and gives 12.5 again, while true becomes "true" and gives nothing.
    const auto viaText = text ? parseDecimal(*text) : std::nullopt;
    QCOMPARE(viaText.has_value(), present);
    if (present)
      QCOMPARE(*viaText, expected);
  }
}

void TestJsonRead::parseDecimalText_data()
{
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("present");
  QTest::addColumn<double>("expected");

  QTest::newRow("plain") << u8("12.5") << true << 12.5;
  QTest::newRow("integer") << u8("12") << true << 12.0;
  QTest::newRow("exponent") << u8("1e3") << true << 1000.0;
  QTest::newRow("no-break spaces") << u8("\u00a03.25\u00a0") << true << 3.25;
  QTest::newRow("negative") << u8("-0.5") << true << -0.5;
  QTest::newRow("nan") << u8("nan") << false << 0.0;
  QTest::newRow("infinity") << u8("infinity") << false << 0.0;
  // The separator is the Arabic one, U+066B, not a comma or a point. Only the point is understood.
  QTest::newRow("arabic decimal separator") << u8("12٫5") << false << 0.0;
  QTest::newRow("empty") << QString() << false << 0.0;
}

void TestJsonRead::parseDecimalText()
{
  QFETCH(QString, text);
  QFETCH(bool, present);
  QFETCH(double, expected);

  const auto d = parseDecimal(text);
  QCOMPARE(d.has_value(), present);
  if (present)
    QCOMPARE(*d, expected);
}

// --- booleans ---------------------------------------------------------------

void TestJsonRead::booleanRules_data()
{
  // The first rule yields true for the JSON value true alone, the second yields false for the JSON
  // value false alone. Every row that is not a JSON boolean therefore expects false and then true.
  QTest::addColumn<QByteArray>("value");
  QTest::addColumn<bool>("onlyWhenTrue");
  QTest::addColumn<bool>("unlessFalse");

  QTest::newRow("true") << QByteArray("true") << true << true;
  QTest::newRow("false") << QByteArray("false") << false << false;
  QTest::newRow("string true") << QByteArray("\"true\"") << false << true;
  // The string "false" is not the boolean false, so it does not switch off the second rule.
  QTest::newRow("string false") << QByteArray("\"false\"") << false << true;
  QTest::newRow("number 1") << QByteArray("1") << false << true;
  QTest::newRow("number 0") << QByteArray("0") << false << true;
  QTest::newRow("string 1") << QByteArray("\"1\"") << false << true;
  QTest::newRow("null") << QByteArray("null") << false << true;
  QTest::newRow("missing") << missing << false << true;
  QTest::newRow("object") << QByteArray("{}") << false << true;
  // The list is not searched for its content; being no boolean, it follows the same path as a
  // missing key.
  QTest::newRow("list of false") << QByteArray("[false]") << false << true;
}

void TestJsonRead::booleanRules()
{
  QFETCH(QByteArray, value);
  QFETCH(bool, onlyWhenTrue);
  QFETCH(bool, unlessFalse);

  const Json doc = holder(value);
  const ObjectReader r(doc);
  QCOMPARE(r.trueOnlyWhenTrue("v"), onlyWhenTrue);
  QCOMPARE(r.trueUnlessFalse("v"), unlessFalse);
  QVERIFY(r.ok());
}

// --- presence ---------------------------------------------------------------

void TestJsonRead::hasAndValue_data()
{
  QTest::addColumn<QByteArray>("value");
  QTest::addColumn<bool>("has");
  QTest::addColumn<bool>("found");

  QTest::newRow("string") << QByteArray("\"x\"") << true << true;
  QTest::newRow("empty string") << QByteArray("\"\"") << true << true;
  QTest::newRow("false") << QByteArray("false") << true << true;
  QTest::newRow("empty object") << QByteArray("{}") << true << true;
  // The two methods part here: has() treats null like a missing key, while value() finds the key
  // and returns a pointer to the null.
  QTest::newRow("null") << QByteArray("null") << false << true;
  QTest::newRow("missing") << missing << false << false;
}

void TestJsonRead::hasAndValue()
{
  QFETCH(QByteArray, value);
  QFETCH(bool, has);
  QFETCH(bool, found);

  const Json doc = holder(value);
  const ObjectReader r(doc);
  QCOMPARE(r.has("v"), has);
  // The pointer is valid only as long as doc lives. A null pointer means that the key is absent,
  // not that its value is null.
  const Json *v = r.value("v");
  QCOMPARE(v != nullptr, found);
  if (found)
    QCOMPARE(v, &doc["v"]); // the reader points into the document, no copy
  QVERIFY(!r.has("w"));
  QVERIFY(r.value("w") == nullptr);
}

// --- structure --------------------------------------------------------------

void TestJsonRead::structure_data()
{
  // The last two columns state what can still be read after a failure, so rows with ok false also
  // fix how a partly wrong record is filled.
  QTest::addColumn<QByteArray>("json");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<int>("tierCount");
  QTest::addColumn<QString>("storeName");

  const QString defaultStore = u8("متجر معتمد");
  const QString good = u8("صيدلية النور");

  // Quantities appear as text and as numbers in the same list, and both forms are accepted.
  QTest::newRow("complete record")
      << QByteArray(R"({"title":"t","store":{"store_name":"صيدلية النور","branches":[{"name":"a"}]},
                        "price_tiers":[{"min_quantity":"1"},{"min_quantity":10,"max_quantity":"50"}],
                        "tags":["x"]})")
      << true << 2 << good;
  QTest::newRow("store missing") << QByteArray(R"({"price_tiers":[]})") << true << 0 << defaultStore;
  // For objects and lists null means absent, so it leaves the record readable and the default in
  // place.
  QTest::newRow("store null") << QByteArray(R"({"store":null})") << true << 0 << defaultStore;
  QTest::newRow("store empty object") << QByteArray(R"({"store":{}})") << true << 0 << defaultStore;
  // The reader for a value of the wrong type behaves like an empty object, so the default name
  // appears, but the record is marked.
  QTest::newRow("store is a string") << QByteArray(R"({"store":"pharmacy"})") << false << 0 << defaultStore;
  // A list that holds an object is still a list: its first element is not taken in place of the
  // store, so "x" does not appear.
  QTest::newRow("store is a list") << QByteArray(R"({"store":[{"store_name":"x"}]})") << false << 0
                                   << defaultStore;
  QTest::newRow("store is a number") << QByteArray(R"({"store":3})") << false << 0 << defaultStore;
  QTest::newRow("store is false") << QByteArray(R"({"store":false})") << false << 0 << defaultStore;
  QTest::newRow("tiers missing") << QByteArray(R"({"title":"t"})") << true << 0 << defaultStore;
  QTest::newRow("tiers null") << QByteArray(R"({"price_tiers":null})") << true << 0 << defaultStore;
  QTest::newRow("tiers empty") << QByteArray(R"({"price_tiers":[]})") << true << 0 << defaultStore;
  QTest::newRow("tiers is an object") << QByteArray(R"({"price_tiers":{"min_quantity":1}})") << false << 0
                                      << defaultStore;
  // The text "[]" is not parsed a second time, so it is a string and not an empty list.
  QTest::newRow("tiers is a string") << QByteArray(R"({"price_tiers":"[]"})") << false << 0 << defaultStore;
  // One element of the wrong type empties the whole result. The valid first tier is not delivered
  // either, so the count is 0 and not 1.
  QTest::newRow("tier element a string") << QByteArray(R"({"price_tiers":[{"min_quantity":1},"x"]})")
                                         << false << 0 << defaultStore;
  // Null is accepted in place of a whole list or object, but not as an element of a list of
  // objects.
  QTest::newRow("tier element null") << QByteArray(R"({"price_tiers":[null]})") << false << 0
                                     << defaultStore;
  QTest::newRow("tier element a list") << QByteArray(R"({"price_tiers":[[]]})") << false << 0
                                       << defaultStore;
  QTest::newRow("tier element a number") << QByteArray(R"({"price_tiers":[{},5]})") << false << 0
                                         << defaultStore;
  // The fault lies in branches, so the name read before it keeps its value while the root reports
  // the failure.
  QTest::newRow("nested list in store wrong")
      << QByteArray(R"({"store":{"store_name":"صيدلية النور","branches":"a,b"}})") << false << 0 << good;
  QTest::newRow("nested list element in store wrong")
      << QByteArray(R"({"store":{"store_name":"صيدلية النور","branches":[1]}})") << false << 0 << good;
  QTest::newRow("two levels deep wrong")
      << QByteArray(R"({"store":{"store_name":"صيدلية النور","owner":{"contacts":{}}}})") << false << 0
      << good;
  QTest::newRow("two levels deep fine")
      << QByteArray(R"({"store":{"store_name":"صيدلية النور","owner":{"contacts":[{"phone":"1"}]}}})")
      << true << 0 << good;
  // Both elements are objects, so both tiers are delivered. The fault comes from the callback
  // reading "extra", which marks the record but does not empty the list as a bad element does.
  QTest::newRow("object inside list element wrong")
      << QByteArray(R"({"price_tiers":[{"min_quantity":1},{"extra":"x"}]})") << false << 2 << defaultStore;
  QTest::newRow("object inside list element null")
      << QByteArray(R"({"price_tiers":[{"extra":null},{"extra":{}}]})") << true << 2 << defaultStore;
  QTest::newRow("text list is a string") << QByteArray(R"({"tags":"x"})") << false << 0 << defaultStore;
  QTest::newRow("text list is an object") << QByteArray(R"({"tags":{}})") << false << 0 << defaultStore;
  // A container in a scalar field does no harm to the structure: the title becomes the text
  // {"a":1}, and the tier falls back to its default numbers.
  QTest::newRow("scalar fields of any type")
      << QByteArray(R"({"title":{"a":1},"price_tiers":[{"min_quantity":[1],"unit_price":{}}]})") << true
      << 1 << defaultStore;
}

void TestJsonRead::structure()
{
  QFETCH(QByteArray, json);
  QFETCH(bool, ok);
  QFETCH(int, tierCount);
  QFETCH(QString, storeName);

  const Json doc = parse(json);
  const ObjectReader r(doc);
  // Checked before any field is read, so a later change can only come from the reading itself.
  QVERIFY(r.ok());
  const Record rec = readRecordFields(r);
  // r is const and still changes its answer, because the reading methods are const and record
  // failures in a flag held apart from the reader's own value.
  QCOMPARE(r.ok(), ok);
  QCOMPARE(rec.tiers.size(), tierCount);
  QCOMPARE(rec.store.name, storeName);
}

void TestJsonRead::rootOnNonObject_data()
{
  QTest::addColumn<QByteArray>("json");

  QTest::newRow("list") << QByteArray(R"([{"v":"1"}])");
  // The content of this string looks like an object, but it is not parsed again, so the root is
  // still a string.
  QTest::newRow("string") << QByteArray(R"("{\"v\":\"1\"}")");
  QTest::newRow("number") << QByteArray("1");
  QTest::newRow("true") << QByteArray("true");
  // Null is accepted for a nested object but not for the root.
  QTest::newRow("null") << QByteArray("null");
}

void TestJsonRead::rootOnNonObject()
{
  QFETCH(QByteArray, json);

  const Json doc = parse(json);
  const ObjectReader r(doc);
  // The root is judged when it is constructed; no field has to be read first.
  QVERIFY(!r.ok());
  QVERIFY(!r.has("v"));
  QCOMPARE(r.text("v", u8("fb")), u8("fb"));
  QCOMPARE(r.integer("v", 9), qint64(9));
  QVERIFY(r.trueUnlessFalse("v"));
  // An unreadable root has no elements to offer. If the callback ran, its 1 would show up in the
  // list.
  QVERIFY(r.list("v", [](const ObjectReader &) { return 1; }).isEmpty());
  // A nested reader taken from a failed root reports the failure too, even though the key itself
  // is merely missing.
  QVERIFY(!r.object("v").ok());
}

void TestJsonRead::objectOrEmpty_data()
{
  QTest::addColumn<QByteArray>("value");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<QString>("name");

  const QString fb = u8("متجر معتمد");
  QTest::newRow("object") << QByteArray(R"({"store_name":"صيدلية"})") << true << u8("صيدلية");
  QTest::newRow("missing") << missing << true << fb;
  QTest::newRow("null") << QByteArray("null") << true << fb;
  // object() would mark the record for this value. objectOrEmpty() treats the wrong type as if the
  // key were missing, so the default name appears and the record stays readable.
  QTest::newRow("string") << QByteArray(R"("صيدلية")") << true << fb;
  QTest::newRow("list") << QByteArray(R"([{"store_name":"x"}])") << true << fb;
  QTest::newRow("number") << QByteArray("0") << true << fb;
  // The leniency covers only the value itself. Once it is an object, its contents follow the usual
  // rules, and the string in branches marks the record.
  QTest::newRow("wrong structure inside still counts")
      << QByteArray(R"({"store_name":"صيدلية","branches":"x"})") << false << u8("صيدلية");
}

void TestJsonRead::objectOrEmpty()
{
  QFETCH(QByteArray, value);
  QFETCH(bool, ok);
  QFETCH(QString, name);

  const Json doc = holder(value);
  const ObjectReader r(doc);
  const Store s = readStore(r.objectOrEmpty("v"));
  QCOMPARE(s.name, name);
  QCOMPARE(r.ok(), ok);
}

void TestJsonRead::textList_data()
{
  QTest::addColumn<QByteArray>("value");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<QStringList>("expected");

  // Nine elements go in and eight come out: the null is dropped and the empty string is kept, so
  // positions in the result can differ from those in the document.
  QTest::newRow("mixed scalars") << QByteArray(R"(["a", 1, 2.5, 2.0, true, false, null, "", "سلام"])") << true
                                 << QStringList{u8("a"), u8("1"), u8("2.5"), u8("2.0"), u8("true"),
                                                u8("false"), u8(""), u8("سلام")};
  QTest::newRow("only nulls") << QByteArray("[null, null]") << true << QStringList();
  QTest::newRow("empty") << QByteArray("[]") << true << QStringList();
  QTest::newRow("missing") << missing << true << QStringList();
  QTest::newRow("null") << QByteArray("null") << true << QStringList();
  // Unlike list(), which needs objects as elements, textList() takes any element and turns
  // containers into their compact JSON text.
  QTest::newRow("objects as their JSON text") << QByteArray(R"([{"a":1},[2]])") << true
                                              << QStringList{u8("{\"a\":1}"), u8("[2]")};
  // A single string is neither wrapped into a list of one nor split at the comma.
  QTest::newRow("a string") << QByteArray(R"("a,b")") << false << QStringList();
  QTest::newRow("an object") << QByteArray(R"({"0":"a"})") << false << QStringList();
  QTest::newRow("a number") << QByteArray("3") << false << QStringList();
}

void TestJsonRead::textList()
{
  QFETCH(QByteArray, value);
  QFETCH(bool, ok);
  QFETCH(QStringList, expected);

  const Json doc = holder(value);
  const ObjectReader r(doc);
  QCOMPARE(r.textList("v"), expected);
  QCOMPARE(r.ok(), ok);
}

// --- Arabic text ------------------------------------------------------------

void TestJsonRead::arabicRoundTrip_data()
{
  QTest::addColumn<QByteArray>("value");
  QTest::addColumn<QString>("expected");

  QTest::newRow("plain") << QByteArray("\"بانادول أقراص ٥٠٠ ملغ\"") << u8("بانادول أقراص ٥٠٠ ملغ");
  QTest::newRow("diacritics") << QByteArray("\"مُسَكِّنٌ لِلأَلَمِ\"") << u8("مُسَكِّنٌ لِلأَلَمِ");
  // The bytes E2 80 8F are the UTF-8 form of U+200F, and the split in the literal ends that hex
  // escape before the word begins. Direction marks are invisible, but they belong to the text and
  // must survive.
  QTest::newRow("bidi marks and latin") << QByteArray("\"\xE2\x80\x8F" "دواء (Panadol) 500mg\xE2\x80\x8E\"")
                                        << u8("\u200Fدواء (Panadol) 500mg\u200E");
  QTest::newRow("escaped in JSON") << QByteArray("\"\\u0631\\u064a\\u0627\\u0644 \\u064a\\u0645\\u0646\\u064a\"")
                                   << u8("ريال يمني");
  QTest::newRow("lam-alef and tatweel") << QByteArray("\"لا ـــ إلا\"") << u8("لا ـــ إلا");
  // The character takes four bytes in UTF-8 and two code units in a QString, so handling units one
  // at a time would break it.
  QTest::newRow("outside the basic plane") << QByteArray("\"صيدلية 💊\"") << u8("صيدلية 💊");
  QTest::newRow("blanks kept") << QByteArray("\"  متجر  \"") << u8("  متجر  ");
}

void TestJsonRead::arabicRoundTrip()
{
  QFETCH(QByteArray, value);
  QFETCH(QString, expected);

  // The same value is placed in a plain field, in a text list and in an object within a list, so
  // the text passes through text(), textList() and list() in turn.
  const Json doc = parse(R"({"title":)" + value + R"(,"tags":[)" + value + R"(],"items":[{"n":)" + value +
                         "}]}");
  const ObjectReader r(doc);
  QCOMPARE(r.text("title"), expected);
  QCOMPARE(r.optText("title").value_or(QString()), expected);
  QCOMPARE(r.textList("tags"), QStringList{expected});
  const QStringList names = r.list("items", [](const ObjectReader &e) { return e.text("n"); });
  QCOMPARE(names, QStringList{expected});
  QVERIFY(r.ok());
  // Back to UTF-8 it is byte for byte the string the document holds.
  QCOMPARE(r.text("title").toStdString(), doc["title"].get<std::string>());
}

// --- lookup -----------------------------------------------------------------

void TestJsonRead::keyLookupOrder_data()
{
  // Each row is a string whose letters are looked up one after another as one-letter keys.
  QTest::addColumn<QString>("order");

  QTest::newRow("document order") << u8("abcdefgh");
  QTest::newRow("reverse order") << u8("hgfedcba");
  QTest::newRow("interleaved") << u8("aceghbdf");
  // Asking for the same key again has to find it again; a search that only moves forward from the
  // last hit would miss it.
  QTest::newRow("repeated keys") << u8("aaddaahh");
  // The keys x, y, z and q are not in the document. A failed lookup must neither return a
  // neighbour nor disturb the next one that succeeds.
  QTest::newRow("missing keys between") << u8("axbyhzaq");
  QTest::newRow("last then first") << u8("hahahbgc");
}

void TestJsonRead::keyLookupOrder()
{
  QFETCH(QString, order);

  // Keys in an order unlike the alphabet so that a lookup that trusts the
  // position of the last hit would pick a wrong neighbour.
  const Json doc = parse(R"({"d":"4","b":"2","h":"8","a":"1","f":"6","c":"3","g":"7","e":"5"})");
  // One reader serves the whole row, so anything it remembers from one lookup is still there for
  // the next.
  const ObjectReader r(doc);
  for (const QChar c : order) {
    // The cast to char loses nothing because the rows hold only ASCII letters.
    const std::string key(1, char(c.unicode()));
    const bool known = c >= u'a' && c <= u'h';
    // Each known key stores its place in the alphabet as text: for d this is 3 + 1 = 4, matching
    // "d":"4". A neighbour's value is therefore always a different number.
    const qint64 expected = known ? c.unicode() - u'a' + 1 : -1;
    QCOMPARE(r.integer(key, -1), expected);
    // Looks up the key that was just read, so an immediate repeat is covered on every step.
    QCOMPARE(r.has(key), known);
  }
}

// --- the shared flag --------------------------------------------------------

void TestJsonRead::sharedFlag_data()
{
  // The text selects a branch in sharedFlag(), so a new row needs a branch of its own there.
  QTest::addColumn<QString>("how");

  QTest::newRow("copy of the root") << u8("copy-root");
  QTest::newRow("copy of a nested reader") << u8("copy-nested");
  QTest::newRow("nested reader kept in a variable") << u8("nested-variable");
  QTest::newRow("chained nested readers") << u8("chained");
  QTest::newRow("failed root moved out of a function") << u8("returned failed");
  QTest::newRow("root moved out of a function") << u8("returned");
  QTest::newRow("root move-assigned") << u8("move-assigned");
  QTest::newRow("moved root keeps no tie to its source") << u8("move-independent");
  QTest::newRow("failure inside a list element") << u8("list-element");
}

void TestJsonRead::sharedFlag()
{
  QFETCH(QString, how);

  // For object(), the keys v, bad and x hold the wrong type (a string, a number and a list), while
  // n, m and ok hold objects. Each branch below picks from these to cause or avoid a failure.
  const Json doc = parse(R"({"v":"text","n":{"m":{"bad":1,"ok":{}}},"items":[{"x":[]}]})");
  if (how == u"returned failed") {
    // Both values of first are used so that each of the two return paths is taken.
    for (const bool first : {true, false}) {
      const ObjectReader r = rootReturnedByValue(doc, first, true);
      QVERIFY(!r.ok());
    }
    return;
  }
  if (how == u"returned") {
    for (const bool first : {true, false}) {
      const ObjectReader r = rootReturnedByValue(doc, first, false);
      QVERIFY(r.ok());
      // Nested readers created after the move must report to the flag of r. A reader still tied to
      // the local variable of the finished function would leave r.ok() true.
      const ObjectReader nested = r.object("n");
      nested.object("m").object("bad");
      QVERIFY(!r.ok());
    }
    return;
  }

  if (how == u"move-independent") {
    // A reader that still pointed at the flag of the root it was moved from
    // would see the unreadable reader built later in the same storage.
    const Json notAnObject = Json::array();
    // The optional supplies fixed storage: reset() destroys the reader and emplace() builds the
    // next one at the same address, which a leftover pointer would then see.
    std::optional<ObjectReader> source;
    source.emplace(doc);
    const ObjectReader constructed(std::move(*source));
    source.reset();
    source.emplace(doc);
    // Starts out unreadable, so ok() being true later shows that the assignment took over the
    // state of the source and did not keep the old one.
    ObjectReader assigned(notAnObject);
    assigned = std::move(*source);
    source.reset();
    source.emplace(notAnObject);
    // Confirms that a failed reader now sits where the two sources used to be, without which the
    // next two checks would prove nothing.
    QVERIFY(!source->ok());
    QVERIFY(constructed.ok());
    QVERIFY(assigned.ok());
    // Marks one reader only. The other came from a separately built root, so its flag must stay
    // untouched.
    constructed.object("v");
    QVERIFY(!constructed.ok());
    QVERIFY(assigned.ok());
    return;
  }

  // Not const, because one branch below moves from it. Branches that do not return early end at
  // the final check, which expects the failure to have reached this root.
  ObjectReader root(doc);
  QVERIFY(root.ok());
  if (how == u"copy-root") {
    // A copy shares the flag with its source, so the failure caused through the copy is visible in
    // root at the end.
    ObjectReader copy = root;
    copy.object("v");
    QVERIFY(!copy.ok());
  } else if (how == u"copy-nested") {
    const ObjectReader nested = root.object("n");
    const ObjectReader copy = nested; // NOLINT(performance-unnecessary-copy-initialization)
    // The key bad holds a number, so asking for a list marks the record and the callback has
    // nothing to run on.
    copy.object("m").list("bad", [](const ObjectReader &) { return 0; });
    QVERIFY(!nested.ok());
  } else if (how == u"nested-variable") {
    // The reader for n is a temporary that is gone after this statement; m must still reach the
    // flag of root without it.
    const ObjectReader m = root.object("n").object("m");
    QVERIFY(m.ok());
    m.object("ok");
    QVERIFY(root.ok()); // a correct object leaves the record readable
    m.object("bad");
    QVERIFY(!m.ok());
  } else if (how == u"chained") {
    root.object("n").object("m").object("bad");
  } else if (how == u"move-assigned") {
    // The temporary object is destroyed at the end of this statement, so nothing may be read from
    // moved before the assignment below points it at doc.
    ObjectReader moved(Json::object());
    moved = std::move(root);
    QVERIFY(moved.ok());
    moved.object("v");
    QVERIFY(!moved.ok());
    // Leaves before the final check, since root has been moved from and its state is no longer
    // part of what is tested.
    return;
  } else if (how == u"list-element") {
    // The key x holds an empty list, not an object, so the failure arises inside the callback and
    // has to travel from the element's reader to root.
    root.list("items", [](const ObjectReader &e) { return e.object("x").ok(); });
  } else {
    // QFAIL ends the row, so a text that no branch recognises is reported by name and does not run
    // into the check below.
    QFAIL("unknown row");
  }
  QVERIFY(!root.ok());
}

// --- whole records ----------------------------------------------------------

void TestJsonRead::readRecordHelper_data()
{
  QTest::addColumn<QByteArray>("json");
  QTest::addColumn<bool>("readable");
  QTest::addColumn<QString>("title");

  QTest::newRow("object") << QByteArray(R"({"title":"مرهم"})") << true << u8("مرهم");
  QTest::newRow("empty object") << QByteArray("{}") << true << QString();
  QTest::newRow("list") << QByteArray(R"([{"title":"x"}])") << false << QString();
  QTest::newRow("null") << QByteArray("null") << false << QString();
  // The title could be read, but a record with a structural fault is given up as a whole. The
  // caller gets no value, unlike structure(), which looks at the partly filled Record.
  QTest::newRow("nested failure") << QByteArray(R"({"title":"x","price_tiers":{}})") << false << QString();
}

void TestJsonRead::readRecordHelper()
{
  QFETCH(QByteArray, json);
  QFETCH(bool, readable);
  QFETCH(QString, title);

  // The parsed document is a temporary that lives until the end of this statement, long enough for
  // the callback to run. The Record holds its own strings and can be used afterwards.
  const auto rec = readRecord(parse(json), readRecordFields);
  QCOMPARE(rec.has_value(), readable);
  if (readable)
    QCOMPARE(rec->title, title);
}

void TestJsonRead::readRecordListHelper_data()
{
  QTest::addColumn<QByteArray>("json");
  QTest::addColumn<bool>("readable");
  QTest::addColumn<QStringList>("titles");

  // The second title is a number and arrives as the text "2"; the third record has no title and
  // still counts, with an empty string.
  QTest::newRow("records") << QByteArray(R"([{"title":"أ"},{"title":2},{}])") << true
                           << QStringList{u8("أ"), u8("2"), QString()};
  QTest::newRow("empty") << QByteArray("[]") << true << QStringList();
  // Null stands for an empty list here, whereas readRecord refuses null as a record.
  QTest::newRow("null") << QByteArray("null") << true << QStringList();
  QTest::newRow("an object") << QByteArray(R"({"title":"x"})") << false << QStringList();
  QTest::newRow("a string") << QByteArray(R"("x")") << false << QStringList();
  QTest::newRow("element not an object") << QByteArray(R"([{"title":"x"},1])") << false << QStringList();
  // Each element is an object, but the store of the second has the wrong type. One unreadable
  // record makes the whole list unreadable, and the good first one is not delivered.
  QTest::newRow("element unreadable") << QByteArray(R"([{"title":"x"},{"store":"s"}])") << false
                                      << QStringList();
}

void TestJsonRead::readRecordListHelper()
{
  QFETCH(QByteArray, json);
  QFETCH(bool, readable);
  QFETCH(QStringList, titles);

  const auto recs = readRecordList(parse(json), readRecordFields);
  QCOMPARE(recs.has_value(), readable);
  // Without a value there is nothing to dereference, so rows that expect a failure end here.
  if (!readable)
    return;
  QStringList got;
  for (const Record &rec : *recs)
    got << rec.title;
  // Comparing the collected titles checks the number of records and their order as well as the
  // texts.
  QCOMPARE(got, titles);
}

// Generates a main() that runs the slots without creating an application object, so code tested
// here cannot rely on one or on its event loop.
QTEST_APPLESS_MAIN(TestJsonRead)
#include "tst_jsonread.moc"
