#pragma once

#include "journal.h"
#include "journal_file.h"

#include <QObject>
#include <QPointer>

namespace vrax {

class MainWindow;
class NetLogExportWindow;
class StandardDialogs;

// The net log of the main window: keeps the session journal as the session changes, offers at
// start to restore a session that the program did not close, and exports a session's log from
// File > "Export Net Log...".
//
// The journal begins with the first change of a session (check-in, non-listed station,
// traffic, ...) and ends when the session ends ("73", Exit or the window's close box). A write
// that fails is told once in the status line; the net goes on, and the next event writes the
// whole journal again, so that it is complete once the disk takes it.
//
// A restored journal brings back the counts too, so it takes the place of "Crash Recovery": the
// restore clears a stored crash state and disables the command, and nothing is counted twice.
// Answering No keeps the crash state for "Crash Recovery" as it was.
class NetLog : public QObject {
    Q_OBJECT
public:
    NetLog(MainWindow& window, StandardDialogs& dialogs, QString folder);

    // The per-user folder of the journals.
    static QString defaultFolder();

    // Asks whether to restore a session that did not end, if there is one; run once after the
    // main window's start-up.
    void offerRestore();

    void mnuFileExportNetLog_Click();

private:
    void onSessionEvent(const SessionEvent& event);
    void write(const QList<JournalEntry>& entries);
    void archive();
    void reportFailure(const QString& reason);
    void restore(const JournalRead& read);
    JournalEntry startEntry(const SessionEvent& first) const;
    QString stationCall() const;

    MainWindow& m_window;
    StandardDialogs& m_dialogs;
    JournalFile m_journal;
    QList<JournalEntry> m_entries;
    QString m_view = QStringLiteral("EARLY CHECKINS");
    bool m_mustRewrite = false;
    bool m_failureTold = false;
    bool m_restoring = false;
    QPointer<NetLogExportWindow> m_exportWindow;
};

} // namespace vrax
