// The keychain store against a real Secret Service (gnome-keyring-daemon) in a
// private D-Bus session: the session's five values survive a new store, a
// clear leaves nothing, and a locked keyring, a missing keyring or a missing
// service is an error, never "absent" or "done".
//
// Every case needs the session that tests/support/with-keyring.sh sets up, in
// the mode it names; CTest runs each mode with a fresh daemon and the cases of
// that mode (see tests/integration/CMakeLists.txt, where a new case must be
// listed). The state of the Secret Service is checked here over D-Bus, apart
// from the store under test.
#include "core/session/KeychainSecureStore.h"
#include "core/session/SessionStore.h"

#include <QAbstractEventDispatcher>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDirIterator>
#include <QFile>
#include <QtTest>

#include <memory>

using namespace qelora;

namespace {

// The same name addresses the calls and is looked up on the bus, so the checks and the presence
// test speak of one service.
const QString secretsName = QStringLiteral("org.freedesktop.secrets");
// This is the alias path, not a collection's own path, so the checks follow whichever keyring the
// service currently treats as its default.
const QString defaultCollection = QStringLiteral("/org/freedesktop/secrets/aliases/default");
// Not ASCII, so the round trip also covers the encoding: the value must come back equal, and
// filesContaining looks for its UTF-8 bytes.
const QString fullNameArabic = QStringLiteral("أحمد العبسي");

// A busy two-core machine can be slow to start a daemon or to derive a key.
constexpr int answerWaitMs = 60000;

// Collects the answers given to one callback.
template<typename Result>
struct Answers
{
    // Shared with each callback handed out. An answer that arrives after this object is gone still
    // appends to a living list instead of to freed memory.
    std::shared_ptr<QList<Result>> list = std::make_shared<QList<Result>>();

