/*
 * Answers loopback HTTP/1.1 requests from a handler or a queue of canned replies. The constructor
 * passes pending sockets to serve(), which gathers bytes until a request is whole, logs it, writes
 * the reply and closes. It all runs in slots, so the thread's event loop must turn for an answer
 * to go out.
 */
#include "FakeHttpServer.h"

#include <QTcpSocket>

namespace qelora::test {

FakeHttpServer::FakeHttpServer()
{
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            serve(socket);
    });
}

QUrl FakeHttpServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()));
}

void FakeHttpServer::serve(QTcpSocket *socket)
{
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
        buffer->append(socket->readAll());
        const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = buffer->left(headerEnd).split('\n');
        qsizetype length = 0;
        for (const QByteArray &line : lines) {
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        }
        // The 4 is the blank line's "\r\n\r\n": with headerEnd at 60 and a Content-Length of 10,
        // nothing is answered before 74 bytes are there.
        if (buffer->size() < headerEnd + 4 + length)
            return;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        m_requests.append({first.value(0), first.value(1), buffer->mid(headerEnd + 4, length)});
        // The handler wins over the queue. Queued A and B give A, B, B, since the last reply is
        // never taken out.
        const Reply reply = m_handler ? m_handler(m_requests.constLast())
                            : m_replies.isEmpty() ? Reply{404, "{}", "application/json"}
                                                  : (m_replies.size() > 1 ? m_replies.takeFirst() : m_replies.first());
        QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\nContent-Type: " + reply.contentType
                         + "\r\nContent-Length: " + QByteArray::number(reply.body.size())
                         + "\r\nConnection: close\r\n\r\n" + reply.body;
        socket->write(out);
        socket->disconnectFromHost();
        buffer->clear();
    });
}

} // namespace qelora::test
