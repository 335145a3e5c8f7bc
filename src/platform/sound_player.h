#pragma once

#include <QObject>
#include <QString>

class QSoundEffect;

namespace vrax {

// Plays a WAV file by path and returns at once; a new sound cuts off the one still playing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& path) = 0;
};

// Qt Multimedia player. A missing or unreadable file gives the system's default beep; with no
// audio device the effect simply stays silent, so nothing here ever waits for a sound to end.
class QtSoundPlayer final : public QObject, public SoundPlayer {
    Q_OBJECT
public:
    explicit QtSoundPlayer(QObject* parent = nullptr);
    ~QtSoundPlayer() override;
    void play(const QString& path) override;

private:
    QSoundEffect* m_effect = nullptr;
};

} // namespace vrax
