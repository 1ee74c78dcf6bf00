// The drug tenders' records and rules: reading requests and their quotes
// (defaults, the text form of numbers, the quotes count apart from the
// list), the card's texts, and the bytes of the body that publishes a
// request.

#include "features/tenders/RfqRequest.h"

#include <QTest>

using namespace qelora;

namespace {

// Feeds short JSON texts through the tender readers and compares the results as text, one table
// row at a time. The field tests go from parsing to a whole request and then look one field up by
// name; a quote is wrapped in a request first, so it takes the same path. The list test reads an
// array of requests, and the body test runs the other way, from entered texts to the exact bytes
// sent. The tests share no state, so rows can be added or reordered freely.
json::Json parse(const QByteArray &text)
{
    return json::Json::parse(text.toStdString());
}

// Empty when the record as a whole cannot be read, as for "[]" or a quotes value that is not a
// list. A scalar that is missing or unusable still gives a request, with that field at its default
// or absent.
std::optional<RfqRequest> requestFrom(const QByteArray &text)
{
    return json::readRecord(parse(text), readRfqRequest);
}

// The marker keeps an absent text apart from one that is present but empty, which would be shown
// as "".
QString shown(const std::optional<QString> &text)
{
    return text.value_or(QStringLiteral("<absent>"));
}

// One field of a request as text, so that one table covers fields of every type.
QString fieldOf(const RfqRequest &request, const QString &field)
{
    if (field == u"id")
        return request.id;
    if (field == u"rfq_number")
        return shown(request.rfqNumber);
    if (field == u"title")
        return request.title;
    if (field == u"required_quantity")
        return QString::number(request.requiredQuantity);
    // QString::number keeps six significant digits by default, so 9500.5 survives intact but a row
    // with 12345.67 would have to expect 12345.7.
    if (field == u"target_unit_price")
        return request.targetUnitPrice ? QString::number(*request.targetUnitPrice) : QStringLiteral("<absent>");
    if (field == u"destination_city")
        return request.destinationCity;
    if (field == u"specifications_description")
        return shown(request.specificationsDescription);
    if (field == u"status_display")
        return shown(request.statusDisplay);
    if (field == u"buyer_display_name")
        return shown(request.buyerDisplayName);
    // The count and the size of the list have separate names here because the two are read
    // independently and may disagree.
    if (field == u"quotes_count")
        return QString::number(request.quotesCount);
    if (field == u"quotes")
        return QString::number(request.quotes.size());
    // Matches no expected value in the table, so a misspelt field name in a row makes that row
    // fail.
    return QStringLiteral("<no such field>");
}

// The counterpart of fieldOf for one quote. Numbers are compared in their shortest form, so a
// price sent as 9200.50 is expected as 9200.5.
QString quoteFieldOf(const RfqQuote &quote, const QString &field)
{
    if (field == u"id")
        return quote.id;
    if (field == u"offered_unit_price")
        return QString::number(quote.offeredUnitPrice);
    if (field == u"available_lead_time_days")
        return QString::number(quote.availableLeadTimeDays);
    if (field == u"is_accepted")
        return quote.isAccepted ? QStringLiteral("true") : QStringLiteral("false");
    if (field == u"seller_store_name")
        return quote.sellerStoreName;
    if (field == u"currency_display")
        return quote.currencyDisplay;
    return QStringLiteral("<no such field>");
}

} // namespace

