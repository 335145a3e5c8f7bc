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
    if (m_unloaded)
        return;
    m_unloaded = true;
    noteSessionEvent({.kind = SessionEvent::Kind::SessionEnded});
    if (m_lblNetCtl->text().isEmpty() || m_lblNetMgr->text().isEmpty())
        return;
    SettingsStore& settings = m_services.settings;
    settings.SaveSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("Ding"),
                         m_mnuOptionsDisableDing->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    if (settings.GetSetting(Vrax, QStringLiteral("First"), QStringLiteral("Firstime")).isEmpty())
        settings.SaveSetting(Vrax, QStringLiteral("First"), QStringLiteral("Firstime"), QStringLiteral("FALSE"));
    for (KeptState* kept : m_keptStates)
        kept->store(KeptState::End::WindowClose);

    const QString vbUpdate = settings.GetSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("VBUpdate"));
    const QString temp = m_services.folders.tempFolder();
    if ((vbUpdate == QLatin1String("True") || vbUpdate.isEmpty()) && QFileInfo(temp).isDir()) {
        // Only the files directly in the download folder; failures (files in use) are ignored.
        QDir folder(temp);
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
            folder.remove(name);
        QDir().rmdir(temp);
        settings.SaveSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("VBUpdate"), QStringLiteral("False"));
    }

    const Answer backup = m_services.messages.ask({QStringLiteral("BACKUP/RESTORE DATA FILES"),
                                                   QStringLiteral("Do You Want To Process Your Data Files?"),
                                                   MessageIcon::Exclamation, MessageButtons::YesNo, Answer::No});
    if (backup == Answer::Yes && m_services.openBackupWindow)
        m_services.openBackupWindow();
    SetCapsLock(m_services.locks, false);
}

void MainWindow::ErrorHandler(const QString& description)
{
    m_services.messages.inform(QString(), description, MessageIcon::Critical);
    for (KeptState* kept : m_keptStates)
        kept->store(KeptState::End::ErrorHandler);
    SettingsStore& settings = m_services.settings;
    const QString section = QStringLiteral("Settings");
    if (isMaximized()) {
        for (const char* key : {"Top", "Left", "Height", "Width"})
            settings.SaveSetting(Vrax, section, QString::fromLatin1(key), QStringLiteral("0"));
    } else {
        settings.SaveSetting(Vrax, section, QStringLiteral("Top"), twips(y()));
        settings.SaveSetting(Vrax, section, QStringLiteral("Left"), twips(x()));
        settings.SaveSetting(Vrax, section, QStringLiteral("Height"), twips(height()));
        settings.SaveSetting(Vrax, section, QStringLiteral("Width"), twips(width()));
    }
    const QListWidgetItem* county = m_lstCounties->currentItem();
    settings.SaveSetting(Vrax, QStringLiteral("Crash"), QStringLiteral("Checkins"), m_lblChkins->text());
    settings.SaveSetting(Vrax, QStringLiteral("Crash"), QStringLiteral("Traffic"), m_lblTraffic->text());
    settings.SaveSetting(Vrax, QStringLiteral("Crash"), QStringLiteral("FileName"), m_session.lastAreaHandled);
    settings.SaveSetting(Vrax, QStringLiteral("Crash"), QStringLiteral("County"), county ? county->text() : QString());
    settings.SaveSetting(Vrax, QStringLiteral("Crash"), QStringLiteral("Crash"), QStringLiteral("True"));
    // No window close: nothing else is saved and no question is asked.
    m_unloaded = true;
    m_services.endProgramNow();
}

void MainWindow::mnuFileCrashRecovery_Click()
{
    SettingsStore& settings = m_services.settings;
    if (settings.GetSetting(Vrax, QStringLiteral("Crash"), QStringLiteral("Crash")) != QLatin1String("True"))
        return;
    m_lblChkins->setText(settings.GetSetting(Vrax, QStringLiteral("Crash"), QStringLiteral("Checkins")));
    m_lblTraffic->setText(settings.GetSetting(Vrax, QStringLiteral("Crash"), QStringLiteral("Traffic")));
    settings.SaveSetting(Vrax, QStringLiteral("Crash"), QStringLiteral("Crash"), QStringLiteral("False"));
    noteSessionEvent({.kind = SessionEvent::Kind::CountsRecovered});
}

} // namespace vrax
