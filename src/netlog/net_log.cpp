/*
 * Keeps a journal of the main window's session events on disk, offers to bring back an unfinished
 * session at start, and opens the export window for the current or a finished session. Each
 * session event from the window goes to onSessionEvent, which adds entries to m_entries and hands
 * them to write, which appends them to the journal file or rewrites the whole file after a failed
 * write. When the session ends, archive moves the journal aside and clears the entries, so the
 * next event starts a new journal. m_restoring is set only while the window replays a restored
 * session, so replayed events are not journaled a second time.
 */
#include "net_log.h"

#include "clock.h"
#include "keyboard_locks.h"
#include "main_window.h"
#include "message_boxes.h"
#include "net_log_export.h"
#include "net_log_export_window.h"
#include "settings_store.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QStandardPaths>

namespace vrax {

namespace {
using Kind = SessionEvent::Kind;

// How many finished sessions the export offers besides the current one.
constexpr int ExportableFinished = 50;

QString shownTime(const QDateTime& at) { return at.toString(QStringLiteral("M/d/yyyy h:mm AP")); }

// Builds the text shown for one session in the export window's list, from the summary of its
// entries: "THIS SESSION, SINCE h:mm AP, N CHECK-INS" for the session in progress, otherwise
// "start - end, N CHECK-INS" with ", INTERRUPTED" added when the journal has no end.
QString sessionLabel(const QList<JournalEntry>& entries, bool current)
{
    const NetLogSummary log = summarizeSession(entries);
    const QString count = QStringLiteral("%1 CHECK-INS").arg(log.checkinCount);
    if (current)
        return QStringLiteral("THIS SESSION, SINCE %1, %2").arg(log.start.toString(QStringLiteral("h:mm AP")), count);
    return QStringLiteral("%1 - %2, %3%4")
        .arg(shownTime(log.start), log.end.toString(QStringLiteral("h:mm AP")), count,
             log.ended ? QString() : QStringLiteral(", INTERRUPTED"));
}
} // namespace

// The window becomes the QObject parent, so this object lives as long as the window. The journal
// file is opened on the given folder, for example defaultFolder().
NetLog::NetLog(MainWindow& window, StandardDialogs& dialogs, QString folder)
    : QObject(&window), m_window(window), m_dialogs(dialogs), m_journal(std::move(folder))
{
    connect(&m_window, &MainWindow::sessionEvent, this, &NetLog::onSessionEvent);

    // Above the separator that sets Exit apart.
    auto* file = m_window.findChild<QMenu*>(QStringLiteral("mnuFile"));
    auto* export_ = new QAction(QStringLiteral("Export Net &Log..."), file);
    export_->setObjectName(QStringLiteral("mnuFileExportNetLog"));
    // The new command is placed before the menu action named "Hyphen1", the separator above Exit.
    file->insertAction(m_window.findChild<QAction*>(QStringLiteral("Hyphen1")), export_);
    connect(export_, &QAction::triggered, this, [this] { mnuFileExportNetLog_Click(); });
}

QString NetLog::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/net-log");
}

QString NetLog::stationCall() const
{
    // The call in the settings wins; an empty one falls back to the net control call of the day
    // from the window's start-up values.
    const QString call = m_window.services().settings.GetSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("User Call"));
    return call.isEmpty() ? m_window.startup().TodayNetControlCall : call;
}

JournalEntry NetLog::startEntry(const SessionEvent& first) const
{
    // The Start entry takes its time from the first event and records the station's call and the
    // view shown at that moment, so a replay can put the right view back.
    JournalEntry start{JournalEntry::Type::Start, {}};
    start.event.at = first.at;
    start.event.call = stationCall();
    start.event.text = m_view;
    return start;
}

