// Files under /media/: paths that try to leave the media folder.
#include "SandboxClient.h"

#include <QDir>
#include <QFileInfo>
#include <QSslSocket>
#include <QtTest>

using namespace qelora::test;

namespace {

// A raw HTTP/1.1 request line, so that the path reaches the server exactly as
// written (Qt would normalise "..").
Reply rawGet(const SandboxProcess &sandbox, const QByteArray &target)
{
    // The certificate settings come from the sandbox, as its server is not one that the system's
    // own list of authorities would know.
    QSslSocket socket;
    socket.setSslConfiguration(SandboxProcess::tlsConfiguration());
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), quint16(sandbox.baseUrl().port()));
    Reply out;
    // The reply stays as constructed when the connection fails, and the caller's check for 404
    // then reports it.
    if (!socket.waitForEncrypted(10000)) {
        qWarning() << "TLS connection failed:" << socket.errorString();
        return out;
    }
    // "Connection: close" makes the server hang up after the reply, which is what ends the reading
    // loop below.
    socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QByteArray response;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(10000))
        response += socket.readAll();
    // Takes what arrived together with the disconnect, after the loop had already ended.
    response += socket.readAll();
    const QList<QByteArray> statusLine = response.left(response.indexOf("\r\n")).split(' ');
    // From "HTTP/1.1 404 Not Found" the second word is taken, giving 404. A reply without a proper
    // status line gives 0 and so fails the comparison.
    out.status = statusLine.size() > 1 ? statusLine[1].toInt() : 0;
    out.body = response.mid(response.indexOf("\r\n\r\n") + 4);
    return out;
}

} // namespace

class TestSandboxMedia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Paths
    void mediaPathTraversalRefused_data();
    void mediaPathTraversalRefused();

private:
    std::unique_ptr<SandboxProcess> m_sandbox;
    std::unique_ptr<Client> m_client;
};

void TestSandboxMedia::initTestCase()
{
    m_sandbox = std::make_unique<SandboxProcess>();
    QVERIFY(m_sandbox->start());
    m_client = std::make_unique<Client>(*m_sandbox);
}

void TestSandboxMedia::mediaPathTraversalRefused_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::newRow("dot dot") << QByteArray("/media/../sandbox.db");
    QTest::newRow("encoded dot dot") << QByteArray("/media/%2E%2E/sandbox.db");
    QTest::newRow("encoded slash") << QByteArray("/media/..%2Fsandbox.db");
    QTest::newRow("deeper") << QByteArray("/media/profiles/../../sandbox.db");
    // After "/media/" comes "/etc/passwd", a path that would replace the media folder altogether
    // if the two were joined carelessly.
    QTest::newRow("absolute") << QByteArray("/media//etc/passwd");
    // A folder inside the media folder is no file, so it is refused like a missing one.
    QTest::newRow("folder") << QByteArray("/media/profiles");
}

void TestSandboxMedia::mediaPathTraversalRefused()
{
    QFETCH(QByteArray, target);
    // The file to reach exists and is not empty.
    QVERIFY(QFileInfo(m_sandbox->dataDir() + QStringLiteral("/sandbox.db")).size() > 0);
    // Makes the "folder" and "deeper" targets pass through a directory that exists, so their 404
    // is not merely due to a missing one.
    QVERIFY(QDir().mkpath(m_sandbox->dataDir() + QStringLiteral("/media/profiles")));

    Reply reply = rawGet(*m_sandbox, target);
    QCOMPARE(reply.status, 404);
    // The text an SQLite file begins with; the next check looks for the start of a passwd file.
    QVERIFY(!reply.body.contains("SQLite format"));
    QVERIFY(!reply.body.contains("root:"));
    // The server saw the path as written.
    Json logged = m_sandbox->requests().back();
    // Logged without its leading slash. A target tidied up on the way, such as "/sandbox.db",
    // would have lost "media/" and the 404 would prove nothing.
    QVERIFY2(logged["path"].get<std::string>().starts_with("media/"), logged.dump().c_str());
}

QTEST_MAIN(TestSandboxMedia)
#include "tst_sandbox_media.moc"
