#pragma once

#include "loopback_http_server.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>

namespace vrax::test {

// The QRZ XML service as the tests see it: a real HTTP server on 127.0.0.1 that answers a login
// with a session key (an error for a wrong id or password), a lookup with the station's record,
// "Not found" or, once its session has been expired, "Session Timeout" without a key. Query
// values are read as the real service reads them: ";" or "&" between parameters, "+" a blank,
// percent-encoded UTF-8.
class CallbookStandIn {
public:
    enum class Mode { Normal, EmptyBody, ServerError, TooLarge, NeverAnswer };

    struct Query {
        QString path;
        QList<QPair<QString, QString>> items; // in the order sent
        QByteArray target;                    // as sent

        QStringList keys() const
        {
            QStringList names;
            for (const auto& item : items)
                names.append(item.first);
            return names;
        }
        QString value(const QString& key) const
        {
            for (const auto& item : items)
                if (item.first == key)
                    return item.second;
            return {};
        }
    };

    CallbookStandIn()
    {
        server.route(QStringLiteral("/xml/current/"), [this](const LoopbackHttpServer::Request& request) {
            return answer(parse(request));
        });
        addStation("W8QZX", "<call>W8QZX</call><fname>MARY ANN</fname><name>SAMPLE</name><addr1>12 EXAMPLE ST</addr1>"
                            "<addr2>Fernholm</addr2><state>VD</state><zip>00000</zip><country>United States</country>"
                            "<county>Aldermere</county><class>G</class>");
    }

    QUrl serviceUrl() const { return server.url(QStringLiteral("/xml/current/")); }
    QUrl webUrl() const { return server.url(QStringLiteral("/")); }

    // A station's record: the elements inside <Callsign>.
    void addStation(const QString& call, const QByteArray& elements) { m_stations.insert(call, elements); }
    // The next lookups are told that the session has timed out, until the next login.
    void expireSession() { m_key.clear(); }
    QString currentKey() const { return m_key; }

    static QByteArray document(const QByteArray& inner)
    {
        return "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<QRZDatabase version=\"1.34\" xmlns=\"http://xmldata.qrz.com\">\n"
               + inner + "\n</QRZDatabase>\n";
    }

    // Every request as the service read it.
    QList<Query> queries() const
    {
        QList<Query> all;
        for (const auto& request : server.requests)
            all.append(parse(request));
        return all;
    }

    LoopbackHttpServer server;
    QString userId = QStringLiteral("w8ncs");
    QString password = QStringLiteral("net-control");
    Mode mode = Mode::Normal;
    QHash<QString, QByteArray> rawReplies; // by callsign: sent as it stands
    int logins = 0;

private:
    static QString decode(QByteArray value)
    {
        value.replace('+', ' ');
        return QString::fromUtf8(QByteArray::fromPercentEncoding(value));
    }

    static Query parse(const LoopbackHttpServer::Request& request)
    {
        Query query{request.path, {}, request.target};
        const qsizetype mark = request.target.indexOf('?');
        if (mark < 0)
            return query;
        QByteArray rest = request.target.mid(mark + 1);
        rest.replace('&', ';');
        for (const QByteArray& part : rest.split(';')) {
            if (part.isEmpty())
                continue;
            const qsizetype equals = part.indexOf('=');
            query.items.append({decode(part.left(equals)), equals < 0 ? QString() : decode(part.mid(equals + 1))});
        }
        return query;
    }

    LoopbackHttpServer::Response reply(const QByteArray& inner) const
    {
        return {200, document(inner), {{"Content-Type", "text/xml; charset=utf-8"}}, false, false};
    }

    LoopbackHttpServer::Response answer(const Query& query)
    {
        switch (mode) {
        case Mode::Normal: break;
        case Mode::EmptyBody: return {200, {}, {}, false, false};
        case Mode::ServerError: return {500, "internal error", {}, false, false};
        case Mode::TooLarge: return {200, QByteArray(600 * 1024, 'x'), {}, false, false};
        case Mode::NeverAnswer: return {200, {}, {}, true, false};
        }
        if (query.keys().contains(QStringLiteral("username"))) {
            ++logins;
            if (query.value(QStringLiteral("username")) != userId || query.value(QStringLiteral("password")) != password)
                return reply("<Session><Error>Username/password incorrect</Error>"
                             "<GMTime>Sun Dec 13 02:00:00 2026</GMTime></Session>");
            m_key = QStringLiteral("key%1").arg(logins);
            return reply("<Session><Key>" + m_key.toUtf8() + "</Key><Count>42</Count></Session>");
        }
        if (m_key.isEmpty() || query.value(QStringLiteral("s")) != m_key)
            return reply("<Session><Error>Session Timeout</Error></Session>");
        const QString call = query.value(QStringLiteral("callsign"));
        const QByteArray session = "<Session><Key>" + m_key.toUtf8() + "</Key><Count>43</Count></Session>";
        if (rawReplies.contains(call))
            return {200, rawReplies.value(call), {}, false, false};
        if (!m_stations.contains(call))
            return reply("<Session><Error>Not found: " + call.toUtf8() + "</Error><Key>" + m_key.toUtf8() + "</Key></Session>");
        return reply("<Callsign>" + m_stations.value(call) + "</Callsign>\n" + session);
    }

    QHash<QString, QByteArray> m_stations;
    QString m_key;
};

} // namespace vrax::test