// Qt Test runs the private slots as tests, except that a slot whose name ends in _data only
// supplies the rows for the slot named before the suffix. Renaming one of a pair without the other
// separates the test from its table.
class TestTenders : public QObject
{
    Q_OBJECT

private slots:
    void requestFields_data()
    {
        // The names and types of the columns must match the QFETCH lines of requestFields, and the
        // values of each row must follow the order of the columns.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");

        // The JSON needs the explicit QByteArray because Qt Test stores a bare literal as a
        // QString, which would not fit the first column. The other two columns rely on that
        // conversion.
        QTest::newRow("empty object: quantity 100") << QByteArray("{}") << "required_quantity" << "100";
        QTest::newRow("empty object: no quotes count") << QByteArray("{}") << "quotes_count" << "0";
        QTest::newRow("empty object: title empty") << QByteArray("{}") << "title" << "";
        QTest::newRow("empty object: city empty") << QByteArray("{}") << "destination_city" << "";
        QTest::newRow("empty object: no target price") << QByteArray("{}") << "target_unit_price" << "<absent>";
        QTest::newRow("empty object: no number") << QByteArray("{}") << "rfq_number" << "<absent>";
        // Null counts as missing, so the quantity falls back to 100 and the request stays
        // readable.
        QTest::newRow("quantity null") << QByteArray(R"({"required_quantity": null})") << "required_quantity" << "100";
        QTest::newRow("quantity as text") << QByteArray(R"({"required_quantity": "250"})") << "required_quantity"
                                          << "250";
        QTest::newRow("quantity as number") << QByteArray(R"({"required_quantity": 40})") << "required_quantity"
                                            << "40";
        // A number written with a fraction is not taken as a whole number, even when its value is
        // whole: 2.0 gives the default 100, not 2.
        QTest::newRow("quantity with a fraction") << QByteArray(R"({"required_quantity": 2.0})")
                                                  << "required_quantity" << "100";
        QTest::newRow("quantity not a number") << QByteArray(R"({"required_quantity": "كثير"})")
                                               << "required_quantity" << "100";
        QTest::newRow("quotes count as text") << QByteArray(R"({"quotes_count": "3"})") << "quotes_count" << "3";
        // The fraction is neither rounded nor cut off: 1.5 gives the default 0, not 1 or 2.
        QTest::newRow("quotes count with a fraction") << QByteArray(R"({"quotes_count": 1.5})") << "quotes_count"
                                                      << "0";
        // The count comes from its own field, so it stays 3 although the list beside it is empty.
        QTest::newRow("quotes empty but count 3") << QByteArray(R"({"quotes": [], "quotes_count": 3})")
                                                  << "quotes_count" << "3";
        QTest::newRow("quotes empty but count 3: list") << QByteArray(R"({"quotes": [], "quotes_count": 3})")
                                                        << "quotes" << "0";
        // The reverse case: the count is not worked out from the list, so two quotes without a
        // count still give 0.
        QTest::newRow("two quotes, no count") << QByteArray(R"({"quotes": [{}, {}]})") << "quotes_count" << "0";
        QTest::newRow("two quotes read") << QByteArray(R"({"quotes": [{}, {}]})") << "quotes" << "2";
        // A null list reads as an empty one, whereas an object or a text in its place makes the
        // whole request unreadable.
        QTest::newRow("quotes null") << QByteArray(R"({"quotes": null})") << "quotes" << "0";
        QTest::newRow("target price number") << QByteArray(R"({"target_unit_price": 9500.5})")
                                             << "target_unit_price" << "9500.5";
        QTest::newRow("target price text") << QByteArray(R"({"target_unit_price": "6000"})") << "target_unit_price"
                                           << "6000";
        // The target price has no default number, so unusable text leaves it absent. A quote's
        // offered price differs: there, unusable text gives 0.
        QTest::newRow("target price unparseable") << QByteArray(R"({"target_unit_price": "حسب العرض"})")
                                                  << "target_unit_price" << "<absent>";
        QTest::newRow("target price empty text") << QByteArray(R"({"target_unit_price": ""})") << "target_unit_price"
                                                 << "<absent>";
        QTest::newRow("target price null") << QByteArray(R"({"target_unit_price": null})") << "target_unit_price"
                                           << "<absent>";
        // Text fields accept JSON numbers and keep them as text, so 7 becomes "7".
        QTest::newRow("id number") << QByteArray(R"({"id": 7})") << "id" << "7";
        QTest::newRow("id text") << QByteArray(R"({"id": "a-7"})") << "id" << "a-7";
        QTest::newRow("title number") << QByteArray(R"({"title": 12})") << "title" << "12";
        QTest::newRow("specifications kept") << QByteArray(R"({"specifications_description": "أقراص 400 ملغ"})")
                                             << "specifications_description" << "أقراص 400 ملغ";
        QTest::newRow("status display") << QByteArray(R"({"status_display": "مفتوح"})") << "status_display"
                                        << "مفتوح";
        QTest::newRow("buyer") << QByteArray(R"({"buyer_display_name": "مستشفى الأمل"})") << "buyer_display_name"
                               << "مستشفى الأمل";
    }
    void requestFields()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        const auto request = requestFrom(json);
        // QVERIFY leaves the test when it fails, so the dereference below is reached only with a
        // value.
        QVERIFY(request);
        QCOMPARE(fieldOf(*request, field), expected);
    }

    void quoteFields_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty: price 0") << QByteArray("{}") << "offered_unit_price" << "0";
        QTest::newRow("empty: lead time 3") << QByteArray("{}") << "available_lead_time_days" << "3";
        QTest::newRow("empty: not accepted") << QByteArray("{}") << "is_accepted" << "false";
        QTest::newRow("accepted true") << QByteArray(R"({"is_accepted": true})") << "is_accepted" << "true";
        // Only the JSON value true marks a quote as accepted. Numeric fields accept their text
        // form, but here the text "true" and the number 1 both read as false.
        QTest::newRow("accepted as text") << QByteArray(R"({"is_accepted": "true"})") << "is_accepted" << "false";
        QTest::newRow("accepted as 1") << QByteArray(R"({"is_accepted": 1})") << "is_accepted" << "false";
        QTest::newRow("accepted null") << QByteArray(R"({"is_accepted": null})") << "is_accepted" << "false";
        QTest::newRow("accepted false") << QByteArray(R"({"is_accepted": false})") << "is_accepted" << "false";
        QTest::newRow("price as text") << QByteArray(R"({"offered_unit_price": "9200.50"})") << "offered_unit_price"
                                       << "9200.5";
        QTest::newRow("price unparseable") << QByteArray(R"({"offered_unit_price": "غال"})") << "offered_unit_price"
                                           << "0";
        QTest::newRow("lead time as text") << QByteArray(R"({"available_lead_time_days": "10"})")
                                           << "available_lead_time_days" << "10";
        // The 3 is the default lead time, the same as for an empty quote, in line with a quantity
        // of 2.0 giving 100.
        QTest::newRow("lead time with fraction") << QByteArray(R"({"available_lead_time_days": 2.5})")
                                                 << "available_lead_time_days" << "3";
        QTest::newRow("store") << QByteArray(R"({"seller_store_name": "صيدلية الأمل"})") << "seller_store_name"
                               << "صيدلية الأمل";
    }
    void quoteFields()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        // Puts the row's object in a one-element list, so "{}" becomes {"quotes": [{}]} and the
        // quote is read as part of a request.
        const auto request = requestFrom("{\"quotes\": [" + json + "]}");
        QVERIFY(request);
        // Must come before first(), which requires a list that is not empty.
        QCOMPARE(request->quotes.size(), 1);
        QCOMPARE(quoteFieldOf(request->quotes.first(), field), expected);
    }

    // A wrong shape rejects the whole request, unlike a wrong scalar, which falls back to a
    // default. One bad element among the quotes is enough.
    void unreadable_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("quotes an object") << QByteArray(R"({"quotes": {}})");
        QTest::newRow("quotes a text") << QByteArray(R"({"quotes": "none"})");
        QTest::newRow("a quote not an object") << QByteArray(R"({"quotes": [1]})");
        QTest::newRow("not an object") << QByteArray("[]");
    }
    void unreadable()
    {
        QFETCH(QByteArray, json);
        QVERIFY(!requestFrom(json));
    }

    void list_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("count"); // -1: unreadable
        // A null answer is an empty list, not a failure; the object two rows further on is a
        // failure.
        QTest::newRow("null") << QByteArray("null") << 0;
        QTest::newRow("empty") << QByteArray("[]") << 0;
        QTest::newRow("two") << QByteArray(R"([{"id": 1}, {"id": 2}])") << 2;
        QTest::newRow("an object") << QByteArray("{}") << -1;
        // One bad element rejects the whole list: the readable request with id 1 is not returned
        // by itself.
        QTest::newRow("an element not an object") << QByteArray(R"([{"id": 1}, 3])") << -1;
        // The failure travels up two levels: quotes of 5 make the second request unreadable, and
        // that makes the list unreadable.
        QTest::newRow("an element with bad quotes") << QByteArray(R"([{"id": 1}, {"quotes": 5}])") << -1;
    }
    void list()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, count);
        const auto requests = readRfqRequests(parse(json));
        // Rows that expect a failure end here, because there is no list whose size could be
        // compared.
        if (count < 0) {
            QVERIFY(!requests);
            return;
        }
        QVERIFY(requests);
        QCOMPARE(requests->size(), count);
    }

    void cardTexts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("badge");
        // Without a city the line still ends in the space after the colon, so the trailing space
        // in the expected text matters.
        QTest::newRow("defaults") << QByteArray("{}") << "المطلوب: 100 وحدة • إلى: " << "0 عروض";
        QTest::newRow("full") << QByteArray(R"({"required_quantity": 120, "destination_city": "صنعاء", "quotes_count": 2})")
                              << "المطلوب: 120 وحدة • إلى: صنعاء" << "2 عروض";
        QTest::newRow("count beats the list")
            << QByteArray(R"({"quotes": [], "quotes_count": 3, "destination_city": "عدن"})")
            << "المطلوب: 100 وحدة • إلى: عدن" << "3 عروض";
        // The badge shows the count field and not the size of the list, so two quotes without a
        // count give a badge of 0. The quantity sent as "15" appears as the number 15.
        QTest::newRow("list without count")
            << QByteArray(R"({"quotes": [{}, {}], "required_quantity": "15", "destination_city": "تعز"})")
            << "المطلوب: 15 وحدة • إلى: تعز" << "0 عروض";
    }
    void cardTexts()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, line);
        QFETCH(QString, badge);
        const auto request = requestFrom(json);
        QVERIFY(request);
        QCOMPARE(request->cardLine(), line);
        QCOMPARE(request->badgeText(), badge);
    }

    void amounts()
    {
        // The prices lie on both sides of a half to show rounding to whole units: 9500.4 gives
        // 9500 and 6299.6 gives 6300. The first quote names no currency and gets the quote's own
        // default, not the currency of the request around it.
        const auto request = requestFrom(
            R"({"target_unit_price": "9500.4", "currency_display": "ريال", "quotes": [{"offered_unit_price": 6299.6, "available_lead_time_days": 4, "quote_valid_until": "2026-12-30"}, {"offered_unit_price": 100, "currency_display": "دولار"}]})");
        QVERIFY(request);
        QCOMPARE(request->targetPriceText(), QStringLiteral("9500 ريال"));
        QCOMPARE(request->quotes.at(0).priceText(), QStringLiteral("6300 ريال يمني"));
        QCOMPARE(request->quotes.at(1).priceText(), QStringLiteral("100 دولار"));
        QCOMPARE(request->quotes.at(0).leadTimeText(), QStringLiteral("التوريد خلال 4 أيام"));
        QCOMPARE(request->quotes.at(0).validUntilText(), QStringLiteral("العرض ساري حتى 2026-12-30"));
        // Without a validity date the text is empty, so no label appears with nothing after it.
        QCOMPARE(request->quotes.at(1).validUntilText(), QString());
        QCOMPARE(request->quotes.at(1).storeName(), QStringLiteral("متجر معتمد"));
        const auto noTarget = requestFrom("{}");
        // An absent target price gives an empty text, not a price of zero.
        QCOMPARE(noTarget->targetPriceText(), QString());
    }

    void body_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("specifications");
        QTest::addColumn<QByteArray>("json");

        QTest::newRow("defaults")
            << "" << "100" << "صنعاء" << ""
            << QByteArray("{\"title\":\"\",\"required_quantity\":100,\"destination_city\":\"صنعاء\","
                          "\"specifications_description\":\"\"}");
        QTest::newRow("full, trimmed")
            << "  إيماتينيب 400 ملغ " << " 120 " << " عدن" << "أقراص\nعبوة 30 "
            << QByteArray("{\"title\":\"إيماتينيب 400 ملغ\",\"required_quantity\":120,\"destination_city\":\"عدن\","
                          "\"specifications_description\":\"أقراص\\nعبوة 30\"}");
        // The key stays in the body with a null value; it is neither left out nor filled with the
        // 100 of the defaults row.
        QTest::newRow("quantity empty is null")
            << "x" << "" << "تعز" << ""
            << QByteArray("{\"title\":\"x\",\"required_quantity\":null,\"destination_city\":\"تعز\","
                          "\"specifications_description\":\"\"}");
        QTest::newRow("quantity with a sign is null")
            << "x" << "-5" << "تعز" << ""
            << QByteArray("{\"title\":\"x\",\"required_quantity\":null,\"destination_city\":\"تعز\","
                          "\"specifications_description\":\"\"}");
        QTest::newRow("quantity in Arabic-Indic digits is null")
            << "x" << "١٠٠" << "تعز" << ""
            << QByteArray("{\"title\":\"x\",\"required_quantity\":null,\"destination_city\":\"تعز\","
                          "\"specifications_description\":\"\"}");
        // Twenty nines exceed even an unsigned 64-bit number, whose largest value is
        // 18446744073709551615, so the result is null and not a wrapped or clamped value.
        QTest::newRow("quantity too long for a number is null")
            << "x" << "99999999999999999999" << "تعز" << ""
            << QByteArray("{\"title\":\"x\",\"required_quantity\":null,\"destination_city\":\"تعز\","
                          "\"specifications_description\":\"\"}");
        // Null stands for text that gives no number. Zero does give one, so it goes out unchanged.
        QTest::newRow("quantity zero is sent for the server to judge")
            << "x" << "0" << "تعز" << ""
            << QByteArray("{\"title\":\"x\",\"required_quantity\":0,\"destination_city\":\"تعز\","
                          "\"specifications_description\":\"\"}");
        QTest::newRow("quote marks escaped")
            << "شراب \"للأطفال\"" << "10" << "إب" << ""
            << QByteArray("{\"title\":\"شراب \\\"للأطفال\\\"\",\"required_quantity\":10,\"destination_city\":\"إب\","
                          "\"specifications_description\":\"\"}");
    }
    void body()
    {
        QFETCH(QString, title);
        QFETCH(QString, quantity);
        QFETCH(QString, destination);
        QFETCH(QString, specifications);
        QFETCH(QByteArray, json);
        // All four members are filled from QStrings by position, so swapping two of them would
        // still compile; the order has to follow the declaration of RfqEntry.
        const RfqEntry entry{title, quantity, destination, specifications};
        // Compares bytes, not parsed values, so the order of the keys, the absence of spaces and
        // the escaping are all part of what must match.
        QCOMPARE(QByteArray::fromStdString(rfqRequestBody(entry).dump()), json);
    }
};

// Runs the tests without creating an application object. That is enough while they only read and
// build values; a test that needs an event loop would need another main macro.
QTEST_APPLESS_MAIN(TestTenders)
#include "tst_tenders.moc"
