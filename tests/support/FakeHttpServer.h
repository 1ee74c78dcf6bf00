#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QUrl>

#include <functional>

namespace qelora::test {

// A plain-HTTP server on loopback that answers requests with canned replies,
// for reply shapes the sandbox never sends. One request per connection.
class FakeHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Reply
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
    };
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QByteArray body;
    };

    FakeHttpServer();
    QUrl baseUrl() const; // http://127.0.0.1:N/
    // Replies are used in order; the last one repeats.
    void enqueue(Reply reply) { m_replies.append(std::move(reply)); }
    // Answers by request instead (the queue is then not used).
    void setHandler(std::function<Reply(const Request &)> handler) { m_handler = std::move(handler); }
    const QList<Request> &requests() const { return m_requests; }

private:
    void serve(QTcpSocket *socket);

    QTcpServer m_server;
    QList<Reply> m_replies;
    QList<Request> m_requests;
    std::function<Reply(const Request &)> m_handler;
};

} // namespace qelora::test
