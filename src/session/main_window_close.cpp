// The end of a session: the 73 button, the window's close, the error handler and crash recovery.

#include "main_window.h"

#include "caret_line_edit.h"
#include "folder_tree.h"
#include "keyboard_locks.h"
#include "message_boxes.h"
#include "settings_store.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>

namespace vrax {

namespace {
// Window units the stored positions use: 15 twips a pixel at the usual 96 dots an inch.
QString twips(int pixels) { return QString::number(float(pixels) * 15.0f); }
} // namespace

// Cancel, the default, keeps the session running. Yes adds the counts to the month, and a
// non-empty refusal text stops the exit. No exits without saving.
void MainWindow::cmdExit_Click()
{
    const Answer answer = m_services.messages.ask({QStringLiteral("SAVE SESSION"),
                                                   QStringLiteral("Do you want to save this Session's data to the monthly report?"),
                                                   MessageIcon::Exclamation, MessageButtons::YesNoCancel, Answer::Cancel});
    if (answer == Answer::Cancel) {
        focusCheckinBox();
        return;
    }
    if (answer == Answer::Yes) {
        const QString refused = m_session.month.addSession(m_services.settings, checkinCount(), trafficCount());
        if (!refused.isEmpty()) {
            m_services.messages.inform(QStringLiteral("SAVE SESSION"), refused, MessageIcon::Exclamation);
            focusCheckinBox();
            return;
        }
    }
    // close() runs closeEvent and so Form_Unload before the application is told to quit.
    close();
    QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void MainWindow::Form_Unload()
{
    // Guards against a second run, for example a close after cmdExit_Click already closed or after
    // ErrorHandler set the flag.
    if (m_unloaded)
        return;
    m_unloaded = true;
    noteSessionEvent({.kind = SessionEvent::Kind::SessionEnded});
    // Without both the net control and manager captions, nothing is saved, no backup question is
    // asked and caps lock is left as it is.
    if (m_lblNetCtl->text().isEmpty() || m_lblNetMgr->text().isEmpty())
        return;
    SettingsStore& settings = m_services.settings;
    QString notSaved;
    // Only the first failure's message is kept, so the operator sees one cause.
    const auto saved = [&](bool ok) {
        if (!ok && notSaved.isEmpty())
            notSaved = settings.lastWriteError();
    };
    saved(settings.SaveSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("Ding"),
                               m_mnuOptionsDisableDing->isChecked() ? QStringLiteral("True") : QStringLiteral("False")));
    // Firstime is written only while it is still unset.
    if (settings.GetSetting(Vrax, QStringLiteral("First"), QStringLiteral("Firstime")).isEmpty())
        saved(settings.SaveSetting(Vrax, QStringLiteral("First"), QStringLiteral("Firstime"), QStringLiteral("FALSE")));
    for (KeptState* kept : m_keptStates)
        kept->store(KeptState::End::WindowClose);
    saved(settings.lastWriteError().isEmpty()); // the last write carries every value kept before it

    const QString vbUpdate = settings.GetSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("VBUpdate"));
    const QString temp = m_services.folders.tempFolder();
    // The download folder is cleared when VBUpdate is "True" or unset; rmdir fails silently if
    // anything is left in it.
    if ((vbUpdate == QLatin1String("True") || vbUpdate.isEmpty()) && QFileInfo(temp).isDir()) {
        // Only the files directly in the download folder; failures (files in use) are ignored.
        QDir folder(temp);
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
            folder.remove(name);
        QDir().rmdir(temp);
        saved(settings.SaveSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("VBUpdate"), QStringLiteral("False")));
    }
    if (!notSaved.isEmpty())
        m_services.messages.inform(QString(), QStringLiteral("THE SETTINGS OF THIS SESSION WERE NOT SAVED: %1.").arg(notSaved),
                                   MessageIcon::Exclamation);

    const Answer backup = m_services.messages.ask({QStringLiteral("BACKUP/RESTORE DATA FILES"),
                                                   QStringLiteral("Do You Want To Process Your Data Files?"),
                                                   MessageIcon::Exclamation, MessageButtons::YesNo, Answer::No});
    // The backup window opens only when the composition root supplied one.
    if (backup == Answer::Yes && m_services.openBackupWindow)
        m_services.openBackupWindow();
    SetCapsLock(m_services.locks, false);
}

