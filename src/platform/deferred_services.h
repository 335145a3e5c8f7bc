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

class DeferredHttpClient final : public HttpClient {
public:
    explicit DeferredHttpClient(QString modulePath = deferredModulePath());
    ~DeferredHttpClient() override;
    HttpResult get(const HttpRequest& request) override;

private:
    QString m_modulePath;
    std::unique_ptr<HttpClient> m_client;
    bool m_loadFailed = false;
};

class DeferredSoundPlayer final : public SoundPlayer {
public:
    explicit DeferredSoundPlayer(QString modulePath = deferredModulePath());
    ~DeferredSoundPlayer() override;
    void play(const QString& path) override;

private:
    QString m_modulePath;
    std::unique_ptr<SoundPlayer> m_player;
    bool m_loadFailed = false;
};

// The module's entry points, by these names.
using NewHttpClient = HttpClient* (*)();
using NewSoundPlayer = SoundPlayer* (*)();
inline constexpr char NewHttpClientName[] = "vraxNewHttpClient";
inline constexpr char NewSoundPlayerName[] = "vraxNewSoundPlayer";

} // namespace vrax
