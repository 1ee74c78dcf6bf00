// The demo data of all areas together: what a run adds to a new or an
// existing database, and what a failed run leaves behind.
#include "areas/Areas.h"
#include "areas/auth/Users.h"
#include "core/Db.h"
#include "core/MediaStore.h"
#include "core/Seeding.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <stdexcept>

using namespace qelora::sandbox;

namespace {

const std::string demoPhone = "774234456";
const std::string secondPhone = "771000002";

struct Counts
{
    std::int64_t users = 0;
    std::int64_t doctors = 0;
    std::int64_t schedules = 0;
    std::int64_t appointments = 0;

    bool operator==(const Counts &) const = default;
};

Counts counts(Db &db)
{
    const auto n = [&](const char *table) {
        return db.queryOne(std::string("SELECT COUNT(*) AS n FROM ") + table)->at("n").get<std::int64_t>();
    };
    return {n("users"), n("doctors"), n("doctor_schedules"), n("appointments")};
}

User account(const std::string &phone)
{
    User user;
    user.username = phone;
    user.passwordHash = "x";
    user.firstName = "مريم";
    return user;
}

} // namespace

class TestSandboxSeed : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void secondRunAddsNothingButMissingPictures();
    void accountsBeforeTheDirectory();
    void failedRunLeavesNothing();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Db> m_db;
    std::unique_ptr<MediaStore> m_media;
};

void TestSandboxSeed::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_db = std::make_unique<Db>(m_dir->filePath(QStringLiteral("store.db")).toStdString());
    createSchema(*m_db);
    m_media = std::make_unique<MediaStore>(m_dir->filePath(QStringLiteral("media")).toStdString());
}

void TestSandboxSeed::cleanup()
{
    m_media.reset();
    m_db.reset();
    m_dir.reset();
}

void TestSandboxSeed::secondRunAddsNothingButMissingPictures()
{
    seedDemoData(*m_db, *m_media);
    const Counts first = counts(*m_db);
    QCOMPARE(first.users, 2); // the demo patient and the second one
    QVERIFY(Users(*m_db).byUsername(secondPhone));
    QVERIFY(first.doctors >= 40 && first.schedules > first.doctors);
    QCOMPARE(first.appointments, 3); // the demo patient's visits
    const auto patient = Users(*m_db).byUsername(demoPhone);
    QVERIFY(patient.has_value());
    QCOMPARE(m_db->queryOne("SELECT COUNT(*) AS n FROM appointments WHERE patient_id = ?", {patient->id})->at("n"), 3);

    const QString pictures = m_dir->filePath(QStringLiteral("media/doctors"));
    const QStringList files = QDir(pictures).entryList(QDir::Files);
    const auto named = m_db->queryOne("SELECT COUNT(*) AS n FROM doctors WHERE profile_picture IS NOT NULL");
    QCOMPARE(files.size(), named->at("n").get<qsizetype>());
    QVERIFY(!files.isEmpty());

    // A picture lost since the first run is made again, the same; nothing else changes.
    QFile lost(pictures + QLatin1Char('/') + files.first());
    QVERIFY(lost.open(QIODevice::ReadOnly));
    const QByteArray bytes = lost.readAll();
    lost.close();
    QVERIFY(bytes.startsWith("\x89PNG"));
    QVERIFY(lost.remove());

    seedDemoData(*m_db, *m_media);
    QCOMPARE(counts(*m_db), first);
    QVERIFY(lost.open(QIODevice::ReadOnly));
    QCOMPARE(lost.readAll(), bytes);
}

void TestSandboxSeed::accountsBeforeTheDirectory()
{
    Users users(*m_db);
    users.insert(account("771234567"));

    // An account exists: no demo patient, and so no demo visits with the directory.
    seedDemoData(*m_db, *m_media);
    const Counts first = counts(*m_db);
    QCOMPARE(first.users, 1);
    QVERIFY(first.doctors >= 40);
    QCOMPARE(first.appointments, 0);
    QVERIFY(!users.byUsername(demoPhone));

    // Visits come only with a directory added in the same run, even once
    // someone has taken the demo number.
    users.insert(account(demoPhone));
    seedDemoData(*m_db, *m_media);
    QCOMPARE(counts(*m_db).appointments, 0);
    QCOMPARE(counts(*m_db).doctors, first.doctors);
}

void TestSandboxSeed::failedRunLeavesNothing()
{
    Seeding seeding(*m_db, *m_media);
    bool afterCommitRan = false;
    const auto failing = [&](Seeding &s) {
        QVERIFY(s.wasEmpty("users"));
        Users(s.db).insert(account("771234567"));
        s.afterCommit([&] { afterCommitRan = true; });
        s.wasEmpty("no_such_table"); // a step that names a table the schema lacks
    };
    QVERIFY_THROWS_EXCEPTION(std::logic_error, seeding.run(failing));
    QCOMPARE(counts(*m_db), Counts{});
    QVERIFY(!afterCommitRan);

    // The same object runs again from a fresh look at the tables.
    Users(*m_db).insert(account("771234568"));
    bool sawUsers = false;
    seeding.run([&](Seeding &s) {
        sawUsers = !s.wasEmpty("users");
        s.afterCommit([&] { afterCommitRan = true; });
    });
    QVERIFY(sawUsers);
    QVERIFY(afterCommitRan);
}

QTEST_MAIN(TestSandboxSeed)
#include "tst_sandbox_seed.moc"
