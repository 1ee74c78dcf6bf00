// The medical guides' pure rules: the reader of each kind (subtitles,
// prices, defaults), the lists of a reply, the title in each language, the
// price badge, and the search: a table of queries, and the narrowing search
// of a query that extends the last one checked against a plain scan over
// random queries.
#include "features/guides/GuideItem.h"
#include "features/guides/GuideSearch.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace qelora;
using Json = json::Json;

namespace {

// The fields are checked on the item alone, so a test row needs just a JSON text and a kind. The
// parsed value sits in a local that stays alive for the whole read.
GuideItem readOne(const char *text, const QString &kind)
{
    const Json value = Json::parse(text);
    return readGuideItem(json::ObjectReader(value), kind);
}

// Gives a table cell the exact type of its column. QTest stores a streamed cell by its type, and a
// bare std::nullopt is not a std::optional<QString>.
std::optional<QString> none()
{
    return std::nullopt;
}

// Decodes as UTF-8 because the Arabic literals need it. some("") is present but empty, which the
// tests keep apart from none().
std::optional<QString> some(const char *text)
{
    return QString::fromUtf8(text);
}

// A plain scan by the written rule, field by field.
std::vector<int> naive(const QList<GuideItem> &items, const QString &query)
{
    // Rows are collected in ascending order, the same order the expected tables use, so results
    // compare directly as vectors.
    std::vector<int> rows;
    for (int row = 0; row < items.size(); ++row) {
        const GuideItem &item = items.at(row);
        // The query must already have gone through guideQuery: name and subtitle are lower-cased
        // here but the query is not, so "PARA" would miss "Paracetamol". The Arabic name is
        // compared as it stands. The description takes no part, and an empty query keeps the row.
        if (query.isEmpty() || item.name.toLower().contains(query) || (item.nameAr && item.nameAr->contains(query))
            || (item.subtitle && item.subtitle->toLower().contains(query)))
            rows.push_back(row);
    }
    return rows;
}

// The price keeps GuideItem's default, as neither searching nor titles are tested with one.
GuideItem entry(const char *name, std::optional<QString> nameAr, std::optional<QString> subtitle,
                std::optional<QString> description = std::nullopt)
{
    GuideItem item;
    item.name = QString::fromUtf8(name);
    item.nameAr = std::move(nameAr);
    item.subtitle = std::move(subtitle);
    item.description = std::move(description);
    return item;
}

// The position of an entry is the row number that match_data() expects, so inserting or reordering
// entries shifts those numbers; new ones belong at the end, and even then the rows that keep
// everything must grow. The list is built on the first call and shared by reference afterwards.
const QList<GuideItem> &fixture()
{
    static const QList<GuideItem> items = {
        entry("Paracetamol Shifa 10", some("باراسيتامول أقراص 10"), some("Tablet 500 mg (Paracetamol)")),
        entry("Panadol Extra", some("بانادول إكسترا"), some("Tablet 500 mg (Paracetamol)"), some("asthma relief")),
        entry("Amoxicillin GSK 20", some("أموكسيسيلين كبسولات 20"), some("Capsule 500 mg (Amoxicillin)")),
        entry("Asthma", some("الربو"), some("رمز التشخيص الدولي: J45")),
        entry("Mystery", none(), some("")),
        entry("", some(""), none()),
        entry("Vitamin D3", some("فيتامين د3"), some("Drops 1000 IU")),
        entry("CAPITAL Name", some("Latin In ARABIC"), none()),
    };
    return items;
}

} // namespace

// QtTest runs the private slots in declaration order and calls a test once per row of the slot
// with the same name plus _data. Apart from the constant fixture() the tests share nothing, so one
// can be run alone or moved.
class TestGuides : public QObject
{
    Q_OBJECT

private slots:
    void reader_data();
    void reader();
    void lists_data();
    void lists();
    void paths();
    void title_data();
    void title();
    void badge_data();
    void badge();
    void query_data();
    void query();
    void match_data();
    void match();
    void narrowing();
    void separatorInText();
};

