// The medication safety check: allergy families first, then dangerous
// combinations, each alert with its full texts.
#include "features/medications/MedicationSafety.h"

#include <QtTest>

using namespace qelora;

namespace {

// The alerts as the patient reads them (no translator is installed: the
// Arabic source texts), with the names lower case and trimmed.
SafetyAlert allergy(const QString &allergyName, const QString &medication)
{
    // The text is joined with + and not filled through QString::arg(), so a name that itself holds
    // "%1" or "%2" comes out unchanged in the expected message.
    return {SafetySeverity::Critical, QString("تحذير حساسية دوائية خطيرة!"),
            QString("لديك حساسية موثقة من عائلة (") + allergyName + QString(")، ودواء (") + medication
                + QString(") ينتمي إلى هذه العائلة ويشكل خطراً تحسسياً.")};
}

// The order of the arguments counts: the message names medication first and other second.
// interaction("warfarin", "aspirin") and interaction("aspirin", "warfarin") are therefore
// different alerts, and the rows below expect them separately.
SafetyAlert interaction(const QString &medication, const QString &other)
{
    return {SafetySeverity::Critical, QString("تعارض دوائي حرج!"),
            QString("تناول (") + medication + QString(") مع (") + other
                + QString(") يضاعف خطر النزيف الحاد أو التأثيرات الجانبية الحرجة. استشر طبيبك فوراً.")};
}

} // namespace

// check() runs the rules over a table of rows, literalTexts() pins the wording without the helpers
// above, and reportForBanner() covers the accessors of SafetyReport.
class TestMedicationSafety : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the two slots by name: check_data() fills the table, then check() runs once
    // for each row.
    void check_data();
    void check();
    void literalTexts();
    void reportForBanner();
};

