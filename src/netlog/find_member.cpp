/*
 * Adds a "Find Member" entry to the main window's Edit menu and joins the search window to the
 * main window's area roster. The search window is built on first use, centred on the screen size
 * from the startup values, and held through a guarded pointer. Each opening reruns the search. A
 * chosen hit is turned into an area name, and that area is made current in the counties list. The
 * main window's own click handler then fills the roster, and the member's row is found there by
 * call.
 */
#include "find_member.h"

#include "callsign.h"
#include "check_list.h"
#include "find_member_window.h"
#include "folder_tree.h"
#include "main_window.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>

namespace vrax {

FindMember::FindMember(MainWindow& window) : QObject(&window), m_window(window)
{
    // The main window must already hold a menu named "mnuEdit"; the new action goes after a
    // separator at its end.
    auto* edit = m_window.findChild<QMenu*>(QStringLiteral("mnuEdit"));
    edit->addSeparator();
    auto* find = edit->addAction(QStringLiteral("&Find Member..."));
    find->setObjectName(QStringLiteral("mnuEditFindMember"));
    find->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+F")));
    connect(find, &QAction::triggered, this, [this] { mnuEditFindMember_Click(); });
}

void FindMember::mnuEditFindMember_Click()
{
    // m_findWindow is a QPointer, so it reads null again once the window is destroyed; the window
    // is then built and connected anew.
    if (!m_findWindow) {
        m_findWindow = new FindMemberWindow(m_window.services().areas, m_window.services().folders.dataPath(), &m_window);
        const StartupValues& screen = m_window.startup();
        // Centres on the screen size recorded at startup: a 1920 by 1080 screen and the 720 by 440
        // window place it at 600, 320.
        m_findWindow->move((screen.ScreenWidth - m_findWindow->width()) / 2, (screen.ScreenHeight - m_findWindow->height()) / 2);
        connect(m_findWindow, &FindMemberWindow::memberChosen, this, &FindMember::showMember);
    }
    m_findWindow->show();
    m_findWindow->raise();
    m_findWindow->activateWindow();
    // Selecting the old text lets the operator type over it at once.
    auto* box = m_findWindow->findChild<QLineEdit*>(QStringLiteral("txtFind"));
    box->setFocus();
    box->selectAll();
    // The files may have changed since the last search.
    m_findWindow->search();
}

void FindMember::showMember(const MemberHit& hit)
{
    const QString area = m_window.services().areas.AreaNames(hit.areaIndex);
    auto* counties = m_window.findChild<QListWidget*>(QStringLiteral("lstCounties"));
    // Only an exact match of the area name counts; an empty list means the area is not in the
    // counties list.
    const QList<QListWidgetItem*> entries = counties->findItems(area, Qt::MatchExactly);
    // The search window is hidden on every outcome, so the main window and its status line are
    // seen either way.
    if (m_findWindow)
        m_findWindow->hide();
    m_window.raise();
    m_window.activateWindow();
    if (entries.isEmpty()) {
        // An area whose first member came in during this run joins the list at the next start.
        m_window.setStatus(hit.call + QStringLiteral(" IS IN ") + area + QStringLiteral(", NOT LISTED UNTIL THE NEXT START"));
        m_window.NotifySound();
        m_window.focusCheckinBox();
        return;
    }
    {
        const QSignalBlocker once(counties); // the handling runs here, not also on the change
        counties->setCurrentItem(entries.first());
    }
    counties->scrollToItem(entries.first());
    // Fills lst1 with the area's roster, which the loop below searches.
    m_window.lstCounties_Click();

    auto* members = m_window.findChild<CheckList*>(QStringLiteral("lst1"));
    for (int row = 0; row < members->count(); ++row) {
        // Each row's call is read back from its roster line and compared exactly with the hit's
        // call; the first matching row is made current.
        if (rosterLineCall(members->item(row)->text()) == hit.call) {
            members->setCurrentRow(row);
            members->scrollToItem(members->item(row), QAbstractItemView::PositionAtCenter);
            m_window.focusCheckinBox();
            return;
        }
    }
    // A member stored after a blank slot is found by a check-in but not shown by the roster.
    m_window.setStatus(hit.call + QStringLiteral(" IS NOT SHOWN IN THE ") + area + QStringLiteral(" ROSTER"));
    m_window.NotifySound();
    m_window.focusCheckinBox();
}

} // namespace vrax