void TestGuides::reader_data()
{
    // Cells are streamed in the order the columns are added, and QFETCH finds them by these names,
    // so a new column has to be added to each row and at the same place.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<QString>>("nameAr");
    QTest::addColumn<std::optional<QString>>("subtitle");
    QTest::addColumn<std::optional<QString>>("description");
    QTest::addColumn<std::optional<double>>("price");

    // A typed empty price, needed in the cells for the same reason as none().
    const std::optional<double> noPrice;
    QTest::newRow("medication without ingredient")
        << "medication" << QByteArray(R"({"name":"Panadol","form":"Tablet","strength":"500 mg","price":"1200"})")
        << "Panadol" << none() << some("Tablet 500 mg") << none() << std::optional<double>(1200);
    QTest::newRow("medication with ingredient")
        << "medication"
        << QByteArray(R"({"name":"Panadol","form":"Tablet","strength":"500 mg","active_ingredient":"Paracetamol"})")
        << "Panadol" << none() << some("Tablet 500 mg (Paracetamol)") << none() << noPrice;
    // With form, strength and ingredient all missing the subtitle is an empty text, not an absent
    // one; a diagnosis without a code differs here.
    QTest::newRow("medication without the three keys")
        << "medication" << QByteArray(R"({"name":"X","price":null})") << "X" << none() << some("") << none()
        << noPrice;
    // Empty parts leave no trace: no leading space for the missing form and no "()" for the empty
    // ingredient. A missing name reads as "".
    QTest::newRow("medication empty ingredient, no form")
        << "medication" << QByteArray(R"({"strength":"5 mg","active_ingredient":""})") << "" << none()
        << some("5 mg") << none() << noPrice;
    // JSON numbers are accepted where text is expected: 12 becomes "12" and 250 joins the form as
    // "Syrup 250". An empty name_ar stays present.
    QTest::newRow("medication numbers through text")
        << "medication" << QByteArray(R"({"name":12,"name_ar":"","form":"Syrup","strength":250,"price":99.5})")
        << "12" << some("") << some("Syrup 250") << none() << std::optional<double>(99.5);
    // A price that is not a number reads as absent, not as 0.
    QTest::newRow("medication unparseable price")
        << "medication" << QByteArray(R"({"name":"A","price":"free"})") << "A" << none() << some("") << none()
        << noPrice;
    QTest::newRow("any other kind reads as a medication")
        << "vaccine" << QByteArray(R"({"name":"A","form":"Tablet"})") << "A" << none() << some("Tablet") << none()
        << noPrice;
    QTest::newRow("description first")
        << "medication" << QByteArray(R"({"description":"d","details":"e","notes":"n"})") << "" << none() << some("")
        << some("d") << noPrice;
    QTest::newRow("details when description is null")
        << "medication" << QByteArray(R"({"description":null,"details":"e","notes":"n"})") << "" << none()
        << some("") << some("e") << noPrice;
    QTest::newRow("notes last") << "medication" << QByteArray(R"({"notes":"n"})") << "" << none() << some("")
                                << some("n") << noPrice;
    // Only a missing or null key passes the turn to the next one. The empty description is
    // present, so it wins over "n".
    QTest::newRow("empty description is present")
        << "medication" << QByteArray(R"({"description":"","notes":"n"})") << "" << none() << some("") << some("")
        << noPrice;
    // The price of 5 in the reply is ignored for a diagnosis. The code keeps its capital letter
    // here; lower-casing happens only when searching.
    QTest::newRow("diagnosis J45")
        << "diagnosis" << QByteArray(R"({"name":"Asthma","name_ar":"الربو","icd_10_code":"J45","price":5})")
        << "Asthma" << some("الربو") << some("رمز التشخيص الدولي: J45") << none() << noPrice;
    // Without a code there is no subtitle at all, so the label never stands with nothing after it.
    QTest::newRow("diagnosis empty code")
        << "diagnosis" << QByteArray(R"({"name":"A","icd_10_code":""})") << "A" << none() << none() << none()
        << noPrice;
    QTest::newRow("diagnosis null code") << "diagnosis" << QByteArray(R"({"name":"A","icd_10_code":null})") << "A"
                                         << none() << none() << none() << noPrice;
    // A null cost counts as missing, so the price of 15000 is used.
    QTest::newRow("procedure null cost, price")
        << "procedure" << QByteArray(R"({"name":"P","procedure_type":"Lab","cost":null,"price":15000})") << "P"
        << none() << some("Lab") << none() << std::optional<double>(15000);
    QTest::newRow("procedure cost wins")
        << "procedure" << QByteArray(R"({"name":"P","cost":"2500.5","price":15000})") << "P" << none() << none()
        << none() << std::optional<double>(2500.5);
    // The fallback looks at presence, not at the amount: a cost of 0 is kept and the 15000 is not
    // used.
    QTest::newRow("procedure zero cost")
        << "procedure" << QByteArray(R"({"name":"P","cost":0,"price":15000})") << "P" << none() << none() << none()
        << std::optional<double>(0);
    // The key is chosen before its text is read as a number. "n/a" is present, so it is chosen,
    // fails to parse and leaves no price.
    QTest::newRow("procedure unparseable cost, no fallback")
        << "procedure" << QByteArray(R"({"name":"P","cost":"n/a","price":15000})") << "P" << none() << none()
        << none() << noPrice;
    QTest::newRow("procedure no type") << "procedure" << QByteArray(R"({"procedure_type":null})") << "" << none()
                                       << none() << none() << noPrice;
}