    // The lambda captures a copy of the pointer and not this, so the callback may outlive the
    // Answers it came from. Answers are appended, not overwritten, so a second one shows as a size
    // of 2.
    std::function<void(Result)> callback()
    {
        return [list = list](Result result) { list->append(std::move(result)); };
    }
    bool wait() const
    {
        // qWaitFor runs the event loop, which the answers need. It returns at once when the list
        // already holds something, so wait() alone cannot tell an answer given inside the call
        // from a later one.
        return QTest::qWaitFor([list = list] { return !list->isEmpty(); }, answerWaitMs);
    }
};

// Runs one operation to its answer. Absent when the answer came inside the
// call or did not come at all.
template<typename Result, typename Start>
std::optional<Result> answerOf(Start start)
{
    Answers<Result> answers;
    start(answers.callback());
    // The emptiness test must stand before wait(). A store that answers inside the call would
    // otherwise pass for one that answers from the event loop. In both failure cases the result is
    // absent, which no comparison with a present value accepts.
    if (!answers.list->isEmpty() || !answers.wait())
        return std::nullopt;
    return answers.list->first();
}

// The result has three levels. No optional means no proper answer came; a StoreRead with an error
// means the read failed; a StoreRead with an empty error and no value means the key is not stored.
// The cases check them in that order.
std::optional<StoreRead> readKey(SecureStoreBackend &store, const QString &key)
{
    return answerOf<StoreRead>([&](auto done) { store.read(key, done); });
}

// An empty string is success and other text is the error, so success is compared with
// std::optional<QString>(QString()) and not with an absent value.
std::optional<QString> writeKey(SecureStoreBackend &store, const QString &key, const QString &value)
{
    return answerOf<QString>([&](auto done) { store.write(key, value, done); });
}

// The whole list of keys gets a single answer, in the same form as for writeKey.
std::optional<QString> removeKeys(SecureStoreBackend &store, const QStringList &keys)
{
    return answerOf<QString>([&](auto done) { store.remove(keys, done); });
}

std::optional<QString> checkUsable(KeychainSecureStore &store)
{
    return answerOf<QString>([&](auto done) { store.checkUsable(done); });
}

// The arguments are the access token, full name, phone, refresh token and user id.
// sessionSurvivesANewStore repeats these strings when it compares and when it searches the files,
// so a change here has to be made there too.
std::optional<QString> saveDemoSession(SessionStore &session)
{
    return answerOf<QString>([&](auto done) {
        session.saveSession(QStringLiteral("access-7f3a9c"), fullNameArabic,
                            QStringLiteral("774234456"), QStringLiteral("refresh-51b2e0"),
                            QStringLiteral("1042"), done);
    });
}

// --- the Secret Service seen directly over D-Bus ---------------------------

QDBusMessage secretsCall(const QString &path, const QString &interface, const QString &method,
                         const QVariantList &arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(secretsName, path, interface, method);
    call.setArguments(arguments);
    // QDBus::Block waits without running an event loop, so no store callback can slip in while the
    // service is being asked. A refusal or a timeout comes back as an error message, which the
    // callers recognise by its type.
    return QDBusConnection::sessionBus().call(call, QDBus::Block, answerWaitMs);
}

// Get takes the interface that owns the property and the property's name. Its reply wraps the
// value in a variant, which replyValue takes off again.
QDBusMessage defaultCollectionProperty(const QString &name)
{
    return secretsCall(defaultCollection, QStringLiteral("org.freedesktop.DBus.Properties"),
                       QStringLiteral("Get"),
                       {QStringLiteral("org.freedesktop.Secret.Collection"), name});
}

QVariant replyValue(const QDBusMessage &reply)
{
    // An error gives an invalid QVariant instead of a default such as false or 0, so the callers
    // can tell "cannot be asked" from a real value.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().first().value<QDBusVariant>().variant();
}

bool secretServiceOnBus()
{
    // This asks the bus daemon about the name's owner and does not call the service, so the
    // question itself cannot start an activatable one.
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(secretsName);
}

// Absent when the default collection cannot be asked.
std::optional<bool> defaultCollectionLocked()
{
    const QVariant locked = replyValue(defaultCollectionProperty(QStringLiteral("Locked")));
    // The type is checked before toBool(), which gives false for an invalid variant: a collection
    // that cannot be asked would then look unlocked.
    if (locked.metaType().id() != QMetaType::Bool)
        return std::nullopt;
    return locked.toBool();
}

// The number of items in the default collection (listed even when locked),
// or -1 when it cannot be asked.
int defaultCollectionItemCount()
{
    const QVariant items = replyValue(defaultCollectionProperty(QStringLiteral("Items")));
    // Qt has no built-in type for an array of object paths, so the value arrives as a
    // QDBusArgument still to be unpacked. An empty keyring therefore gives 0, while an error's
    // invalid variant fails this test and gives -1.
    if (!items.canConvert<QDBusArgument>())
        return -1;
    return int(qdbus_cast<QList<QDBusObjectPath>>(items.value<QDBusArgument>()).size());
}

bool lockDefaultCollection()
{
    const QDBusMessage reply = secretsCall(
        QStringLiteral("/org/freedesktop/secrets"), QStringLiteral("org.freedesktop.Secret.Service"),
        QStringLiteral("Lock"),
        {QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(defaultCollection)})});
    // A reply alone does not prove the lock, so the state is read back. An absent state compares
    // unequal to true and counts as a failure.
    return reply.type() == QDBusMessage::ReplyMessage && defaultCollectionLocked() == true;
}

// Files under the scratch folder of the session (the home folder included)
// whose bytes contain the text.
QStringList filesContaining(const QString &text)
{
    QStringList found;
    const QByteArray needle = text.toUtf8();
    // The Hidden flag matters: without it the walk would leave out dot files and dot folders,
    // where a home folder usually keeps its application data.
    QDirIterator it(qEnvironmentVariable("QELORA_KEYRING_SCRATCH"),
                    QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(needle))
            found << file.fileName();
    }
    return found;
}

} // namespace

namespace QTest {
// Lets QCOMPARE print the optional answers when they differ. The quotes keep an empty string,
// which is success, apart from an answer that is absent.
template<>
char *toString(const std::optional<QString> &text)
{
    // QTest releases the returned text with delete[], so even the fixed text has to be a qstrdup
    // copy and not a literal.
    return text ? toString(QStringLiteral("\"%1\"").arg(*text)) : qstrdup("(absent)");
}
} // namespace QTest

// A macro and not a function, because QVERIFY2 returns from the function it stands in: the case
// must end here, before it touches the keyring. The mode has to be a string literal, since it is
// joined to the message at compile time.
#define REQUIRE_MODE(mode)                                                                         \
    QVERIFY2(qEnvironmentVariable("QELORA_KEYRING_MODE") == QLatin1String(mode),                   \
             "this case needs: tests/support/with-keyring.sh --" mode)

