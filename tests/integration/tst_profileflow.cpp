// The account form against the sandbox: what one save sends (the name split
// into first and last name, the password keys only from an open section with
// a new password, the picture part only when one was picked), what stops a
// save before anything leaves, and the patient's journey: a new name that the
// home greeting follows, a refused password change that keeps every entry, a
// changed password that signs in while the old one no longer does, and a
// picture that the profile then points to and the server serves.
#include "SandboxProcess.h"

#include "core/api/ApiClient.h"
#include "core/session/AuthService.h"
#include "core/session/SessionStore.h"
#include "core/state/Action.h"
#include "core/state/StateContainer.h"
#include "features/home/Greeting.h"
#include "features/profile/ProfileForm.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace qelora;
using qelora::json::Json;

namespace {

// An account that initTestCase registers once and that the table rows and unreadablePicture share.
// Its name changes from row to row, but its password must stay the same, or the rows after a
// change could not sign in.
const QString tablePhone = QStringLiteral("779900111");
const QString tablePassword = QStringLiteral("table-pass");

// One running app with its own container and session, and helpers that turn callbacks and signals
// into results a test can check.
struct Client
{
    explicit Client(test::SandboxProcess &sandbox)
    {
        state = std::make_unique<StateContainer>(sandbox.containerOptions());
        auth = state->auth();
        QSignalSpy checked(auth, &AuthService::sessionChecked);
        checked.wait(5000);
    }

    bool login(const QString &phone, const QString &password)
    {
        std::optional<bool> result;
        auth->login(phone, password, [&](bool ok) { result = ok; });
        return QTest::qWaitFor([&] { return result.has_value(); }, 15000) && *result;
    }

    // A request the server answers: whatever was sent before it has arrived.
    bool roundTrip()
    {
        // Used before checking that nothing was sent: an empty log read at once might only mean
        // that a request is still on its way. The result tells that an answer came, whether it was
        // a success or not.
        bool done = false;
        state->api().get(QStringLiteral("api/profile/"))->onFinished(auth, [&](const ApiCall &) { done = true; });
        return QTest::qWaitFor([&] { return done; }, 15000);
    }

    // Saves and waits for the outcome; nullopt when no request started.
    std::optional<bool> save(ProfileForm &form)
    {
        // Both spies exist before save() is called, so an outcome reported at once is not missed.
        QSignalSpy saved(&form, &ProfileForm::saved);
        QSignalSpy refused(&form, &ProfileForm::refused);
        if (!form.save())
            return std::nullopt;
        // Waits for whichever signal comes first. Running out of time gives nullopt as well, so
        // tests that expect a request check has_value() before they look at the outcome.
        if (!QTest::qWaitFor([&] { return saved.count() + refused.count() > 0; }, 15000))
            return std::nullopt;
        return saved.count() > 0;
    }

