/*
 * Listens on a free local port and buffers each connection's bytes until a blank line ends the
 * request head. The head is parsed into a Request, appended to requests, and handed to the handler
 * routed for its decoded path. The reply is written and the connection closed, so each connection
 * carries one request. Because the server shares the test's thread, routes must be set before the
 * client sends, and requests are only served while an event loop runs.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

namespace vrax::test {

// A real HTTP/1.1 server on 127.0.0.1 for the network tests. It runs on the test's own thread:
// the client's local event loop serves it while the client waits. Every request is recorded.
class LoopbackHttpServer : public QObject {
public:
    struct Request {
        QByteArray method;
        QByteArray target; // as sent: path and query, still percent-encoded
        QString path;      // decoded
        QUrlQuery query;
        QHash<QByteArray, QByteArray> headers; // lower-case names
    };
    struct Response {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        bool neverAnswer = false;   // keep the connection open and say nothing
        bool omitLength = false;    // no Content-Length: the body ends when the connection closes
    };
    using Handler = std::function<Response(const Request&)>;

    LoopbackHttpServer()
    {
        // With no port given the system picks a free one; a failure ends the test program.
        if (!m_server.listen(QHostAddress::LocalHost))
            qFatal("cannot listen on 127.0.0.1");
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Drained in a loop because one signal can stand for several waiting connections.
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                accept(socket);
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    // http://127.0.0.1:<port><path>
    QUrl url(const QString& path = QStringLiteral("/")) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
    }
    // The handler answers every request whose decoded path equals `path`; others get 404.
    void route(const QString& path, Handler handler) { m_routes.insert(path, std::move(handler)); }
    // The handler sends the same status and body for every request, with no extra headers; routing
    // a path again replaces its earlier handler.
    void serve(const QString& path, const QByteArray& body, int status = 200)
    {
        route(path, [body, status](const Request&) { return Response{status, body, {}, false, false}; });
    }
    // Stops listening: later connections are refused.
    void close() { m_server.close(); }

    QList<Request> requests;

private:
    void accept(QTcpSocket* socket)
    {
        // Each socket owns one buffer on the heap, freed when the client disconnects.
        auto* buffer = new QByteArray;
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
            delete buffer;
            socket->deleteLater();
        });
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QByteArray head = buffer->left(end);
            // Bytes after the blank line, such as a request body, are cleared with the head, so
            // handlers never see a body.
            buffer->clear();
            answer(socket, parse(head));
        });
    }

    static Request parse(const QByteArray& head)
    {
        Request request;
        const QList<QByteArray> lines = head.split('\n');
        // Lines were split on line feeds only, and trimming drops the carriage return and stray
        // blanks.
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.target = first.value(1);
        // The target is prefixed with a host so that QUrl decodes it: "/a%20b?x=1" gives path "/a
        // b" and query x=1.
        const QUrl url = QUrl::fromEncoded(QByteArrayLiteral("http://127.0.0.1") + request.target);
        request.path = url.path();
        request.query = QUrlQuery(url);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const qsizetype colon = line.indexOf(':');
            // Lines without a name before the colon are skipped; names are lower-cased, and a
            // repeated header keeps its last value.
            if (colon > 0)
                request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        return request;
    }

    void answer(QTcpSocket* socket, const Request& request)
    {
        requests.append(request);
        const auto handler = m_routes.constFind(request.path);
        const Response response = handler == m_routes.constEnd() ? Response{404, "not found", {}, false, false}
                                                                 : (*handler)(request);
        // Leaves the socket open with nothing sent, so the client must time out or give up.
        if (response.neverAnswer)
            return;
        // The reason phrase is "Status" whatever the code.
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n";
        if (!response.omitLength)
            reply += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        for (const auto& header : response.headers)
            reply += header.first + ": " + header.second + "\r\n";
        // The server closes after each reply, so without Content-Length the client reads the body
        // until the close.
        reply += "Connection: close\r\n\r\n" + response.body;
        socket->write(reply);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QString, Handler> m_routes;
};

} // namespace vrax::test