void TestGuides::reader()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, json);
    QFETCH(QString, name);
    QFETCH(std::optional<QString>, nameAr);
    QFETCH(std::optional<QString>, subtitle);
    QFETCH(std::optional<QString>, description);
    QFETCH(std::optional<double>, price);
    const GuideItem item = readOne(json.constData(), kind);
    QCOMPARE(item.name, name);
    // Optionals compare by presence as well as by value, so an empty text in place of an absent
    // one fails the row.
    QCOMPARE(item.nameAr, nameAr);
    QCOMPARE(item.subtitle, subtitle);
    QCOMPARE(item.description, description);
    QCOMPARE(item.price, price);
}

void TestGuides::lists_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("list") << QByteArray(R"([{"name":"a"},{"name":"b"}])") << QStringList{"a", "b"};
    // Entries come from "results" even when a "data" list stands beside it.
    QTest::newRow("paginated") << QByteArray(R"({"count":9,"next":"x","data":[{"name":"z"}],"results":[{"name":"r"}]})")
                               << QStringList{"r"};
    // From here to the null row, a reply of an unexpected shape gives an empty list and no error.
    QTest::newRow("results null") << QByteArray(R"({"results":null})") << QStringList{};
    QTest::newRow("object without results") << QByteArray(R"({"name":"a"})") << QStringList{};
    QTest::newRow("results not a list") << QByteArray(R"({"results":"a"})") << QStringList{};
    QTest::newRow("text") << QByteArray(R"("a")") << QStringList{};
    QTest::newRow("null") << QByteArray("null") << QStringList{};
    // Entries that are not objects are skipped one by one; the objects around them survive in
    // their order.
    QTest::newRow("non-objects left out") << QByteArray(R"([1,{"name":"a"},null,"b",{"name":"c"}])")
                                          << QStringList{"a", "c"};
}

void TestGuides::lists()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, names);
    QStringList read;
    // Names are enough to show which entries were kept and in what order; reader() covers the
    // other fields.
    for (const GuideItem &item : readGuideItems(Json::parse(data.toStdString()), guideMedication))
        read.append(item.name);
    QCOMPARE(read, names);
}

void TestGuides::paths()
{
    QCOMPARE(guidePath(QStringLiteral("medication")), QStringLiteral("api/catalog/medications/"));
    QCOMPARE(guidePath(QStringLiteral("diagnosis")), QStringLiteral("api/catalog/diagnoses/"));
    QCOMPARE(guidePath(QStringLiteral("procedure")), QStringLiteral("api/catalog/procedures/"));
    // An unknown kind falls back to medications, in step with the reader, which reads such an
    // entry as a medication.
    QCOMPARE(guidePath(QStringLiteral("other")), QStringLiteral("api/catalog/medications/"));
}

