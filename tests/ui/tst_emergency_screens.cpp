// The emergency card, its edit sheet, the health pass and the home tab's
// medication warning in a real window (offscreen) against the sandbox: the
// demo patient's card as the server keeps it, the calls it places, a save
// that closes the sheet and shows the saved card, a refused save that keeps
// every entry, a patient without a card who makes one, a failed load with a
// retry, the pass whose QR code reads back as its payload, the copy of the
// patient code, and the warning on the home tab. Nothing is asked while
// signed out. With QELORA_SHOTS set to a file prefix, views are saved as PNG.
#include "QrDecode.h"
#include "SandboxScreens.h"
#include "ScreenProbe.h"

#include "core/platform/DesktopServices.h"
#include "core/session/AuthService.h"

#include <QQuickItemGrabResult>
#include <QRegularExpression>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;
using Json = nlohmann::ordered_json;

namespace {

const QString demoPhone = QStringLiteral("774234456");
const QString secondPhone = QStringLiteral("771000002");
const std::string cardPath = "api/patient/emergency-id/";

// The entries of a free-text list as the server's text holds them, cut at
// the separators a patient writes (",", "،" and "-").
int entriesIn(const QString &text)
{
    int count = 0;
    for (const QString &piece : text.split(QRegularExpression(QStringLiteral("[,\\x{060C}-]"))))
        if (!piece.trimmed().isEmpty())
            ++count;
    return count;
}

QString textOf(const Json &record, const char *key)
{
    return QString::fromStdString(record.at(key).get<std::string>());
}

} // namespace

