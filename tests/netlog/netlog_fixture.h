#pragma once

#include "journal.h"
#include "net_log.h"
#include "window_fixture.h"

#include <QDir>

namespace vrax::test {

// A main window with its net log over a temporary tree; the journals live in the tree too.
// The window can be destroyed without its close steps (a crash) and opened again on the same
// files, as the next start of the program.
struct NetLogFixture {
    WindowFixture f;
    FakeStandardDialogs dialogs;
    NetLog* log = nullptr; // owned by the window

    static QList<QByteArray> aldermere()
    {
        return {record("W8ABC", "MARY ANN", "ALDERMERE", "GENERAL", "TARN", "3/4/2026"),
                record("KD8QX", "JOHN", "ALDERMERE", "EXTRA", "EAST FENWICK", "11/30/2026"),
                record("N8Z", "AL", "ALDERMERE", "TECH", "OSK", "12/1/2026"),
                record("**EOF*")};
    }
    static constexpr int Texas = 124;

    NetLogFixture()
    {
        f.writeArea(1, aldermere());
        f.writeArea(Texas, {record("K5TXA", "BOB", "TEXAS", "GENERAL", "AUSTIN TX", "12/1/2026")});
        f.settings.SaveSetting("VRAX", "Settings", "User Call", "W8NCS");
    }

    QString folder() const { return f.tree.dir.path() + QStringLiteral("/net-log"); }
    QString journalPath() const { return folder() + QStringLiteral("/current.netlog"); }
    QByteArray journalBytes() const { return f.tree.readFile(journalPath()); }
    QList<JournalEntry> journal() const { return readJournal(journalBytes()).entries; }
    QStringList finished() const
    {
        return QDir(folder() + QStringLiteral("/finished")).entryList({QStringLiteral("*.netlog")}, QDir::Files, QDir::Name);
    }

    // The program's start: the window, its net log, the start-up, then the restore question.
    void start()
    {
        f.open();
        log = new NetLog(*f.window, dialogs, folder());
        log->offerRestore();
    }
    // The program ends without any of its close steps, as after kill -9 or a power cut.
    void crash()
    {
        log = nullptr;
        f.window.reset();
    }
    int checkins() const { return f.label(QStringLiteral("lblChkins")).toInt(); }
    int traffic() const { return f.label(QStringLiteral("lblTraffic")).toInt(); }
    void raiseTraffic() const { QTest::mouseClick(f.find<QLabel>(QStringLiteral("lblTraffic")), Qt::LeftButton); }
    void clickMember(const QString& lineStart) const { f.clickLine(f.row(lineStart)); }
};

} // namespace vrax::test
