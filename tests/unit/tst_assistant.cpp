// The request assistant's rules: which place a typed request leads to, the
// specialty a doctor's request names, and the texts that go with a target.

#include "features/assistant/RequestClassifier.h"
#include "features/doctors/Specialties.h"

#include <QMetaEnum>
#include <QTest>

using namespace qelora;

namespace {

// The rows below hold enumerator names, so a failed comparison prints a readable word instead of a
// number. Renaming a VoiceIntentTarget value therefore means changing the rows too. A value
// without a name gives a null string, which matches no row.
QString targetName(VoiceIntentTarget target)
{
    return QString::fromLatin1(QMetaEnum::fromType<VoiceIntentTarget>().valueToKey(int(target)));
}

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot it is named after. The class is declared in a .cpp file, so the moc include at the
// end is needed for Q_OBJECT to link.
class TestAssistant : public QObject
{
    Q_OBJECT

private slots:
    // Rows that mix words of two targets pin the order of precedence: emergency, passport,
    // medicines, file, vital signs, doctors, then general search when nothing matches. A word
    // added to an earlier group can take requests away from a later one.
    void classification_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("target");

        QTest::newRow("bone doctor") << QStringLiteral("أشتي دكتور عظام") << "bookDoctor";
        QTest::newRow("file before vital signs") << QStringLiteral("نتائج فحص السكر") << "openDossier";
        QTest::newRow("blood group") << QStringLiteral("ما هي فصيلة الدم حقي") << "openEmergency";
        // The word علاج leads to openPills when it appears without the blood group, so this row
        // fails if medicines are tested first.
        QTest::newRow("blood group with a medicine word") << QStringLiteral("علاج فصيلة الدم") << "openEmergency";
        QTest::newRow("qr in capitals") << QStringLiteral("افتح QR") << "openPassport";
        QTest::newRow("qr mixed case") << QStringLiteral("Qr حقي") << "openPassport";
        // Words are also found as parts of longer ones: علاجي contains علاج.
        QTest::newRow("medicine inside a longer word") << QStringLiteral("موعد علاجي اليوم") << "openPills";
        // Here the hamza sits on a ئ, while the medicine word دواء ends in ء, so nothing matches
        // and the request falls through to general search.
        QTest::newRow("chip: medicine with another hamza") << QStringLiteral("موعد دوائي اليوم") << "generalSearch";
        // The plural الفحوصات has a و between the letters of فحص and so does not contain it, and
        // نتائج does not select the file by itself.
        QTest::newRow("chip: test results") << QStringLiteral("نتائج الفحوصات") << "generalSearch";
        QTest::newRow("chip: passport") << QStringLiteral("جواز قيلورا") << "openPassport";
        QTest::newRow("chip: emergency") << QStringLiteral("طوارئ وإسعاف") << "openEmergency";
        QTest::newRow("code inside a longer word") << QStringLiteral("الباركودات") << "openPassport";
        QTest::newRow("code letters in a row") << QStringLiteral("ابي كودي") << "openPassport";
        QTest::newRow("emergency before passport") << QStringLiteral("جواز طوارئ") << "openEmergency";
        QTest::newRow("passport before medicines") << QStringLiteral("دواء جواز") << "openPassport";
        QTest::newRow("medicines before file") << QStringLiteral("ملف الدواء") << "openPills";
        QTest::newRow("file before doctors") << QStringLiteral("تقرير الدكتور") << "openDossier";
        QTest::newRow("vital signs before doctors") << QStringLiteral("دكتور ضغط") << "openVitals";
        QTest::newRow("ambulance without hamza") << QStringLiteral("اسعاف") << "openEmergency";
        QTest::newRow("critical") << QStringLiteral("حالة حرجة") << "openEmergency";
        QTest::newRow("the card") << QStringLiteral("البطاقة") << "openPassport";
        QTest::newRow("dose") << QStringLiteral("متى الجرعة") << "openPills";
        QTest::newRow("x-ray with hamza") << QStringLiteral("صورة أشعة") << "openDossier";
        QTest::newRow("x-ray without hamza") << QStringLiteral("اشعة") << "openDossier";
        QTest::newRow("oxygen") << QStringLiteral("نسبة الاكسجين") << "openVitals";
        QTest::newRow("heart") << QStringLiteral("قلب") << "bookDoctor";
        QTest::newRow("clinic") << QStringLiteral("أقرب عيادة") << "bookDoctor";
        QTest::newRow("booking") << QStringLiteral("حجز") << "bookDoctor";
        QTest::newRow("surrounding spaces") << QStringLiteral("   طبيب   ") << "bookDoctor";
        QTest::newRow("no word") << QStringLiteral("مرحبا") << "generalSearch";
        QTest::newRow("latin only") << QStringLiteral("hello") << "generalSearch";
        QTest::newRow("spaces only") << QStringLiteral("    ") << "generalSearch";
        QTest::newRow("empty") << QString() << "generalSearch";
    }
    void classification()
    {
        QFETCH(QString, request);
        QFETCH(QString, target);
        QCOMPARE(targetName(classifyRequest(request)), target);
    }

    // An empty key stands for a request that names no specialty, even when it does ask for a
    // doctor or a clinic.
    void landingSpecialty_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("key");

