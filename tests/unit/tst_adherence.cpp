// The medication reminder's pure rules: an entry of the adherence log read
// from the server's reply (defaults, text forms, the day shown), the log as
// a whole, and the body of a recorded dose.
#include "features/medications/Adherence.h"

#include <QtTest>

using namespace qelora;
using Json = json::Json;

// Checks how adherence records are read and how a dose is written, as plain functions over JSON
// held in memory, with no server or window. Qt Test runs a slot once for each row of the `_data`
// slot with the same name, so a new case is a new row, and the columns there must match the QFETCH
// names and types. The first pair of slots reads one entry, the second a whole log, and the third
// goes the other way, from texts to bytes. No state passes between rows.
class TestAdherence : public QObject
{
    Q_OBJECT

private slots:
    // `day` and `taken` are not keys of the reply: they are what recordedDate() and taken() work
    // out from the entry.
    void readsAnEntry_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("recordedAt");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("taken");

        QTest::newRow("every key")
            << QByteArray(R"({"id":7,"medication_name":"ميتفورمين","scheduled_time":null,"status":"skipped",
                "status_display":"تم التخطي","notes":"تخطي الجرعة","recorded_at":"2025-03-01T08:00:00Z"})")
            << "ميتفورمين" << "2025-03-01T08:00:00Z" << "2025-03-01" << "skipped" << "تم التخطي" << false;
        // This timestamp has no zone mark, and the day is still the part before the T:
        // 2025-03-02T20:15:00 gives 2025-03-02.
        QTest::newRow("no status counts as taken")
            << QByteArray(R"({"medication_name":"أملوديبين","recorded_at":"2025-03-02T20:15:00"})")
            << "أملوديبين" << "2025-03-02T20:15:00" << "2025-03-02" << "taken" << "تم التناول" << true;
        // A key that holds null must read the same as a missing key, so this row and the empty
        // object below expect identical values.
        QTest::newRow("nulls take the defaults")
            << QByteArray(R"({"medication_name":null,"recorded_at":null,"status":null,"status_display":null})")
            << "دواء" << "" << "" << "taken" << "تم التناول" << true;
        QTest::newRow("empty object") << QByteArray("{}") << "دواء" << "" << "" << "taken" << "تم التناول" << true;
        QTest::newRow("date without a time is the whole text")
            << QByteArray(R"({"recorded_at":"2025-03-01","status":"taken"})")
            << "دواء" << "2025-03-01" << "2025-03-01" << "taken" << "تم التناول" << true;
        // Other JSON types are turned into text instead of being refused, so 500 becomes "500".
        // The status true becomes "true", which is not "taken", so the dose does not count.
        QTest::newRow("values in their text form")
            << QByteArray(R"({"medication_name":500,"recorded_at":20250301,"status":true,"status_display":1.5})")
            << "500" << "20250301" << "20250301" << "true" << "1.5" << false;
        QTest::newRow("another status is not taken")
            << QByteArray(R"({"medication_name":"وارفارين","status":"missed","status_display":"فائتة"})")
            << "وارفارين" << "" << "" << "missed" << "فائتة" << false;
        // The label says the dose was taken, but taken() follows the status alone, and a capital T
        // is enough to make it false.
        QTest::newRow("status is compared exactly")
            << QByteArray(R"({"status":"Taken","status_display":"تم التناول"})")
            << "دواء" << "" << "" << "Taken" << "تم التناول" << false;
    }
    void readsAnEntry()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, name);
        QFETCH(QString, recordedAt);
        QFETCH(QString, day);
        QFETCH(QString, status);
        QFETCH(QString, label);
        QFETCH(bool, taken);
        const Json json = Json::parse(reply.toStdString());
        const auto entry = json::readRecord(json, readAdherenceEntry);
        QVERIFY(entry.has_value());
        QCOMPARE(entry->medicationName, name);
        QCOMPARE(entry->recordedAt, recordedAt);
        QCOMPARE(entry->recordedDate(), day);
        QCOMPARE(entry->status, status);
        QCOMPARE(entry->statusLabel, label);
        QCOMPARE(entry->taken(), taken);
    }

    void readsTheLog_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QStringList>("names");
        // The repeated first name makes this row fail if the reader sorts the entries or drops
        // duplicates.
        QTest::newRow("in the server's order")
            << QByteArray(R"([{"medication_name":"ب"},{"medication_name":"أ"},{"medication_name":"ب"}])") << true
            << QStringList{"ب", "أ", "ب"};
        QTest::newRow("null is empty") << QByteArray("null") << true << QStringList{};
        QTest::newRow("empty list") << QByteArray("[]") << true << QStringList{};
        QTest::newRow("an object is not a log") << QByteArray(R"({"medication_name":"أ"})") << false << QStringList{};
        // One bad element refuses the whole log; the good entry before it is not kept.
        QTest::newRow("an element that is not an object")
            << QByteArray(R"([{"medication_name":"أ"},"ب"])") << false << QStringList{};
    }
    void readsTheLog()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, readable);
        QFETCH(QStringList, names);
        const auto log = readAdherenceLog(Json::parse(data.toStdString()));
        QCOMPARE(log.has_value(), readable);
        // A refused log has no items to compare, so those rows end here.
        if (!log)
            return;
        QStringList read;
        for (const AdherenceEntry &entry : log->items)
            read << entry.medicationName;
        QCOMPARE(read, names);
        QCOMPARE(log->nextPage, 0);
    }

    // The exact bytes sent: three texts in their order, the notes empty
    // unless given.
    void doseBodyBytes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("taken") << "ميتفورمين" << doseTaken << QString()
                               << QByteArray(R"({"medication_name":"ميتفورمين","status":"taken","notes":""})");
        QTest::newRow("skipped") << "أوجمنتين (Augmentin)" << doseSkipped << skippedDoseNotes()
                                 << QByteArray("{\"medication_name\":\"أوجمنتين (Augmentin)\",\"status\":\"skipped\",\"notes\":\"تخطي الجرعة\"}");
        QTest::newRow("quotes kept as text") << QStringLiteral("دواء \"X\"") << doseTaken << QString()
                                             << QByteArray("{\"medication_name\":\"دواء \\\"X\\\"\",\"status\":\"taken\",\"notes\":\"\"}");
    }
    void doseBodyBytes()
    {
        QFETCH(QString, name);
        QFETCH(QString, status);
        QFETCH(QString, notes);
        QFETCH(QByteArray, bytes);
        // Comparing the dumped bytes, not parsed values, also fixes the key order and the
        // unescaped Arabic. Status comes before notes, so a JSON type that sorts its keys would
        // fail.
        QCOMPARE(QByteArray::fromStdString(doseBody(name, status, notes).dump()), bytes);
    }
};

QTEST_GUILESS_MAIN(TestAdherence)
#include "tst_adherence.moc"
