#include "deferred_services.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>

namespace vrax {

namespace {
// The object the module makes with the named entry point, or nothing (told once on the console).
template <typename Service> std::unique_ptr<Service> makeFromModule(const QString& modulePath, const char* entryPoint)
{
    using Make = Service* (*)();
    QLibrary module(modulePath);
    // The module stays loaded for the rest of the run: its objects live that long.
    const auto make = reinterpret_cast<Make>(module.resolve(entryPoint));
    if (!make) {
        qWarning("%s", qPrintable(QStringLiteral("cannot load %1: %2").arg(modulePath, module.errorString())));
        return nullptr;
    }
    return std::unique_ptr<Service>(make());
}
} // namespace

QString deferredModulePath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath()
                           + QStringLiteral("/../lib/vrax-net-control/libvrax-deferred.so"));
}

DeferredHttpClient::DeferredHttpClient(QString modulePath) : m_modulePath(std::move(modulePath)) {}

DeferredHttpClient::~DeferredHttpClient() = default;

HttpResult DeferredHttpClient::get(const HttpRequest& request)
{
    if (!m_client && !m_loadFailed) {
        m_client = makeFromModule<HttpClient>(m_modulePath, NewHttpClientName);
        m_loadFailed = !m_client;
    }
    if (!m_client) {
        HttpResult noNetwork;
        noNetwork.failure = HttpFailure::NoConnection;
        return noNetwork;
    }
    return m_client->get(request);
}

DeferredSoundPlayer::DeferredSoundPlayer(QString modulePath) : m_modulePath(std::move(modulePath)) {}

DeferredSoundPlayer::~DeferredSoundPlayer() = default;

void DeferredSoundPlayer::play(const QString& path)
{
    if (!m_player && !m_loadFailed) {
        m_player = makeFromModule<SoundPlayer>(m_modulePath, NewSoundPlayerName);
        m_loadFailed = !m_player;
    }
    if (m_player)
        m_player->play(path);
    else
        QApplication::beep();
}

} // namespace vrax
