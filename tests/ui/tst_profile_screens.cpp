// The account tab in a real window (offscreen) against the sandbox, signed
// in as the demo patient: the data fields filled from the patient, the eye
// buttons (the new password's also hides the confirmation), the password
// section opened and closed, new passwords that differ (the red snack bar and
// nothing sent), a picture picked through the application's one file picker
// (replaced) shown in the avatar at once, and a save that clears the
// passwords and closes the section; a refused save, pressed at the bottom of
// the form, scrolls up to its reason.
#include "SandboxScreens.h"
#include "ScreenProbe.h"

#include "core/platform/DesktopServices.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Drives the profile screen through simulated typing and presses, then compares three things: what
// the window shows, what the sandbox server holds and which PATCH requests reached it. One sandbox
// process serves the whole class, while each test opens its own window through open(), which also
// swaps in a picker that answers from memory. The request log, the picks and the warnings are
// emptied before each test, so counts start at zero. Profile data is not restored: the successful
// save comes last, and it changes the city and the picture.
Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;
using Json = nlohmann::ordered_json;

namespace {

// Doubles as the account's current password in the tests that fill the password section.
const QString demoPhone = QStringLiteral("774234456");

// The text input inside a labelled field.
QQuickItem *inputOf(QQuickItem *field)
{
    return field ? field->property("input").value<QQuickItem *>() : nullptr;
}

// Gives -1 when there is no inner input, which matches neither constant below. A missing field
// therefore fails the comparison instead of reading as 0, the visible mode.
int echoOf(QQuickItem *field)
{
    QQuickItem *input = inputOf(field);
    return input ? input->property("echoMode").toInt() : -1;
}

// Values of Qt Quick's TextInput.EchoMode, repeated here because the mode is read from the item as
// a plain int.
constexpr int normalEcho = 0;
constexpr int passwordEcho = 2;

} // namespace