void TestMedicationSafety::check_data()
{
    // The column names and types must match the QFETCH lines in check(), because both are looked
    // up at run time and a mismatch stops the test.
    QTest::addColumn<QStringList>("medications");
    QTest::addColumn<QStringList>("allergies");
    QTest::addColumn<QList<SafetyAlert>>("alerts");

    // The family is found inside a longer entry, and the message shows the whole entry, dose
    // included, in lower case: "Augmentin 1g" becomes "augmentin 1g".
    QTest::newRow("penicillin and augmentin")
        << QStringList({"Augmentin 1g"}) << QStringList({"Penicillin"})
        << QList<SafetyAlert>({allergy("penicillin", "augmentin 1g")});
    QTest::newRow("arabic penicillin and arabic augmentin")
        << QStringList({"أوجمنتين"}) << QStringList({"بنسلين"}) << QList<SafetyAlert>({allergy("بنسلين", "أوجمنتين")});
    // The Arabic allergy name also covers medications written in English letters. The reverse does
    // not hold, as the row "penicillin and arabic augmentin" shows.
    QTest::newRow("arabic penicillin and amoxicillin")
        << QStringList({"Amoxicillin 500mg"}) << QStringList({"بنسلين"})
        << QList<SafetyAlert>({allergy("بنسلين", "amoxicillin 500mg")});
    // Piperacillin belongs only to the English family's list.
    QTest::newRow("arabic penicillin and piperacillin")
        << QStringList({"Piperacillin"}) << QStringList({"بنسلين"}) << QList<SafetyAlert>();
    // The English allergy name does not reach the Arabic spelling of the medication, so no alert
    // is expected here.
    QTest::newRow("penicillin and arabic augmentin")
        << QStringList({"أوجمنتين"}) << QStringList({"penicillin"}) << QList<SafetyAlert>();
    QTest::newRow("sulfa drugs and bactrim")
        << QStringList({"Bactrim DS"}) << QStringList({"sulfa drugs"})
        << QList<SafetyAlert>({allergy("sulfa drugs", "bactrim ds")});
    QTest::newRow("arabic sulfa and septrin")
        << QStringList({"Septrin"}) << QStringList({"حساسية سلفا"})
        << QList<SafetyAlert>({allergy("حساسية سلفا", "septrin")});
    // "sulfur" shares only "sulf" with "sulfa", so the family name is not contained in it.
    QTest::newRow("sulfur is not sulfa") << QStringList({"Bactrim"}) << QStringList({"sulfur"}) << QList<SafetyAlert>();
    QTest::newRow("unrelated allergy") << QStringList({"Augmentin"}) << QStringList({"Latex"}) << QList<SafetyAlert>();
    // One allergy entry holding both names hits both families. Each family adds its own alert and
    // equal alerts are not merged, so the same alert is expected twice.
    QTest::newRow("both penicillin families")
        << QStringList({"Augmentin"}) << QStringList({"Penicillin بنسلين"})
        << QList<SafetyAlert>({allergy("penicillin بنسلين", "augmentin"), allergy("penicillin بنسلين", "augmentin")});
    // Panadol adds nothing, and the two matches keep the order of the medication list.
    QTest::newRow("each matching medication in order")
        << QStringList({"Panadol", "Ampicillin", "Amoxiclav 625"}) << QStringList({"penicillin"})
        << QList<SafetyAlert>({allergy("penicillin", "ampicillin"), allergy("penicillin", "amoxiclav 625")});
    // Sulfa is given first, so its alert comes first. The order follows the patient's lists and
    // not a fixed order of the families.
    QTest::newRow("allergies in order")
        << QStringList({"Bactrim", "Augmentin"}) << QStringList({"Sulfa", "Penicillin"})
        << QList<SafetyAlert>({allergy("sulfa", "bactrim"), allergy("penicillin", "augmentin")});

    // This pair is reported from both sides: once with warfarin first and once with aspirin first,
    // so two medications give two alerts.
    QTest::newRow("warfarin and aspirin")
        << QStringList({"Warfarin 5mg", "Aspirin 81mg"}) << QStringList()
        << QList<SafetyAlert>({interaction("warfarin 5mg", "aspirin 81mg"), interaction("aspirin 81mg", "warfarin 5mg")});
    // An interaction needs two entries; a single entry is not checked against itself, even when it
    // holds both names.
    QTest::newRow("one medication with both names")
        << QStringList({"Warfarin + Aspirin"}) << QStringList() << QList<SafetyAlert>();
    // The entries differ only in case, so they count as the same medication and give no alert.
    QTest::newRow("same name twice")
        << QStringList({"Warfarin", "warfarin"}) << QStringList() << QList<SafetyAlert>();
    // Warfarin is named first although Brufen stands before it in the list, and the painkillers
    // follow in list order. Unlike aspirin, they do not add a second alert from their own side.
    QTest::newRow("warfarin with two painkillers")
        << QStringList({"Brufen 400", "Warfarin", "Voltaren gel"}) << QStringList()
        << QList<SafetyAlert>({interaction("warfarin", "brufen 400"), interaction("warfarin", "voltaren gel")});
    // The rule decides which name comes first in the message, not the list: Xanax is entered
    // first, yet tramadol leads the text.
    QTest::newRow("tramadol and xanax")
        << QStringList({"Xanax 0.5", "Tramadol 50"}) << QStringList()
        << QList<SafetyAlert>({interaction("tramadol 50", "xanax 0.5")});
    QTest::newRow("ciprofloxacin and amiodarone")
        << QStringList({"Ciprofloxacin", "Amiodarone"}) << QStringList()
        << QList<SafetyAlert>({interaction("ciprofloxacin", "amiodarone")});
    QTest::newRow("lisinopril and spironolactone")
        << QStringList({"Lisinopril 10", "Spironolactone 25"}) << QStringList()
        << QList<SafetyAlert>({interaction("lisinopril 10", "spironolactone 25")});
    // Ibuprofen is listed against warfarin, not against aspirin.
    QTest::newRow("aspirin and ibuprofen") << QStringList({"Aspirin", "Ibuprofen"}) << QStringList()
                                          << QList<SafetyAlert>();
    // This pair is reported from the aspirin side only, so there is one alert and not two as with
    // warfarin.
    QTest::newRow("aspirin and eliquis")
        << QStringList({"Aspirin", "Eliquis"}) << QStringList()
        << QList<SafetyAlert>({interaction("aspirin", "eliquis")});

    // Augmentin is last in the list but its allergy alert is first, because the allergies are gone
    // through before any pair of medications.
    QTest::newRow("allergy alerts before interactions")
        << QStringList({"Warfarin", "Aspirin", "Augmentin"}) << QStringList({"Penicillin"})
        << QList<SafetyAlert>({allergy("penicillin", "augmentin"), interaction("warfarin", "aspirin"),
                               interaction("aspirin", "warfarin")});
    // Tabs, line breaks and spaces at the ends are dropped and case is ignored, on both lists, for
    // matching as well as for the names shown.
    QTest::newRow("white space and case")
        << QStringList({"  AUGMENTIN 1G\t", " WarFarin ", "\naspirin "}) << QStringList({"  PeNiCiLLiN\n"})
        << QList<SafetyAlert>({allergy("penicillin", "augmentin 1g"), interaction("warfarin", "aspirin"),
                               interaction("aspirin", "warfarin")});
    QTest::newRow("nothing") << QStringList() << QStringList() << QList<SafetyAlert>();
    QTest::newRow("allergies without medications") << QStringList() << QStringList({"Penicillin"})
                                                   << QList<SafetyAlert>();
    // Blank entries must match no family and no pair, so the result is the same as for empty
    // lists.
    QTest::newRow("empty texts") << QStringList({"", " "}) << QStringList({"", "  "}) << QList<SafetyAlert>();
}

