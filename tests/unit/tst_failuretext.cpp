// describeFailure and the network layer's own descriptions: the words that
// mean "cannot reach the server" count only outside the address that the
// description names.
#include "core/api/ApiFailure.h"

#include <QtTest>

using namespace qelora;
using qelora::json::Json;

// Lets QVariant carry the enum, which addColumn and QFETCH rely on. The macro stands outside any
// namespace and takes the full name.
Q_DECLARE_METATYPE(qelora::HttpFailureKind)

class TestFailureText : public QObject
{
    Q_OBJECT

private slots:
    void wordsInTheAddressDoNotCount_data()
    {
        QTest::addColumn<HttpFailureKind>("kind");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QByteArray>("body"); // empty: no reply; otherwise a JSON body
        QTest::addColumn<QString>("expected");

        const QString busy = QStringLiteral("الموعد محجوز");
        QTest::newRow("host with cors, refusal with a message")
            << HttpFailureKind::BadResponse
            << QStringLiteral("Error transferring https://cors.clinic.example/api/appointments/ - server replied: Bad Request")
            << QByteArray(R"({"status":"error","message":"الموعد محجوز"})") << busy;
        // The reply has neither a message nor a detail, so the general server error is expected.
        // The upper-case "CORS" sits in the query, which still counts as part of the address.
        QTest::newRow("query with cors, refusal without a message")
            << HttpFailureKind::BadResponse
            << QStringLiteral("Error transferring https://127.0.0.1:8443/api/public/doctors/?q=CORS - server replied: Not Found")
            << QByteArray(R"({"status":"error"})") << failure_texts::serverError;
        // With no message in the reply, its "detail" text is what the user sees.
        QTest::newRow("path with xmlhttprequest")
            << HttpFailureKind::BadResponse
            << QStringLiteral("Error transferring https://api.example/xmlhttprequest/x - server replied: Internal Server Error")
            << QByteArray(R"({"detail":"Server Error"})") << QStringLiteral("Server Error");
        // With an empty body the failure carries no response, so the result rests on the kind and
        // the description alone.
        QTest::newRow("dropped, host with cors")
            << HttpFailureKind::Unknown << QStringLiteral("Connection closed: https://cors.example/api/profile/")
            << QByteArray() << failure_texts::serverError;
        // The kind decides here: a receive timeout has its own text, whatever host the description
        // names.
        QTest::newRow("time limit, host with cors")
            << HttpFailureKind::ReceiveTimeout << QStringLiteral("Operation canceled https://cors.example/")
            << QByteArray() << failure_texts::timedOut;
        // The words still count where the network layer says them itself.
        QTest::newRow("xmlhttprequest outside the address")
            << HttpFailureKind::Unknown << QStringLiteral("XMLHttpRequest error. https://api.example/")
            << QByteArray() << failure_texts::cannotReachServer;
        // The word stands before the address, so it wins even over a reply that has a message of
        // its own: the "x" must not appear.
        QTest::newRow("cors outside the address")
            << HttpFailureKind::BadResponse << QStringLiteral("CORS policy blocked http://localhost:8000/api/token/")
            << QByteArray(R"({"message":"x"})") << failure_texts::cannotReachServer;
    }
    void wordsInTheAddressDoNotCount()
    {
        QFETCH(HttpFailureKind, kind);
        QFETCH(QString, description);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        HttpFailure failure{kind, description, std::nullopt};
        // A default-constructed QByteArray is empty, so rows without a body leave the response
        // unset.
        if (!body.isEmpty()) {
            ApiResponse response;
            // Every row with a body is a BadResponse at present, so they all get 400; the 200 is
            // for a row of another kind that carries a reply.
            response.status = kind == HttpFailureKind::BadResponse ? 400 : 200;
            response.body = body;
            response.json = Json::parse(body.toStdString());
            // The response is built by hand, so the parsed JSON and its flag have to be set
            // together with the raw body.
            response.isJson = true;
            failure.response = response;
        }
        QCOMPARE(describeFailure(failure), expected);
    }
};

QTEST_MAIN(TestFailureText)
#include "tst_failuretext.moc"
