// The session's pure rules and the store's sequencing: profile parsing, media
// addresses, the immutable sign-in state, and SessionStore over a memory store.
#include "core/session/AuthStateHolder.h"
#include "core/session/MemorySecureStore.h"
#include "core/session/SessionStore.h"
#include "core/session/UserProfile.h"

#include <QSignalSpy>
#include <QtTest>

using namespace qelora;
using qelora::json::Json;

// Checks the session code in three layers: profile JSON and media addresses, copies of AuthState,
// and SessionStore running over a MemorySecureStore. The store tests share a pattern: start an
// operation, check what must hold at once, then let QTRY_VERIFY run the event loop until a
// callback has set a captured local. The session works on a pointer to the store, so the store is
// declared first and outlives it. Several tests overlap a save with a sign-out, another save or a
// read, or make the store fail on purpose. The macro here registers std::optional<QString> for use
// as a test data column.
Q_DECLARE_METATYPE(std::optional<QString>)

class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void parseUserProfile_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("gender");
        QTest::addColumn<QString>("city");

        // With no fields at the top level the nested user supplies the id, the names and the
        // email, and its username doubles as the phone. The gender falls back to M.
        QTest::newRow("nested user only")
            << QByteArray(R"({"user":{"first_name":"سارة","last_name":"علي","username":"771234567","email":"s@x.org","id":9}})")
            << qint64(9) << "سارة علي" << "771234567" << "771234567" << "s@x.org" << "M" << "";
        // An empty full_name does not fall back to first_name: without a username the result is
        // the fixed placeholder name, although a first name is given.
        QTest::newRow("full name empty, no username")
            << QByteArray(R"({"full_name":"","first_name":"سارة"})") << qint64(0) << "مريض قيلورا" << "" << "" << ""
            << "M" << "";
        // The username stands in for the name, but a username at the top level does not fill the
        // phone, unlike the nested one in the first row.
        QTest::newRow("full name empty, username")
            << QByteArray(R"({"full_name":"","username":"770000001"})") << qint64(0) << "770000001" << "" << "770000001"
            << "" << "M" << "";
        QTest::newRow("id as text") << QByteArray(R"({"id":"42","full_name":"م"})") << qint64(42) << "م" << "" << ""
                                    << "" << "M" << "";
        QTest::newRow("id as number") << QByteArray(R"({"id":42,"full_name":"م"})") << qint64(42) << "م" << "" << ""
                                      << "" << "M" << "";
        // A top-level id that is present but unreadable gives 0, and the nested id 5 is not used.
        // The next row shows the nested id used when the outer one is missing.
        QTest::newRow("id not a number") << QByteArray(R"({"id":"abc","user":{"id":5},"full_name":"م"})") << qint64(0)
                                         << "م" << "" << "" << "" << "M" << "";
        QTest::newRow("id from nested user") << QByteArray(R"({"user":{"id":"7"}})") << qint64(7) << "مريض قيلورا" << ""
                                             << "" << "" << "M" << "";
        QTest::newRow("city falls back to address")
            << QByteArray(R"({"full_name":"م","address":"تعز","gender":"F"})") << qint64(0) << "م" << "" << "" << ""
            << "F" << "تعز";
        QTest::newRow("city wins over address") << QByteArray(R"({"full_name":"م","city":"إب","address":"تعز"})")
                                                << qint64(0) << "م" << "" << "" << "" << "M" << "إب";
        // Order for the phone: phone_number, then phone, then the nested username. Three different
        // values make the winner visible: 771 is the phone and 773 is still the username.
        QTest::newRow("phone_number first")
            << QByteArray(R"({"full_name":"م","phone_number":"771","phone":"772","user":{"username":"773"}})") << qint64(0)
            << "م" << "771" << "773" << "" << "M" << "";
        // A null counts as missing, so 772 is taken, and with no username given it also becomes
        // the username.
        QTest::newRow("then phone") << QByteArray(R"({"full_name":"م","phone_number":null,"phone":"772"})") << qint64(0)
                                    << "م" << "772" << "772" << "" << "M" << "";
        QTest::newRow("numeric phone") << QByteArray(R"({"full_name":"م","phone":772000111})") << qint64(0) << "م"
                                       << "772000111" << "772000111" << "" << "M" << "";
        // Joining with the empty last name would leave a space at the end, which has to be trimmed
        // away.
        QTest::newRow("names joined and trimmed") << QByteArray(R"({"first_name":"أحمد","user":{"last_name":""}})")
                                                  << qint64(0) << "أحمد" << "" << "" << "" << "M" << "";
        // Input of the wrong JSON type gives a profile of defaults and no error.
        QTest::newRow("not an object") << QByteArray(R"([1])") << qint64(0) << "مريض قيلورا" << "" << "" << "" << "M"
                                       << "";
    }
    void parseUserProfile()
    {
        QFETCH(QByteArray, input);
        // The qelora:: is needed: inside the class the plain name finds the test slot, not the
        // function under test.
        const UserProfile p = qelora::parseUserProfile(Json::parse(input.toStdString()));
        QTEST(p.id, "id");
        QTEST(p.fullName, "fullName");
        QTEST(p.phone, "phone");
        QTEST(p.username, "username");
        QTEST(p.email, "email");
        QTEST(p.gender, "gender");
        QTEST(p.cityText(), "city");
    }

    void optionalProfileFields()
    {
        const UserProfile p = qelora::parseUserProfile(
            Json::parse(R"({"full_name":"م","national_id":12345,"profile_picture":"/media/p.jpg"})"));
        QCOMPARE(p.nationalId, std::optional<QString>(QStringLiteral("12345")));
        QCOMPARE(p.profilePicture, std::optional<QString>(QStringLiteral("/media/p.jpg")));
        // An absent city stays unset here; cityText() is what turns it into the empty text of the
        // table above.
        QVERIFY(!p.city);
        const UserProfile none = qelora::parseUserProfile(Json::parse(R"({"national_id":null})"));
        QVERIFY(!none.nationalId && !none.profilePicture);
    }

    void resolveMediaUrl_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<std::optional<QString>>("path");
        QTest::addColumn<QString>("expected"); // empty: none
        const QString base = QStringLiteral("https://api.qelora.example/");
        QTest::newRow("no leading slash") << base << std::optional<QString>("media/p.jpg")
                                          << "https://api.qelora.example/media/p.jpg";
        QTest::newRow("leading slash") << base << std::optional<QString>("/media/p.jpg")
                                       << "https://api.qelora.example/media/p.jpg";
        QTest::newRow("absolute https trimmed") << base << std::optional<QString>("  https://cdn.example/a b.jpg ")
                                                << "https://cdn.example/a b.jpg";
        QTest::newRow("absolute http") << base << std::optional<QString>("http://cdn.example/a.jpg")
                                       << "http://cdn.example/a.jpg";
        QTest::newRow("spaces only") << base << std::optional<QString>("   ") << "";
        QTest::newRow("absent") << base << std::optional<QString>() << "";
        // Resolving /media/x.png by the usual URL rules would drop v1, as a leading slash means
        // the root of the host. The expected result keeps the path of the base.
        QTest::newRow("base with path") << QStringLiteral("https://h.example/v1/") << std::optional<QString>("/media/x.png")
                                        << "https://h.example/v1/media/x.png";
    }
    void resolveMediaUrl()
    {
        QFETCH(QString, base);
        QFETCH(std::optional<QString>, path);
        QFETCH(QString, expected);
        const auto url = qelora::resolveMediaUrl(QUrl(base), path);
        QCOMPARE(url ? url->toString() : QString(), expected);
    }

    void authStateUpdates()
    {
        const AuthState initial;
        QVERIFY(!initial.isLoading() && !initial.isAuthenticated() && !initial.user() && !initial.errorMessage());
        const AuthState failed = initial.copyWith({.isLoading = false, .errorMessage = QStringLiteral("خطأ")});
        QCOMPARE(failed.errorMessageText(), QStringLiteral("خطأ"));
        // Fields not given keep their values.
        const AuthState loading = failed.copyWith({.isLoading = true});
        QVERIFY(loading.isLoading());
        QCOMPARE(loading.errorMessageText(), QStringLiteral("خطأ"));
        // clearMessages wins over a new message in the same update.
        const AuthState cleared = loading.copyWith({.errorMessage = QStringLiteral("جديد"), .clearMessages = true});
        QVERIFY(!cleared.errorMessage());
        QVERIFY(cleared.isLoading());
        // The original values are untouched.
        QVERIFY(!initial.errorMessage());
        UserProfile user;
        user.fullName = QStringLiteral("أحمد");
        const AuthState signedIn = cleared.copyWith({.isAuthenticated = true, .user = user});
        QCOMPARE(signedIn.user()->fullName, QStringLiteral("أحمد"));
        // An empty optional passed as user removes the user, which differs from leaving .user out,
        // where the old one is kept.
        QVERIFY(!signedIn.copyWith({.user = std::optional<UserProfile>()}).user());
    }

    void saveSessionSetsTheTokenAtOnceThenWritesInOrder()
    {
        MemorySecureStore store;
        SessionStore session(&store);
        bool finished = false;
        // The arguments are access token, full name, phone, refresh token and user id, as the
        // checks below confirm. All are texts, so swapping two of them still compiles.
        session.saveSession("A", "أحمد العبسي", "774234456", "R", "7", [&](QString error) {
            // QVERIFY leaves just the lambda when it fails, so finished stays false as well.
            QVERIFY(error.isEmpty());
            finished = true;
        });
        QCOMPARE(session.accessToken(), std::optional<QString>("A")); // before any write finished
        QVERIFY(session.isSignedIn());
        // The writes need the event loop, so the five keys cannot all be stored yet.
        QVERIFY(store.values().size() < 5);
        QTRY_VERIFY(finished);
        const auto values = store.values();
        QCOMPARE(values.value(SessionStore::accessTokenKey), QStringLiteral("A"));
        QCOMPARE(values.value(SessionStore::refreshTokenKey), QStringLiteral("R"));
        QCOMPARE(values.value(SessionStore::userIdKey), QStringLiteral("7"));
        QCOMPARE(values.value(SessionStore::fullNameKey), QStringLiteral("أحمد العبسي"));
        QCOMPARE(values.value(SessionStore::phoneKey), QStringLiteral("774234456"));
        QCOMPARE(store.operationCount(), 5);
    }

    void clearSessionRemovesEverything()
    {
        MemorySecureStore store;
        SessionStore session(&store);
        bool saved = false;
        session.saveSession("A", "n", "p", "R", "1", [&](QString) { saved = true; });
        // Waits for the save to end, as clearing earlier would test the interrupted save, which
        // clearDuringASaveLeavesNothing() covers.
        QTRY_VERIFY(saved);
        bool cleared = false;
        session.clearSession([&](QString error) { cleared = error.isEmpty(); });
        // The token in memory is gone before the deletes have finished.
        QVERIFY(!session.accessToken());
        QTRY_VERIFY(cleared);
        QVERIFY(store.values().isEmpty());
        std::optional<StoreRead> refresh;
        session.readRefreshToken([&](StoreRead r) { refresh = r; });
        QTRY_VERIFY(refresh.has_value());
        // A missing key is a successful read with no value, not an error.
        QVERIFY(refresh->ok() && !refresh->value);
    }

    void storeErrorsReachTheCaller()
    {
        MemorySecureStore store;
        store.setValues({{SessionStore::accessTokenKey, QStringLiteral("A")}});
        // Set after the values, so that the store holds a token which the failing read must not
        // deliver.
        store.setFailure(QStringLiteral("keyring locked"));
        SessionStore session(&store);
        std::optional<QString> loadError;
        session.loadAccessToken([&](QString error) { loadError = error; });
        QTRY_VERIFY(loadError.has_value());
        QCOMPARE(*loadError, QStringLiteral("keyring locked"));
        QVERIFY(!session.isSignedIn());
        std::optional<QString> saveError;
        // Together with the read above this makes three operations: the read, the refused first
        // write and one delete attempt.
        session.saveSession("B", "n", "p", "R", "1", [&](QString error) { saveError = error; });
        QTRY_VERIFY(saveError.has_value());
        QCOMPARE(*saveError, QStringLiteral("keyring locked"));
        // Stops at the first failed write, then tries to delete what was written.
        QCOMPARE(store.operationCount(), 3);
        QVERIFY(!session.isSignedIn());
    }

    // A sign-out while a save is still writing its keys: the save stops, and
    // no key it writes after the delete survives; a newer save is left alone.
    void clearDuringASaveLeavesNothing()
    {
        MemorySecureStore store;
        SessionStore session(&store);
        std::optional<QString> saveError;
        bool cleared = false;
        session.saveSession("B", "n", "p", "R", "1", [&](QString error) { saveError = error; });
        // No event loop turn lies between the two calls, so the sign-out comes before the save can
        // finish.
        session.clearSession([&](QString) { cleared = true; });
        // Waits for both callbacks: a stopped save still reports, with an error text.
        QTRY_VERIFY(saveError.has_value() && cleared);
        QVERIFY(!saveError->isEmpty());
        // The inner parentheses keep the comma of the template arguments from splitting the
        // macro's arguments.
        QCOMPARE(store.values(), (QMap<QString, QString>()));
        QVERIFY(!session.isSignedIn());

        std::optional<QString> firstError, secondError;
        session.saveSession("C", "n", "p", "R1", "1", [&](QString error) { firstError = error; });
        // The second save overtakes the first. The first ends with an error, and the store must
        // hold D and R2 with nothing of C or R1 mixed in, since tokens from two sign-ins do not
        // belong together.
        session.saveSession("D", "m", "q", "R2", "2", [&](QString error) { secondError = error; });
        QTRY_VERIFY(firstError.has_value() && secondError.has_value());
        QVERIFY(!firstError->isEmpty());
        QCOMPARE(*secondError, QString());
        QCOMPARE(store.values().value(SessionStore::accessTokenKey), QStringLiteral("D"));
        QCOMPARE(store.values().value(SessionStore::refreshTokenKey), QStringLiteral("R2"));
        QCOMPARE(session.accessToken(), std::optional<QString>(QStringLiteral("D")));
    }

    // Reads made while a save is still writing its keys answer with the new
    // session's values, not with the store's older ones: a token renewal
    // right after a sign-in needs the new refresh token. Once the save has
    // ended, or a sign-out has stopped it, the store answers again.
    void readDuringASaveAnswersWithTheSavedValues()
    {
        MemorySecureStore store;
        store.setValues({{SessionStore::refreshTokenKey, QStringLiteral("OLD")},
                         {SessionStore::userIdKey, QStringLiteral("1")}});
        SessionStore session(&store);
        bool saved = false;
        session.saveSession("B", "منى", "771234567", "R2", "2", [&](QString error) { saved = error.isEmpty(); });
        QCOMPARE(store.values().value(SessionStore::refreshTokenKey), QStringLiteral("OLD")); // not written yet
        std::optional<StoreRead> refresh, userId, name;
        // The store starts with older values for the first two keys and none for the name; the
        // answers must still be R2, 2 and the new name.
        session.readRefreshToken([&](StoreRead r) { refresh = r; });
        session.readUserId([&](StoreRead r) { userId = r; });
        session.readFullName([&](StoreRead r) { name = r; });
        QVERIFY(!refresh.has_value()); // answered on the event loop only
        QTRY_VERIFY(refresh && userId && name);
        QVERIFY(refresh->ok() && userId->ok() && name->ok());
        QCOMPARE(refresh->value, std::optional<QString>(QStringLiteral("R2")));
        QCOMPARE(userId->value, std::optional<QString>(QStringLiteral("2")));
        QCOMPARE(name->value, std::optional<QString>(QStringLiteral("منى")));
        QTRY_VERIFY(saved);

        // After the save, from the store: a value changed there is seen.
        store.setValues({{SessionStore::refreshTokenKey, QStringLiteral("R3")}});
        std::optional<StoreRead> later;
        // If the session went on answering from its saved values, this would be R2 and not R3.
        session.readRefreshToken([&](StoreRead r) { later = r; });
        QTRY_VERIFY(later.has_value());
        QCOMPARE(later->value, std::optional<QString>(QStringLiteral("R3")));

        // A sign-out during a save: nothing of the stopped save is answered.
        session.saveSession("C", "n", "p", "R4", "4");
        session.clearSession();
        std::optional<StoreRead> afterSignOut;
        session.readRefreshToken([&](StoreRead r) { afterSignOut = r; });
        QTRY_VERIFY(afterSignOut.has_value());
        QVERIFY(afterSignOut->ok());
        // Neither R4 from the stopped save nor R3 from the store may come back: the read sees the
        // sign-out as done.
        QCOMPARE(afterSignOut->value, std::nullopt);
    }

    // A sign-in or sign-out while the stored token is still being read: the
    // late answer neither replaces the new token nor brings the old one back.
    void readOvertakenBySignInOrSignOut_data()
    {
        QTest::addColumn<bool>("signIn");
        QTest::newRow("sign-in") << true;
        QTest::newRow("sign-out") << false;
    }
    void readOvertakenBySignInOrSignOut()
    {
        QFETCH(bool, signIn);
        MemorySecureStore store;
        store.setValues({{SessionStore::accessTokenKey, QStringLiteral("stored")}});
        SessionStore session(&store);
        bool read = false, changed = false;
        // The read starts first and its answer waits for the event loop, so the sign-in or
        // sign-out below overtakes it.
        session.loadAccessToken([&](const QString &) { read = true; });
        if (signIn)
            session.saveSession("fresh", "n", "p", "R", "1", [&](QString) { changed = true; });
        else
            session.clearSession([&](QString) { changed = true; });
        // Both have to end before the check, because the late answer of the read is what could put
        // the old token back.
        QTRY_VERIFY(read && changed);
        QCOMPARE(session.accessToken(), signIn ? std::optional<QString>(QStringLiteral("fresh")) : std::nullopt);
    }

    // A keyring that reads but refuses writes: the session that could not be
    // stored is not kept in memory either, and nothing of it stays stored.
    void failedSaveKeepsNoSession()
    {
        MemorySecureStore store;
        SessionStore session(&store);
        store.setWriteFailure(QStringLiteral("write refused"));
        QSignalSpy changed(&session, &SessionStore::accessTokenChanged);
        std::optional<QString> saveError;
        session.saveSession("B", "n", "p", "R", "1", [&](QString error) { saveError = error; });
        QCOMPARE(session.accessToken(), std::optional<QString>(QStringLiteral("B"))); // at once, as always
        QTRY_VERIFY(saveError.has_value());
        QCOMPARE(*saveError, QStringLiteral("write refused"));
        QVERIFY(!session.accessToken());
        // One signal comes when B is set and one when it is taken back after the refused write, so
        // listeners learn of the loss too.
        QCOMPARE(changed.size(), 2);
        QVERIFY(store.values().isEmpty());

        // A save that works after it keeps its token.
        store.setWriteFailure(QString());
        // Without the reset the next wait would pass at once on the old error.
        saveError.reset();
        session.saveSession("C", "n", "p", "R", "1", [&](QString error) { saveError = error; });
        QTRY_VERIFY(saveError.has_value());
        QVERIFY(saveError->isEmpty());
        QCOMPARE(session.accessToken(), std::optional<QString>(QStringLiteral("C")));
        QCOMPARE(store.values().value(SessionStore::refreshTokenKey), QStringLiteral("R"));
    }

    // Keys written before the failing one do not stay behind.
    void failedSaveRemovesWhatItWrote()
    {
        // Fails every write after the first two.
        class FailsLater : public MemorySecureStore
        {
        public:
            void write(const QString &key, const QString &value, Done done) override
            {
                // Counts the call before passing it on. At the third call the failure is set
                // first, so that this very write is the one refused; the first two have gone
                // through.
                if (++m_writes > 2)
                    setWriteFailure(QStringLiteral("disk full"));
                MemorySecureStore::write(key, value, std::move(done));
            }
            int m_writes = 0;
        } store;
        SessionStore session(&store);
        std::optional<QString> saveError;
        session.saveSession("B", "n", "p", "R", "1", [&](QString error) { saveError = error; });
        QTRY_VERIFY(saveError.has_value());
        QCOMPARE(*saveError, QStringLiteral("disk full"));
        // Two writes succeeded, the third failed and the last two of the five keys were not tried.
        QCOMPARE(store.m_writes, 3);
        // The two stored keys were deleted again; refusing writes does not stop deletes.
        QVERIFY(store.values().isEmpty());
        QVERIFY(!session.isSignedIn());
    }
};

// The callbacks arrive on the event loop, which needs the application object made here.
QTEST_MAIN(TestSession)
#include "tst_session.moc"