class TestEmergencyScreens : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;
    QList<QUrl> m_opened;
    QStringList m_copied;

    std::unique_ptr<test::AreaWarnings> m_warnings;

    // The window over the sandbox at `location`, signed in as `phone` (or
    // signed out when it is empty); what it opens and copies is kept in
    // m_opened and m_copied.
    std::unique_ptr<test::QuickHarness> open(const QString &location, const QString &phone = demoPhone)
    {
        return test::openOverSandbox(m_sandbox, location, phone, [this](test::QuickHarness &h) {
            DesktopServices *desktop = h.state().shared<DesktopServices>();
            desktop->setOpener([this](const QUrl &url) {
                m_opened.append(url);
                return true;
            });
            desktop->setCopier([this](const QString &text) { m_copied.append(text); });
        });
    }

    // The card of a patient as the server gives it (null when there is
    // none), after a change to it when `change` is an object.
    Json serverCard(const QString &phone, const Json &change = nullptr)
    {
        return test::patientRequest(m_sandbox, phone, change.is_object() ? "PATCH" : "GET",
                                    QString::fromStdString(cardPath), change);
    }

    int logged(const std::string &method, const std::string &path)
    {
        return int(test::loggedRequests(m_sandbox, method, path).size());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_sandbox.start());
        m_warnings = std::make_unique<test::AreaWarnings>(
            QStringList{QStringLiteral("features/emergency/"), QStringLiteral("features/medications/")});
    }
    void cleanupTestCase() { m_warnings.reset(); }
    void init()
    {
        QVERIFY(m_sandbox.clearFault());
        QVERIFY(m_sandbox.clearRequests());
        m_warnings->take();
        m_opened.clear();
        m_copied.clear();
    }
    // No screen of the area warned during the test.
    void cleanup()
    {
        const QStringList warnings = m_warnings->take();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // Signed out: the sign-in text, no edit button, no pass, nothing asked.
    void signedOutAsksNothing()
    {
        auto h = open(QStringLiteral("/emergency-id"), QString());
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QCOMPARE(h->screen()->objectName(), QStringLiteral("emergencyCardScreen"));
        QTRY_VERIFY(s.shown("emergencySignedOut"));
        QCOMPARE(s.text("emergencySignedOut"), QStringLiteral("يرجى تسجيل الدخول لعرض بطاقة الطوارئ"));
        QVERIFY(!s.shown("editEmergencyCardButton"));
        QVERIFY(!s.find("emergencyCardBody"));

        h->router()->go(QStringLiteral("/home"));
        QTRY_VERIFY(s.shown("healthPassButton"));
        s.press("healthPassButton");
        QTRY_VERIFY(s.shown("healthPassSignedOut"));
        QCOMPARE(s.text("healthPassSignedOut"), QStringLiteral("يرجى تسجيل الدخول لعرض جواز قيلورا الذكي"));
        QVERIFY(!s.shown("healthPassQr"));
        QVERIFY(!s.shown("safetyBanner"));
        QVERIFY(h->roundTrip());
        QCOMPARE(logged("GET", cardPath), 0);
    }

    // The demo patient's card shows what the server keeps, and its buttons
    // ask the system to dial the contact and the ambulance.
    void cardShowsTheServersRecordAndCalls()
    {
        const Json card = serverCard(demoPhone);
        QVERIFY(card.is_object());
        auto h = open(QStringLiteral("/emergency-id"));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY(s.shown("emergencyCardBody"));
        QVERIFY(s.shown("editEmergencyCardButton"));
        QVERIFY(s.text("emergencyBloodGroup").contains(textOf(card, "blood_group")));
        QCOMPARE(s.text("emergencyPatientName"), h->state().auth()->user().fullName);
        QCOMPARE(s.shown("organDonorChip"), card.at("is_organ_donor").get<bool>());
        QCOMPARE(s.text("emergencyContactTitle"),
                 QStringLiteral("جهة اتصال الطوارئ: %1 (%2)")
                     .arg(textOf(card, "emergency_contact_name"), textOf(card, "emergency_contact_relation")));
        QVERIFY(s.find("allergiesCard")->property("name").toString().contains(textOf(card, "severe_allergies")));

        s.press("callContactButton");
        s.press("callAmbulanceButton");
        QCOMPARE(m_opened, (QList<QUrl>{QUrl(QStringLiteral("tel:") + textOf(card, "emergency_contact_phone")),
                                        QUrl(QStringLiteral("tel:195"))}));
        h->shots(QStringLiteral("emergency-card"));
    }

    // A save from the sheet closes it, says so, and the card shows what the
    // server now keeps; the sheet started from the card shown.
    void editAndSave()
    {
        const Json before = serverCard(demoPhone);
        QVERIFY(before.is_object());
        auto h = open(QStringLiteral("/emergency-id"));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY(s.shown("emergencyCardBody"));
        s.press("editEmergencyCardButton");
        QTRY_VERIFY(s.shown("emergencyEditSheet"));
        QCOMPARE(s.text("allergiesField"), textOf(before, "severe_allergies"));
        QCOMPARE(s.text("contactPhoneField"), textOf(before, "emergency_contact_phone"));
        QCOMPARE(s.find("organDonorSwitch")->property("checked").toBool(), before.at("is_organ_donor").get<bool>());
        h->shots(QStringLiteral("emergency-edit"));

        const QString allergies = QStringLiteral("البنسلين، اللاتكس");
        s.type("allergiesField", allergies);
        s.type("criticalNotesField", QStringLiteral("  يحمل جهاز تنظيم ضربات القلب  "));
        // The button below the fold scrolls into the window when the
        // keyboard reaches it.
        QTRY_VERIFY(s.find("closeEmergencyEditButton")->hasActiveFocus()); // the sheet is up
        QQuickItem *save = s.find("saveEmergencyCardButton");
        QVERIFY(save->mapToScene(QPointF(0, save->height())).y() > h->window()->height());
        save->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(save->mapToScene(QPointF(0, save->height())).y() <= h->window()->height());
        s.press("saveEmergencyCardButton");
        QTRY_VERIFY_WITH_TIMEOUT(!s.shown("emergencyEditSheet"), 10000);
        QCOMPARE(h->snack(), QStringLiteral("تم حفظ بطاقة الطوارئ بنجاح"));

        const Json after = serverCard(demoPhone);
        QCOMPARE(textOf(after, "severe_allergies"), allergies);
        QCOMPARE(textOf(after, "critical_notes"), QStringLiteral("يحمل جهاز تنظيم ضربات القلب"));
        QCOMPARE(after.at("blood_group"), before.at("blood_group"));
        QTRY_VERIFY(s.find("allergiesCard")->property("name").toString().contains(allergies));
        QTRY_VERIFY(s.find("criticalNotesCard")->property("name").toString().contains(textOf(after, "critical_notes")));

        // The card as it was, for the tests that follow.
        Json restore = before;
        restore.erase("id");
        QCOMPARE(serverCard(demoPhone, restore), before);
    }

    // A refused save keeps the sheet open with every entry, and says why.
    void refusedSaveKeepsTheEntries()
    {
        auto h = open(QStringLiteral("/emergency-id"));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY(s.shown("emergencyCardBody"));
        s.press("editEmergencyCardButton");
        QTRY_VERIFY(s.shown("emergencyEditSheet"));
        const QString notes = QStringLiteral("لا يعطى المورفين");
        s.type("criticalNotesField", notes);
        QVERIFY(m_sandbox.setFault({{"envelope_error", true}, {"paths", {cardPath}}}));
        s.press("saveEmergencyCardButton");
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("emergencySaveError"), 10000);
        QVERIFY(!s.text("emergencySaveError").isEmpty());
        QVERIFY(s.shown("emergencyEditSheet"));
        QCOMPARE(s.text("criticalNotesField"), notes);
        QVERIFY(s.find("saveEmergencyCardButton")->isEnabled());
        QVERIFY(!s.find("criticalNotesCard")->property("name").toString().contains(notes));
    }

    // A patient without a card is told so and makes one from the sheet.
    void patientWithoutACardMakesOne()
    {
        QVERIFY(serverCard(secondPhone).is_null());
        auto h = open(QStringLiteral("/emergency-id"), secondPhone);
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY(s.shown("emergencyNoCard"));
        QVERIFY(!s.shown("editEmergencyCardButton"));
        QVERIFY(!s.shown("emergencyCardError"));
        s.press("createEmergencyCardButton");
        QTRY_VERIFY(s.shown("emergencyEditSheet"));
        QCOMPARE(s.find("bloodGroupBox")->property("displayText").toString(), QStringLiteral("غير معروفة"));
        s.type("contactNameField", QStringLiteral("علي المخلافي"));
        s.type("contactPhoneField", QStringLiteral("733222111"));
        s.press("saveEmergencyCardButton");
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("emergencyCardBody"), 10000);
        QVERIFY(!s.shown("emergencyNoCard"));
        QVERIFY(s.shown("emergencyContactCard"));
        QCOMPARE(textOf(serverCard(secondPhone), "emergency_contact_phone"), QStringLiteral("733222111"));
        QVERIFY(!m_sandbox.admin("DELETE", QStringLiteral("__admin/emergency/%1").arg(secondPhone)).is_null());
    }

    // A failed load says so with a retry, never the sign-in text.
    void failedLoadOffersARetry()
    {
        QVERIFY(m_sandbox.setFault({{"html500", true}, {"paths", {cardPath}}}));
        auto h = open(QStringLiteral("/emergency-id"));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("emergencyCardError"), 10000);
        QVERIFY(!s.shown("emergencySignedOut"));
        QVERIFY(!s.shown("emergencyNoCard"));
        QVERIFY(m_sandbox.clearFault());
        s.press("emergencyRetryButton");
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("emergencyCardBody"), 10000);
    }

    // The pass from the home tab: the patient, the code's text read back
    // from its pixels, the figures, and the copy of the patient code.
    void passFromTheHomeTab()
    {
        const Json card = serverCard(demoPhone);
        QVERIFY(card.is_object());
        auto h = open(QStringLiteral("/home"));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY(s.shown("healthPassButton"));
        s.press("healthPassButton");
        QTRY_VERIFY(s.shown("healthPassQr"));
        const UserProfile profile = h->state().auth()->user();
        QTRY_COMPARE(s.find("passAllergiesTile")->property("value").toString(),
                     QStringLiteral("%1 أدوية").arg(entriesIn(textOf(card, "severe_allergies"))));
        QCOMPARE(s.find("passChronicTile")->property("value").toString(),
                 QStringLiteral("%1 حالات").arg(entriesIn(textOf(card, "chronic_conditions"))));
        QCOMPARE(s.text("healthPassName"), profile.fullName);
        QVERIFY(s.text("healthPassCode").contains(profile.username));

        // The code's pixels read back as the pass's text, which carries the
        // server's card and the patient.
        QQuickItem *qr = s.find("healthPassQr");
        QSharedPointer<QQuickItemGrabResult> grab = qr->grabToImage();
        QVERIFY(grab);
        QTRY_VERIFY(!grab->image().isNull());
        const QList<QByteArray> read = test::decodeQr(grab->image());
        QCOMPARE(read.size(), qsizetype(1));
        const QString text = QString::fromUtf8(read.constFirst());
        QCOMPARE(text, qr->property("text").toString());
        QVERIFY(text.startsWith(QStringLiteral("QELORA:")));
        const QString jsonText = text.mid(7, text.lastIndexOf(u':') - 7);
        const Json payload = Json::parse(jsonText.toStdString());
        QCOMPARE(QString::fromStdString(payload.at("pid").get<std::string>()), profile.username);
        QCOMPARE(payload.at("bg"), card.at("blood_group"));
        QCOMPARE(payload.at("ice_phone"), card.at("emergency_contact_phone"));
        QCOMPARE(payload.at("donor"), card.at("is_organ_donor"));
        QCOMPARE(int(payload.at("allergies").size()), entriesIn(textOf(card, "severe_allergies")));
        h->shots(QStringLiteral("health-pass"));

        s.press("copyPatientCodeButton");
        QCOMPARE(m_copied, QStringList{profile.username});
        QCOMPARE(h->snack(), QStringLiteral("تم نسخ الرمز التعريفي"));
        s.press("passAmbulanceButton");
        QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral("tel:195"))});
    }

    // The home tab warns the demo patient (allergy first), and says nothing
    // to a patient with no medication.
    void homeWarning()
    {
        auto h = open(QStringLiteral("/home"));
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("safetyBanner"), 10000);
        QCOMPARE(s.text("safetyBannerTitle"), QStringLiteral("تحذير حساسية دوائية خطيرة!"));
        QVERIFY(s.text("safetyBannerMessage").contains(QStringLiteral("augmentin")));
        h->shots(QStringLiteral("home-warning"));

        auto other = open(QStringLiteral("/home"), secondPhone);
        QVERIFY(other);
        test::ScreenProbe o{*other};
        QTRY_VERIFY(o.shown("greetingCard"));
        QVERIFY(other->roundTrip());
        QTest::qWait(300);
        QVERIFY(!o.shown("safetyBanner"));
        QVERIFY(!o.shown("safetyBannerHolder"));
    }
};

QTEST_MAIN(TestEmergencyScreens)
#include "tst_emergency_screens.moc"