    std::unique_ptr<StateContainer> state;
    AuthService *auth = nullptr;
};

// Filters by method as well as path, because roundTrip() reads the same path with GET and must not
// be counted as a save.
QList<Json> profilePatches(test::SandboxProcess &sandbox)
{
    QList<Json> found;
    for (const Json &entry : sandbox.requests())
        if (entry.at("method") == "PATCH" && entry.at("path") == "api/profile/")
            found.append(entry);
    return found;
}

// Anything but a string reads as empty, so a field of the wrong type fails its comparison instead
// of throwing.
QString str(const Json &value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

QByteArray pngBytes(Qt::GlobalColor color)
{
    QImage image(12, 12, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// The functions share one server, one picture file and the table account. The journey registers a
// patient of its own, since it changes the password.
class TestProfileFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_sandbox.start());
        QVERIFY(m_files.isValid());
        m_picture = m_files.filePath(QStringLiteral("avatar.png"));
        QFile file(m_picture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pngBytes(Qt::darkCyan));
        // Closed explicitly so that the bytes are on disk before the rest of this function and the
        // later tests use the picture.
        file.close();

        Client c(m_sandbox);
        std::optional<bool> registered;
        // The password comes before the phone in this call. Both are strings, so swapping them
        // would still compile and would register another account.
        c.auth->registerPatient(QStringLiteral("جدول"), QStringLiteral("F"), QStringLiteral("الطلبات"), tablePassword,
                                tablePhone, [&](bool ok) { registered = ok; });
        QVERIFY(QTest::qWaitFor([&] { return registered.has_value(); }, 15000));
        QVERIFY(*registered);
    }
    void init() { QVERIFY(m_sandbox.clearRequests()); }

    // Compares the form with the signed-in user, not with fixed texts. A user without a city gives
    // an empty field, and the password section starts closed with its entries hidden.
    void formFilledFromPatient()
    {
        Client c(m_sandbox);
        QVERIFY(c.login(QStringLiteral("774234456"), QStringLiteral("774234456")));
        ProfileForm form;
        form.start(c.auth);
        QCOMPARE(form.fullName(), c.auth->user().fullName);
        QVERIFY(!form.fullName().isEmpty());
        QCOMPARE(form.email(), c.auth->user().email);
        QCOMPARE(form.city(), c.auth->user().city.value_or(QString()));
        QVERIFY(!form.changePassword());
        QVERIFY(form.currentHidden());
        QVERIFY(form.newHidden());
        QVERIFY(form.pickedPicture().isEmpty());
    }

    // Each row gives the form's entries and what must leave the client: whether a request is sent
    // at all, how the name is split, and which password keys it carries.
    void requestTable_data()
    {
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QStringList>("passwordKeys");

        const QString pw = tablePassword;
        // The name is trimmed and split at the first space only, so the first word is the first
        // name and the two words after it together are the last name.
        QTest::newRow("three words") << QStringLiteral("  أحمد علي العبسي ") << false << QString() << QString()
                                     << QString() << false << true << QStringLiteral("أحمد")
                                     << QStringLiteral("علي العبسي") << QStringList();
        // A single word leaves an empty last name, which is still sent; the test reads the field
        // with at(), so it has to be present.
        QTest::newRow("one word") << QStringLiteral("أحمد") << false << QString() << QString() << QString() << false
                                  << true << QStringLiteral("أحمد") << QString() << QStringList();
        // The typed passwords do not even match each other. With the section closed that neither
        // stops the save nor puts a password into the request.
        QTest::newRow("closed section, typed passwords") << QStringLiteral("سارة محمد") << false << QStringLiteral("x")
                                                         << QStringLiteral("abcdefg") << QStringLiteral("other")
                                                         << false << true << QStringLiteral("سارة")
                                                         << QStringLiteral("محمد") << QStringList();
        // Without a new password the confirmation is not compared, so an unrelated text there does
        // not block the save.
        QTest::newRow("open, new and current empty") << QStringLiteral("سارة محمد") << true << QString() << QString()
                                                     << QStringLiteral("whatever") << false << true
                                                     << QStringLiteral("سارة") << QStringLiteral("محمد")
                                                     << QStringList();
        // The keys are decided separately: a filled current password is sent even though no new
        // one goes with it.
        QTest::newRow("open, only the current") << QStringLiteral("سارة محمد") << true << pw << QString()
                                                << QStringLiteral("whatever") << false << true
                                                << QStringLiteral("سارة") << QStringLiteral("محمد")
                                                << QStringList{QStringLiteral("old_password")};
        // The new password equals the old one on purpose: both keys are sent, yet the shared
        // account keeps the password that the other rows sign in with.
        QTest::newRow("open, matching") << QStringLiteral("سارة محمد") << true << pw << pw << pw << false << true
                                        << QStringLiteral("سارة") << QStringLiteral("محمد")
                                        << QStringList{QStringLiteral("old_password"), QStringLiteral("new_password")};
        QTest::newRow("with a picture") << QStringLiteral("سارة محمد") << false << QString() << QString() << QString()
                                        << true << true << QStringLiteral("سارة") << QStringLiteral("محمد")
                                        << QStringList();
        // A picture is picked too, so the row also shows that a stopped save does not drop it.
        QTest::newRow("mismatch") << QStringLiteral("سارة محمد") << true << pw << QStringLiteral("abcdef1")
                                  << QStringLiteral("abcdef2") << true << false << QString() << QString()
                                  << QStringList();
        QTest::newRow("empty name") << QStringLiteral("   ") << false << QString() << QString() << QString() << false
                                    << false << QString() << QString() << QStringList();
    }

    void requestTable()
    {
        QFETCH(QString, fullName);
        QFETCH(bool, open);
        QFETCH(QString, current);
        QFETCH(QString, next);
        QFETCH(QString, confirm);
        QFETCH(bool, picture);
        QFETCH(bool, sent);
        QFETCH(QString, firstName);
        QFETCH(QString, lastName);
        QFETCH(QStringList, passwordKeys);

        Client c(m_sandbox);
        QVERIFY(c.login(tablePhone, tablePassword));
        // Cleared after the login, so the patches counted below come from this row's save.
        QVERIFY(m_sandbox.clearRequests());
        ProfileForm form;
        form.start(c.auth);
        QSignalSpy mismatch(&form, &ProfileForm::mismatch);
        form.setFullName(fullName);
        // Email and city are given with spaces around them in every row, and the request must
        // carry them trimmed.
        form.setEmail(QStringLiteral(" table@example.com "));
        form.setCity(QStringLiteral(" عدن "));
        form.setChangePassword(open);
        form.setCurrentPassword(current);
        form.setNewPassword(next);
        form.setConfirmPassword(confirm);
        if (picture)
            form.pickPicture(m_picture);

        const std::optional<bool> outcome = c.save(form);
        if (!sent) {
            QVERIFY(!outcome.has_value());
            QVERIFY(c.roundTrip());
            QCOMPARE(profilePatches(m_sandbox).size(), 0);
            // Both stopped rows send nothing, but only differing passwords raise the signal; the
            // empty name is stopped without it.
            QCOMPARE(mismatch.count(), QTest::currentDataTag() == QByteArray("mismatch") ? 1 : 0);
            // Nothing is lost.
            QCOMPARE(form.fullName(), fullName);
            // The passwords and the picture stay as entered, and so does the name with its
            // surrounding spaces: trimming applies to what is sent, not to the field.
            QCOMPARE(form.newPassword(), next);
            QCOMPARE(form.pickedPicture(), picture ? m_picture : QString());
            return;
        }
        QVERIFY(outcome.has_value());
        QVERIFY2(*outcome, qPrintable(c.auth->errorMessage()));
        QCOMPARE(mismatch.count(), 0);
        const QList<Json> patches = profilePatches(m_sandbox);
        QCOMPARE(patches.size(), 1);
        const Json &form_ = patches.first().at("form");
        QCOMPARE(str(form_.at("first_name")), firstName);
        QCOMPARE(str(form_.at("last_name")), lastName);
        QCOMPARE(str(form_.at("email")), QStringLiteral("table@example.com"));
        QCOMPARE(str(form_.at("city")), QStringLiteral("عدن"));
        QStringList keys;
        // The loop fixes the order, old before new, so the list can be compared directly with the
        // row's expected keys.
        for (const char *key : {"old_password", "new_password"})
            if (form_.contains(key))
                keys.append(QString::fromLatin1(key));
        QCOMPARE(keys, passwordKeys);
        const Json &files = patches.first().at("files");
        if (picture) {
            QCOMPARE(files.size(), size_t(1));
            QCOMPARE(str(files[0].at("name")), QStringLiteral("profile_picture"));
            QCOMPARE(str(files[0].at("filename")), QStringLiteral("avatar.png"));
        } else {
            QCOMPARE(files.size(), size_t(0));
        }
        // A saved form closes its section and lets the passwords and picture go.
        QVERIFY(!form.changePassword());
        QVERIFY(form.currentPassword().isEmpty());
        QVERIFY(form.newPassword().isEmpty());
        QVERIFY(form.confirmPassword().isEmpty());
        QVERIFY(form.pickedPicture().isEmpty());
        // The profile's full name is put together again from the two parts. With a single word
        // there must be no space left at its end.
        QCOMPARE(c.auth->user().fullName, firstName + (lastName.isEmpty() ? QString() : QStringLiteral(" ") + lastName));
    }

    // Unlike a mismatch, a picture that cannot be read does have an outcome: save() starts, then
    // reports a refusal with an error that names the file. No PATCH leaves the client, and the
    // pick is kept.
    void unreadablePicture()
    {
        Client c(m_sandbox);
        QVERIFY(c.login(tablePhone, tablePassword));
        QVERIFY(m_sandbox.clearRequests());
        ProfileForm form;
        form.start(c.auth);
        const QString missing = m_files.filePath(QStringLiteral("gone.png"));
        form.pickPicture(missing);
        const std::optional<bool> outcome = c.save(form);
        QVERIFY(outcome.has_value());
        QVERIFY(!*outcome);
        QVERIFY(c.auth->errorMessage().contains(QStringLiteral("gone.png")));
        QCOMPARE(form.pickedPicture(), missing);
        QVERIFY(c.roundTrip());
        QCOMPARE(profilePatches(m_sandbox).size(), 0);
    }

    // One patient through several saves on the same form, each step building on what the one
    // before left in the form and on the server.
    void journey()
    {
        const QString phone = QStringLiteral("779900222");
        Client c(m_sandbox);
        std::optional<bool> registered;
        c.auth->registerPatient(QStringLiteral("منى"), QStringLiteral("F"), QStringLiteral("سالم"),
                                QStringLiteral("first-pass"), phone, [&](bool ok) { registered = ok; });
        QVERIFY(QTest::qWaitFor([&] { return registered.has_value(); }, 15000));
        QVERIFY(*registered);

        Greeting greeting;
        // No login comes before this: registering has already signed the client in, as the name in
        // the greeting shows.
        greeting.start(*c.state);
        QVERIFY(greeting.text().endsWith(QStringLiteral("منى سالم")));

        // A new name and city: the greeting and the stored name follow.
        ProfileForm form;
        form.start(c.auth);
        QCOMPARE(form.fullName(), QStringLiteral("منى سالم"));
        form.setFullName(QStringLiteral("منى أحمد الشرعبي"));
        form.setCity(QStringLiteral("تعز"));
        QCOMPARE(c.save(form), std::optional<bool>(true));
        QCOMPARE(c.auth->user().city, std::optional<QString>(QStringLiteral("تعز")));
        QTRY_VERIFY(greeting.text().endsWith(QStringLiteral("منى أحمد الشرعبي")));
        std::optional<QString> storedName;
        // The optional stays empty until the store answers, and a missing name is turned into an
        // empty string. The check below can thus tell no answer yet from an answer without a name.
        c.state->session().readFullName([&](StoreRead read) { storedName = read.value.value_or(QString()); });
        QTRY_COMPARE(storedName, std::optional<QString>(QStringLiteral("منى أحمد الشرعبي")));

        // A wrong current password: the server's words, every entry kept.
        form.setChangePassword(true);
        form.setCurrentPassword(QStringLiteral("not-the-pass"));
        form.setNewPassword(QStringLiteral("second-pass"));
        form.setConfirmPassword(QStringLiteral("second-pass"));
        QCOMPARE(c.save(form), std::optional<bool>(false));
        QCOMPARE(c.auth->errorMessage(), QStringLiteral("كلمة المرور الحالية غير صحيحة"));
        QVERIFY(form.changePassword());
        QCOMPARE(form.currentPassword(), QStringLiteral("not-the-pass"));
        QCOMPARE(form.newPassword(), QStringLiteral("second-pass"));
        QCOMPARE(form.confirmPassword(), QStringLiteral("second-pass"));
        QCOMPARE(form.fullName(), QStringLiteral("منى أحمد الشرعبي"));

        // The right one: the new password signs in, the old one no longer.
        form.setCurrentPassword(QStringLiteral("first-pass"));
        // Only the current password is typed again. The new one and its confirmation are still in
        // the form from the refused try, which is the point of keeping them.
        QCOMPARE(c.save(form), std::optional<bool>(true));
        QVERIFY(c.auth->errorMessage().isEmpty());
        {
            // A second app with its own container tries the passwords, so the first one stays
            // signed in for the picture step. The old password is tried first, while this app has
            // no session yet.
            Client other(m_sandbox);
            QVERIFY(!other.login(phone, QStringLiteral("first-pass")));
            QVERIFY(other.login(phone, QStringLiteral("second-pass")));
        }

        // A picture: the profile points to it and the server serves it.
        const QString before = c.auth->pictureUrl();
        form.pickPicture(m_picture);
        QCOMPARE(c.save(form), std::optional<bool>(true));
        const QString after = c.auth->pictureUrl();
        QVERIFY(!after.isEmpty());
        QVERIFY(after != before);
        QVERIFY2(after.contains(QStringLiteral("/media/profiles/")), qPrintable(after));
        QNetworkRequest request{QUrl(after)};
        // The request is built by hand and not by the API client, so it needs the sandbox's TLS
        // settings to accept the server's certificate.
        request.setSslConfiguration(test::SandboxProcess::tlsConfiguration());
        QNetworkReply *reply = c.state->api().network()->get(request);
        QVERIFY(QTest::qWaitFor([&] { return reply->isFinished(); }, 15000));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QFile file(m_picture);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Byte for byte the same file, so the picture was neither cut short nor encoded anew on
        // its way to the server and back.
        QCOMPARE(reply->readAll(), file.readAll());
        reply->deleteLater();
    }

private:
    test::SandboxProcess m_sandbox;
    QTemporaryDir m_files;
    QString m_picture;
};

QTEST_MAIN(TestProfileFlow)
#include "tst_profileflow.moc"
