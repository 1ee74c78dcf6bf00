// The family vault, a dependant's file and the vaccination schedule in a
// real window (offscreen) against the sandbox: a child added from the sheet
// by keyboard and listed, a blank name that sends nothing, a refused add
// that keeps the entries, the member's file with the server's cards and its
// name intact, failed loads that say so with a retry, and the schedule
// grouped by milestone for the patient and, through the selector, for a
// member. With QELORA_SHOTS set to a file prefix, views are saved as PNG.
#include "QuickHarness.h"
#include "SandboxProcess.h"
#include "ScreenProbe.h"

#include "core/api/ApiClient.h"
#include "core/session/AuthService.h"
#include "core/session/SessionStore.h"
#include "features/family/FamilyMember.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Drives the real QML screens over a sandbox server and checks both sides: what a window shows,
// and which requests reached the server. A test opens a window through the class's opener, which
// signs in and pushes the route, then finds and presses items by object name through a probe. The
// server's log is read back to count requests. One sandbox serves all the tests and keeps its
// patients' data between them, so their order matters: the child added by the first test still
// exists when the later ones run. Faults, the request log and recorded warnings are reset before
// each test.
Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;
using Json = nlohmann::ordered_json;

namespace {

// The opener passes this number as both arguments of the sandbox's sign-in, so each number used
// here must belong to a patient who can sign in that way.
const QString demoPhone = QStringLiteral("774234456");
const QString secondPhone = QStringLiteral("771000002");
// Compared for equality with the logged path, which excludes the query. The same constants name
// the paths a fault applies to.
const std::string familyPath = "api/patient/family/";
const std::string vaccinationsPath = "api/patient/vaccinations/";
// Must equal the full name the sandbox keeps, word for word, since cards are looked up by an exact
// match.
const QString sonName = QStringLiteral("يوسف محمد أحمد العبسي");
const QString girlName = QStringLiteral("ريم محمد أحمد العبسي");

// At file scope because a Qt message handler is a plain function and cannot reach the test object.
QStringList warnings;
QtMessageHandler previousHandler = nullptr;

// Keeps warnings and worse whose text names a QML directory of the screens under test; other
// messages pass through without failing a test. The match is on the message text, not on the
// logging context.
void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg
        && (message.contains(QLatin1String("features/family/"))
            || message.contains(QLatin1String("features/vaccinations/"))
            || message.contains(QLatin1String("features/medicalfile/"))))
        warnings.append(message);
    // Forwarded whether recorded or not, so the test log still shows every message. The pointer
    // must be set before the first message arrives here.
    previousHandler(type, context, message);
}

// Gives one entry per item, in the order given; an item without a text property adds an empty
// string, so the size of the list is also the number of items.
QStringList texts(const QList<QQuickItem *> &items)
{
    QStringList list;
    for (QQuickItem *item : items)
        list << item->property("text").toString();
    return list;
}

} // namespace

