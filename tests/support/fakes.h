#pragma once

#include "clock.h"
#include "keyboard_locks.h"
#include "message_boxes.h"
#include "screen_info.h"
#include "shell.h"
#include "sound_player.h"
#include "standard_dialogs.h"

#include <QList>
#include <QStringList>

namespace vrax::test {

class FakeClock final : public Clock {
public:
    // Time stands still until a test moves it; setToday and setTime each replace one half of the
    // moment and keep the other.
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
        // The question is recorded and the hook runs before any queued answer is taken, so both
        // see every question, scripted or not.
        asked.append(question);
        if (onAsk)
            onAsk(question);
        if (!answers.isEmpty())
            return answers.takeFirst();
        // With the queue empty, a box with only Ok answers Ok and any other box gives its own
        // default button.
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
        // Each call counts as one press and flips the lock's state as read through isOn.
        ++presses;
        (key == LockKey::CapsLock ? caps : num) = !isOn(key);
    }
    // Caps Lock starts off and Num Lock on.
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

// Standard dialogs answered from scripts: each queue gives the next choice, an empty optional
// (or an empty queue) is Cancel. Every call is counted by kind.
class FakeStandardDialogs final : public StandardDialogs {
public:
    std::optional<QFont> chooseFont(const QFont& initial, QWidget*) override
    {
        fontsAsked.append(initial);
        // The initial font is recorded even when the answer is Cancel, which is a queued nullopt
        // or an empty queue.
        return fonts.isEmpty() ? std::nullopt : fonts.takeFirst();
    }
    std::optional<QColor> chooseColor(const QColor& initial, QWidget*) override
    {
        colorsAsked.append(initial);
        return colors.isEmpty() ? std::nullopt : colors.takeFirst();
    }
    // Only the caption and the proposed path are recorded; the last argument is ignored, and an
    // empty name stands for Cancel.
    QString saveFileName(QWidget*, const QString& caption, const QString& proposedPath, const QString&) override
    {
        saveCaptions.append(caption);
        proposedPaths.append(proposedPath);
        return saveNames.isEmpty() ? QString() : saveNames.takeFirst();
    }
    QString existingFolder(QWidget*, const QString&, const QString& startFolder) override
    {
        folderStarts.append(startFolder);
        return folders.isEmpty() ? QString() : folders.takeFirst();
    }

    QList<std::optional<QFont>> fonts;
    QList<std::optional<QColor>> colors;
    QStringList saveNames;
    QStringList folders;
    QList<QFont> fontsAsked;
    QList<QColor> colorsAsked;
    QStringList saveCaptions;
    QStringList proposedPaths;
    QStringList folderStarts;
};

// Records what would have been opened or started.
class FakeShell final : public Shell {
public:
    bool open(const QString& urlOrPath) override
    {
        opened.append(urlOrPath);
        return succeeds;
    }
    // The arguments are not recorded, and one flag decides the result of both open and
    // startDetached.
    bool startDetached(const QString& program, const QStringList&) override
    {
        started.append(program);
        return succeeds;
    }
    QStringList opened;
    QStringList started;
    bool succeeds = true;
};

} // namespace vrax::test
