// The accounts and sessions stores on their own: a database in a temporary
// folder with the server's schema, no server process.
#include "areas/Areas.h"
#include "areas/auth/Auth.h"
#include "areas/auth/Users.h"
#include "core/Crypto.h"
#include "core/Db.h"

#include <QTemporaryDir>
#include <QtTest>

#include <chrono>

#include <openssl/evp.h>
#include <memory>

using namespace qelora::sandbox;

namespace {

User patient(const std::string &username)
{
    User user;
    user.username = username;
    user.passwordHash = "hash-of-" + username;
    user.firstName = "علي";
    user.lastName = "سالم";
    return user;
}

} // namespace

// QtTest runs init() before and cleanup() after each data row as well as each plain test, so every
// run starts from an empty store and may use the same phone numbers again.
class TestSandboxAuthStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void usersKeepWhatIsStored();
    void updateKeepsTheUserName();
    void profileJson_data();
    void profileJson();
    void tokens_data();
    void tokens();
    void passwordHashes_data();
    void passwordHashes();
    void storedHashFormat();

private:
    // Declared before m_db because members are destroyed in reverse order: if cleanup() has not
    // run, the database object still goes before the folder its file lives in.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Db> m_db;
};

void TestSandboxAuthStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_db = std::make_unique<Db>(m_dir->filePath(QStringLiteral("store.db")).toStdString());
    // The schema has to exist before a test builds Users or Auth on this database, since both work
    // on its tables.
    createSchema(*m_db);
}

void TestSandboxAuthStore::cleanup()
{
    // The database goes first, so its file is no longer in use when QTemporaryDir deletes the
    // folder.
    m_db.reset();
    m_dir.reset();
}

void TestSandboxAuthStore::usersKeepWhatIsStored()
{
    Users users(*m_db);
    QCOMPARE(users.count(), 0);

    // Two accounts cover both extremes: this one sets the optional fields, the second is stored
    // straight from patient() without them.
    User full = patient("771234567");
    full.email = "ali@example.com";
    full.gender = "F";
    full.nationalId = "01010101";
    full.city = "عدن";
    full.address = "كريتر";
    full.profilePicture = "/media/profiles/a.png";
    const std::int64_t fullId = users.insert(full);
    const std::int64_t bareId = users.insert(patient("771234568"));
    QVERIFY(fullId > 0 && bareId != fullId);
    QCOMPARE(users.count(), 2);

    const auto byName = users.byUsername("771234567");
    QVERIFY(byName.has_value());
    QCOMPARE(byName->id, fullId);
    QCOMPARE(byName->passwordHash, "hash-of-771234567");
    QCOMPARE(byName->email, "ali@example.com");
    QCOMPARE(byName->gender, "F");
    // The test sets neither role nor phoneCode, so these two lines pin the defaults of a new
    // account.
    QCOMPARE(byName->role, "PATIENT");
    QCOMPARE(byName->phoneCode, "+967");
    QCOMPARE(byName->nationalId, std::optional<std::string>("01010101"));
    QCOMPARE(byName->city, std::optional<std::string>("عدن"));
    QCOMPARE(byName->address, std::optional<std::string>("كريتر"));
    QCOMPARE(byName->profilePicture, std::optional<std::string>("/media/profiles/a.png"));

    // Absent optional fields come back absent, not as empty text.
    const auto bare = users.byId(bareId);
    QVERIFY(bare.has_value());
    QCOMPARE(bare->username, "771234568");
    QVERIFY(!bare->nationalId && !bare->city && !bare->address && !bare->profilePicture);

    // A lookup that finds nothing returns an empty optional and does not throw, by id and by name
    // alike.
    QVERIFY(!users.byId(bareId + 100));
    QVERIFY(!users.byUsername("771234569"));

    // A user name is taken once; the refusal is a constraint, which callers tell apart.
    try {
        users.insert(patient("771234567"));
        QFAIL("a second account with the same user name was stored");
    } catch (const DbError &e) {
        QVERIFY(e.isConstraint());
    }
    // The refused insert left no row behind: the count is still the 2 from above.
    QCOMPARE(users.count(), 2);
}