// QTest runs the private slots in the order they are declared. The cases share no fields, but what
// one leaves in the keyring is there for the next one in the same session, so they count items
// from their own starting point. lockedKeyringIsAnError leaves the keyring locked and filled,
// which would fail a later case that expects it unlocked.
class TestKeychainStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The store writes to whatever Secret Service the session bus has:
        // never let it reach the keyring of the person running the tests.
        const QString scratch = qEnvironmentVariable("QELORA_KEYRING_SCRATCH");
        // The test for an empty scratch path is needed because startsWith() accepts an empty
        // prefix for any home folder. When this slot fails, QTest runs none of the cases.
        QVERIFY2(!scratch.isEmpty() && QDir::homePath().startsWith(scratch),
                 "run through tests/support/with-keyring.sh");
        // Without a bus, the later checks could not tell a missing session from a missing Secret
        // Service.
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }

    // --- --unlocked ---------------------------------------------------------

    void sessionSurvivesANewStore()
    {
        REQUIRE_MODE("unlocked");
        // Comparing with a present false rejects both a locked collection and one that cannot be
        // asked.
        QCOMPARE(defaultCollectionLocked(), std::optional<bool>(false));
        const int itemsBefore = defaultCollectionItemCount();
        // A count of -1 would make the sum below meaningless: -1 + 5 would expect 4 items.
        QVERIFY(itemsBefore >= 0);

        {
            // The block destroys this store and session before anything is read back, so the
            // values found later can only come from the keyring and not from memory.
            KeychainSecureStore keychain;
            // Saved sessions are filed under this default service name. A changed name would leave
            // the sessions already stored out of reach.
            QCOMPARE(keychain.service(), QStringLiteral("org.qelora.patient"));
            SessionStore session(&keychain);
            QCOMPARE(saveDemoSession(session), std::optional<QString>(QString()));
            QVERIFY(session.isSignedIn());
        }
        // Five new items in the keyring itself, and none of the values in
        // plain text anywhere under the session's home.
        QCOMPARE(defaultCollectionItemCount(), itemsBefore + 5);
        for (const QString &value : {QStringLiteral("access-7f3a9c"),
                                     QStringLiteral("refresh-51b2e0"), fullNameArabic})
            QCOMPARE(filesContaining(value), QStringList());

        KeychainSecureStore keychain;
        SessionStore session(&keychain);
        // A new SessionStore knows nothing until loadAccessToken has answered. The sign-in state
        // comes from the loaded token, not from a look into the keyring at construction.
        QVERIFY(!session.isSignedIn());
        QCOMPARE(answerOf<QString>([&](auto done) { session.loadAccessToken(done); }),
                 std::optional<QString>(QString()));
        QCOMPARE(session.accessToken(), std::optional<QString>(QStringLiteral("access-7f3a9c")));
        QVERIFY(session.isSignedIn());

        const auto refresh = answerOf<StoreRead>([&](auto done) { session.readRefreshToken(done); });
        const auto userId = answerOf<StoreRead>([&](auto done) { session.readUserId(done); });
        const auto fullName = answerOf<StoreRead>([&](auto done) { session.readFullName(done); });
        const auto phone = answerOf<StoreRead>([&](auto done) { session.readPhone(done); });
        // The four optionals are dereferenced below; QVERIFY leaves the case first if one of the
        // answers did not come.
        QVERIFY(refresh && userId && fullName && phone);
        QCOMPARE(refresh->error, QString());
        QCOMPARE(refresh->value, std::optional<QString>(QStringLiteral("refresh-51b2e0")));
        QCOMPARE(userId->value, std::optional<QString>(QStringLiteral("1042")));
        QCOMPARE(fullName->value, std::optional<QString>(fullNameArabic));
        QCOMPARE(phone->value, std::optional<QString>(QStringLiteral("774234456")));

        // Cleans up for the cases that follow. The count going back by five also shows that
        // removal reaches the keyring itself.
        QCOMPARE(removeKeys(keychain, SessionStore::allKeys()), std::optional<QString>(QString()));
        QCOMPARE(defaultCollectionItemCount(), itemsBefore);
    }

    void otherServiceSeesNothing()
    {
        REQUIRE_MODE("unlocked");
        // Two stores on one keyring with the same key: only the service name keeps their items
        // apart.
        KeychainSecureStore mine(QStringLiteral("org.qelora.patient.tests"));
        KeychainSecureStore other(QStringLiteral("org.qelora.patient.other"));
        QCOMPARE(writeKey(mine, QStringLiteral("shared_key"), QStringLiteral("mine")),
                 std::optional<QString>(QString()));

        const auto seen = readKey(other, QStringLiteral("shared_key"));
        QVERIFY(seen);
        QCOMPARE(seen->error, QString());
        QVERIFY(!seen->value.has_value());
        // Under this service the key is absent, so removing it succeeds, and it must leave the
        // item of the other service alone. The read below proves that.
        QCOMPARE(removeKeys(other, {QStringLiteral("shared_key")}), std::optional<QString>(QString()));

        const auto kept = readKey(mine, QStringLiteral("shared_key"));
        QVERIFY(kept);
        QCOMPARE(kept->value, std::optional<QString>(QStringLiteral("mine")));
        QCOMPARE(removeKeys(mine, {QStringLiteral("shared_key")}), std::optional<QString>(QString()));
    }

    void writeReplacesTheValue()
    {
        REQUIRE_MODE("unlocked");
        KeychainSecureStore keychain(QStringLiteral("org.qelora.patient.tests"));
        const int itemsBefore = defaultCollectionItemCount();
        QCOMPARE(writeKey(keychain, QStringLiteral("k"), QStringLiteral("الأول")),
                 std::optional<QString>(QString()));
        QCOMPARE(writeKey(keychain, QStringLiteral("k"), QStringLiteral("second")),
                 std::optional<QString>(QString()));
        // Two writes to one key must leave one item. A store that added instead of replacing would
        // give itemsBefore + 2, and a read might then find either value.
        QCOMPARE(defaultCollectionItemCount(), itemsBefore + 1);
        const auto read = readKey(keychain, QStringLiteral("k"));
        QVERIFY(read);
        QCOMPARE(read->value, std::optional<QString>(QStringLiteral("second")));
        QCOMPARE(removeKeys(keychain, {QStringLiteral("k")}), std::optional<QString>(QString()));
    }

    void clearSessionLeavesNothing()
    {
        REQUIRE_MODE("unlocked");
        const int itemsBefore = defaultCollectionItemCount();
        KeychainSecureStore keychain;
        SessionStore session(&keychain);
        QCOMPARE(saveDemoSession(session), std::optional<QString>(QString()));
        QCOMPARE(defaultCollectionItemCount(), itemsBefore + 5);

        QCOMPARE(answerOf<QString>([&](auto done) { session.clearSession(done); }),
                 std::optional<QString>(QString()));
        QVERIFY(!session.isSignedIn());
        QCOMPARE(defaultCollectionItemCount(), itemsBefore);

        // A store that took no part in the saving, so the absence below is read from the keyring
        // and is not a remembered state.
        KeychainSecureStore fresh;
        for (const QString &key : SessionStore::allKeys()) {
            const auto read = readKey(fresh, key);
            QVERIFY2(read, qPrintable(key));
            QCOMPARE(read->error, QString());
            QVERIFY(!read->value.has_value());
        }
        SessionStore freshSession(&fresh);
        QCOMPARE(answerOf<QString>([&](auto done) { freshSession.loadAccessToken(done); }),
                 std::optional<QString>(QString()));
        QVERIFY(!freshSession.isSignedIn());
    }

    void removingAbsentKeysSucceeds()
    {
        REQUIRE_MODE("unlocked");
        KeychainSecureStore keychain(QStringLiteral("org.qelora.patient.tests"));
        QCOMPARE(removeKeys(keychain, {QStringLiteral("never_written"), QStringLiteral("nor_this")}),
                 std::optional<QString>(QString()));
        // An empty list has nothing to wait for, yet it must still answer once the call has
        // returned: answerOf treats an answer given inside the call as absent.
        QCOMPARE(removeKeys(keychain, {}), std::optional<QString>(QString()));
        QCOMPARE(checkUsable(keychain), std::optional<QString>(QString()));
    }

    void eachAnswerComesOnceFromTheEventLoop()
    {
        REQUIRE_MODE("unlocked");
        KeychainSecureStore keychain(QStringLiteral("org.qelora.patient.tests"));
        Answers<QString> wrote, removed, checked;
        Answers<StoreRead> found, missing;

        // Every answer is awaited before the next operation starts; a second
        // answer to an earlier call would have arrived by then.
        keychain.write(QStringLiteral("once"), QStringLiteral("v"), wrote.callback());
        // No event loop has run since the call, so an answer in the list at this point can only
        // have been given inside write(). The same check follows each operation below.
        QVERIFY(wrote.list->isEmpty());
        QVERIFY(wrote.wait());
        keychain.read(QStringLiteral("once"), found.callback());
        QVERIFY(found.list->isEmpty());
        QVERIFY(found.wait());
        keychain.remove({QStringLiteral("once")}, removed.callback());
        QVERIFY(removed.list->isEmpty());
        QVERIFY(removed.wait());
        keychain.read(QStringLiteral("once"), missing.callback());
        QVERIFY(missing.list->isEmpty());
        QVERIFY(missing.wait());
        keychain.checkUsable(checked.callback());
        QVERIFY(checked.list->isEmpty());
        QVERIFY(checked.wait());
        // This extra write and remove keep the event loop running after checkUsable has answered,
        // so a second answer to that last call would also have time to show in the sizes below.
        QCOMPARE(writeKey(keychain, QStringLiteral("last"), QStringLiteral("v")),
                 std::optional<QString>(QString()));
        QCOMPARE(removeKeys(keychain, {QStringLiteral("last")}), std::optional<QString>(QString()));

        QCOMPARE(wrote.list->size(), 1);
        QCOMPARE(found.list->size(), 1);
        QCOMPARE(removed.list->size(), 1);
        QCOMPARE(missing.list->size(), 1);
        QCOMPARE(checked.list->size(), 1);
        QCOMPARE(found.list->first().value, std::optional<QString>(QStringLiteral("v")));
        QVERIFY(!missing.list->first().value.has_value());
        QCOMPARE(missing.list->first().error, QString());
    }

    // --- --unlocked, then locked here ---------------------------------------

    void lockedKeyringIsAnError()
    {
        REQUIRE_MODE("unlocked");
        {
            // Saved while the keyring is still unlocked, so there are real items that a locked
            // keyring must not report as absent.
            KeychainSecureStore keychain;
            SessionStore session(&keychain);
            QCOMPARE(saveDemoSession(session), std::optional<QString>(QString()));
        }
        const int items = defaultCollectionItemCount();
        // At least five and not exactly five, because earlier cases may have left items. A count
        // of -1 fails here too.
        QVERIFY(items >= 5);
        QVERIFY(lockDefaultCollection());

        KeychainSecureStore keychain;
        QCOMPARE(checkUsable(keychain), std::optional<QString>(QStringLiteral("Secret Service is locked")));

        for (const QString &key : SessionStore::allKeys()) {
            const auto read = readKey(keychain, key);
            QVERIFY2(read, qPrintable(key));
            // Both halves are needed: an error must be reported, and no value may come with it. An
            // empty error here would mean "not stored", and the user would look signed out for
            // good.
            QVERIFY2(!read->ok(), qPrintable(key));
            QVERIFY(!read->value.has_value());
        }
        SessionStore session(&keychain);
        const auto loaded = answerOf<QString>([&](auto done) { session.loadAccessToken(done); });
        QVERIFY(loaded);
        QVERIFY(!loaded->isEmpty());
        QVERIFY(!session.isSignedIn());

        const auto removed = removeKeys(keychain, SessionStore::allKeys());
        QVERIFY(removed);
        QVERIFY(!removed->isEmpty());
        const auto cleared = answerOf<QString>([&](auto done) { session.clearSession(done); });
        QVERIFY(cleared);
        QVERIFY(!cleared->isEmpty());
        // The items are all still there, as the errors said.
        QCOMPARE(defaultCollectionItemCount(), items);

        // A write to a locked keyring must neither replace the stored token's item nor add one,
        // hence the unchanged count below.
        const auto wrote = writeKey(keychain, SessionStore::accessTokenKey, QStringLiteral("new"));
        QVERIFY(wrote);
        QVERIFY(!wrote->isEmpty());
        QCOMPARE(defaultCollectionItemCount(), items);
        // None of the operations above may have unlocked the keyring on the way.
        QCOMPARE(defaultCollectionLocked(), std::optional<bool>(true));
    }

    // --- --unlocked, with QT_NO_GLIB=1 --------------------------------------

    void loopWithoutGlibIsAnError()
    {
        REQUIRE_MODE("unlocked");
        const QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        QVERIFY(dispatcher);
        // inherits() also matches dispatchers derived from the GLib one. Under any of those the
        // keychain's answers would arrive, and the case would prove nothing.
        QVERIFY2(!dispatcher->inherits("QEventDispatcherGlib"), "this case needs QT_NO_GLIB=1");
        // Rules out the lock as the cause of the errors below.
        QCOMPARE(defaultCollectionLocked(), std::optional<bool>(false));

        KeychainSecureStore keychain;
        const auto wrote = writeKey(keychain, SessionStore::accessTokenKey, QStringLiteral("t"));
        // An answer must come even though the loop cannot carry the keychain's own: the store has
        // to report an error instead of leaving the caller waiting.
        QVERIFY(wrote);
        QVERIFY(!wrote->isEmpty());
        const auto read = readKey(keychain, SessionStore::accessTokenKey);
        QVERIFY(read);
        QVERIFY(!read->ok());
        const auto removed = removeKeys(keychain, SessionStore::allKeys());
        QVERIFY(removed);
        QVERIFY(!removed->isEmpty());
        // The Secret Service itself is fine: it is only the loop that cannot
        // carry the keychain's answers.
        QCOMPARE(checkUsable(keychain), std::optional<QString>(QString()));
    }

    // --- --no-keyring -------------------------------------------------------

