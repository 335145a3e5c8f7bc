/*
 * Loads the module's factory functions by name the first time one of its objects is needed, then
 * passes each call to the object they make. ModuleObject::get loads the library, keeps the object
 * it makes for the rest of the run, and records a failure so later calls return null without
 * trying again. With no object, the HTTP client answers NoConnection and the sound player beeps.
 */
#include "deferred_services.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>

namespace vrax {

namespace {
// The module's entry points (deferred_module.cpp).
constexpr char NewHttpClientName[] = "vraxNewHttpClient";
constexpr char NewSoundPlayerName[] = "vraxNewSoundPlayer";
} // namespace

// A made object or a recorded failure is returned at once, so the load and its console warning
// happen at most once for each ModuleObject.
template <typename Service> Service* ModuleObject<Service>::get()
{
    if (m_object || m_loadFailed)
        return m_object.get();
    QLibrary module(m_modulePath);
    // The module stays loaded for the rest of the run: its objects live that long.
    const auto make = reinterpret_cast<Service* (*)()>(module.resolve(m_entryPoint));
    if (make) {
        m_object.reset(make());
    } else {
        qWarning("%s", qPrintable(QStringLiteral("cannot load %1: %2").arg(m_modulePath, module.errorString())));
        m_loadFailed = true;
    }
    return m_object.get();
}

QString deferredModulePath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath()
                           + QStringLiteral("/../lib/vrax-net-control/libvrax-deferred.so"));
}

DeferredHttpClient::DeferredHttpClient(QString modulePath) : m_client(std::move(modulePath), NewHttpClientName) {}

HttpResult DeferredHttpClient::get(const HttpRequest& request)
{
    if (HttpClient* client = m_client.get())
        return client->get(request);
    // Built as a connection failure, the same way a fetch with no network ends.
    HttpResult noNetwork;
    noNetwork.failure = HttpFailure::NoConnection;
    return noNetwork;
}

DeferredSoundPlayer::DeferredSoundPlayer(QString modulePath) : m_player(std::move(modulePath), NewSoundPlayerName) {}

void DeferredSoundPlayer::play(const QString& path)
{
    if (SoundPlayer* player = m_player.get())
        player->play(path);
    else
        QApplication::beep();
}

} // namespace vrax
