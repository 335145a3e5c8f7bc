#pragma once

#include "http_client.h"
#include "sound_player.h"

#include <QString>

#include <memory>

namespace vrax {

// Qt Network and Qt Multimedia weigh as much as all the other libraries of the program together,
// and neither is needed for its first window. The HTTP client and the sound player built on them
// live in a module of their own, loaded the first time one of them is used. Without the module the
// program goes on: fetches fail as without a network, sounds become the system beep.

// The module beside the running program: <program dir>/../lib/vrax-net-control/libvrax-deferred.so.
QString deferredModulePath();

// An object of the module, made by its entry point `entryPoint` the first time it is asked for.
// Null when the module cannot be loaded (told once on the console), then and from then on.
template <typename Service> class ModuleObject {
public:
    ModuleObject(QString modulePath, const char* entryPoint)
        : m_modulePath(std::move(modulePath)), m_entryPoint(entryPoint)
    {
    }
    Service* get();

private:
    QString m_modulePath;
    const char* m_entryPoint;
    std::unique_ptr<Service> m_object;
    bool m_loadFailed = false;
};

class DeferredHttpClient final : public HttpClient {
public:
    explicit DeferredHttpClient(QString modulePath = deferredModulePath());
    HttpResult get(const HttpRequest& request) override;

private:
    ModuleObject<HttpClient> m_client;
};

class DeferredSoundPlayer final : public SoundPlayer {
public:
    explicit DeferredSoundPlayer(QString modulePath = deferredModulePath());
    void play(const QString& path) override;

private:
    ModuleObject<SoundPlayer> m_player;
};

} // namespace vrax