private:
    // A store without a usable keyring: read, write and remove all report an
    // error, and a read never pretends the key is simply absent.
    static void expectEveryOperationFails(KeychainSecureStore &keychain)
    {
        // The function stands in a plain private section so that QTest does not run it as a case.
        // A failed check returns from here only; the case is marked as failed, but its caller goes
        // on.
        const auto read = readKey(keychain, SessionStore::accessTokenKey);
        QVERIFY(read);
        QVERIFY(!read->ok());
        QVERIFY(!read->value.has_value());
        const auto wrote = writeKey(keychain, SessionStore::accessTokenKey, QStringLiteral("t"));
        QVERIFY(wrote);
        QVERIFY(!wrote->isEmpty());
        const auto removed = removeKeys(keychain, SessionStore::allKeys());
        QVERIFY(removed);
        QVERIFY(!removed->isEmpty());
    }

private slots:
    void missingKeyringIsAnError()
    {
        REQUIRE_MODE("no-keyring");
        // The service has to be present, so that the errors below come from the missing keyring
        // and not from a missing service.
        QVERIFY(secretServiceOnBus());
        QVERIFY(!defaultCollectionLocked().has_value());

        KeychainSecureStore keychain;
        QCOMPARE(checkUsable(keychain),
                 std::optional<QString>(QStringLiteral("Secret Service has no default keyring")));
        expectEveryOperationFails(keychain);
    }

    // --- --no-service -------------------------------------------------------

    void missingServiceIsAnError()
    {
        REQUIRE_MODE("no-service");
        QVERIFY(!secretServiceOnBus());
        const QStringList activatable =
            QDBusConnection::sessionBus().interface()->activatableServiceNames().value();
        // A service the bus could start on demand would come up at the first call, and the case
        // would then meet a running service after all.
        QVERIFY(!activatable.contains(secretsName));

        KeychainSecureStore keychain;
        QCOMPARE(checkUsable(keychain),
                 std::optional<QString>(QStringLiteral("no Secret Service available")));
        expectEveryOperationFails(keychain);

        SessionStore session(&keychain);
        const auto saved = saveDemoSession(session);
        QVERIFY(saved);
        QVERIFY(!saved->isEmpty());
        const auto loaded = answerOf<QString>([&](auto done) { session.loadAccessToken(done); });
        QVERIFY(loaded);
        QVERIFY(!loaded->isEmpty());
        QVERIFY(!session.isSignedIn());
        const auto cleared = answerOf<QString>([&](auto done) { session.clearSession(done); });
        QVERIFY(cleared);
        QVERIFY(!cleared->isEmpty());
    }
};

// The macro creates the application object whose event loop delivers the answers. The .moc file is
// included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestKeychainStore)
#include "tst_keychainstore.moc"
