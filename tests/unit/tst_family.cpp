// The family vault's and the vaccination schedule's pure rules: the member
// reader and its card texts, the add's body, the dependant's location and
// its round trip through the route table, the dose reader, the status
// kinds, the milestone headings, the grouping and the date line.
#include "app/AppRoutes.h"
#include "features/family/FamilyMember.h"
#include "features/vaccinations/VaccinationEntry.h"

#include <QtTest>

using namespace qelora;
using Json = json::Json;

namespace {

// value() takes for granted that the object is readable, so this helper is for accepted input
// only. Refused input is tested through the list reader in memberListIsStrict.
FamilyMember member(const Json &object)
{
    return json::readRecord(object, readFamilyMember).value();
}

// Like member(), this expects an object that the reader accepts; each row that uses it gives one,
// even if it is empty or has odd values.
VaccinationEntry entry(const Json &object)
{
    return json::readRecord(object, readVaccinationEntry).value();
}

} // namespace

// Slots ending in _data fill the table for the slot named before the suffix, and QFETCH finds a
// column by its exact name, so the two have to be renamed together.
class TestFamily : public QObject
{
    Q_OBJECT

private slots:
    void memberReader_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<bool>("female");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("dependentId");

        // The subtitle is the relation's display text, a bullet and the age with its unit. The
        // code "child" in relation_type does not appear in it.
        QTest::newRow("complete") << QByteArray(R"({"id": 3, "dependent_id": "DEP-0003", "full_name": "ريم",
            "gender": "F", "age": "4", "relation_display": "طفل / ابن / ابنة", "relation_type": "child",
            "phone": "", "can_view_dossier": false, "can_book_appointments": false})")
                                  << QStringLiteral("ريم") << true << QStringLiteral("طفل / ابن / ابنة • العمر: 4 سنة")
                                  << QStringLiteral("DEP-0003");
        // Only a capital F counts as female. The row also lacks a relation text, so the subtitle
        // starts with the general word for a dependant.
        QTest::newRow("lower-case f is male") << QByteArray(R"({"full_name": "سارة", "gender": "f", "age": "9"})")
                                              << QStringLiteral("سارة") << false
                                              << QStringLiteral("مكفول • العمر: 9 سنة") << QString();
        // An empty object is still a member: the name, the relation and the age get placeholder
        // words, while the dependant's id stays empty.
        QTest::newRow("nothing") << QByteArray("{}") << QStringLiteral("فرد من العائلة") << false
                                 << QStringLiteral("مكفول • العمر: غير محدد") << QString();
        // Nulls must give exactly what missing keys give in the row above.
        QTest::newRow("nulls") << QByteArray(R"({"full_name": null, "gender": null, "age": null,
            "relation_display": null, "dependent_id": null})")
                               << QStringLiteral("فرد من العائلة") << false
                               << QStringLiteral("مكفول • العمر: غير محدد") << QString();
        // Numbers are accepted as text: the id 17 becomes "17", and the age 12 reads the same as
        // "12" would.
        QTest::newRow("numbers as text") << QByteArray(R"({"dependent_id": 17, "full_name": "علي", "age": 12,
            "relation_display": "أخ / أخت"})")
                                         << QStringLiteral("علي") << false
                                         << QStringLiteral("أخ / أخت • العمر: 12 سنة") << QStringLiteral("17");
        // An empty age counts as unknown, and the unit for years is then left out as well.
        QTest::newRow("empty age") << QByteArray(R"({"full_name": "منى", "gender": "F", "age": ""})")
                                   << QStringLiteral("منى") << true << QStringLiteral("مكفول • العمر: غير محدد")
                                   << QString();
    }

    void memberReader()
    {
        QFETCH(QByteArray, object);
        QFETCH(QString, fullName);
        QFETCH(bool, female);
        QFETCH(QString, subtitle);
        QFETCH(QString, dependentId);
        const FamilyMember m = member(Json::parse(object.toStdString()));
        QCOMPARE(m.fullName, fullName);
        QCOMPARE(m.isFemale(), female);
        QCOMPARE(m.subtitle(), subtitle);
        QCOMPARE(m.dependentId, dependentId);
    }

    void memberListIsStrict()
    {
        // A null reply is an empty list, not a failure.
        QCOMPARE(readFamilyMembers(Json(nullptr)).value().size(), 0);
        QCOMPARE(readFamilyMembers(Json::parse(R"([{"full_name": "أ"}, {"full_name": "ب"}])")).value().size(), 2);
        // One element that is not an object refuses the whole list; the readable member before it
        // is not returned alone.
        QVERIFY(!readFamilyMembers(Json::parse(R"([{"full_name": "أ"}, 3])")));
        // A single object is refused too; it is not taken as a list of one.
        QVERIFY(!readFamilyMembers(Json::parse(R"({"full_name": "أ"})")));
    }

    void addBody_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("relation");
        QTest::addColumn<QString>("gender");
        QTest::addColumn<QString>("age");
        QTest::addColumn<QByteArray>("body");
        // The age goes out as the text "12", in quotes, not as a number.
        QTest::newRow("age as text") << QStringLiteral("يوسف") << QStringLiteral("child") << QStringLiteral("M")
                                     << QStringLiteral("12")
                                     << QByteArray(R"({"full_name":"يوسف","relation_type":"child","gender":"M","age":"12"})");
        // The name and the age lose the white space at their ends, the tab included, while the
        // space inside the name stays.
        QTest::newRow("trimmed") << QStringLiteral("  سلمى علي \t") << QStringLiteral("spouse") << QStringLiteral("F")
                                 << QStringLiteral(" 31 ")
                                 << QByteArray(R"({"full_name":"سلمى علي","relation_type":"spouse","gender":"F","age":"31"})");
        // An empty age is still sent, as "", so the body has the same four keys every time.
        QTest::newRow("empty age") << QStringLiteral("أحمد") << QStringLiteral("parent") << QStringLiteral("M")
                                   << QString()
                                   << QByteArray(R"({"full_name":"أحمد","relation_type":"parent","gender":"M","age":""})");
    }

    void addBody()
    {
        QFETCH(QString, name);
        QFETCH(QString, relation);
        QFETCH(QString, gender);
        QFETCH(QString, age);
        QFETCH(QByteArray, body);
        // Comparing the dumped bytes fixes the order of the keys as well as their values.
        QCOMPARE(QByteArray::fromStdString(familyMemberBody(name, relation, gender, age).dump()), body);
    }

    void codesAndLabels()
    {
        // The order is part of the check, for the relations as for the genders below.
        QCOMPARE(relationCodes(), (QStringList{"child", "spouse", "parent", "sibling", "other"}));
        QCOMPARE(relationCodeLabel(QStringLiteral("child")), QStringLiteral("طفل / ابن / ابنة (Child)"));
        QCOMPARE(relationCodeLabel(QStringLiteral("other")), QStringLiteral("مكفول / تابع آخر (Dependent)"));
        QCOMPARE(genderCodes(), (QStringList{"M", "F"}));
        QCOMPARE(genderCodeLabel(QStringLiteral("F")), QStringLiteral("أنثى"));
    }

    // The member card's location reaches the dependant's screen with the id
    // and the name as they were.
    void dossierRoundTrip_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("Arabic with spaces") << QStringLiteral("DEP-0002") << QStringLiteral("ريم محمد أحمد العبسي");
        // These characters have a meaning in a location. Left unescaped, "&", "#" or "?" could end
        // the name early, "/" could add a path segment, and "+" could come back as a space.
        QTest::newRow("reserved characters") << QStringLiteral("7") << QStringLiteral("علي & سارة ?=#/%+");
        QTest::newRow("Latin and digits") << QStringLiteral("abc 9") << QStringLiteral("Omar 2");
    }

    void dossierRoundTrip()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        FamilyMember m;
        m.dependentId = id;
        m.fullName = name;
        const QString location = m.dossierLocation();
        // A raw space would mean that the name or the id went in unescaped; the first and third
        // rows have spaces to show it.
        QVERIFY(!location.contains(u' '));
        const Route route = applicationRoutes().parse(location);
        // The id must be matched as the pattern's parameter, not by some other route that happens
        // to accept the location.
        QCOMPARE(route.pattern, QStringLiteral("/dependent-dossier/:dependentId"));
        QVERIFY(!route.screen.isEmpty());
        // The id and the name come back in the same map, although the pattern itself names only
        // the id.
        QCOMPARE(route.params.value(QStringLiteral("dependentId")).toString(), id);
        QCOMPARE(route.params.value(QStringLiteral("name")).toString(), name);
    }

    void dossierWithoutName()
    {
        const Route route = applicationRoutes().parse(QStringLiteral("/dependent-dossier/DEP-0001"));
        // The route's fallback name is worded differently from the one the member reader gives, so
        // the two texts are separate and changing one does not change the other.
        QCOMPARE(route.params.value(QStringLiteral("name")).toString(), QStringLiteral("فرد العائلة"));
        QVERIFY(applicationRoutes().parse(QStringLiteral("/family-vault")).found());
        // Being found and having a screen are checked apart: a known pattern also has to lead to
        // something that can be shown.
        QVERIFY(!applicationRoutes().parse(QStringLiteral("/family-vault")).screen.isEmpty());
        QVERIFY(!applicationRoutes().parse(QStringLiteral("/vaccinations")).screen.isEmpty());
    }

    void vaccinationReader_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<int>("ageMonths");
        QTest::addColumn<QString>("statusLabel");

        // The Arabic name is the title, and the subtitle joins the dose and the other name. The
        // age 0 is given here, while in later rows 0 is what an unusable age turns into.
        QTest::newRow("complete") << QByteArray(R"({"vaccine_name": "BCG", "vaccine_name_ar": "لقاح السل",
            "dose_number": "جرعة واحدة", "recommended_age_months": 0, "status": "administered",
            "status_display": "تم الإعطاء"})")
                                  << QStringLiteral("لقاح السل") << QStringLiteral("جرعة واحدة • BCG") << 0
                                  << QStringLiteral("تم الإعطاء");
        // The Latin name stands in for the missing Arabic one and still appears in the subtitle.
        // An age given as the text "4" is read as the number 4, and the dose and the status label
        // get their defaults.
        QTest::newRow("no Arabic name") << QByteArray(R"({"vaccine_name": "PCV", "recommended_age_months": "4"})")
                                        << QStringLiteral("PCV") << QStringLiteral("الجرعة الأولى • PCV") << 4
                                        << QStringLiteral("مجدول");
        // With no name at all the title and the subtitle use different placeholders, an Arabic
        // word and "Vaccine".
        QTest::newRow("no name at all") << QByteArray(R"({"recommended_age_months": 24})") << QStringLiteral("لقاح")
                                        << QStringLiteral("الجرعة الأولى • Vaccine") << 24 << QStringLiteral("مجدول");
        QTest::newRow("null Arabic name") << QByteArray(R"({"vaccine_name": "OPV", "vaccine_name_ar": null})")
                                          << QStringLiteral("OPV") << QStringLiteral("الجرعة الأولى • OPV") << 0
                                          << QStringLiteral("مجدول");
        // A fraction is not rounded or cut: 1.5 gives 0, neither 1 nor 2. Such a dose then has the
        // same age as one due at birth, as the grouping rows show.
        QTest::newRow("fraction of a month") << QByteArray(R"({"vaccine_name": "X", "recommended_age_months": 1.5})")
                                             << QStringLiteral("X") << QStringLiteral("الجرعة الأولى • X") << 0
                                             << QStringLiteral("مجدول");
        // What counts is how the number is written: 2.0 is a fraction to the parser, so it gives 0
        // as well.
        QTest::newRow("whole number with a fraction") << QByteArray(R"({"recommended_age_months": 2.0})")
                                                      << QStringLiteral("لقاح")
                                                      << QStringLiteral("الجرعة الأولى • Vaccine") << 0
                                                      << QStringLiteral("مجدول");
        // A text that is not a number gives 0 instead of making the entry unreadable.
        QTest::newRow("months in words") << QByteArray(R"({"recommended_age_months": "شهرين"})")
                                         << QStringLiteral("لقاح") << QStringLiteral("الجرعة الأولى • Vaccine") << 0
                                         << QStringLiteral("مجدول");
    }

    void vaccinationReader()
    {
        QFETCH(QByteArray, object);
        QFETCH(QString, displayName);
        QFETCH(QString, subtitle);
        QFETCH(int, ageMonths);
        QFETCH(QString, statusLabel);
        const VaccinationEntry e = entry(Json::parse(object.toStdString()));
        QCOMPARE(e.displayName, displayName);
        QCOMPARE(e.subtitle(), subtitle);
        QCOMPARE(e.ageMonths, ageMonths);
        QCOMPARE(e.statusLabel, statusLabel);
    }

    void statusKinds_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("kind");
        QTest::newRow("administered") << QStringLiteral("administered") << QStringLiteral("administered");
        QTest::newRow("missed") << QStringLiteral("missed") << QStringLiteral("missed");
        QTest::newRow("scheduled") << QStringLiteral("scheduled") << QStringLiteral("scheduled");
        // A status the app does not know counts as scheduled, so a new word from the server is
        // still shown.
        QTest::newRow("postponed") << QStringLiteral("postponed") << QStringLiteral("scheduled");
        // The match is case-sensitive, so a capital letter is enough to make it an unknown status.
        QTest::newRow("capitals") << QStringLiteral("Administered") << QStringLiteral("scheduled");
        QTest::newRow("empty") << QString() << QStringLiteral("scheduled");
    }

    void statusKinds()
    {
        QFETCH(QString, status);
        QFETCH(QString, kind);
        QCOMPARE(vaccinationStatusKind(status), kind);
    }

    void headings_data()
    {
        QTest::addColumn<int>("months");
        QTest::addColumn<QString>("heading");
        // The ages 0, 2, 12 and 18 have wordings of their own, while 4, 6 and 9 share the plural
        // form for months.
        QTest::newRow("0") << 0 << QStringLiteral("عند الولادة (حديثي الولادة)");
        QTest::newRow("2") << 2 << QStringLiteral("عمر شهرين (60 يوماً)");
        QTest::newRow("4") << 4 << QStringLiteral("عمر 4 أشهر");
        QTest::newRow("6") << 6 << QStringLiteral("عمر 6 أشهر");
        QTest::newRow("9") << 9 << QStringLiteral("عمر 9 أشهر");
        QTest::newRow("12") << 12 << QStringLiteral("عمر سنة (12 شهراً)");
        QTest::newRow("18") << 18 << QStringLiteral("عمر سنة ونصف (18 شهراً)");
        QTest::newRow("24") << 24 << QStringLiteral("عمر 24 شهراً");
        // An age outside the listed milestones takes the general form, the same one as 24, with
        // just the number put in.
        QTest::newRow("3") << 3 << QStringLiteral("عمر 3 شهراً");
    }

    void headings()
    {
        QFETCH(int, months);
        QFETCH(QString, heading);
        QCOMPARE(milestoneHeading(months), heading);
    }

    void grouping_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QList<int>>("ages");
        QTest::addColumn<QStringList>("names");
        // The groups come in rising order of age, not in the order of the reply, so 0 precedes 2.
        // Within the group for 2 the reply's order is kept: "a" before "c".
        QTest::newRow("2, 0, 2") << QByteArray(R"([{"vaccine_name": "a", "recommended_age_months": 2},
            {"vaccine_name": "b", "recommended_age_months": 0}, {"vaccine_name": "c", "recommended_age_months": 2}])")
                                 << QList<int>{0, 2} << QStringList{"b", "a|c"};
        // "b" has no age and "c" has 1.5; both read as 0 and share the birth group. The groups for
        // 9 and 24 follow, although 24 came first in the reply.
        QTest::newRow("missing and fraction join birth") << QByteArray(R"([{"vaccine_name": "a",
            "recommended_age_months": 24}, {"vaccine_name": "b"}, {"vaccine_name": "c", "recommended_age_months": 1.5},
            {"vaccine_name": "d", "recommended_age_months": 9}])")
                                                         << QList<int>{0, 9, 24} << QStringList{"b|c", "d", "a"};
        QTest::newRow("empty") << QByteArray("[]") << QList<int>{} << QStringList{};
    }

    void grouping()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QList<int>, ages);
        QFETCH(QStringList, names);
        const auto entries = readVaccinationSchedule(Json::parse(reply.toStdString()));
        // Stops the test when the schedule cannot be read, before the result is dereferenced
        // below.
        QVERIFY(entries);
        const QList<VaccinationGroup> groups = groupVaccinations(*entries);
        QList<int> gotAges;
        QStringList gotNames;
        for (const VaccinationGroup &group : groups) {
            gotAges << group.ageMonths;
            QStringList inGroup;
            for (const VaccinationEntry &e : group.entries)
                inGroup << e.vaccineName;
            // Each group becomes one text such as "a|c", so a single comparison covers which
            // entries are in it and their order.
            gotNames << inGroup.join(u'|');
        }
        QCOMPARE(gotAges, ages);
        QCOMPARE(gotNames, names);
    }

    void dateLine_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<QString>("line");
        QTest::newRow("date and facility") << QByteArray(R"({"status": "administered", "administered_date":
            "2026-01-05", "facility_name": "مركز صحي الحصبة"})")
                                           << QStringLiteral("تاريخ الإعطاء: 2026-01-05 • مركز صحي الحصبة");
        // Without a facility the line keeps the space after the date, and the comparison is exact,
        // so trimming it would fail here.
        QTest::newRow("date alone") << QByteArray(R"({"status": "administered", "administered_date": "2026-01-05"})")
                                    << QStringLiteral("تاريخ الإعطاء: 2026-01-05 ");
        // The facility alone is not enough: without a date the line is empty.
        QTest::newRow("no date") << QByteArray(R"({"status": "administered", "facility_name": "مركز"})") << QString();
        QTest::newRow("null date") << QByteArray(R"({"status": "administered", "administered_date": null})")
                                   << QString();
        // A date is shown only for a dose that was given; the same date with the status "missed"
        // gives an empty line.
        QTest::newRow("missed with a date") << QByteArray(R"({"status": "missed", "administered_date": "2026-01-05"})")
                                            << QString();
    }

    void dateLine()
    {
        QFETCH(QByteArray, object);
        QFETCH(QString, line);
        const VaccinationEntry e = entry(Json::parse(object.toStdString()));
        QCOMPARE(e.dateLine(), line);
        // Shown with the date isolated left to right, the words the same.
        QString shown = e.shownDateLine();
        // U+2066 and U+2069 open and close a left-to-right isolate. Taking them out must leave
        // exactly the plain line, so the shown text adds nothing else.
        QCOMPARE(shown.remove(QChar(0x2066)).remove(QChar(0x2069)), line);
        // remove() changed the copy above, so the method is called again. An empty line must get
        // no marks, or it would no longer be empty to a caller.
        QCOMPARE(e.shownDateLine().contains(QChar(0x2066)), !line.isEmpty());
    }
};

QTEST_MAIN(TestFamily)
#include "tst_family.moc"