void NetLog::onSessionEvent(const SessionEvent& event)
{
    // Events that the window emits while it rebuilds a restored session are already in the
    // journal.
    if (m_restoring)
        return;
    // A view change is recorded in the journal only after the session has begun. Before that it
    // only updates the view that the Start entry will hold.
    if (event.kind == Kind::ViewShown) {
        m_view = event.text;
        if (m_entries.isEmpty())
            return; // a view alone does not begin a journal
    }
    // The end is written before the journal is archived, so the archived journal counts as ended.
    // An end with no journal open does nothing.
    if (event.kind == Kind::SessionEnded) {
        if (m_entries.isEmpty())
            return;
        write({{JournalEntry::Type::Event, event}});
        archive();
        return;
    }
    QList<JournalEntry> entries;
    // The first event of a session goes after a Start entry in the same write.
    if (m_entries.isEmpty())
        entries.append(startEntry(event));
    entries.append({JournalEntry::Type::Event, event});
    write(entries);
}

void NetLog::write(const QList<JournalEntry>& entries)
{
    // The entries are added to memory first, so that a full rewrite also includes this write's
    // entries.
    m_entries += entries;
    QByteArray lines;
    // After a failed write the whole journal is written again, not just the new lines. For
    // example, if the third event fails to write, the fourth event rewrites all four entries.
    for (const JournalEntry& entry : m_mustRewrite ? m_entries : entries)
        lines += encodeJournalLine(entry);
    const QString failed = m_mustRewrite ? m_journal.rewrite(lines) : m_journal.append(lines);
    // The flag stays set until a write succeeds, so each later event tries the full rewrite again.
    m_mustRewrite = !failed.isEmpty();
    if (!failed.isEmpty())
        reportFailure(failed);
}

void NetLog::archive()
{
    // Callers check that m_entries is not empty; the archived journal is stamped with the time of
    // its first entry.
    const QString failed = m_journal.archive(m_entries.first().event.at);
    m_entries.clear();
    m_mustRewrite = false;
    if (!failed.isEmpty())
        reportFailure(failed);
}

void NetLog::reportFailure(const QString& reason)
{
    // Only the first failure is shown in the status line and sounded. The flag is never cleared
    // here, so later failures stay silent.
    if (m_failureTold)
        return;
    m_failureTold = true;
    const QString status = m_window.status();
    m_window.setStatus((status.isEmpty() ? QString() : status + QStringLiteral("  -  ")) + QStringLiteral("NET LOG NOT SAVED: ")
                       + reason);
    m_window.NotifySound();
}

void NetLog::offerRestore()
{
    if (!m_journal.currentExists())
        return;
    QString error;
    const QByteArray bytes = m_journal.readCurrent(error);
    if (!error.isEmpty()) {
        m_window.setStatus(QStringLiteral("THE NET LOG OF THE LAST SESSION CANNOT BE READ: ") + error);
        m_window.NotifySound();
        return;
    }
    const JournalRead read = readJournal(bytes);
    // An empty journal is stamped with the current time, since it has no first entry to take a
    // time from.
    if (read.entries.isEmpty() || journalEnded(read.entries)) {
        // Nothing to restore (or the session ended and only the move was missing): keep it as finished.
        m_journal.archive(read.entries.isEmpty() ? m_window.services().clock.now() : read.entries.first().event.at);
        return;
    }
    // The question names the time of the last entry written, and the default answer is Yes.
    const Answer answer = m_window.services().messages.ask(
        {QStringLiteral("RESTORE SESSION"),
         QStringLiteral("RESTORE THE SESSION INTERRUPTED AT %1?").arg(shownTime(read.entries.last().event.at)),
         MessageIcon::Question, MessageButtons::YesNo, Answer::Yes});
    if (answer == Answer::Yes) {
        restore(read);
    } else if (const QString failed = m_journal.archive(read.entries.first().event.at); !failed.isEmpty()) {
        m_window.setStatus(QStringLiteral("THE NET LOG OF THE LAST SESSION COULD NOT BE PUT AWAY: ") + failed);
        m_window.NotifySound();
    }
}