void TestSandboxAuthStore::updateKeepsTheUserName()
{
    Users users(*m_db);
    User user = patient("771234567");
    user.city = "تعز";
    // The id is kept in the struct because update() has to find the row by it; by then the user
    // name in the struct no longer matches the stored one.
    user.id = users.insert(user);

    user.username = "779999999"; // not a field that update changes
    user.passwordHash = "new-hash";
    user.firstName = "منى";
    // Clearing the field must erase the stored city. An update that skipped absent optionals would
    // leave the old value and fail the std::nullopt check below.
    user.city.reset();
    user.address = "شارع جمال";
    users.update(user);

    const auto stored = users.byId(user.id);
    QVERIFY(stored.has_value());
    QCOMPARE(stored->username, "771234567");
    QCOMPARE(stored->passwordHash, "new-hash");
    QCOMPARE(stored->firstName, "منى");
    QCOMPARE(stored->city, std::nullopt);
    QCOMPARE(stored->address, std::optional<std::string>("شارع جمال"));
    // The new name must not lead to an account either, which rules out a second row written under
    // it.
    QVERIFY(!users.byUsername("779999999"));
}

void TestSandboxAuthStore::profileJson_data()
{
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<QString>("fullName");
    QTest::addColumn<QString>("phoneNumber");

    QTest::newRow("mobile number") << "771234567" << "علي" << "سالم" << "علي سالم" << "771234567";
    // With one part of the name empty, full_name is the other part alone, with no space before or
    // after it.
    QTest::newRow("first name only") << "771234567" << "علي" << "" << "علي" << "771234567";
    QTest::newRow("last name only") << "771234567" << "" << "سالم" << "سالم" << "771234567";
    // Accounts opened through Google are named by their e-mail address and have no phone yet.
    QTest::newRow("google account") << "sara.google@example.com" << "Sara" << "Al-Hakimi" << "Sara Al-Hakimi" << "";
    // Nine digits, just like the mobile number above, yet no phone number results: being all
    // digits and of the right length is not enough for a user name to count as a phone.
    QTest::newRow("landline digits") << "014123456" << "علي" << "سالم" << "علي سالم" << "";
}

void TestSandboxAuthStore::profileJson()
{
    QFETCH(QString, username);
    QFETCH(QString, firstName);
    QFETCH(QString, lastName);
    QFETCH(QString, fullName);
    QFETCH(QString, phoneNumber);

    Users users(*m_db);
    User user = patient(username.toStdString());
    user.firstName = firstName.toStdString();
    user.lastName = lastName.toStdString();
    user.id = users.insert(user);

    // The profile is built from the row read back, not from the local struct, so the storage round
    // trip is tested too. value() throws if the row is missing, which fails the test.
    const Json profile = Users::profileJson(users.byId(user.id).value());
    QCOMPARE(profile["id"].get<std::int64_t>(), user.id);
    QCOMPARE(QString::fromStdString(profile["username"].get<std::string>()), username);
    QCOMPARE(QString::fromStdString(profile["full_name"].get<std::string>()), fullName);
    // A missing phone number is an empty string, whereas the optional fields checked below are
    // JSON null. The get<std::string>() here would throw on null.
    QCOMPARE(QString::fromStdString(profile["phone_number"].get<std::string>()), phoneNumber);
    for (const char *key : {"national_id", "city", "address", "profile_picture"})
        QVERIFY2(profile[key].is_null(), key);
    // The password, in any form, is never part of the profile.
    QVERIFY(profile.dump().find("hash-of") == std::string::npos);
}

