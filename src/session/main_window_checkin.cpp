// The main window's check-in handling: the check-in box, the county list and the members list.

#include "main_window.h"

#include "area_roster.h"
#include "area_table.h"
#include "callsign.h"
#include "caret_line_edit.h"
#include "check_list.h"
#include "clock.h"
#include "date_text.h"
#include "folder_tree.h"
#include "member_store.h"
#include "sound_player.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

namespace vrax {

namespace {
// The net control text of a weekday code in a member's class field, or "".
QString weekdayMark(QLatin1String status)
{
    static const QList<std::pair<QString, QString>> marks = {
        {QStringLiteral("SUN"), QStringLiteral("SUNDAY NET CONTROL")},
        {QStringLiteral("MON"), QStringLiteral("MONDAY NET CONTROL")},
        {QStringLiteral("TUE"), QStringLiteral("TUESDAY NET CONTROL")},
        {QStringLiteral("WED"), QStringLiteral("WEDNESDAY NET CONTROL")},
        {QStringLiteral("FRI"), QStringLiteral("FRIDAY NET CONTROL")},
        {QStringLiteral("SAT"), QStringLiteral("SATURDAY NET CONTROL")},
    };
    if (status.startsWith(QLatin1String("THU")))
        return QStringLiteral("THURSDAY NET CONTROL");
    for (const auto& [code, text] : marks)
        if (status == code)
            return text;
    return {};
}
} // namespace

void MainWindow::noteWeekdayMark(QLatin1String status)
{
    const QString mark = weekdayMark(status);
    if (mark.isEmpty())
        return;
    m_lblStatus->setText(mark);
    const bool longText = mark.startsWith(QLatin1String("WED")) || mark.startsWith(QLatin1String("THU"))
                          || mark.startsWith(QLatin1String("SAT"));
    // A smaller font for the long texts on a narrow screen; one already smaller, in a window
    // scaled to its screen, stays as it is.
    if (longText && m_startup.ScreenWidth < 1366 && m_lblStatus->font().pointSizeF() > 14) {
        QFont font = m_lblStatus->font();
        font.setPointSize(14);
        m_lblStatus->setFont(font);
    }
}

// Unless MemberAdded is set, the status line is cleared first, so a message about a member just
// added survives this Enter until the next one.
void MainWindow::txtChkin_Enter()
{
    if (!m_session.MemberAdded)
        m_lblStatus->clear();
    // Upper-cases and trims the typed text and writes it back, so " ab1cd " is shown and searched
    // as "AB1CD"; an invalid call is reported with this cleaned text, the box is emptied and
    // nothing is searched.
    const QString call = m_txtChkin->text().toUpper().trimmed();
    m_txtChkin->setText(call);
    if (!IsValidCall(call)) {
        setStatus(call + QStringLiteral("  INVALID CALL"));
        m_txtChkin->clear();
        NotifySound();
        focusCheckinBox();
        return;
    }

    // The callback receives each status value the store passes during the search; noteWeekdayMark
    // turns a weekday code into net control text on the status line, which the outcome below may
    // then overwrite.
    const FindResult found = m_services.store.FindCall(m_services.areas, m_services.folders.dataPath(), call,
                                                       [this](QLatin1String status) { noteWeekdayMark(status); });
    // Collected before the outcome is reported, then appended at the end after whatever status the
    // outcome set.
    QStringList problems = searchProblems(found);
    m_txtChkin->clear();

    // Not in any area: the call joins the non-listed stations list and plays the tada sound;
    // lastAreaHandled takes the name at index AreaCount.
    if (!found.match) {
        m_session.lastAreaHandled = m_services.areas.AreaNames(AreaCount);
        m_lstEarly->addItem(call);
        setStatus(call + QStringLiteral(" NOT FOUND"));
        m_services.sound.play(m_services.folders.tadaSound());
        noteSessionEvent({.kind = SessionEvent::Kind::NonListed, .call = call});
    } else {
        const QString areaName = m_services.areas.AreaNames(found.match->areaIndex);
        m_session.lastAreaHandled = areaName;
        // With a roster on screen (not a check-in phase) a typed call only reports its area and is
        // never recorded.
        if (!m_session.CheckinMode) {
            setStatus(areaName + QStringLiteral(" COUNTY"));
            NotifySound();
        } else {
            // recordTyped alone decides the case; only Recorded changes the count, the list and
            // the file, while AlreadyIn and Full only report and sound.
            switch (m_session.checkedIn.recordTyped(call)) {
            case CheckedInCalls::TypedOutcome::AlreadyIn:
                setStatus(call + QStringLiteral(" Is Already Checked in"));
                NotifySound();
                break;
            case CheckedInCalls::TypedOutcome::Recorded: {
                // The station was heard: it counts, whether or not its date reaches the disk.
                const MemberRecord member = m_services.store.RecordBuffer();
                const QString line = CheckinLine(call, member.Name, member.County, member.City);
                setCheckinCount(checkinCount() + 1);
                m_lst1->addLine(line, true);
                // The date goes into the file the search opened, at the slot it matched, as short
                // date text; a click check-in writes the padded form instead.
                const QString failure = stampCheckinDate(m_services.store.CurrentAreaFile(), found.match->slot,
                                                         shortDateText(m_services.clock.today()));
                if (failure.isEmpty()) {
                    setStatus(call + QStringLiteral(" CHECKED IN"));
                } else {
                    setStatus(call + QStringLiteral(" DATE NOT SAVED (%1)").arg(failure));
                    NotifySound();
                }
                noteSessionEvent({.kind = SessionEvent::Kind::CheckedInTyped, .call = call, .name = member.Name,
                                  .county = member.County, .city = member.City, .text = line});
                break;
            }
            case CheckedInCalls::TypedOutcome::Full:
                setStatus(call + QStringLiteral(" NOT RECORDED - CHECK-IN TABLE FULL"));
                NotifySound();
                break;
            }
        }
    }
    // For example "AB1CD NOT FOUND  -  <area> NOT SEARCHED (<message>)"; the problems never
    // replace the outcome, they follow it.
    if (!problems.isEmpty())
        setStatus(status() + QStringLiteral("  -  ") + problems.join(QStringLiteral("; ")));
    focusCheckinBox();
}

// A folder problem is reported alone. Otherwise the first two unreadable areas are named and the
// rest are counted: with five, two are named and "3 MORE AREAS NOT SEARCHED" follows.
QStringList MainWindow::searchProblems(const FindResult& found) const
{
    if (!found.folderProblem.isEmpty())
        return {found.folderProblem};
    // A few areas by name; beyond that the count, so the line stays readable.
    constexpr int Named = 2;
    QStringList problems;
    for (const AreaReadError& error : found.unreadable.mid(0, Named))
        problems.append(QStringLiteral("%1 NOT SEARCHED (%2)").arg(m_services.areas.AreaNames(error.areaIndex), error.message));
    if (found.unreadable.size() > Named)
        problems.append(QStringLiteral("%1 MORE AREAS NOT SEARCHED").arg(found.unreadable.size() - Named));
    return problems;
}

// Turns a StoreError into its message, returning "" on success; any other exception passes on to
// the caller.
QString MainWindow::stampCheckinDate(const QString& path, int slot, const QString& date)
{
    try {
        m_services.store.StampLastDate(path, slot, date);
        return {};
    } catch (const StoreError& error) {
        return error.message();
    }
}

// Records the row as the one whose handling ran last, and always empties the retired and warned
// lists, even when the click leads nowhere.
void MainWindow::lstCounties_Click()
{
    const QListWidgetItem* item = m_lstCounties->currentItem();
    const QString text = item ? item->text() : QString();
    m_countyShownRow = m_lstCounties->currentRow();
    if (!m_lblStatus->text().isEmpty())
        m_lblStatus->clear();
    m_lstDS->clear();
    m_lst30->clear();
    // The first five characters pick the view: "EARLY" or "LATE " (with its space) opens a
    // check-in phase; any other non-empty text is taken as an area name.
    const QString phase = text.left(5);
    if (phase == QLatin1String("EARLY") || phase == QLatin1String("LATE "))
        showCheckinView(phase);
    else if (!text.isEmpty())
        showRoster(text);
    if (!text.isEmpty())
        noteSessionEvent({.kind = SessionEvent::Kind::ViewShown, .text = text});
}

// Enters check-in mode for the phase and empties the members list. Typed check-ins then add their
// lines to it, and clicks on it name no member.
void MainWindow::showCheckinView(const QString& phase)
{
    m_session.CheckinPhase = phase;
    focusCheckinBox();
    m_session.CheckinMode = true;
    m_fraStations->setTitle(phase == QLatin1String("EARLY") ? QStringLiteral("EARLY CHECKINS") : QStringLiteral("LATE CHECKINS"));
    m_lst1->clear();
}

// Leaves check-in mode. The home area's title gets " COUNTY MEMBERS" and others " MEMBERS".
void MainWindow::showRoster(const QString& areaName)
{
    m_session.CheckinPhase.clear();
    m_session.CheckinMode = false;
    const int index = m_services.areas.indexOf(areaName);
    m_fraStations->setTitle(areaName + (AreaTable::isHomeArea(index) ? QStringLiteral(" COUNTY MEMBERS") : QStringLiteral(" MEMBERS")));
    const QString fileName = AreaFileName(areaName);
    const QString path = m_services.folders.dataPath() + fileName;
    // Set before the file is read, so later clicks refer to this file even if reading fails.
    // lastAreaHandled gets the file name here, where a typed check-in stores the area name.
    m_session.shownAreaFile = path;
    m_session.lastAreaHandled = fileName;
    m_lst1->clear();

    AreaRoster roster;
    try {
        // On a StoreError the members list stays empty, the error shows on the status line, and no
        // checkmarks are restored.
        roster = buildAreaRoster(m_services.store, path, m_services.clock.today());
    } catch (const StoreError& error) {
        setStatus(error.message());
        NotifySound();
        focusCheckinBox();
        return;
    }
    m_lstDS->addItems(roster.retired);
    m_lst30->addItems(roster.warned);
    for (const QString& line : roster.lines)
        m_lst1->addLine(line);
    focusCheckinBox();

    // Each roster row whose call is already checked in goes through lst1_Click with
    // RestoringCheckmarks set. That click takes its already-checked-in path, ticking the row
    // without message or sound. The flag is reset after each row.
    if (m_mnuOptionsRetainCheckmark->isChecked()) {
        for (int row = 0; row < m_lst1->count(); ++row) {
            if (!m_session.checkedIn.contains(rosterLineCall(m_lst1->item(row)->text())))
                continue;
            m_session.RestoringCheckmarks = true;
            m_lst1->setTicked(row, true);
            m_lst1->setCurrentRow(row);
            lst1_Click(row);
            m_session.RestoringCheckmarks = false;
        }
    }
    // After the restored marks, whose click handling clears the status line.
    if (!roster.problems.isEmpty()) {
        setStatus(roster.problems.join(QStringLiteral("; ")));
        NotifySound();
    }
}

// Any std::exception from the handling goes to ErrorHandler, which stores the crash state and ends
// the program.
void MainWindow::lst1_Click(int row)
{
    try {
        QListWidgetItem* line = m_lst1->item(row);
        m_session.SelectedLine = line ? line->text() : QString();
        m_lblStatus->clear();
        // Only a line of the roster on screen names a member, to be looked up in that roster's
        // file; a check-in line names none.
        const bool rosterShown = !m_session.CheckinMode && !m_session.shownAreaFile.isEmpty();
        m_session.SelectedCall = rosterShown ? ParseMemberLine(m_session.SelectedLine).call : QString();
        const QString call = m_session.SelectedCall;
        if (!call.isEmpty()) {
            // Set by the delete command. If markDeleted succeeds, the flag clears and the row is
            // unticked; if it fails, the flag stays set. In both cases the return skips enabling
            // the edit commands and refocusing.
            if (m_session.DeleteCheckinPending) {
                if (m_session.checkedIn.markDeleted(call)) {
                    m_session.DeleteCheckinPending = false;
                    m_lst1->setTicked(row, false);
                    setStatus(call + QStringLiteral(" is NOT checked in"));
                    noteSessionEvent({.kind = SessionEvent::Kind::CheckinTakenBack, .call = call});
                }
                return;
            }
            // A target of 0 means the call is already checked in; any other value is the check-in
            // slot handed to checkInFromRoster.
            const int target = m_session.checkedIn.clickTarget(call);
            if (target == 0) {
                m_lst1->setTicked(row, true);
                if (!m_session.RestoringCheckmarks) {
                    setStatus(call + QStringLiteral(" IS ALREADY CHECKED IN"));
                    NotifySound();
                }
            } else {
                checkInFromRoster(row, call, target);
            }
        }
        // Reached for every click that is not a pending delete, including lines that name no
        // member.
        m_mnuEditEdit->setEnabled(true);
        m_mnuEditDelete->setEnabled(true);
        focusCheckinBox();
    } catch (const std::exception& error) {
        ErrorHandler(QString::fromStdString(error.what()));
    }
}

void MainWindow::checkInFromRoster(int row, const QString& call, int target)
{
    // The line belongs to the roster on screen, whatever file a typed search opened since.
    const QString path = m_session.shownAreaFile;
    MemberStore& store = m_services.store;
    int slot = 0;
    try {
        // Stops at the first record with the call, so the store's buffer still holds that member
        // when the event is built below. slot stays 0 when no record matches.
        store.ScanArea(path, [&](int s) {
            if (store.RecordBuffer().Call != call)
                return ScanStep::Continue;
            slot = s;
            return ScanStep::Stop;
        });
    } catch (const StoreError& error) {
        // As a typed check-in does: say why, and let the net go on.
        setStatus(call + QStringLiteral(" NOT CHECKED IN - ") + error.message());
        NotifySound();
        return;
    }
    if (!slot)
        return; // not in the roster's file (any more): ignored, as the operators know it

    // The check-in stands; only the date of the last check-in may be missing in the file.
    const QString failure = stampCheckinDate(path, slot, paddedDateText(m_services.clock.today()));
    // The call is recorded, counted and ticked even when the date write failed.
    m_session.checkedIn.put(target, call);
    setCheckinCount(checkinCount() + 1);
    m_lst1->setTicked(row, true);
    setStatus(failure.isEmpty() ? call + QStringLiteral(" CHECKED IN")
                                : call + QStringLiteral(" DATE NOT SAVED (%1)").arg(failure));
    const MemberRecord& member = store.RecordBuffer(); // the slot the scan stopped at
    noteSessionEvent({.kind = SessionEvent::Kind::CheckedInClicked, .call = call, .slot = target, .name = member.Name,
                      .county = member.County, .city = member.City});
    // A failed date write sounds the notify sound. Otherwise the ding plays unless the option
    // disables it.
    if (!failure.isEmpty())
        NotifySound();
    else if (!m_mnuOptionsDisableDing->isChecked())
        m_services.sound.play(m_services.folders.dingSound());
}

void MainWindow::lst1_MouseDown(Qt::MouseButton button, const QPoint& globalPos)
{
    // The pop-up opens only for a roster, outside both check-in phases, with a county selected and
    // a member line whose first four characters hold a space.
    if (button == Qt::RightButton) {
        const QListWidgetItem* county = m_lstCounties->currentItem();
        const QString line = currentMemberLine();
        if (m_session.CheckinPhase == QLatin1String("LATE ") || m_session.CheckinPhase == QLatin1String("EARLY")
            || !county || county->text().isEmpty() || !line.left(4).contains(u' ')) {
            focusCheckinBox(); // no menu here; the press took the focus into the list
            return;
        }
        // showPopup runs the chosen command before it returns, so that command finds this item
        // disabled; it is enabled again right after.
        m_mnuChgCtl->setEnabled(false);
        m_services.showPopup(m_mnuEdit, globalPos);
        m_mnuChgCtl->setEnabled(true);
        focusCheckinBox();
        return;
    }
    m_mnuChgCtl->setEnabled(true);
    focusCheckinBox();
}

void MainWindow::lblTraffic_MouseDown(Qt::MouseButton button)
{
    // Right click lowers the count but not below 0; any other button raises it. A right click at 0
    // changes nothing and raises no event.
    const int traffic = trafficCount();
    if (button == Qt::RightButton)
        setTrafficCount(qMax(0, traffic - 1));
    else
        setTrafficCount(qMin(32767, traffic + 1)); // the month totals hold 16-bit values
    if (trafficCount() != traffic)
        noteSessionEvent({.kind = trafficCount() > traffic ? SessionEvent::Kind::TrafficUp : SessionEvent::Kind::TrafficDown});
}

// With no row selected, it only reports and returns.
void MainWindow::mnuEditDeleteCheckin_Click()
{
    const int row = m_lst1->currentRow();
    if (row < 0) {
        setStatus(QStringLiteral("SELECT A CHECKED-IN STATION FIRST"));
        NotifySound();
        focusCheckinBox();
        return;
    }
    const QString line = m_lst1->item(row)->text();
    if (m_session.CheckinMode) {
        // In a check-in phase, the call is the text before the first space ("AB1CD  NAME ..."
        // gives "AB1CD"); a line with no space is used whole.
        const QString call = line.left(line.indexOf(u' ') < 0 ? line.size() : line.indexOf(u' '));
        if (m_session.checkedIn.markDeleted(call)) {
            setCheckinCount(checkinCount() - 1);
            setStatus(call + QStringLiteral(" REMOVED"));
            // takeItem hands the item back to the caller, so it is deleted here.
            delete m_lst1->takeItem(row);
            noteSessionEvent({.kind = SessionEvent::Kind::CheckinTakenBack, .call = call, .text = line});
        } else {
            setStatus(call + QStringLiteral(" is NOT checked in"));
            NotifySound();
        }
        focusCheckinBox();
        return;
    }
    const QString call = ParseMemberLine(line).call;
    if (call.isEmpty() || !m_session.checkedIn.contains(call)) {
        // Nothing to take back: the count stays as it is and no check-in is made.
        setStatus((call.isEmpty() ? line.trimmed() : call) + QStringLiteral(" is NOT checked in"));
        NotifySound();
        focusCheckinBox();
        return;
    }
    // On a roster the count drops here. The pending flag then makes lst1_Click take the check-in
    // back and untick the row.
    setCheckinCount(checkinCount() - 1);
    m_session.DeleteCheckinPending = true;
    m_lst1->setTicked(row, false);
    lst1_Click(row);
}

void MainWindow::cmdClear_Click()
{
    const bool listed = m_lstEarly->count() > 0;
    m_lstEarly->clear();
    // The event is raised only when the list had entries.
    if (listed)
        noteSessionEvent({.kind = SessionEvent::Kind::NonListedCleared});
    focusCheckinBox();
}

bool MainWindow::checkInAddedMember(const QString& call, const QString& line)
{
    // Returns false when the call is already in or the table is full; nothing is counted or listed
    // then.
    if (m_session.checkedIn.recordTyped(call) != CheckedInCalls::TypedOutcome::Recorded)
        return false;
    setCheckinCount(checkinCount() + 1);
    setStatus(call + QStringLiteral(" CHECKED IN"));
    m_lst1->addLine(line, true);
    // The store's buffer holds the member just added.
    const MemberRecord& member = m_services.store.RecordBuffer();
    // The member's fields go into the event only when the buffer's call matches; otherwise they
    // are empty.
    const bool fields = member.Call == call;
    noteSessionEvent({.kind = SessionEvent::Kind::CheckedInAdded, .call = call, .name = fields ? member.Name : QString(),
                      .county = fields ? member.County : QString(), .city = fields ? member.City : QString(), .text = line});
    return true;
}

} // namespace vrax