void NetLog::restore(const JournalRead& read)
{
    const SessionSnapshot snapshot = replayJournal(read.entries);
    // Set around the replay so that onSessionEvent ignores the events that restoreSession emits.
    m_restoring = true;
    m_window.restoreSession(snapshot);
    m_restoring = false;
    m_view = snapshot.view;

    // The restored counts stand in for the crash state's: recovering those too would count twice.
    SettingsStore& settings = m_window.services().settings;
    if (settings.GetSetting(Vrax, QStringLiteral("Crash"), QStringLiteral("Crash")) == QLatin1String("True"))
        settings.SaveSetting(Vrax, QStringLiteral("Crash"), QStringLiteral("Crash"), QStringLiteral("False"));
    if (auto* recovery = m_window.findChild<QAction*>(QStringLiteral("mnuFileCrashRecovery")))
        recovery->setEnabled(false);

    m_window.setStatus(QStringLiteral("SESSION RESTORED: %1 CHECK-INS, %2 TRAFFIC").arg(snapshot.checkins).arg(snapshot.traffic)
                       + (read.linesLost > 0 ? QStringLiteral(" (%1 DAMAGED LINE(S) OF THE NET LOG LEFT OUT)").arg(read.linesLost)
                                             : QString()));

    // The journal goes on; written whole once, so that no damaged line stays before the new ones.
    m_entries = read.entries;
    // Damaged lines were left out when the journal was read. Setting this flag makes the Resumed
    // write below rewrite the file from the good entries only.
    m_mustRewrite = read.linesLost > 0;
    JournalEntry resumed{JournalEntry::Type::Resumed, {}};
    resumed.event.at = m_window.services().clock.now();
    resumed.event.checkins = snapshot.checkins;
    resumed.event.traffic = snapshot.traffic;
    write({resumed});
}

void NetLog::mnuFileExportNetLog_Click()
{
    // Only one export window is open at a time. The QPointer becomes null when the window, which
    // deletes itself on close, is gone.
    if (m_exportWindow) {
        m_exportWindow->raise();
        m_exportWindow->activateWindow();
        return;
    }
    QList<ExportableSession> sessions;
    if (!m_entries.isEmpty())
        sessions.append({sessionLabel(m_entries, true), m_entries});
    const QStringList finished = m_journal.finishedJournals();
    // At most ExportableFinished finished journals are offered, in the order finishedJournals
    // returns them. The current session, when there is one, comes first.
    for (qsizetype i = 0; i < finished.size() && i < ExportableFinished; ++i) {
        QString error; // an unreadable journal is not offered
        const JournalRead read = readJournal(readFileBytes(finished.at(i), JournalFile::MaxBytes, error));
        if (!read.entries.isEmpty())
            sessions.append({sessionLabel(read.entries, false), read.entries});
    }
    if (sessions.isEmpty()) {
        m_window.services().messages.inform(QStringLiteral("EXPORT NET LOG"),
                                            QStringLiteral("THERE IS NO NET LOG TO EXPORT YET: THE LOG OF A SESSION "
                                                           "BEGINS WITH ITS FIRST CHECK-IN."));
        m_window.focusCheckinBox();
        return;
    }
    const StartupValues& startup = m_window.startup();
    NetLogExportWindow::Services services{m_window.services().settings, m_dialogs, m_window.services().messages,
                                          m_window.services().clock, stationCall(),
                                          startup.ProgramVersion + QStringLiteral(" B") + startup.ProgramBuild};
    m_exportWindow = new NetLogExportWindow(sessions, services, &m_window);
    // Deleted on close, which leaves m_exportWindow null for the next click.
    m_exportWindow->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_exportWindow, &NetLogExportWindow::exported, this, [this](const QString& path) {
        m_window.setStatus(QStringLiteral("NET LOG WRITTEN TO ") + QDir::toNativeSeparators(path));
    });
    // A file name is typed as it is meant: Caps Lock, which the net keeps on, is off meanwhile.
    KeyboardLocks& locks = m_window.services().locks;
    const bool capsLock = locks.isOn(LockKey::CapsLock);
    SetCapsLock(locks, false);
    // The Caps Lock state saved before the window opened is put back, whether the export was done
    // or cancelled.
    connect(m_exportWindow, &QDialog::finished, this, [this, capsLock] {
        SetCapsLock(m_window.services().locks, capsLock);
        m_window.focusCheckinBox();
    });
    m_exportWindow->open();
}

} // namespace vrax
