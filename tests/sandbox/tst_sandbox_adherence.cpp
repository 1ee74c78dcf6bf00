// The adherence log through HTTPS and the request signature: the demo
// patient's seeded doses newest first, a dose recorded now coming first,
// each patient's log kept apart, and the refused records that store nothing.
#include "SandboxClient.h"

#include <QtTest>

using namespace qelora::test;

namespace {

const QString logPath = QStringLiteral("api/patient/adherence/");
// Signs in with the phone as its password, and has an empty log until recordedDoseComesFirst()
// writes to it.
const QString secondPhone = QStringLiteral("771000002");

} // namespace

// All tests share one sandbox, and Qt runs the slots in the order they are declared.
// seededLogNewestFirst() has to stay ahead of recordedDoseComesFirst(), because it expects the
// second patient's log to be empty and recorded doses are not removed again.
class TestSandboxAdherence : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The sandbox must be running before the two sign-ins, whose access tokens every later
        // test reuses. A failed check here makes Qt skip the remaining tests.
        m_sandbox = std::make_unique<SandboxProcess>();
        QVERIFY(m_sandbox->start());
        m_client = std::make_unique<Client>(*m_sandbox);
        m_demo = m_client->login(demoPhone, demoPhone).first;
        QVERIFY(!m_demo.isEmpty());
        m_second = m_client->login(secondPhone, secondPhone).first;
        QVERIFY(!m_second.isEmpty());
    }

    void needsSignIn()
    {
        QCOMPARE(m_client->get(logPath).status, 401);
        Reply refused = m_client->post(logPath, Json{{"medication_name", "ميتفورمين"}, {"status", "taken"}, {"notes", ""}});
        QCOMPARE(refused.status, 401);
        QVERIFY(hasArabic(refused.message()));
    }

    // The seed's doses, newest first, each with every key of an entry.
    void seededLogNewestFirst()
    {
        const Json log = logOf(m_demo);
        QVERIFY(log.is_array());
        QVERIFY(log.size() >= 14);
        bool skippedSeen = false;
        for (std::size_t i = 0; i < log.size(); ++i) {
            const Json &entry = log[i];
            for (const char *key : {"id", "medication_name", "scheduled_time", "status", "status_display", "notes", "recorded_at"})
                QVERIFY2(entry.contains(key), key);
            const std::string status = entry["status"];
            QVERIFY(status == "taken" || status == "skipped");
            QCOMPARE(entry["status_display"], status == "taken" ? "تم التناول" : "تم التخطي");
            skippedSeen = skippedSeen || status == "skipped";
            // Timestamps of one ISO format sort as text in time order, for example
            // "2031-01-04T08:00:00Z" before "2031-01-04T20:00:00Z". Equal times are allowed.
            if (i > 0)
                QVERIFY(log[i - 1]["recorded_at"].get<std::string>() >= entry["recorded_at"].get<std::string>());
        }
        // Without a skipped dose in the seed, the second label above would go unchecked.
        QVERIFY(skippedSeen);
        // The second patient has recorded nothing.
        QCOMPARE(logOf(m_second), Json::array());
    }

    // A recorded dose comes first in its patient's log alone.
    void recordedDoseComesFirst_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("label");
        QTest::newRow("taken") << "taken" << "" << "تم التناول";
        QTest::newRow("skipped") << "skipped" << "تخطي الجرعة" << "تم التخطي";
    }
    void recordedDoseComesFirst()
    {
        QFETCH(QString, status);
        QFETCH(QString, notes);
        QFETCH(QString, label);
        const Json demoBefore = logOf(m_demo);
        // The name is sent with two spaces on each side and expected back without them.
        const Json body{{"medication_name", "  أملوديبين  "}, {"status", status.toStdString()}, {"notes", notes.toStdString()}};
        Reply made = m_client->post(logPath, body, m_second);
        QCOMPARE(made.status, 201);
        QCOMPARE(made.json["status"], "success");
        const Json &entry = made.json["data"];
        QCOMPARE(entry["medication_name"], "أملوديبين");
        QCOMPARE(entry["status"], status.toStdString());
        QCOMPARE(entry["status_display"], label.toStdString());
        QCOMPARE(entry["notes"], notes.toStdString());
        const QString recordedAt = QString::fromStdString(entry["recorded_at"].get<std::string>());
        const QDateTime at = QDateTime::fromString(recordedAt, Qt::ISODate);
        // The trailing Z marks the time as UTC, which the comparison with the current UTC time
        // below relies on.
        QVERIFY2(at.isValid() && recordedAt.endsWith(u'Z'), qPrintable(recordedAt));
        // Ten minutes either way leaves room for a slow run while still catching a time zone
        // mistake of an hour or more.
        QVERIFY(qAbs(at.secsTo(QDateTime::currentDateTimeUtc())) < 600);

        const Json log = logOf(m_second);
        QVERIFY(!log.empty());
        // The whole entry is compared, so the log must return exactly what the POST answered. On
        // the second row the first row's dose is already in the log, and the new one has to come
        // before it.
        QCOMPARE(log[0], entry);
        QCOMPARE(logOf(m_demo), demoBefore);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        const QString noName = QStringLiteral("اسم الدواء مطلوب");
        const QString badStatus = QStringLiteral("حالة الجرعة غير صالحة");
        QTest::newRow("no name") << QByteArray(R"({"status":"taken","notes":""})") << noName;
        QTest::newRow("blank name") << QByteArray(R"({"medication_name":"   ","status":"taken"})") << noName;
        QTest::newRow("name not a text") << QByteArray(R"({"medication_name":12,"status":"taken"})") << noName;
        // A name of 201 letters gets the same message as a missing one.
        QTest::newRow("name too long") << QByteArray(R"({"medication_name":")" + QByteArray(201, 'a') + R"(","status":"taken"})") << noName;
        QTest::newRow("no status") << QByteArray(R"({"medication_name":"ميتفورمين"})") << badStatus;
        QTest::newRow("unknown status") << QByteArray(R"({"medication_name":"ميتفورمين","status":"missed"})") << badStatus;
        // The status is matched with its case: "taken" is accepted above, "TAKEN" is not.
        QTest::newRow("status in capitals") << QByteArray(R"({"medication_name":"ميتفورمين","status":"TAKEN"})") << badStatus;
        QTest::newRow("notes not a text") << QByteArray(R"({"medication_name":"ميتفورمين","status":"taken","notes":5})")
                                          << QStringLiteral("الملاحظات يجب أن تكون نصاً");
        QTest::newRow("not an object") << QByteArray(R"(["ميتفورمين","taken"])") << QStringLiteral("صيغة البيانات المرسلة غير صحيحة");
    }
    void refused()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        // The demo patient's log is used because it already has entries, so a lost or altered dose
        // would show up as well as an added one.
        const Json before = logOf(m_demo);
        // The raw bytes go out as written, with a valid token and signature, so only the content
        // is left as the reason for a refusal.
        Reply reply = m_client->post(logPath, body, m_demo);
        QCOMPARE(reply.status, 400);
        QCOMPARE(reply.json["status"], "error");
        QCOMPARE(reply.message(), message);
        QCOMPARE(logOf(m_demo), before);
    }

private:
    Json logOf(const QByteArray &token)
    {
        Reply reply = m_client->get(logPath, token);
        // Null stands for any failure, so it can't be mistaken for the empty array of a patient
        // without doses.
        return reply.status == 200 && reply.json["status"] == "success" ? reply.json["data"] : Json(nullptr);
    }

    // Declared before the client, which refers to it, so that the client is destroyed first.
    std::unique_ptr<SandboxProcess> m_sandbox;
    std::unique_ptr<Client> m_client;
    QByteArray m_demo;
    QByteArray m_second;
};

QTEST_GUILESS_MAIN(TestSandboxAdherence)
#include "tst_sandbox_adherence.moc"