void TestSandboxAuthStore::tokens_data()
{
    QTest::addColumn<int>("accessTtl");
    QTest::addColumn<int>("refreshTtl");

    // A lifetime of 0 seconds ends when the token is made.
    QTest::newRow("both live") << 300 << 300;
    // Here the access token is refused at once while the refresh token still works, so renewal
    // succeeds but yields a token that has itself ended, as it gets the same 0-second lifetime.
    QTest::newRow("access ended") << 0 << 300;
    QTest::newRow("refresh ended") << 300 << 0;
}

void TestSandboxAuthStore::tokens()
{
    QFETCH(int, accessTtl);
    QFETCH(int, refreshTtl);

    // Tokens belong to an account, so one is stored first; its id is what a valid access token
    // must lead back to.
    const std::int64_t userId = Users(*m_db).insert(patient("771234567"));
    Auth auth(*m_db, std::chrono::seconds(accessTtl), std::chrono::seconds(refreshTtl));
    const TokenPair pair = auth.issue(userId);
    QVERIFY(pair.access.size() >= 32 && pair.refresh.size() >= 32 && pair.access != pair.refresh);

    QCOMPARE(auth.userForAccess(pair.access), accessTtl > 0 ? std::optional<std::int64_t>(userId) : std::nullopt);
    // Each kind of token serves only its own purpose.
    QCOMPARE(auth.userForAccess(pair.refresh), std::nullopt);
    // In the "both live" row this refusal can only come from the kind of token, as the access
    // token has not ended there.
    QCOMPARE(auth.renewAccess(pair.access), std::nullopt);
    QCOMPARE(auth.userForAccess(""), std::nullopt);

    // Renewal depends on the refresh lifetime alone: it works for 0/300 and fails for 300/0, even
    // though the access token of the latter is still live.
    const auto renewed = auth.renewAccess(pair.refresh);
    QCOMPARE(renewed.has_value(), refreshTtl > 0);
    if (renewed) {
        QVERIFY(*renewed != pair.access);
        QCOMPARE(auth.userForAccess(*renewed), accessTtl > 0 ? std::optional<std::int64_t>(userId) : std::nullopt);
    }

    // Only digests are stored, never the tokens themselves.
    for (const auto &row : m_db->query("SELECT digest FROM tokens")) {
        // Covers the rows written by issue() and, when renewal worked, by renewAccess(). The
        // renewed token is compared only if there is one.
        const std::string digest = row["digest"].get<std::string>();
        QVERIFY(digest != pair.access && digest != pair.refresh && (!renewed || digest != *renewed));
    }
}

namespace {

// The reference PBKDF2-HMAC-SHA-256: OpenSSL's own.
QByteArray referencePbkdf2(const QByteArray &password, const QByteArray &salt, int iterations)
{
    // 32 bytes is the output size of SHA-256, and the buffer's size is also the key length asked
    // of OpenSSL below.
    QByteArray out(32, '\0');
    // Lengths are passed explicitly, so a zero byte in the password or salt counts as data and
    // does not end it. OpenSSL returns 1 on success.
    const bool done = PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()), iterations,
                          EVP_sha256(), int(out.size()), reinterpret_cast<unsigned char *>(out.data()))
        == 1;
    // An empty array marks failure. passwordHashes() checks for it before building a stored hash
    // from the result.
    return done ? out : QByteArray();
}

} // namespace

