// The public doctor directory: search, paging, the seeded doctors and one
// doctor's profile with working hours.
#include "SandboxClient.h"

#include <QImage>
#include <QMap>
#include <QTime>
#include <QtTest>

#include <set>

using namespace qelora::test;

namespace {

// Serves two checks in seededDirectory(): a doctor's specialty must be in this list, and the
// number of different specialties found must equal its length.
const QStringList specialtyKeys = {QStringLiteral("orthopedics"), QStringLiteral("cardiology"),
    QStringLiteral("internal_medicine"), QStringLiteral("pediatrics"), QStringLiteral("general_surgery"),
    QStringLiteral("obgyn"), QStringLiteral("ophthalmology"), QStringLiteral("ent_otolaryngology"),
    QStringLiteral("dermatology"), QStringLiteral("neurology"), QStringLiteral("urology"),
    QStringLiteral("dentistry_orthodontics")};

// Sorting makes the comparison independent of the order in which the server lists doctors.
// Expected lists must therefore be written in sorted order.
QStringList fullNames(const Json &doctors)
{
    QStringList names;
    for (const auto &doctor : doctors)
        names << QString::fromStdString(doctor["full_name"].get<std::string>());
    names.sort();
    return names;
}

} // namespace

// The tests only read from the one shared server, so there is no cleanup between them.
class TestSandboxDoctors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Doctor directory
    void doctorSearch_data();
    void doctorSearch();
    void doctorListPages_data();
    void doctorListPages();
    void seededDirectory();
    void doctorProfile_data();
    void doctorProfile();
    void doctorProfileNotFound_data();
    void doctorProfileNotFound();

private:
    std::unique_ptr<SandboxProcess> m_sandbox;
    std::unique_ptr<Client> m_client;
};

void TestSandboxDoctors::initTestCase()
{
    m_sandbox = std::make_unique<SandboxProcess>();
    QVERIFY(m_sandbox->start());
    m_client = std::make_unique<Client>(*m_sandbox);
}

void TestSandboxDoctors::doctorSearch_data()
{
    QTest::addColumn<QString>("q"); // null: no key
    QTest::addColumn<QString>("specialty");
    QTest::addColumn<QStringList>("names"); // {"*"}: every doctor

    // "*" marks the unfiltered case, because an empty list already means that nothing may match.
    const QStringList everyone{QStringLiteral("*")};
    const QStringList cardiologists{QStringLiteral("Amal Al-Saqqaf"), QStringLiteral("Mohammed Al-Hakimi"),
        QStringLiteral("Salem Bin Break"), QStringLiteral("Yahya Al-Mutawakel")};
    QTest::newRow("no filter") << QString() << QString() << everyone;
    // A search text of nothing but spaces counts as no search, not as a search for spaces.
    QTest::newRow("spaces only") << QStringLiteral("   ") << QString() << everyone;
    QTest::newRow("latin part, other case") << QStringLiteral("maqtari") << QString()
                                            << QStringList{QStringLiteral("Khaled Al-Maqtari")};
    QTest::newRow("arabic part") << QStringLiteral("الحكيمي") << QString()
                                 << QStringList{QStringLiteral("Mohammed Al-Hakimi")};
    QTest::newRow("clinic name") << QStringLiteral("النور") << QString()
                                 << QStringList{QStringLiteral("Hisham Al-Aghbari"), QStringLiteral("Majed Al-Shami")};
    // Finding nothing by a place name shows that the search covers names and clinic names but
    // leaves the address out.
    QTest::newRow("address is not searched") << QStringLiteral("المكلا") << QString() << QStringList();
    QTest::newRow("specialty") << QString() << QStringLiteral("cardiology") << cardiologists;
    QTest::newRow("specialty in capitals") << QString() << QStringLiteral("CARDIOLOGY") << cardiologists;
    // Both filters apply together: of the four cardiologists only "Amal Al-Saqqaf" contains
    // "al-sa" in any case. "Salem Bin Break" has the "sa" but no "al-" before it.
    QTest::newRow("name within specialty") << QStringLiteral("al-sa") << QStringLiteral("cardiology")
                                           << QStringList{QStringLiteral("Amal Al-Saqqaf")};
    QTest::newRow("unknown specialty") << QString() << QStringLiteral("astrology") << QStringList();
    // "%" and "_" are wildcards in SQL LIKE. Passed on unescaped they would match practically any
    // name instead of none.
    QTest::newRow("percent sign is literal") << QStringLiteral("%") << QString() << QStringList();
    QTest::newRow("underscore is literal") << QStringLiteral("_") << QString() << QStringList();
}