// Shows the error first, then lets each kept state store itself, then writes the window place and
// the crash values in a single SaveSettings call.
void MainWindow::ErrorHandler(const QString& description)
{
    m_services.messages.inform(QString(), description, MessageIcon::Critical);
    for (KeptState* kept : m_keptStates)
        kept->store(KeptState::End::ErrorHandler);
    const QString section = QStringLiteral("Settings");
    QList<SettingValue> values;
    // A maximized window stores 0 for all four values; otherwise a window at x 100 stores Left as
    // "1500".
    if (isMaximized()) {
        for (const char* key : {"Top", "Left", "Height", "Width"})
            values.append({section, QString::fromLatin1(key), QStringLiteral("0")});
    } else {
        values.append({section, QStringLiteral("Top"), twips(y())});
        values.append({section, QStringLiteral("Left"), twips(x())});
        values.append({section, QStringLiteral("Height"), twips(height())});
        values.append({section, QStringLiteral("Width"), twips(width())});
    }
    const QListWidgetItem* county = m_lstCounties->currentItem();
    const QString crash = QStringLiteral("Crash");
    values.append({crash, QStringLiteral("Checkins"), m_lblChkins->text()});
    values.append({crash, QStringLiteral("Traffic"), m_lblTraffic->text()});
    values.append({crash, QStringLiteral("FileName"), m_session.lastAreaHandled});
    values.append({crash, QStringLiteral("County"), county ? county->text() : QString()});
    // This flag is what Crash Recovery checks before it reads the counts back.
    values.append({crash, crash, QStringLiteral("True")});
    SettingsStore& settings = m_services.settings;
    if (!settings.SaveSettings(Vrax, values)) {
        // Crash Recovery will have nothing to bring back: the operator keeps the counts by hand.
        m_services.messages.inform(QString(),
                                   settings.notSavedText(QStringLiteral("THE CRASH STATE"))
                                       + QStringLiteral(". WRITE DOWN THE SESSION COUNTS: %1 CHECK-INS AND %2 TRAFFIC.")
                                             .arg(m_lblChkins->text(), m_lblTraffic->text()),
                                   MessageIcon::Exclamation);
    }
    // No window close: nothing else is saved and no question is asked.
    m_unloaded = true;
    // Ends the process without closing the window, so closeEvent and Form_Unload never run.
    m_services.endProgramNow();
}

// Works only while the crash flag is "True". It brings back just the two counts, not the area or
// county, and clears the flag so a second recovery does nothing.
void MainWindow::mnuFileCrashRecovery_Click()
{
    SettingsStore& settings = m_services.settings;
    if (settings.GetSetting(Vrax, QStringLiteral("Crash"), QStringLiteral("Crash")) != QLatin1String("True"))
        return;
    m_lblChkins->setText(settings.GetSetting(Vrax, QStringLiteral("Crash"), QStringLiteral("Checkins")));
    m_lblTraffic->setText(settings.GetSetting(Vrax, QStringLiteral("Crash"), QStringLiteral("Traffic")));
    noteSessionEvent({.kind = SessionEvent::Kind::CountsRecovered});
    if (!settings.SaveSetting(Vrax, QStringLiteral("Crash"), QStringLiteral("Crash"), QStringLiteral("False"))) {
        setStatus(QStringLiteral("COUNTS RECOVERED, BUT THE CRASH STATE WAS NOT CLEARED: %1").arg(settings.lastWriteError()));
        NotifySound();
    }
}

} // namespace vrax