void TestGuides::title_data()
{
    QTest::addColumn<std::optional<QString>>("nameAr");
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<QString>("title");
    QTest::newRow("arabic name in Arabic") << some("الربو") << true << "الربو";
    QTest::newRow("arabic name in English") << some("الربو") << false << "Asthma";
    // An empty Arabic name is treated like an absent one, so the title is never blank while the
    // main name has text.
    QTest::newRow("empty arabic name in Arabic") << some("") << true << "Asthma";
    QTest::newRow("absent arabic name in Arabic") << none() << true << "Asthma";
}

void TestGuides::title()
{
    QFETCH(std::optional<QString>, nameAr);
    QFETCH(bool, arabic);
    QFETCH(QString, title);
    QCOMPARE(guideTitle(entry("Asthma", nameAr, none()), arabic), title);
}

void TestGuides::badge_data()
{
    QTest::addColumn<std::optional<double>>("price");
    QTest::addColumn<QString>("badge");
    QTest::newRow("absent") << std::optional<double>() << "";
    // Zero and negative prices show no badge, just like an absent one.
    QTest::newRow("zero") << std::optional<double>(0) << "";
    QTest::newRow("negative") << std::optional<double>(-5) << "";
    QTest::newRow("whole") << std::optional<double>(15000) << "15000 YER";
    // A half goes up: 2500.5 gives 2501, where rounding halves to the even number would give 2500.
    QTest::newRow("rounds up") << std::optional<double>(2500.5) << "2501 YER";
    QTest::newRow("rounds down") << std::optional<double>(99.49) << "99 YER";
    // The sign is tested on the price before rounding, so 0.4 passes as positive and then shows as
    // 0.
    QTest::newRow("small") << std::optional<double>(0.4) << "0 YER";
}

void TestGuides::badge()
{
    QFETCH(std::optional<double>, price);
    QFETCH(QString, badge);
    GuideItem item;
    item.price = price;
    QCOMPARE(guidePriceBadge(item), badge);
}

void TestGuides::query_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("query");
    QTest::newRow("blanks") << "  Para  " << "para";
    QTest::newRow("arabic kept") << " باراسيتامول" << "باراسيتامول";
    QTest::newRow("upper") << "J45" << "j45";
    // A tab counts as a blank too, and what remains is the empty query that keeps all rows.
    QTest::newRow("only blanks") << " \t " << "";
}

void TestGuides::query()
{
    QFETCH(QString, typed);
    QFETCH(QString, query);
    QCOMPARE(guideQuery(typed), query);
}

void TestGuides::match_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::vector<int>>("rows");
    QTest::newRow("empty keeps all") << "" << std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("blanks keep all") << "   " << std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7};
    // Row 0 matches by name and subtitle but is listed once; row 1 matches through its subtitle
    // alone.
    QTest::newRow("english name any case") << "PARACETAMOL" << std::vector<int>{0, 1};
    QTest::newRow("english name part") << "shifa" << std::vector<int>{0};
    QTest::newRow("arabic name") << "باراسيتامول" << std::vector<int>{0};
    QTest::newRow("arabic name trimmed") << "  الربو " << std::vector<int>{3};
    QTest::newRow("subtitle") << "capsule" << std::vector<int>{2};
    QTest::newRow("icd code lower case") << "j45" << std::vector<int>{3};
    QTest::newRow("icd code typed upper") << "J45" << std::vector<int>{3};
    QTest::newRow("arabic subtitle") << "رمز التشخيص" << std::vector<int>{3};
    QTest::newRow("description not searched") << "relief" << std::vector<int>{};
    QTest::newRow("no match") << "zzz" << std::vector<int>{};
    // Row 1 has a name ending in "Extra" and a subtitle starting with "Tablet", but a match has to
    // lie within one field.
    QTest::newRow("across fields no") << "extratablet" << std::vector<int>{};
    QTest::newRow("arabic name is not lower-cased") << "latin in arabic" << std::vector<int>{};
    // guideQuery turns the typed text into "latin", while row 7 keeps "Latin" with its capital, so
    // even text typed exactly as sent finds nothing.
    QTest::newRow("arabic name as sent") << "Latin" << std::vector<int>{};
    QTest::newRow("name lower-cased") << "capital" << std::vector<int>{7};
    QTest::newRow("digit") << "3" << std::vector<int>{6};
}