void TestSandboxDoctors::doctorSearch()
{
    QFETCH(QString, q);
    QFETCH(QString, specialty);
    QFETCH(QStringList, names);

    Reply reply = m_client->get(doctorsPath(q, specialty));
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json["status"], "success");
    Json &data = reply.json["data"];
    if (names == QStringList{QStringLiteral("*")}) {
        const Json everyone = allDoctors(*m_client);
        // More than 20 doctors do not fit on one page, so the comparison below proves that count
        // is the total and not the size of the page returned.
        QVERIFY(everyone.size() > 20);
        QCOMPARE(data["count"], everyone.size());
        return;
    }
    QCOMPARE(data["count"], names.size());
    // Only the first page is compared, so an expected list may hold at most 20 names.
    QCOMPARE(fullNames(data["results"]), names);
}

void TestSandboxDoctors::doctorListPages_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("nameContains"); // empty: any name

    QTest::newRow("whole directory") << QStringLiteral("api/public/doctors/") << QString();
    // The search is sent in capitals and the names are checked without regard to case.
    QTest::newRow("search") << QStringLiteral("api/public/doctors/?q=AL-") << QStringLiteral("al-");
    QTest::newRow("one page") << QStringLiteral("api/public/doctors/?specialty=pediatrics") << QString();
}

void TestSandboxDoctors::doctorListPages()
{
    QFETCH(QString, path);
    QFETCH(QString, nameContains);

    // Kept for later: it gives the count that each page must repeat and the results that the
    // second page's "previous" link must lead back to.
    Reply first = m_client->get(path);
    QCOMPARE(first.status, 200);
    const qint64 count = first.json["data"]["count"].get<qint64>();
    QVERIFY(count > 0);
    QVERIFY(first.json["data"]["previous"].is_null());

    std::set<qint64> ids;
    // The walk starts again at the first page, so that page goes through the same checks as the
    // others, and then follows the server's own "next" links until one is null.
    QString next = path;
    QString previousOfPage;
    int pages = 0;
    while (!next.isEmpty()) {
        Reply page = m_client->get(next);
        QCOMPARE(page.status, 200);
        Json &data = page.json["data"];
        QCOMPARE(data["count"], count);
        ++pages;
        // Every page but the last is full.
        QCOMPARE(data["results"].size(), std::size_t(data["next"].is_null() ? (count - 1) % 20 + 1 : 20));
        for (const auto &doctor : data["results"]) {
            // insert() reports false for an id already seen, so a doctor shown on two pages fails
            // here.
            QVERIFY(ids.insert(doctor["id"].get<qint64>()).second);
            if (!nameContains.isEmpty())
                QVERIFY(QString::fromStdString(doctor["full_name"].get<std::string>()).contains(nameContains, Qt::CaseInsensitive));
        }
        // Only remembered here; the link is followed after the loop, and only if there was a
        // second page.
        if (pages == 2)
            previousOfPage = QString::fromStdString(data["previous"].get<std::string>());
        next = data["next"].is_string() ? QString::fromStdString(data["next"].get<std::string>()) : QString();
    }
    // With repeats ruled out above, as many ids as the count means that no doctor was skipped
    // between pages.
    QCOMPARE(qint64(ids.size()), count);
    // Division rounded up. For 45 doctors (45 + 19) / 20 gives 3 pages, the last holding (45 - 1)
    // % 20 + 1 = 5; for 40 it gives 2 pages, the last holding 20 and not 0.
    QCOMPARE(pages, int((count + 19) / 20));

    // The second page leads back to the first.
    if (pages > 1)
        QCOMPARE(m_client->get(previousOfPage).json["data"]["results"], first.json["data"]["results"]);

    // A page past the end is not found.
    const QString separator = path.contains('?') ? QStringLiteral("&") : QStringLiteral("?");
    Reply past = m_client->get(path + separator + QStringLiteral("page=%1").arg(pages + 1));
    QCOMPARE(past.status, 404);
    QVERIFY(hasArabic(past.message()));
    // Bad page numbers get the same 404 and do not fall back to the first page. The long one fits
    // in 64 bits, but multiplied by a page size of 20 it no longer does.
    for (const QString &page : {QStringLiteral("0"), QStringLiteral("two"), QStringLiteral("999999999999999999")})
        QCOMPARE(m_client->get(path + separator + QStringLiteral("page=") + page).status, 404);
}

