#pragma once

#include <QString>
#include <QUrl>

namespace vrax {

// 127.0.0.0/8, ::1 or "localhost".
bool isLoopbackHost(const QString& host);

// True for addresses the program may fetch: https anywhere, plain http only on loopback, so a
// login or a downloaded program never crosses a network in the clear.
bool isFetchableUrl(const QUrl& url);

} // namespace vrax