class TestProfileScreens : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;
    // Built in initTestCase and released in cleanupTestCase; init() and cleanup() dereference it
    // without a check, so it must exist before the first test.
    std::unique_ptr<test::AreaWarnings> m_warnings;
    QTemporaryDir m_files;
    // Path of the generated image inside m_files, which deletes the directory along with the test
    // object.
    QString m_picture;
    QList<FilePickRequest> m_picks;
    // What the replaced picker hands back. It is read at the moment of the pick, so a test can
    // change it between two presses in the same window.
    QString m_answer;

    // The picker records the request and delivers within the same call. Tests can therefore check
    // m_picks straight after a press, without polling. The lambdas capture this, so the returned
    // harness must not outlive the test object; each test keeps it in a local variable.
    std::unique_ptr<test::QuickHarness> open()
    {
        return test::openOverSandbox(m_sandbox, QStringLiteral("/profile"), demoPhone, [this](test::QuickHarness &h) {
            DesktopServices *desktop = h.state().shared<DesktopServices>();
            desktop->setFilePicker([this](const FilePickRequest &request, std::function<void(const QString &)> deliver) {
                m_picks.append(request);
                deliver(m_answer);
            });
        });
    }

    // Covers requests since init() cleared the log, so a test that saves twice would see both.
    QList<Json> patches() { return test::loggedRequests(m_sandbox, "PATCH", "api/profile/"); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_sandbox.start());
        QVERIFY(m_files.isValid());
        m_picture = m_files.filePath(QStringLiteral("face.png"));
        // A real, decodable PNG is needed: a later test waits for the avatar to finish loading it,
        // and expects its file name in the upload.
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::darkMagenta);
        QVERIFY(image.save(m_picture, "PNG"));
        m_warnings = std::make_unique<test::AreaWarnings>(QStringList{QStringLiteral("features/profile/")});
    }
    void cleanupTestCase() { m_warnings.reset(); }
    void init()
    {
        QVERIFY(m_sandbox.clearRequests());
        m_picks.clear();
        m_answer.clear();
        m_warnings->take();
    }
    void cleanup()
    {
        // take() also empties the list, so a warning is charged to the test that raised it.
        const QStringList warnings = m_warnings->take();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void fieldsPrefilledAndEyes()
    {
        // Expected values come from the server rather than from literals, so the test holds
        // whatever the stored profile contains.
        const Json profile = test::patientRequest(m_sandbox, demoPhone, "GET", QStringLiteral("api/profile/"));
        auto h = open();
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("fullNameField"), 10000);
        QCOMPARE(s.text("fullNameField"), QString::fromStdString(profile.at("full_name").get<std::string>()));
        QCOMPARE(s.text("emailField"), QString::fromStdString(profile.at("email").get<std::string>()));
        // The city may be null, and get<std::string>() would throw on that; a null city must
        // appear as an empty field.
        QCOMPARE(s.text("cityField"),
                 profile.at("city").is_string() ? QString::fromStdString(profile.at("city").get<std::string>())
                                                : QString());
        QCOMPARE(s.text("fullNameLabel"), s.text("fullNameField"));

        // The section starts closed; the toggle opens and closes it.
        QVERIFY(!s.shown("currentPasswordField"));
        s.press("passwordSectionToggle");
        QTRY_VERIFY(s.shown("currentPasswordField"));
        QVERIFY(s.shown("newPasswordField"));
        QVERIFY(s.shown("confirmPasswordField"));

        QQuickItem *current = s.find("currentPasswordField");
        QQuickItem *next = s.find("newPasswordField");
        QQuickItem *confirm = s.find("confirmPasswordField");
        QCOMPARE(echoOf(current), passwordEcho);
        QCOMPARE(echoOf(next), passwordEcho);
        QCOMPARE(echoOf(confirm), passwordEcho);

        // Both fields name their eye "trailingButton", so the lookup starts from the field and not
        // from the window.
        QQuickItem *currentEye = test::itemNamed(current, QStringLiteral("trailingButton"));
        QQuickItem *newEye = test::itemNamed(next, QStringLiteral("trailingButton"));
        QVERIFY(currentEye && newEye);
        s.press(currentEye, "current eye");
        QTRY_COMPARE(echoOf(current), normalEcho);
        // The current password's eye must leave the new password masked; the next press shows that
        // the new password's eye drives two fields.
        QCOMPARE(echoOf(next), passwordEcho);
        s.press(newEye, "new eye");
        QTRY_COMPARE(echoOf(next), normalEcho);
        QCOMPARE(echoOf(confirm), normalEcho);
        s.press(newEye, "new eye");
        QTRY_COMPARE(echoOf(confirm), passwordEcho);

        s.press("passwordSectionToggle");
        QTRY_VERIFY(!s.shown("currentPasswordField"));
    }

    void mismatchSendsNothing()
    {
        auto h = open();
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("passwordSectionToggle"), 10000);
        s.press("passwordSectionToggle");
        QTRY_VERIFY(s.shown("confirmPasswordField"));
        s.type("currentPasswordField", demoPhone);
        // The two entries differ in the last character alone, and both stay in place after the
        // message.
        s.type("newPasswordField", QStringLiteral("abcdef1"));
        s.type("confirmPasswordField", QStringLiteral("abcdef2"));
        s.press("saveProfileButton");
        QTRY_COMPARE(h->snack(), QStringLiteral("كلمات المرور الجديدة غير متطابقة"));
        // Proving that nothing was sent needs a wait: a PATCH still on its way would be missed by
        // an immediate count.
        QVERIFY(h->roundTrip());
        QCOMPARE(patches().size(), 0);
        QCOMPARE(s.text("newPasswordField"), QStringLiteral("abcdef1"));
        QCOMPARE(s.text("confirmPasswordField"), QStringLiteral("abcdef2"));

        // An empty name: the message under the field, nothing sent.
        s.type("fullNameField", QStringLiteral("  "));
        s.press("saveProfileButton");
        QTRY_COMPARE(test::itemNamed(s.find("fullNameField"), QStringLiteral("fieldError"))->property("text").toString(),
                     QStringLiteral("يرجى كتابة الاسم"));
        QVERIFY(h->roundTrip());
        QCOMPARE(patches().size(), 0);
    }

    // A refused save, pressed at the bottom of the form: the form scrolls up
    // to the server's reason, and every entry stays.
    void refusalScrollsToItsReason()
    {
        auto h = open();
        QVERIFY(h);
        // A small window makes the form taller than its view; otherwise there would be nothing to
        // scroll and the contentY check below would fail.
        h->window()->resize(420, 600);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("passwordSectionToggle"), 10000);
        s.press("passwordSectionToggle");
        QTRY_VERIFY(s.shown("confirmPasswordField"));
        s.type("cityField", QStringLiteral("تعز"));
        // The current password is wrong but the new pair matches, so the save passes the mismatch
        // check and the refusal comes from the server.
        s.type("currentPasswordField", QStringLiteral("not-my-password"));
        s.type("newPasswordField", QStringLiteral("abcdef1"));
        s.type("confirmPasswordField", QStringLiteral("abcdef1"));

        QQuickItem *content = s.find("profileContent");
        QVERIFY(content);
        QQuickItem *box = s.find("profileErrorBox");
        QVERIFY(box);
        // The furthest scroll position is content height minus view height: a 900-high form in a
        // 600-high view goes to 300.
        content->setProperty("contentY", content->property("contentHeight").toReal() - content->height());
        QVERIFY(content->property("contentY").toReal() > 0);
        // Positions are mapped to the view, so they shift as the form scrolls. The whole box must
        // fit: in a 600-high view, a 60-high box at 550 ends at 610 and does not count. A
        // collapsed box of height 0 does not count either.
        const auto boxOnScreen = [&] {
            const QPointF top = box->mapToItem(content, QPointF(0, 0));
            return box->isVisible() && box->height() > 0 && top.y() >= 0
                && top.y() + box->height() <= content->height();
        };
        // Without this starting point, the later check could pass with no scrolling at all.
        QVERIFY(!boxOnScreen());

        s.press("saveProfileButton");
        QTRY_COMPARE_WITH_TIMEOUT(box->property("text").toString(), QStringLiteral("كلمة المرور الحالية غير صحيحة"), 10000);
        // Waited for separately from the text, as the scroll may finish after the reason is set.
        QTRY_VERIFY(boxOnScreen());
        QCOMPARE(s.text("cityField"), QStringLiteral("تعز"));
        QCOMPARE(s.text("currentPasswordField"), QStringLiteral("not-my-password"));
        QCOMPARE(s.text("newPasswordField"), QStringLiteral("abcdef1"));
        QCOMPARE(s.text("confirmPasswordField"), QStringLiteral("abcdef1"));
    }

    void pickedPictureShowsAndSaveClears()
    {
        auto h = open();
        QVERIFY(h);
        test::ScreenProbe s{*h};
        QTRY_VERIFY_WITH_TIMEOUT(s.shown("cameraButton"), 10000);
        QQuickItem *picture = s.find("avatarPicture");
        QVERIFY(picture);

        // Cancelling changes nothing.
        const QUrl before = picture->property("source").toUrl();
        m_answer.clear();
        s.press("cameraButton");
        QCOMPARE(m_picks.size(), 1);
        QCOMPARE(m_picks.first().extensions, (QStringList{"jpg", "jpeg", "png"}));
        QCOMPARE(picture->property("source").toUrl(), before);

        m_answer = m_picture;
        s.press("cameraButton");
        QCOMPARE(m_picks.size(), 2);
        QTRY_COMPARE(picture->property("source").toUrl(), QUrl::fromLocalFile(m_picture));
        QTRY_COMPARE(picture->property("status").toInt(), 1); // Image.Ready

        // A save with the section open: the passwords go, the section closes.
        s.press("passwordSectionToggle");
        QTRY_VERIFY(s.shown("confirmPasswordField"));
        s.type("currentPasswordField", demoPhone);
        // The new password equals the current one, so the save exercises the password change yet
        // leaves the account's password as it was.
        s.type("newPasswordField", demoPhone);
        s.type("confirmPasswordField", demoPhone);
        s.type("cityField", QStringLiteral("عدن"));
        s.press("saveProfileButton");
        QTRY_VERIFY_WITH_TIMEOUT(h->snack() == QStringLiteral("تم حفظ وتحديث بيانات الملف الشخصي بنجاح"), 10000);
        // Checked without polling: the section must already be closed and the passwords cleared by
        // the time the snack bar shows.
        QVERIFY(!s.shown("confirmPasswordField"));
        QCOMPARE(s.text("currentPasswordField"), QString());
        QCOMPARE(s.text("newPasswordField"), QString());
        QCOMPARE(s.text("confirmPasswordField"), QString());
        QCOMPARE(s.text("cityField"), QStringLiteral("عدن"));
        const QList<Json> sent = patches();
        // Picture, password and city travel in a single PATCH, logged with its files and form
        // fields apart.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().at("files").at(0).at("filename"), Json("face.png"));
        QVERIFY(sent.first().at("form").contains("new_password"));
        // The avatar now shows the server's picture.
        QTRY_VERIFY(picture->property("source").toUrl().toString().contains(QStringLiteral("/media/profiles/")));
    }
};

// Supplies main(). The .moc include after it is required because the Q_OBJECT class is declared in
// a source file, not a header.
QTEST_MAIN(TestProfileScreens)
#include "tst_profile_screens.moc"
