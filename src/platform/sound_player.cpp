/*
 * Plays a sound file through QSoundEffect. Each play replaces the previous effect. Loading runs
 * asynchronously, and the status change either starts playback or falls back to a beep.
 */
#include "sound_player.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace vrax {

QtSoundPlayer::QtSoundPlayer(QObject* parent) : QObject(parent) {}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const QString& path)
{
    // The old effect is stopped at once, but deleteLater defers its deletion until control returns
    // to the event loop.
    if (m_effect) {
        m_effect->stop();
        m_effect->deleteLater();
        m_effect = nullptr;
    }
    // A path that is not a regular file gives the beep and leaves no effect behind.
    if (!QFileInfo(path).isFile()) {
        QApplication::beep();
        return;
    }
    m_effect = new QSoundEffect(this);
    QSoundEffect* effect = m_effect;
    // The effect loads asynchronously; play once loaded, beep if the file cannot be decoded.
    connect(effect, &QSoundEffect::statusChanged, this, [effect] {
        if (effect->status() == QSoundEffect::Ready)
            effect->play();
        else if (effect->status() == QSoundEffect::Error)
            QApplication::beep();
    });
    effect->setSource(QUrl::fromLocalFile(path));
}

} // namespace vrax
