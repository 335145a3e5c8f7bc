// The main window's session events and the restore of a session's state.

#include "main_window.h"

#include "callsign.h"
#include "check_list.h"
#include "clock.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

namespace vrax {

void MainWindow::noteSessionEvent(SessionEvent event)
{
    event.checkins = checkinCount();
    event.traffic = trafficCount();
    event.at = m_services.clock.now();
    emit sessionEvent(event);
}

void MainWindow::restoreSession(const SessionSnapshot& snapshot)
{
    m_session.checkedIn = snapshot.checkedIn;
    m_session.MemberAdded = m_session.MemberAdded || snapshot.memberAdded;
    setCheckinCount(snapshot.checkins);
    setTrafficCount(qMax(0, snapshot.traffic));
    m_lstEarly->clear();
    m_lstEarly->addItems(snapshot.nonListed);

    // The view of the time; an area that is no longer listed gives the early check-ins.
    const QList<QListWidgetItem*> shown = m_lstCounties->findItems(snapshot.view, Qt::MatchExactly);
    {
        const QSignalBlocker once(m_lstCounties); // the handling runs here, not also on the change
        m_lstCounties->setCurrentItem(shown.isEmpty() ? m_lstCounties->item(0) : shown.first());
    }
    lstCounties_Click();
    if (m_session.CheckinMode) {
        for (const QString& line : snapshot.checkinLines)
            m_lst1->addLine(line, true);
    } else if (!m_mnuOptionsRetainCheckmark->isChecked()) {
        // Without the option a roster shows no earlier check-ins; the restored one marks every
        // station checked in, so that the operator sees who is in.
        for (int row = 0; row < m_lst1->count(); ++row)
            if (m_session.checkedIn.contains(rosterLineCall(m_lst1->item(row)->text())))
                m_lst1->setTicked(row, true);
    }
    focusCheckinBox();
}

} // namespace vrax