void TestMedicationSafety::check()
{
    QFETCH(QStringList, medications);
    QFETCH(QStringList, allergies);
    QFETCH(QList<SafetyAlert>, alerts);
    const SafetyReport report = checkMedicationSafety(medications, allergies);
    // QCOMPARE leaves the function when it fails, so a wrong count ends the test here and at(i)
    // below cannot run past the end of the report.
    QCOMPARE(report.alerts.size(), alerts.size());
    // Comparing field by field first makes a failure name the title or message that differs. The
    // comparison of the whole lists afterwards covers the alerts as complete values.
    for (qsizetype i = 0; i < alerts.size(); ++i) {
        QCOMPARE(report.alerts.at(i).severity, SafetySeverity::Critical);
        QCOMPARE(report.alerts.at(i).title, alerts.at(i).title);
        QCOMPARE(report.alerts.at(i).message, alerts.at(i).message);
    }
    QCOMPARE(report.alerts, alerts);
}

void TestMedicationSafety::literalTexts()
{
    // The texts written out whole, once each.
    const SafetyReport report = checkMedicationSafety({"Augmentin 1g", "Warfarin 5mg", "Aspirin 81mg"}, {"Penicillin"});
    // Three medications give one allergy alert for Augmentin and two interaction alerts, one from
    // each side of the warfarin and aspirin pair.
    QCOMPARE(report.alerts.size(), 3);
    QCOMPARE(report.alerts.at(0).title, QString("تحذير حساسية دوائية خطيرة!"));
    QCOMPARE(report.alerts.at(0).message,
             QString("لديك حساسية موثقة من عائلة (penicillin)، ودواء (augmentin 1g) ينتمي إلى هذه العائلة ويشكل خطراً تحسسياً."));
    QCOMPARE(report.alerts.at(1).title, QString("تعارض دوائي حرج!"));
    QCOMPARE(report.alerts.at(1).message,
             QString("تناول (warfarin 5mg) مع (aspirin 81mg) يضاعف خطر النزيف الحاد أو التأثيرات الجانبية الحرجة. استشر طبيبك فوراً."));
    QCOMPARE(report.alerts.at(2).message,
             QString("تناول (aspirin 81mg) مع (warfarin 5mg) يضاعف خطر النزيف الحاد أو التأثيرات الجانبية الحرجة. استشر طبيبك فوراً."));
    // A name that looks like a placeholder is shown as written.
    const SafetyReport marks = checkMedicationSafety({"Augmentin %2", "x"}, {"penicillin %1"});
    // Only Augmentin matches; "x" adds nothing. The names must not be filled in by chained arg()
    // calls: after the first, "(penicillin %1)" would hold a new placeholder, and the second would
    // put the medication there, giving "penicillin augmentin %2".
    QCOMPARE(marks.alerts.size(), 1);
    QCOMPARE(marks.alerts.at(0).message,
             QString("لديك حساسية موثقة من عائلة (penicillin %1)، ودواء (augmentin %2) ينتمي إلى هذه العائلة ويشكل خطراً تحسسياً."));
}

void TestMedicationSafety::reportForBanner()
{
    const SafetyReport none = checkMedicationSafety({"Panadol"}, {"Penicillin"});
    QVERIFY(!none.hasAlert());
    QCOMPARE(none.alertCount(), 0);
    // With no alerts, firstAlert() returns a default SafetyAlert, so a caller can read it without
    // checking hasAlert() first.
    QCOMPARE(none.firstAlert(), SafetyAlert());
    QVERIFY(none.alertList().isEmpty());

    const SafetyReport some = checkMedicationSafety({"Warfarin", "Aspirin"}, {});
    QVERIFY(some.hasAlert());
    QCOMPARE(some.alertCount(), 2);
    QCOMPARE(some.firstAlert().message, interaction("warfarin", "aspirin").message);
    // alertList() wraps each alert in a QVariant and keeps the report's order, so index 1 is the
    // alert from the aspirin side.
    const QVariantList list = some.alertList();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(1).value<SafetyAlert>().message, interaction("aspirin", "warfarin").message);
}

// The check needs no window system, so the test runs with a QCoreApplication. The .moc include
// that follows is required because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestMedicationSafety)
#include "tst_medicationsafety.moc"