        QTest::newRow("bones") << QStringLiteral("أشتي دكتور عظام") << "orthopedics";
        QTest::newRow("joints") << QStringLiteral("دكتور مفاصل") << "orthopedics";
        QTest::newRow("heart") << QStringLiteral("دكتور قلب") << "cardiology";
        QTest::newRow("internal") << QStringLiteral("طبيب باطنية") << "internal_medicine";
        QTest::newRow("children") << QStringLiteral("دكتور اطفال") << "pediatrics";
        QTest::newRow("children with hamza") << QStringLiteral("دكتور أطفال") << "pediatrics";
        QTest::newRow("women") << QStringLiteral("دكتورة نساء وولادة") << "obgyn";
        QTest::newRow("eyes") << QStringLiteral("دكتور عيون") << "ophthalmology";
        // The request contains both جراحة, which gives general_surgery in a later row, and عيون.
        // The eyes have to win, so testing for surgery first would break this row.
        QTest::newRow("eye surgery is the eyes") << QStringLiteral("طبيب جراحة العيون") << "ophthalmology";
        QTest::newRow("nose") << QStringLiteral("دكتور أنف وأذن") << "ent_otolaryngology";
        QTest::newRow("throat") << QStringLiteral("طبيب حنجرة") << "ent_otolaryngology";
        QTest::newRow("skin") << QStringLiteral("دكتور جلدية") << "dermatology";
        QTest::newRow("nerves") << QStringLiteral("دكتور اعصاب") << "neurology";
        QTest::newRow("nerves with hamza") << QStringLiteral("دكتور أعصاب") << "neurology";
        QTest::newRow("urology") << QStringLiteral("دكتور مسالك") << "urology";
        QTest::newRow("teeth") << QStringLiteral("دكتور اسنان") << "dentistry_orthodontics";
        QTest::newRow("teeth with hamza") << QStringLiteral("احجز عند دكتور أسنان") << "dentistry_orthodontics";
        QTest::newRow("surgery") << QStringLiteral("طبيب جراحة") << "general_surgery";
        QTest::newRow("no specialty") << QStringLiteral("أشتي دكتور") << "";
        QTest::newRow("a clinic") << QStringLiteral("أقرب عيادة") << "";
    }
    void landingSpecialty()
    {
        QFETCH(QString, request);
        QFETCH(QString, key);
        QCOMPARE(requestedSpecialty(request), key);
        // With no specialty named there is no chip to look for, so the lookup below is skipped.
        if (key.isEmpty())
            return;
        // A key the directory's chips know.
        bool known = false;
        // The comparison above would still pass if the directory renamed one of its keys.
        // Searching specialties() ties the expected keys to the real table.
        for (const Specialty &row : specialties())
            known = known || row.key == key;
        QVERIFY2(known, qPrintable(key));
    }

    // For a doctor's request the asking verbs and the outer spaces are dropped, and the rest
    // becomes the search text.
    void searchText_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("text");

        QTest::newRow("want a doctor") << QStringLiteral("أشتي دكتور عظام") << QStringLiteral("دكتور عظام");
        QTest::newRow("book") << QStringLiteral("  احجز طبيب قلب ") << QStringLiteral("طبيب قلب");
        // The preposition عن is not part of the verb and stays in the text.
        QTest::newRow("search") << QStringLiteral("ابحث عن عيادة") << QStringLiteral("عن عيادة");
        QTest::newRow("every verb") << QStringLiteral("أشتي احجز ابحث دكتور") << QStringLiteral("دكتور");
        // The Latin letters come back in lower case as well as trimmed, so Hello is expected as
        // hello.
        QTest::newRow("general search is the request") << QStringLiteral("  مرحبا Hello ")
                                                       << QStringLiteral("مرحبا hello");
        // The word فحص leads to the file, which takes no search text. The null string expected
        // here also compares equal to an empty one.
        QTest::newRow("other targets have none") << QStringLiteral("فحص") << QString();
    }
    // The target comes from the classifier and not from the row, so a wrong classification can
    // fail here too.
    void searchText()
    {
        QFETCH(QString, request);
        QFETCH(QString, text);
        QCOMPARE(intentSearchText(classifyRequest(request), request), text);
    }

    // There is one row for each target that the classification rows name. The requests are single
    // words, so precedence plays no part in them.
    void statusText_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("text");

        QTest::newRow("emergency") << QStringLiteral("طوارئ") << QStringLiteral("جاري فتح بطاقة الطوارئ والهوية الطبية...");
        QTest::newRow("passport") << QStringLiteral("جواز") << QStringLiteral("جاري فتح جواز قيلورا الذكي...");
        QTest::newRow("pills") << QStringLiteral("دواء") << QStringLiteral("جاري فتح منبه ومتابعة الأدوية اليومية...");
        QTest::newRow("file") << QStringLiteral("ملف") << QStringLiteral("جاري فتح ملفك الطبي والتقارير المخبرية...");
        QTest::newRow("vitals") << QStringLiteral("وزن") << QStringLiteral("جاري فتح سجل العلامات الحيوية...");
        QTest::newRow("doctor") << QStringLiteral("طبيب") << QStringLiteral("جاري البحث عن الطبيب المطلوب...");
        QTest::newRow("general") << QStringLiteral("مرحبا") << QStringLiteral("جاري البحث...");
    }
    void statusText()
    {
        QFETCH(QString, request);
        QFETCH(QString, text);
        QCOMPARE(intentStatusText(classifyRequest(request)), text);
    }
};

// The rules work on text alone, so a QCoreApplication is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestAssistant)
#include "tst_assistant.moc"
