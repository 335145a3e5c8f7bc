#pragma once

#include "clock.h"
#include "keyboard_locks.h"
#include "message_boxes.h"
#include "screen_info.h"
#include "sound_player.h"

#include <QList>
#include <QStringList>

namespace vrax::test {

class FakeClock final : public Clock {
public:
    explicit FakeClock(QDateTime now = QDateTime(QDate(2026, 12, 13), QTime(19, 0, 0))) : m_now(now) {}
    QDateTime now() const override { return m_now; }
    void set(const QDateTime& now) { m_now = now; }
    void setToday(const QDate& date) { m_now.setDate(date); }
    void setTime(const QTime& time) { m_now.setTime(time); }

private:
    QDateTime m_now;
};

// Answers questions from a script (Ok/default when the script is empty) and records them.
class FakeMessageBoxes final : public MessageBoxes {
public:
    Answer ask(const Question& question) override
    {
        asked.append(question);
        if (onAsk)
            onAsk(question);
        if (!answers.isEmpty())
            return answers.takeFirst();
        return question.buttons == MessageButtons::Ok ? Answer::Ok : question.defaultButton;
    }
    QList<Answer> answers;
    QList<Question> asked;
    std::function<void(const Question&)> onAsk;
};

class FakeSoundPlayer final : public SoundPlayer {
public:
    void play(const QString& path) override { played.append(path); }
    QStringList played;
};

class FakeKeyboardLocks final : public KeyboardLocks {
public:
    bool isOn(LockKey key) const override { return key == LockKey::CapsLock ? caps : num; }
    void pressAndRelease(LockKey key) override
    {
        ++presses;
        (key == LockKey::CapsLock ? caps : num) = !isOn(key);
    }
    bool caps = false;
    bool num = true;
    int presses = 0;
};

class FakeScreenInfo final : public ScreenInfo {
public:
    explicit FakeScreenInfo(QSize size = QSize(1280, 1024)) : screenSize(size) {}
    QSize size() const override { return screenSize; }
    QSize screenSize;
};

} // namespace vrax::test