// What the application's screens and tests expect to find in the demo directory.
void TestSandboxDoctors::seededDirectory()
{
    const Json doctors = allDoctors(*m_client);
    QVERIFY(doctors.size() >= 40);

    QMap<QString, int> perSpecialty;
    // Each counter tallies one form the data may take. All of them must end above zero, so the
    // directory is sure to offer the application every variant.
    int textRatings = 0, numberRatings = 0, nestedClinics = 0, flatClinics = 0, withoutSchedules = 0;
    int dayNameRows = 0, dayNumberRows = 0, formattedRows = 0, bilingualBios = 0, linkedBios = 0, pictures = 0;
    for (const auto &doctor : doctors) {
        const QString name = QString::fromStdString(doctor["full_name"].get<std::string>());
        QVERIFY2(!name.startsWith(QStringLiteral("Dr")) && !hasArabic(name), qPrintable(name));
        QVERIFY(hasArabic(QString::fromStdString(doctor["full_name_ar"].get<std::string>())));
        const QString specialty = QString::fromStdString(doctor["specialization"].get<std::string>());
        QVERIFY2(specialtyKeys.contains(specialty), qPrintable(specialty));
        ++perSpecialty[specialty];

        const Json &rating = doctor["rating"];
        // Ratings come as text or as a number and are brought to one type before the range check.
        // std::stod throws on text that does not begin with a number, which fails the test.
        const double ratingValue = rating.is_string() ? std::stod(rating.get<std::string>()) : rating.get<double>();
        QVERIFY(ratingValue > 0 && ratingValue <= 5);
        (rating.is_string() ? textRatings : numberRatings)++;
        QVERIFY(doctor["consultation_fee"].is_number() && doctor["consultation_fee"].get<double>() > 0);
        QVERIFY(doctor["experience_years"].is_number_integer());

        // A clinic is either a nested object or a bare name. A doctor with neither passes as well
        // and is simply not counted.
        if (doctor.contains("clinic_details") && doctor["clinic_details"].is_object()) {
            for (const char *key : {"name", "address", "phone"})
                QVERIFY(doctor["clinic_details"][key].is_string());
            QVERIFY(hasArabic(QString::fromStdString(doctor["clinic_details"]["name"].get<std::string>())));
            ++nestedClinics;
        } else if (doctor.contains("clinic_name") && doctor["clinic_name"].is_string()) {
            ++flatClinics;
        }

        if (doctor["schedules"].empty())
            ++withoutSchedules;
        for (const auto &row : doctor["schedules"]) {
            // A working-hours row gives its day as a number from 0 to 6 or, failing that, must
            // carry an Arabic day name.
            if (row.contains("day_of_week")) {
                QVERIFY(row["day_of_week"].get<int>() >= 0 && row["day_of_week"].get<int>() <= 6);
                ++dayNumberRows;
            } else {
                QVERIFY(hasArabic(QString::fromStdString(row["day_name"].get<std::string>())));
                ++dayNameRows;
            }
            // contains() yields a bool, which adds 1 or 0; the bio counters below work the same
            // way.
            formattedRows += row.contains("start_time_formatted");
            // QTime::fromString gives an invalid time for text that is not HH:mm. As start must
            // come before end, hours running past midnight are not accepted.
            const QTime start = QTime::fromString(QString::fromStdString(row["start_time"].get<std::string>()), QStringLiteral("HH:mm"));
            const QTime end = QTime::fromString(QString::fromStdString(row["end_time"].get<std::string>()), QStringLiteral("HH:mm"));
            QVERIFY(start.isValid() && end.isValid() && start < end);
        }

        // A bio may be null; it is then treated as empty text, which matches none of the markers.
        const std::string bio = doctor["bio"].is_string() ? doctor["bio"].get<std::string>() : std::string();
        bilingualBios += bio.find("## [AR]") != std::string::npos && bio.find("### [EN]") != std::string::npos;
        linkedBios += bio.find("](https://") != std::string::npos || bio.find("](tel:") != std::string::npos;

        if (doctor["profile_picture"].is_string()) {
            ++pictures;
            const QString picture = QString::fromStdString(doctor["profile_picture"].get<std::string>());
            // The list gives the full address on this server.
            const QString prefix = m_sandbox->baseUrl().toString() + QStringLiteral("media/doctors/");
            QVERIFY2(picture.startsWith(prefix), qPrintable(picture));
            // Cuts the server's address off but keeps "media/doctors/", 14 characters. With an
            // address of 22 characters the prefix has 36, and mid(36 - 14) starts right after the
            // address.
            Reply image = m_client->get(picture.mid(prefix.size() - int(qstrlen("media/doctors/"))));
            QCOMPARE(image.status, 200);
            QCOMPARE(image.contentType, QByteArray("image/png"));
            // Decoding the bytes proves there is a real picture behind the content type.
            QVERIFY(!QImage::fromData(image.body).isNull());
        }
    }
    // Each key in the map was checked against specialtyKeys, so equal sizes mean that no specialty
    // is without a doctor.
    QCOMPARE(perSpecialty.size(), specialtyKeys.size());
    QVERIFY(perSpecialty[QStringLiteral("cardiology")] >= 3);
    for (const int n : {textRatings, numberRatings, nestedClinics, flatClinics, withoutSchedules, dayNameRows,
             dayNumberRows, formattedRows, bilingualBios, linkedBios, pictures})
        QVERIFY(n > 0);
    QVERIFY(pictures < int(doctors.size())); // some doctors have no picture
}

