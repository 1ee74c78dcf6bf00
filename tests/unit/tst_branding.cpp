// The branding record: reading colours and the server's object, choosing a
// logo's image, and which replies and request addresses the source accepts.
#include "core/branding/Branding.h"
#include "core/branding/BrandingSource.h"

#include <QtTest>

using namespace qelora;
using qelora::json::Json;

namespace {

// Turns a table cell into an optional address: a null QVariant means absent. A QVariant that holds
// an empty QString must count as present, because the row with an empty icon depends on that
// difference.
std::optional<QString> optionalText(const QVariant &value)
{
    return value.isNull() ? std::nullopt : std::optional<QString>(value.toString());
}

// Gives a failed comparison a readable form of the whole record. Quotes around the optional
// addresses separate an empty one, shown as "", from one that is absent. The colours are written
// with their alpha, so a lost opacity shows as well.
QString describe(const Branding &b)
{
    auto opt = [](const std::optional<QString> &t) { return t ? QLatin1Char('"') + *t + QLatin1Char('"') : QStringLiteral("absent"); };
    // The strings go through a single arg() call, which fills the places in one pass. With chained
    // calls, a value containing something like %2 would itself be replaced.
    return QStringLiteral("name=%1 slogan=%2 subSlogan=%3 logo=%4 icon=%5 splash=%6 primary=%7 accent=%8 phone=%9")
        .arg(b.name, b.slogan, b.subSlogan, opt(b.logoUrl), opt(b.iconUrl), opt(b.splashUrl),
             b.primaryColor.name(QColor::HexArgb), b.accentColor.name(QColor::HexArgb), b.phone);
}

// JSON written with single quotes, which reads better in C++ literals.
QByteArray quoted(const char *text)
{
    // Every single quote is replaced, so the texts in these literals cannot contain an apostrophe.
    return QByteArray(text).replace('\'', '"');
}

// Builds a reply from a status and a raw body, so the rows can cover bodies that are not JSON as
// well as wrong envelopes.
ApiResponse jsonResponse(int status, const QByteArray &body)
{
    ApiResponse response;
    response.status = status;
    response.body = body;
    // The last argument turns exceptions off: a body that cannot be parsed, such as an empty one,
    // gives a discarded value instead of ending the test. The lines below turn that into isJson
    // false and a plain null.
    response.json = Json::parse(body.cbegin(), body.cend(), nullptr, false);
    response.isJson = !response.json.is_discarded();
    if (!response.isJson)
        response.json = nullptr;
    return response;
}

} // namespace

class TestBranding : public QObject
{
    Q_OBJECT

private slots:
    // The accepted form is a # followed by exactly six ASCII hexadecimal digits, in either case.
    // Several refused rows are forms that QColor itself would read, such as #FFF, red and the
    // eight-digit colours, so handing the text straight to QColor would fail them.
    void colourText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QColor>("colour");

