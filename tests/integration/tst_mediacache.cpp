// The pictures' disk cache against the sandbox: a picture fetched in one run
// is served from disk in the next without reaching the server; API replies
// are never written to disk, whichever network carries them.
#include "SandboxProcess.h"

#include "core/platform/MediaNetwork.h"
#include "core/state/StateContainer.h"

#include <QDirIterator>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace qelora;

namespace {

// The files the cache holds under its folder.
int cachedFiles(const QString &directory)
{
    int count = 0;
    QDirIterator it(directory, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

struct Fetched
{
    int status = 0;
    bool fromCache = false;
    QByteArray body;
};

Fetched fetch(QNetworkAccessManager &network, const QUrl &url)
{
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    if (!reply->isFinished() && !finished.wait(15000))
        return {};
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool(), reply->readAll()};
}

} // namespace

class TestMediaCache : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;
    QUrl m_picture; // a doctor's picture on the sandbox

    // GET requests the sandbox received for the path of `url`.
    int fetchesOf(const QUrl &url)
    {
        int count = 0;
        const std::string path = url.path().mid(1).toStdString();
        for (const auto &entry : m_sandbox.requests())
            if (entry.at("method") == "GET" && entry.at("path") == path)
                ++count;
        return count;
    }

    QUrl doctorsUrl() const { return m_sandbox.baseUrl().resolved(QUrl(QStringLiteral("api/public/doctors/"))); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_sandbox.start());
        QNetworkAccessManager network;
        QNetworkRequest request(doctorsUrl());
        request.setSslConfiguration(test::SandboxProcess::tlsConfiguration());
        std::unique_ptr<QNetworkReply> reply(network.get(request));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        QVERIFY(finished.wait(15000));
        const QByteArray body = reply->readAll();
        const auto json = nlohmann::ordered_json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
        QVERIFY2(json.is_object() && json.contains("data"), body.constData());
        for (const auto &doctor : json.at("data").at("results")) {
            if (doctor.at("profile_picture").is_string()) {
                m_picture = m_sandbox.baseUrl().resolved(
                    QUrl(QString::fromStdString(doctor.at("profile_picture").get<std::string>())));
                break;
            }
        }
        QVERIFY2(m_picture.isValid(), "no doctor with a picture on the first page");
    }
    void init() { QVERIFY(m_sandbox.clearRequests()); }

    // Two runs of the application, one after the other, over the same folder.
    void secondRunServesThePictureFromDisk()
    {
        QTemporaryDir folder;
        MediaNetworkFactory factory(test::SandboxProcess::tlsConfiguration(), folder.path());

        std::unique_ptr<QNetworkAccessManager> first(factory.create(nullptr));
        QVERIFY(first->cache());
        const Fetched fetched = fetch(*first, m_picture);
        QCOMPARE(fetched.status, 200);
        QVERIFY(!fetched.fromCache);
        QVERIFY(fetched.body.startsWith("\x89PNG"));
        first.reset();
        QVERIFY(cachedFiles(folder.path()) >= 1);

        std::unique_ptr<QNetworkAccessManager> second(factory.create(nullptr));
        const Fetched again = fetch(*second, m_picture);
        QVERIFY(again.fromCache);
        QCOMPARE(again.body, fetched.body);
        // The server saw one fetch: a harmless request it answers comes
        // after any second fetch would have been logged.
        QCOMPARE(fetch(*second, doctorsUrl()).status, 200);
        QCOMPARE(fetchesOf(m_picture), 1);
    }

    // API replies are not kept, not even when the media network carries one.
    void apiRepliesAreNotWrittenToDisk()
    {
        QTemporaryDir folder;
        MediaNetworkFactory factory(test::SandboxProcess::tlsConfiguration(), folder.path());
        std::unique_ptr<QNetworkAccessManager> network(factory.create(nullptr));
        for (int run = 0; run < 2; ++run) {
            const Fetched fetched = fetch(*network, doctorsUrl());
            QCOMPARE(fetched.status, 200);
            QVERIFY(!fetched.fromCache);
        }
        QCOMPARE(fetchesOf(doctorsUrl()), 2);
        QVERIFY(!network->cache()->metaData(doctorsUrl()).isValid());
        QCOMPARE(cachedFiles(folder.path()), 0);

        // The application's API network has no cache at all.
        auto options = m_sandbox.containerOptions();
        options.mediaCacheDirectory = folder.path();
        StateContainer state(std::move(options));
        QCOMPARE(state.network().cache(), nullptr);
    }

    // A picture that QML shows goes through the engine's network into the
    // cache folder.
    void pictureShownByQmlIsKept()
    {
        QTemporaryDir folder;
        QQmlEngine engine;
        MediaNetworkFactory factory(test::SandboxProcess::tlsConfiguration(), folder.path());
        engine.setNetworkAccessManagerFactory(&factory);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nImage { asynchronous: true }", QUrl());
        std::unique_ptr<QObject> image(component.createWithInitialProperties({{QStringLiteral("source"), m_picture}}));
        QVERIFY2(image, qPrintable(component.errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(image->property("status").toInt(), 1 /* Image.Ready */, 15000);
        image.reset();
        MediaDiskCache reader(folder.path());
        QTRY_VERIFY_WITH_TIMEOUT(reader.metaData(m_picture).isValid(), 5000);
        QCOMPARE(fetchesOf(m_picture), 1);
    }
};

QTEST_MAIN(TestMediaCache)
#include "tst_mediacache.moc"