class TestFamilyScreens : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;

    // Returns null when the sign-in, the QML load or the wait for the session fails, so callers
    // check the result before using it. An empty phone skips the sign-in and that wait, and the
    // window starts without tokens.
    std::unique_ptr<test::QuickHarness> open(const QString &location, const QString &phone = demoPhone,
                                             QSize size = QSize(420, 800))
    {
        QMap<QString, QString> stored;
        if (!phone.isEmpty()) {
            const auto session = m_sandbox.signIn(phone, phone);
            if (!session.is_object())
                return nullptr;
            // The tokens go in as already stored ones, so the app restores a session instead of
            // going through its sign-in screen.
            stored = {{SessionStore::accessTokenKey, QString::fromStdString(session.at("access").get<std::string>())},
                      {SessionStore::refreshTokenKey, QString::fromStdString(session.at("refresh").get<std::string>())}};
        }
        auto h = std::make_unique<test::QuickHarness>(m_sandbox.baseUrl(), stored, m_sandbox.signingKey().toUtf8(),
                                                      test::SandboxProcess::tlsConfiguration());
        if (!h->load())
            return nullptr;
        h->resize(size.width(), size.height());
        // The route is pushed only once the session is up; pushed sooner, the screen could start
        // as signed out and ask for nothing.
        if (!phone.isEmpty() && !QTest::qWaitFor([&] { return h->state().auth()->isAuthenticated(); }, 10000))
            return nullptr;
        // Home goes underneath first, so the tested screen has a page below it.
        h->router()->go(QStringLiteral("/home"));
        h->router()->push(location);
        QTest::qWait(200);
        return h;
    }

    // Returns the matching entries in the order of the log. Counts start at zero for each test
    // because the log is cleared before it, and they include requests made while the window
    // opened.
    QList<Json> logged(const std::string &method, const std::string &path)
    {
        QList<Json> entries;
        for (const auto &entry : m_sandbox.requests())
            if (entry.at("method") == method && entry.at("path") == path)
                entries.append(entry);
        return entries;
    }

    // The card of the member with this name on the vault.
    QQuickItem *memberCard(test::ScreenProbe &s, const QString &name)
    {
        // The first match wins if two members share a name. Null when there is none yet, which
        // lets callers poll this inside a QTRY macro until the list arrives.
        for (QQuickItem *card : s.all("familyMemberCard"))
            if (card->property("member").value<FamilyMember>().fullName == name)
                return card;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_sandbox.start());
        previousHandler = qInstallMessageHandler(recordWarnings);
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
    void init()
    {
        // A test that stops halfway leaves its fault set; clearing it here keeps the next test
        // from failing for that reason.
        QVERIFY(m_sandbox.clearFault());
        QVERIFY(m_sandbox.clearRequests());
        warnings.clear();
    }
    // Runs after the test function has returned and its window is destroyed, so warnings raised
    // during teardown count too.
    void cleanup() { QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n'))); }

    // A patient without members is invited to add one; a blank name sends
    // nothing; a child added from the sheet by keyboard is listed with its
    // age, and the snack bar says so.
    void addAChildFromTheSheet()
    {
        auto h = open(QStringLiteral("/family-vault"), secondPhone);
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("familyEmptyCard"), 10000);
        QCOMPARE(s.text("familyEmptyText"), QStringLiteral("لم تقم بإضافة أي تابعين أو أفراد عائلة بعد."));
        QCOMPARE(s.text("guardianName"), h->state().auth()->user().fullName);
        QVERIFY(s.text("guardianLine").endsWith(h->state().auth()->user().phone));

        s.press("addFirstMemberButton");
        QTRY_VERIFY(s.shown("addFamilyMemberSheet"));
        h->shots(QStringLiteral("family-add"));

        // Spaces only: nothing is sent and the sheet stays, saying the name is required.
        s.type("memberNameField", QStringLiteral("   "));
        s.press("saveFamilyMemberButton");
        // The log is read only after a round trip, so a POST caused by the press has had time to
        // show up; an empty log read at once would prove little.
        QVERIFY(h->roundTrip());
        QVERIFY(logged("POST", familyPath).isEmpty());
        QVERIFY(s.shown("addFamilyMemberSheet"));
        QVERIFY(!s.find("memberNameField")->property("errorText").toString().isEmpty());

        // The spaces around the name are deliberate: the card is looked up below by the trimmed
        // name, so they must be gone by the time the member is listed.
        const QString name = QStringLiteral("  ليان علي المخلافي ");
        s.type("memberNameField", name);
        s.type("memberAgeField", QStringLiteral("12"));
        // The gender from the keyboard: the drop-down's next entry is female.
        QQuickItem *gender = s.find("genderBox");
        // Key events go to the item with focus, so the box needs it first. Down then moves the
        // index from 0 to 1.
        gender->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(h->window(), Qt::Key_Down);
        QCOMPARE(gender->property("currentIndex").toInt(), 1);
        s.press("saveFamilyMemberButton");
        QTRY_VERIFY_WITH_TIMEOUT(!s.shown("addFamilyMemberSheet"), 10000);
        QCOMPARE(h->snack(), QStringLiteral("تمت إضافة فرد العائلة بنجاح"));

        const QList<Json> posts = logged("POST", familyPath);
        // One in total: the blank attempt added none, and the save did not send twice.
        QCOMPARE(posts.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(memberCard(s, name.trimmed()), 10000);
        QQuickItem *card = memberCard(s, name.trimmed());
        const FamilyMember added = card->property("member").value<FamilyMember>();
        QCOMPARE(added.age, QStringLiteral("12"));
        QVERIFY(added.isFemale());
        QVERIFY(!s.shown("familyEmptyCard"));
        // The relation is never touched in the sheet, so this line also checks its default, the
        // child entry, beside the age of 12.
        QVERIFY(texts(s.all("memberSubtitle", card)).contains(QStringLiteral("طفل / ابن / ابنة • العمر: 12 سنة")));
    }

    // A refused add keeps the sheet and every entry, and says why.
    void refusedAddKeepsTheEntries()
    {
        auto h = open(QStringLiteral("/family-vault"), secondPhone);
        QVERIFY(h);
        test::ScreenProbe s{*h};
        // Waits until the screen is built and its loading is over. The error item only has to
        // exist here, not to be visible.
        QTRY_VERIFY_WITH_TIMEOUT(s.find("familyMembersError") && !s.shown("familyMembersLoading"), 10000);
        s.press("addFamilyMemberAction");
        QTRY_VERIFY(s.shown("addFamilyMemberSheet"));
        s.type("memberNameField", QStringLiteral("سالم"));
        s.type("memberAgeField", QStringLiteral("70"));
        // Set only after the list has loaded, because the list is read from the same path and
        // would fail as well.
        QVERIFY(m_sandbox.setFault({{"envelope_error", true}, {"paths", {familyPath}}}));
        s.press("saveFamilyMemberButton");
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("addFamilyMemberError"), 10000);
        QVERIFY(!s.text("addFamilyMemberError").isEmpty());
        QVERIFY(s.shown("addFamilyMemberSheet"));
        QCOMPARE(s.text("memberNameField"), QStringLiteral("سالم"));
        QCOMPARE(s.text("memberAgeField"), QStringLiteral("70"));
        QVERIFY(s.find("saveFamilyMemberButton")->isEnabled());
    }

    // The son's file button opens his file with his name intact and the
    // server's cards in their plain form, prescriptions first.
    void memberFileFromTheVault()
    {
        auto h = open(QStringLiteral("/family-vault"));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(memberCard(s, sonName) && memberCard(s, girlName), 10000);
        QVERIFY(memberCard(s, girlName)->findChild<QQuickItem *>(QStringLiteral("memberGenderMark"))
                    ->property("female").toBool());
        h->shots(QStringLiteral("family-vault"));
        // Every card's button has the same object name, so the search is limited to the son's
        // card.
        QList<QQuickItem *> buttons = s.all("memberFileButton", memberCard(s, sonName));
        QCOMPARE(buttons.size(), 1);
        s.press(buttons.first(), "memberFileButton");
        QTRY_COMPARE(h->screen()->objectName(), QStringLiteral("dependantFileScreen"));
        QCOMPARE(h->screen()->property("memberName").toString(), sonName);
        QCOMPARE(h->screen()->property("title").toString(), QStringLiteral("ملف: ") + sonName);

        // No tab has been pressed yet, so finding these lines also shows that prescriptions come
        // first.
        QTRY_VERIFY_WITH_TIMEOUT(s.all("plainMedicationLine").size() == 2, 10000);
        QVERIFY(texts(s.all("plainMedicationLine")).contains(QStringLiteral("5 مل • 3 مرات يومياً • لمدة 7 أيام")));
        QVERIFY(s.all("orderMedicationButton").isEmpty());
        h->shots(QStringLiteral("dependent-dossier"));

        s.press("dependantLabTab");
        // Compares the whole list, so a second result would fail as surely as a wrong text.
        QTRY_COMPARE(texts(s.all("plainLabResult")), QStringList{QStringLiteral("النتيجة: ضمن الحدود الطبيعية")});
        QCOMPARE(s.all("plainLabReportButton").size(), 1);
        QVERIFY(s.all("labTierChip").isEmpty());

        s.press("dependantRadiologyTab");
        QTRY_COMPARE(texts(s.all("radiologySubtitle")), QStringList{QStringLiteral("أشعة سينية (X-Ray)")});
        QCOMPARE(s.all("radiologyReportButton").size(), 0);
    }

    // Failed loads say so with a retry, never as an empty list or file.
    void failedLoadsOfferARetry()
    {
        // Set before the window opens, so that the very first load fails.
        QVERIFY(m_sandbox.setFault({{"html500", true}, {"paths", {familyPath}}}));
        auto h = open(QStringLiteral("/family-vault"));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("familyMembersError"), 10000);
        QVERIFY(s.text("familyMembersErrorText").startsWith(QStringLiteral("حدث خطأ: ")));
        QVERIFY(!s.shown("familyEmptyCard"));

        // The name is percent-encoded UTF-8, two bytes a letter: the eight bytes decode to the
        // four letters expected below.
        h->router()->push(QStringLiteral("/dependent-dossier/DEP-0002?name=%D9%8A%D9%88%D8%B3%D9%81"));
        QTRY_COMPARE(h->screen()->objectName(), QStringLiteral("dependantFileScreen"));
        QCOMPARE(h->screen()->property("memberName").toString(), QStringLiteral("يوسف"));
        // The fault for the family path is still set, and the member's file fails under it too.
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("medicalFileError"), 10000);
        QVERIFY(s.text("medicalFileErrorText").startsWith(QStringLiteral("حدث خطأ: ")));
        QVERIFY(s.all("fileTabEmptyText").isEmpty());

        QVERIFY(m_sandbox.clearFault());
        s.press("retryButton");
        QTRY_VERIFY_WITH_TIMEOUT(!s.all("plainMedicationName").isEmpty(), 10000);

        h->router()->back();
        // Both screens name their button retryButton, so the vault must be back on top before the
        // next press. It still shows its failure, since clearing the fault reloads nothing by
        // itself.
        QTRY_COMPARE(h->screen()->objectName(), QStringLiteral("familyVaultScreen"));
        s.press("retryButton");
        QTRY_VERIFY_WITH_TIMEOUT(memberCard(s, sonName), 10000);

        QVERIFY(m_sandbox.setFault({{"html500", true}, {"paths", {vaccinationsPath}}}));
        h->router()->push(QStringLiteral("/vaccinations"));
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("vaccinationsError"), 10000);
        QVERIFY(s.text("vaccinationsErrorText").startsWith(QStringLiteral("حدث خطأ في تحميل جدول التطعيمات: ")));
        QVERIFY(!s.shown("vaccinationsEmpty"));
        QVERIFY(m_sandbox.clearFault());
        s.press("retryButton");
        QTRY_VERIFY_WITH_TIMEOUT(!s.all("vaccineCard").isEmpty(), 10000);
    }

    // The schedule grouped under its milestones, the patient's own first,
    // then a member's through the selector, with its own request.
    void vaccinationsByMilestone()
    {
        // The window is tall for the counts below; a list that builds only the items in sight
        // would give fewer cards in a small one. It shrinks only for the picture at the end.
        auto h = open(QStringLiteral("/vaccinations"), demoPhone, QSize(1280, 2400));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(!s.all("vaccineCard").isEmpty(), 10000);
        QCOMPARE(texts(s.all("milestoneHeading")), QStringList{QStringLiteral("عمر 216 شهراً")});
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("memberSelector"), 10000);
        QCOMPARE(s.find("memberBox")->property("displayText").toString(), QStringLiteral("حسابي الشخصي"));
        QList<Json> asked = logged("GET", vaccinationsPath);
        QCOMPARE(asked.size(), 1);
        // Without patient_id the server answers for the signed-in patient; the member's request
        // below carries it.
        QVERIFY(!asked.first().at("query").contains("patient_id"));

        // The newborn: the next entry of the selector, from the keyboard.
        QQuickItem *box = s.find("memberBox");
        box->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(h->window(), Qt::Key_Down);
        QCOMPARE(box->property("displayText").toString(), girlName);
        // Ten cards, matching the states counted below: 3 administered, 1 missed and 6 scheduled.
        QTRY_VERIFY_WITH_TIMEOUT(s.all("vaccineCard").size() == 10, 10000);
        asked = logged("GET", vaccinationsPath);
        QCOMPARE(asked.size(), 2);
        QVERIFY(asked.last().at("query").contains("patient_id"));

        // An ordered comparison: the milestones must run from birth to 18 months, each heading
        // once, though ten cards share the seven.
        QCOMPARE(texts(s.all("milestoneHeading")),
                 (QStringList{QStringLiteral("عند الولادة (حديثي الولادة)"), QStringLiteral("عمر شهرين (60 يوماً)"),
                              QStringLiteral("عمر 4 أشهر"), QStringLiteral("عمر 6 أشهر"), QStringLiteral("عمر 9 أشهر"),
                              QStringLiteral("عمر سنة (12 شهراً)"), QStringLiteral("عمر سنة ونصف (18 شهراً)")}));
        QStringList kinds;
        for (QQuickItem *chip : s.all("vaccineStatusChip"))
            kinds << chip->property("kind").toString();
        QCOMPARE(kinds.count(QStringLiteral("administered")), 3);
        QCOMPARE(kinds.count(QStringLiteral("missed")), 1);
        QCOMPARE(kinds.count(QStringLiteral("scheduled")), 6);
        // As many date lines as administered doses.
        QCOMPARE(texts(s.all("vaccineDateLine")).size(), 3);
        QVERIFY(texts(s.all("vaccineStatusLabel")).contains(QStringLiteral("فائتة")));
        h->resize(420, 800);
        h->shots(QStringLiteral("vaccinations"));
    }

    // Signed out the vault asks nothing.
    void signedOutAsksNothing()
    {
        auto h = open(QStringLiteral("/family-vault"), QString());
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QVERIFY(h->roundTrip());
        // Read after the round trip, for the same reason as with the blank name. Being signed out
        // must not show as a failed load either.
        QVERIFY(logged("GET", familyPath).isEmpty());
        QVERIFY(!s.shown("familyMembersError"));
    }
};

QTEST_MAIN(TestFamilyScreens)
#include "tst_family_screens.moc"