void TestSandboxDoctors::doctorProfile_data()
{
    QTest::addColumn<QString>("fullName");
    // The rows pick doctors by the shape of their record, so the profile is compared for each
    // variant the list can contain.
    QTest::newRow("day names, clinic name only") << QStringLiteral("Faisal Al-Qubati");
    QTest::newRow("formatted hours, clinic details") << QStringLiteral("Mohammed Al-Hakimi");
    QTest::newRow("no working hours") << QStringLiteral("Ahmed Al-Sayani");
    QTest::newRow("no clinic") << QStringLiteral("Basem Al-Haddad");
}

void TestSandboxDoctors::doctorProfile()
{
    QFETCH(QString, fullName);
    const Json listed = doctorNamed(*m_client, fullName);
    // Checked first, because the id read from this record makes up the path below.
    QVERIFY(listed.is_object());

    Reply reply = m_client->get(QStringLiteral("api/public/doctors/%1/schedules/").arg(listed["id"].get<qint64>()));
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json["status"], "success");
    // The same record, the picture named by its server path rather than its
    // full address.
    Json expected = listed;
    if (expected["profile_picture"].is_string()) {
        const std::string full = expected["profile_picture"].get<std::string>();
        const std::string origin = m_sandbox->baseUrl().toString().toStdString();
        // substr() below cuts by length alone, so the address must really be the start of the
        // text.
        QVERIFY(full.starts_with(origin));
        // The base address ends in a slash, which is cut off with it and has to be put back to
        // give "/media/doctors/...".
        expected["profile_picture"] = "/" + full.substr(origin.size());
    }
    QCOMPARE(reply.json["data"], expected);
}

void TestSandboxDoctors::doctorProfileNotFound_data()
{
    // The id is text so that a value that is not a number can be put into the path.
    QTest::addColumn<QString>("id");
    QTest::newRow("unknown") << QStringLiteral("99999");
    QTest::newRow("zero") << QStringLiteral("0");
    QTest::newRow("not a number") << QStringLiteral("abc");
}

void TestSandboxDoctors::doctorProfileNotFound()
{
    QFETCH(QString, id);
    Reply reply = m_client->get(QStringLiteral("api/public/doctors/%1/schedules/").arg(id));
    QCOMPARE(reply.status, 404);
    // The three kinds of bad id are answered alike, in the API's own error format, so a malformed
    // id cannot be told from an unknown one.
    QCOMPARE(reply.json["status"], "error");
    QCOMPARE(reply.message(), noSuchDoctor);
}

QTEST_MAIN(TestSandboxDoctors)
#include "tst_sandbox_doctors.moc"