        const QColor abcdef(0xAB, 0xCD, 0xEF);
        QTest::newRow("upper case") << "#ABCDEF" << true << abcdef;
        QTest::newRow("lower case") << "#abcdef" << true << abcdef;
        QTest::newRow("mixed case") << "#aBcDeF" << true << abcdef;
        QTest::newRow("black is opaque") << "#000000" << true << QColor(0, 0, 0);
        QTest::newRow("primary default") << "#0066FF" << true << QColor(0x00, 0x66, 0xFF);
        QTest::newRow("digits only") << "#123456" << true << QColor(0x12, 0x34, 0x56);
        QTest::newRow("eight digits with alpha") << "#800066FF" << false << QColor();
        QTest::newRow("eight digits opaque") << "#FF0066FF" << false << QColor();
        QTest::newRow("five digits") << "#12345" << false << QColor();
        QTest::newRow("three digits") << "#FFF" << false << QColor();
        QTest::newRow("not hexadecimal") << "#GG0000" << false << QColor();
        QTest::newRow("colour name") << "red" << false << QColor();
        // Like several rows below, this text has seven characters, the length of a valid colour. A
        // check of the length alone would let it through.
        QTest::newRow("seven letter name") << "crimson" << false << QColor();
        QTest::newRow("no hash") << "0066FF" << false << QColor();
        QTest::newRow("no hash seven digits") << "10066FF" << false << QColor();
        QTest::newRow("trailing space") << "#0066FF " << false << QColor();
        QTest::newRow("leading space") << " #0066F" << false << QColor();
        QTest::newRow("inner space") << "#0066 F" << false << QColor();
        // The sign and the 0x prefix in the next rows are things a general number parser may
        // accept, so the digits have to be checked one by one.
        QTest::newRow("sign") << "#+12345" << false << QColor();
        QTest::newRow("negative") << "#-12345" << false << QColor();
        QTest::newRow("hex prefix") << "#0x1234" << false << QColor();
        // These characters are digits to Unicode but not to the colour format, so a test such as
        // QChar::isDigit would be too wide.
        QTest::newRow("arabic-indic digits") << QStringLiteral("#١٢٣٤٥٦") << false << QColor();
        QTest::newRow("fullwidth letters") << QStringLiteral("#ＡＢＣＤＥＦ") << false << QColor();
        QTest::newRow("empty") << "" << false << QColor();
        QTest::newRow("hash only") << "#" << false << QColor();
    }

    // The refused rows carry an invalid QColor as a filler, so the colour is compared only after
    // the text was accepted. For #ABCDEF both sides give the rgba value 0xFFABCDEF.
    void colourText()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QColor, colour);
        const std::optional<QColor> parsed = parseBrandColor(text);
        QCOMPARE(parsed.has_value(), accepted);
        if (accepted) {
            QCOMPARE(parsed->rgba(), colour.rgba());
            QCOMPARE(parsed->alpha(), 255);
        }
    }

    // The expected records start from a copy of the empty reply's record and change the fields the
    // JSON is meant to affect. A field that changes without being sent therefore fails the
    // comparison.
    void parseObject_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<Branding>("expected");

        // What a reply without any of the keys gives: the defaults, except the
        // shorter sub-slogan.
        Branding empty;
        empty.subSlogan = Branding::fallbackSubSlogan;

        Branding full;
        full.name = QStringLiteral("عيادة النور | Al Noor");
        full.slogan = QStringLiteral("رعاية تليق بك");
        full.subSlogan = QStringLiteral("من القلب");
        full.logoUrl = QStringLiteral("https://cdn.example/logo.png");
        full.iconUrl = QStringLiteral("https://cdn.example/icon.png");
        full.splashUrl = QStringLiteral("https://cdn.example/splash.png");
        full.primaryColor = QColor(0x12, 0x34, 0x56);
        full.accentColor = QColor(0xAB, 0xCD, 0xEF);
        full.phone = QStringLiteral("+967 2 222 222");
        QTest::newRow("every field")
            << quoted("{'name': 'عيادة النور | Al Noor', 'slogan': 'رعاية تليق بك', 'sub_slogan': 'من القلب', "
                 "'logo_url': 'https://cdn.example/logo.png', 'icon_url': 'https://cdn.example/icon.png', "
                 "'splash_url': 'https://cdn.example/splash.png', 'primary_color': '#123456', "
                 "'accent_color': '#abcdef', 'phone': '+967 2 222 222'}")
            << full;

        Branding onlyName = empty;
        onlyName.name = QStringLiteral("مستوصف الأمل");
        QTest::newRow("only name") << quoted("{'name': 'مستوصف الأمل'}") << onlyName;

        QTest::newRow("empty object") << quoted("{}") << empty;
        QTest::newRow("all null")
            << quoted("{'name': null, 'slogan': null, 'sub_slogan': null, 'logo_url': null, 'icon_url': null, "
                 "'splash_url': null, 'primary_color': null, 'accent_color': null, 'phone': null}")
            << empty;
        // The name sits inside a list element and must not be picked up: a reply that is not an
        // object counts as one without keys.
        QTest::newRow("not an object") << quoted("[{'name': 'x'}]") << empty;

        // One unreadable colour does not spoil the rest of the record. The primary colour keeps
        // its default, while the name and the accent sent beside it are taken.
        Branding badPrimary = empty;
        badPrimary.name = QStringLiteral("X");
        badPrimary.accentColor = QColor(0xAB, 0xCD, 0xEF);
        QTest::newRow("five-digit primary")
            << quoted("{'name': 'X', 'primary_color': '#12345', 'accent_color': '#ABCDEF'}") << badPrimary;
        QTest::newRow("non-hex primary")
            << quoted("{'name': 'X', 'primary_color': '#GG0000', 'accent_color': '#abcdef'}") << badPrimary;
        QTest::newRow("named primary")
            << quoted("{'name': 'X', 'primary_color': 'blue', 'accent_color': '#AbCdEf'}") << badPrimary;

        Branding badAccent = empty;
        badAccent.primaryColor = QColor(0x12, 0x34, 0x56);
        QTest::newRow("accent with alpha")
            << quoted("{'primary_color': '#123456', 'accent_color': '#FF00C48C'}") << badAccent;
        // Refused as well: even written out as text, 123456 has no # in front.
        QTest::newRow("accent as a number")
            << quoted("{'primary_color': '#123456', 'accent_color': 123456}") << badAccent;

        Branding textForms = empty;
        textForms.name = QStringLiteral("42");
        // This number is larger than 32 bits can hold, so reading it through an int would give a
        // different phone number.
        textForms.phone = QStringLiteral("967777123456");
        textForms.slogan = QStringLiteral("true");
        QTest::newRow("scalars through their text form")
            << quoted("{'name': 42, 'phone': 967777123456, 'slogan': true}") << textForms;

        // An empty text that was sent is a value and does not bring back the default. For the logo
        // this means an optional that holds an empty string, which is not the same as an absent
        // address.
        Branding emptyTexts = empty;
        emptyTexts.name = QString();
        emptyTexts.subSlogan = QString();
        emptyTexts.logoUrl = QString();
        QTest::newRow("empty texts are kept")
            << quoted("{'name': '', 'sub_slogan': '', 'logo_url': ''}") << emptyTexts;

        // The text in the JSON below has to stay identical to Branding::defaultSubSlogan. It shows
        // that the longer text is taken when it is sent, although a missing key gives the shorter
        // one.
        Branding subSloganGiven = empty;
        subSloganGiven.subSlogan = Branding::defaultSubSlogan;
        QTest::newRow("sub-slogan given")
            << quoted("{'sub_slogan': 'منظومة صحية ذكية بلمسة واحدة .. لحياة أفضل'}") << subSloganGiven;
    }

    void parseObject()
    {
        QFETCH(QByteArray, data);
        QFETCH(Branding, expected);
        // Parsing here throws on malformed input, so the rows must be valid JSON. Bodies that
        // cannot be parsed are covered by replyOutcome.
        const Json json = Json::parse(data.cbegin(), data.cend());
        const Branding parsed = parseBranding(json);
        QVERIFY2(parsed == expected, qPrintable(describe(parsed) + QLatin1String("\n   expected ") + describe(expected)));
    }

    // The sub-slogans are first shown to differ and then made equal. If the records match after
    // that, nothing else that their comparison covers was different.
    void fallbacksDifferOnlyInSubSlogan()
    {
        // The record before any reply and the record of an empty reply.
        const Branding before = Branding::defaults();
        Branding afterEmpty = parseBranding(Json::object());
        QCOMPARE(before.name, QStringLiteral("قيلورا | Qelora"));
        QVERIFY(afterEmpty.subSlogan != before.subSlogan);
        afterEmpty.subSlogan = before.subSlogan;
        QVERIFY(afterEmpty == before);
    }

    // The network address and the shipped image are chosen separately: the image follows the
    // variant alone, and is expected even when an address exists. An empty network text means
    // there is nothing to download.
    void logoSource_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QVariant>("logoUrl");
        QTest::addColumn<QVariant>("iconUrl");
        QTest::addColumn<QVariant>("splashUrl");
        QTest::addColumn<QString>("network");
        QTest::addColumn<QString>("asset");

        const QVariant none;
        const QString logo = QStringLiteral("https://cdn.example/logo.png");
        const QString icon = QStringLiteral("https://cdn.example/icon.png");
        const QString splash = QStringLiteral("https://cdn.example/splash.png");
        const QString logoAsset = QStringLiteral("qrc:/assets/logos/logo.png");
        const QString iconAsset = QStringLiteral("qrc:/assets/logos/icon.png");
        const QString splashAsset = QStringLiteral("qrc:/assets/logos/splash.png");

        QTest::newRow("logo") << "logo" << QVariant(logo) << QVariant(icon) << QVariant(splash) << logo << logoAsset;
        QTest::newRow("logo absent") << "logo" << none << QVariant(icon) << QVariant(splash) << QString() << logoAsset;
        QTest::newRow("icon") << "icon" << QVariant(logo) << QVariant(icon) << QVariant(splash) << icon << iconAsset;
        // The icon is the one variant that borrows another address, and it does so when its own is
        // absent.
        QTest::newRow("icon absent: the logo") << "icon" << QVariant(logo) << none << none << logo << iconAsset;
        // Present but empty is not absent, so the logo's address is not borrowed even though it is
        // set.
        QTest::newRow("icon empty: no fallback") << "icon" << QVariant(logo) << QVariant(QString()) << none << QString() << iconAsset;
        QTest::newRow("icon and logo absent") << "icon" << none << none << QVariant(splash) << QString() << iconAsset;
        QTest::newRow("splash") << "splash" << QVariant(logo) << QVariant(icon) << QVariant(splash) << splash << splashAsset;
        QTest::newRow("splash absent: no fallback") << "splash" << QVariant(logo) << QVariant(icon) << none << QString() << splashAsset;
        QTest::newRow("unknown variant: the logo") << "banner" << QVariant(logo) << QVariant(icon) << QVariant(splash) << logo << logoAsset;
    }

    // The last check drops the first three characters of the asset address, because QFile expects
    // resource paths in the form :/assets/logos/logo.png without the qrc scheme. It needs the logo
    // resources to be linked into this test.
    void logoSource()
    {
        QFETCH(QString, variant);
        QFETCH(QVariant, logoUrl);
        QFETCH(QVariant, iconUrl);
        QFETCH(QVariant, splashUrl);
        QFETCH(QString, network);
        QFETCH(QString, asset);
        Branding branding;
        branding.logoUrl = optionalText(logoUrl);
        branding.iconUrl = optionalText(iconUrl);
        branding.splashUrl = optionalText(splashUrl);

        const BrandLogoSource source = brandLogoSource(branding, brandLogoVariantFromName(variant));
        QCOMPARE(source.networkUrl, network);
        QCOMPARE(source.assetUrl, asset);
        // What QML reads goes through the same choice.
        QCOMPARE(branding.logoAddress(variant), network);
        QCOMPARE(branding.logoAsset(variant), asset);
        // The shipped image exists in the resources.
        QVERIFY(QFile::exists(asset.mid(3)));
    }

    // A record is expected for status 200 with the exact text success and an object under data.
    // The remaining rows each break one of these conditions and expect no record.
    void replyOutcome_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("httpFailure");
        QTest::addColumn<QVariant>("name"); // null: no record

        const QByteArray good = quoted("{'status': 'success', 'data': {'name': 'عيادة'}}");
        QTest::newRow("200 success object") << 200 << good << false << QVariant(QStringLiteral("عيادة"));
        // An empty object is still a valid record, filled with defaults. That differs from missing
        // or null data, which gives no record at all.
        QTest::newRow("200 success empty object") << 200 << quoted("{'status': 'success', 'data': {}}") << false
                                                  << QVariant(Branding::defaultName);
        // Other success codes are not HTTP failures, yet they give no record, even with a body
        // that would be accepted under 200.
        QTest::newRow("201 success object") << 201 << good << false << QVariant();
        QTest::newRow("204 success object") << 204 << good << false << QVariant();
        QTest::newRow("500 success object") << 500 << good << true << QVariant();
        QTest::newRow("error envelope") << 200 << quoted("{'status': 'error', 'data': {'name': 'x'}}") << false << QVariant();
        QTest::newRow("status in capitals") << 200 << quoted("{'status': 'Success', 'data': {'name': 'x'}}") << false << QVariant();
        QTest::newRow("no status") << 200 << quoted("{'data': {'name': 'x'}}") << false << QVariant();
        QTest::newRow("bare object") << 200 << quoted("{'name': 'x'}") << false << QVariant();
        QTest::newRow("data list") << 200 << quoted("{'status': 'success', 'data': [{'name': 'x'}]}") << false << QVariant();
        QTest::newRow("data text") << 200 << quoted("{'status': 'success', 'data': 'x'}") << false << QVariant();
        QTest::newRow("data null") << 200 << quoted("{'status': 'success', 'data': null}") << false << QVariant();
        QTest::newRow("data missing") << 200 << quoted("{'status': 'success'}") << false << QVariant();
        QTest::newRow("not JSON") << 200 << QByteArray("<html>ok</html>") << false << QVariant();
        QTest::newRow("empty body") << 200 << QByteArray() << false << QVariant();
    }

    void replyOutcome()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, httpFailure);
        QFETCH(QVariant, name);
        std::variant<ApiResponse, Failure> result = jsonResponse(status, body);
        // The failure carries the same reply that would otherwise be the result. In the row with
        // status 500 a well-formed record is thus within reach and must still be ignored.
        if (httpFailure)
            result = Failure{HttpFailure{HttpFailureKind::BadResponse, QString(), jsonResponse(status, body)}};
        const std::optional<Branding> branding = BrandingSource::brandingOfReply(result);
        // A null name in the row means that no record is expected, so this line checks acceptance
        // and the next one the content.
        QCOMPARE(branding.has_value(), !name.isNull());
        if (branding)
            QCOMPARE(branding->name, name.toString());
    }

    // Without a connection the failure holds no reply at all, so brandingOfReply has to cope with
    // an empty optional there.
    void connectionFailureGivesNothing()
    {
        const std::variant<ApiResponse, Failure> result =
            Failure{HttpFailure{HttpFailureKind::ConnectTimeout, QString(), std::nullopt}};
        QVERIFY(!BrandingSource::brandingOfReply(result));
    }

    // The endpoint is appended to the base, whose own path is kept: /v2/ stays in front of
    // api/public/branding/. The bases used here end in a slash. An empty clinic id leaves out the
    // whole query, including the question mark.
    void requestAddress_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("clinicId");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("hasQuery");

        QTest::newRow("no clinic") << "https://127.0.0.1:8443/" << "" << "https://127.0.0.1:8443/api/public/branding/" << false;
        QTest::newRow("clinic") << "https://127.0.0.1:8443/" << "7" << "https://127.0.0.1:8443/api/public/branding/?clinic_id=7" << true;
        // The & and = belong to the id and have to be encoded. Left as they are, the & would end
        // the value after "a b" and begin a second parameter.
        QTest::newRow("clinic text encoded")
            << "https://api.example/" << "a b&c=d"
            << "https://api.example/api/public/branding/?clinic_id=a%20b%26c%3Dd" << true;
        QTest::newRow("base with a path") << "https://api.example/v2/" << "" << "https://api.example/v2/api/public/branding/" << false;
    }

    void requestAddress()
    {
        QFETCH(QString, base);
        QFETCH(QString, clinicId);
        QFETCH(QString, expected);
        QFETCH(bool, hasQuery);
        const QUrl url = BrandingSource::requestUrl(QUrl(base), clinicId);
        // The fully encoded form is compared because the default text form of a QUrl decodes some
        // sequences, such as %20 into a space, which would hide how the id was encoded.
        QCOMPARE(url.toString(QUrl::FullyEncoded), expected);
        QCOMPARE(url.hasQuery(), hasQuery);
    }
};

// QColor is a plain value type and works without a QGuiApplication, so this test needs no display
// either.
QTEST_GUILESS_MAIN(TestBranding)
#include "tst_branding.moc"