// A stored "pbkdf2_sha256$ITERATIONS$SALT$HASH" accepts its own password and
// no other, whoever computed it: the published test vectors, and OpenSSL's
// function for keys shorter than, as long as and longer than SHA-256's block,
// an empty password and a salt with a zero byte.
void TestSandboxAuthStore::passwordHashes_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("iterations");
    QTest::addColumn<QByteArray>("expectedHex"); // empty: OpenSSL's result

    QTest::newRow("RFC 7914, one round") << QByteArray("passwd") << QByteArray("salt") << 1
                                         << QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
    QTest::newRow("RFC 7914, 80000 rounds") << QByteArray("Password") << QByteArray("NaCl") << 80000
                                            << QByteArray("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56");
    // Uses the 16-byte salt and 100000 rounds that storedHashFormat() expects of a newly made
    // hash.
    QTest::newRow("phone number") << QByteArray("774234456") << QByteArray::fromHex("00112233445566778899aabbccddeeff")
                                  << 100000 << QByteArray();
    QTest::newRow("empty password") << QByteArray() << QByteArray("salt") << 3 << QByteArray();
    // HMAC uses a key of up to 64 bytes as it is, padded with zeros, and hashes a longer one
    // first. 64 and 65 bytes sit on either side of that switch.
    QTest::newRow("block-long key") << QByteArray(64, 'k') << QByteArray("salt") << 5 << QByteArray();
    QTest::newRow("key longer than a block") << QByteArray(65, 'k') << QByteArray("salt") << 5 << QByteArray();
    // The explicit length 5 keeps the leading zero byte; without it the constructor would stop
    // there and give an empty salt. Arabic letters take two bytes each in UTF-8, so this password
    // is also longer than 64 bytes.
    QTest::newRow("Arabic password") << QByteArray("كلمة سر طويلة جدا جدا جدا جدا جدا جدا جدا جدا جدا")
                                     << QByteArray("\0salt", 5) << 7 << QByteArray();
}

void TestSandboxAuthStore::passwordHashes()
{
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, salt);
    QFETCH(int, iterations);
    QFETCH(QByteArray, expectedHex);

    // The reference is itself checked against the published value, where the row has one, before
    // it is used to judge verifyPassword().
    const QByteArray reference = referencePbkdf2(password, salt, iterations);
    QVERIFY(!reference.isEmpty());
    if (!expectedHex.isEmpty())
        QCOMPARE(reference.toHex(), expectedHex);

    // Salt and hash are written as hex, so neither can contain the '$' that separates the fields.
    const std::string stored = "pbkdf2_sha256$" + std::to_string(iterations) + "$" + salt.toHex().toStdString()
        + "$" + reference.toHex().toStdString();
    QVERIFY(crypto::verifyPassword(std::string_view(password.constData(), password.size()), stored));
    // One byte more must be refused. For the 64-byte key this also makes it 65 bytes long, so the
    // wrong password takes the path where HMAC hashes its key first.
    const QByteArray other = password + 'x';
    QVERIFY(!crypto::verifyPassword(std::string_view(other.constData(), other.size()), stored));
}

// A new hash is in the stored format, with a fresh salt each time, and is
// what OpenSSL computes for its salt and rounds.
void TestSandboxAuthStore::storedHashFormat()
{
    // The same password twice: with the same rounds, only a different salt can make the two
    // strings differ.
    const std::string first = crypto::hashPassword("774234456");
    const std::string second = crypto::hashPassword("774234456");
    QVERIFY(first != second);

    const QList<QByteArray> parts = QByteArray::fromStdString(first).split('$');
    QCOMPARE(parts.size(), 4);
    QCOMPARE(parts[0], QByteArray("pbkdf2_sha256"));
    QCOMPARE(parts[1], QByteArray("100000"));
    // 32 hex digits stand for a salt of 16 bytes.
    QCOMPARE(parts[2].size(), 32);
    // The salt is decoded before the derivation, so the hash must cover the 16 raw bytes and not
    // their 32 hex characters. Hashing the text would still verify against itself but not match
    // OpenSSL here.
    QCOMPARE(parts[3], referencePbkdf2("774234456", QByteArray::fromHex(parts[2]), 100000).toHex());
    QVERIFY(crypto::verifyPassword("774234456", first));
    QVERIFY(!crypto::verifyPassword("774234457", first));
}

// Supplies main(), which runs the private slots. The .moc include after it is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestSandboxAuthStore)
#include "tst_sandbox_auth_store.moc"