void TestGuides::match()
{
    QFETCH(QString, typed);
    QFETCH(std::vector<int>, rows);
    const GuideCatalog catalog(fixture());
    const QString query = guideQuery(typed);
    QCOMPARE(catalog.match(query), rows);
    // Holds the plain scan itself to the handwritten rows, which is what lets narrowing() use it
    // as the reference.
    QCOMPARE(naive(fixture(), query), rows);
    // A fresh filter for each row has no earlier query to build on, so this checks its first
    // search; narrowing() covers the later ones.
    GuideFilter filter;
    filter.setCatalog(std::make_shared<const GuideCatalog>(fixture()));
    filter.setQuery(query);
    QCOMPARE(filter.rows(), rows);
}

// Typing and deleting random texts one keystroke at a time gives, at each
// step, what a plain scan gives for the same query.
void TestGuides::narrowing()
{
    // A copy, so the entries appended below do not reach the shared fixture.
    QList<GuideItem> items = fixture();
    const QStringList words = {"para", "باراس", "tab", "500", "j4", "الر", "ca", "mg", "d3", "x"};
    // The fixed seed makes a failure repeat when the same build is run again.
    QRandomGenerator random(20261217);
    for (int i = 0; i < 300; ++i) {
        QString name = words.at(random.bounded(int(words.size()))) + words.at(random.bounded(int(words.size())));
        // About two entries in three get an Arabic name and half get a subtitle. The subtitle is
        // upper-cased, as in "TAB 500", so it can be found only if the search lower-cases it. The
        // temporary byte arrays live until the append ends, and entry() copies their text.
        items.append(entry(name.toUtf8().constData(),
                           random.bounded(3) ? some(words.at(random.bounded(int(words.size()))).toUtf8().constData())
                                             : none(),
                           random.bounded(2) ? some(QString(words.at(random.bounded(int(words.size()))) + " "
                                                            + words.at(random.bounded(int(words.size()))))
                                                        .toUpper()
                                                        .toUtf8()
                                                        .constData())
                                             : none()));
    }
    // One filter serves all the rounds, so a new round also jumps from the last long query to a
    // single letter that need not be related to it.
    GuideFilter filter;
    filter.setCatalog(std::make_shared<const GuideCatalog>(items));
    // These are letters of the words above plus a blank, so many queries have matches. Each is a
    // single UTF-16 unit, so at() and chop(1) handle whole letters.
    const QString letters = QStringLiteral("paretbmg05j4 رالباسd3xc");
    for (int round = 0; round < 200; ++round) {
        QString typed;
        for (int step = 0; step < 8; ++step) {
            // About one step in four deletes. Going from "par" back to "pa" must bring back rows
            // that the longer query dropped, which narrowing the last result could not do.
            if (!typed.isEmpty() && random.bounded(4) == 0)
                typed.chop(1);
            else
                typed.append(letters.at(random.bounded(int(letters.size()))));
            // Typing a blank at the end, "pa" to "pa ", leaves the query unchanged, so the filter
            // is also given the same query twice in a row.
            const QString query = guideQuery(typed);
            filter.setQuery(query);
            QCOMPARE(filter.rows(), naive(items, query));
        }
    }
}

// An entry whose own text holds the keys' separator is still matched field
// by field.
void TestGuides::separatorInText()
{
    const QString sep(GuideCatalog::separator);
    QList<GuideItem> items = {entry("ab", none(), none()), entry("a", none(), none())};
    // Row 0 holds the separator inside its name, while row 1 has "a" and "b" in two fields, which
    // look the same once joined by it.
    items[0].name = QStringLiteral("a") + sep + QStringLiteral("b");
    items[1].nameAr = QStringLiteral("b");
    const GuideCatalog catalog(items);
    // Only row 0 has this text in a single field; finding row 1 as well would mean a match ran
    // across its name and Arabic name.
    QCOMPARE(catalog.match(QStringLiteral("a") + sep + QStringLiteral("b")), std::vector<int>{0});
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces. Row 0 matches by name, row 1 by Arabic name.
    QCOMPARE(catalog.match(QStringLiteral("b")), (std::vector<int>{0, 1}));
    QCOMPARE(catalog.match(QStringLiteral("a")), (std::vector<int>{0, 1}));
}

// Needs only a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestGuides)
#include "tst_guides.moc"
