// The Cairo font shipped in the resources: every weight registers, and asking
// for a weight picks the file named after it.
#include "app/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QResource>
#include <QtTest>

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(qelora::loadApplicationFonts());
    }

    void weights_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("weight");
        QTest::newRow("extra light") << "ExtraLight" << int(QFont::ExtraLight);
        QTest::newRow("light") << "Light" << int(QFont::Light);
        QTest::newRow("regular") << "Regular" << int(QFont::Normal);
        QTest::newRow("medium") << "Medium" << int(QFont::Medium);
        QTest::newRow("semi bold") << "SemiBold" << int(QFont::DemiBold);
        QTest::newRow("bold") << "Bold" << int(QFont::Bold);
        QTest::newRow("extra bold") << "ExtraBold" << int(QFont::ExtraBold);
        QTest::newRow("black") << "Black" << int(QFont::Black);
    }

    void weights()
    {
        QFETCH(QString, style);
        QFETCH(int, weight);
        const QString file = QStringLiteral(":/assets/fonts/Cairo-%1.ttf").arg(style);
        QVERIFY2(QFile::exists(file), qPrintable(file));
        QVERIFY2(QFontDatabase::styles(QStringLiteral("Cairo")).contains(style),
                 qPrintable(QFontDatabase::styles(QStringLiteral("Cairo")).join(QLatin1String(", "))));
        // The files carry their own weight classes (the extra light one says
        // 250); asking for the named weight must still pick that file.
        QVERIFY(qAbs(QFontDatabase::weight(QStringLiteral("Cairo"), style) - weight) <= 50);

        QFont font(QStringLiteral("Cairo"));
        font.setWeight(QFont::Weight(weight));
        const QFontInfo info(font);
        QCOMPARE(info.family(), QStringLiteral("Cairo"));
        QCOMPARE(info.styleName(), style);
    }

    // The fonts are read in place inside the binary: stored compressed,
    // each would be copied into memory once more per face opened.
    void storedUncompressed_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("regular") << ":/assets/fonts/Cairo-Regular.ttf";
        QTest::newRow("black") << ":/assets/fonts/Cairo-Black.ttf";
        QTest::newRow("icons") << ":/assets/icons/MaterialIcons-Regular.ttf";
    }

    void storedUncompressed()
    {
        QFETCH(QString, path);
        const QResource resource(path);
        QVERIFY2(resource.isValid(), qPrintable(path));
        QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    }

    void iconFontRegisters()
    {
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Material Icons")));
        QFont font(QStringLiteral("Material Icons"));
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Material Icons"));
    }

    void writesArabic()
    {
        QVERIFY(QFontDatabase::writingSystems(QStringLiteral("Cairo")).contains(QFontDatabase::Arabic));
        QVERIFY(QFontDatabase::writingSystems(QStringLiteral("Cairo")).contains(QFontDatabase::Latin));
    }

    void licenceShipsWithTheFonts()
    {
        QFile licence(QStringLiteral(QELORA_SOURCE_DIR "/assets/fonts/OFL.txt"));
        QVERIFY(licence.open(QIODevice::ReadOnly));
        QVERIFY(licence.readAll().contains("SIL OPEN FONT LICENSE Version 1.1"));
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
