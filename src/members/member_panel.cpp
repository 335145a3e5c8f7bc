/*
 * The main window's member panel: six boxes with Save and Cancel for editing, adding, changing the
 * call of and deleting member records in area files through MemberStore. The mode is held in
 * m_nonListedAddMode, m_changeCallMode, m_modeFile and m_editCall, and m_lblMode shows it. Menu
 * commands fill the panel from the selected line of the lst1 roster, and cmdSave_Click dispatches
 * on the mode and the county. An event filter on each box handles Enter, key filtering, selection
 * on entry and checks on exit. Reads share the store's RecordBuffer: findSlot leaves the found
 * member there, and callers use it before any other store call.
 */
#include "member_panel.h"

#include "area_table.h"
#include "callsign.h"
#include "caret_line_edit.h"
#include "check_list.h"
#include "folder_tree.h"
#include "main_window.h"
#include "member_rules.h"
#include "member_store.h"
#include "message_boxes.h"
#include "settings_store.h"
#include "widget_builders.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace vrax {

namespace {
// Starts with two spaces because it is appended directly after the call, as in "W1XYZ  INVALID
// CALL".
const QString InvalidCall = QStringLiteral("  INVALID CALL");
const QString RecordNotFound = QStringLiteral("ERROR! RECORD NOT FOUND!");
const QString CallAlreadyExists = QStringLiteral("CALL ALREADY EXISTS");

bool isTyping(const QFocusEvent* event)
{
    // Another window or a menu taking the focus for a while is not the operator leaving the box.
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

// Whether the control taking the focus from a box lies in `area`; Qt has moved the focus already
// when the box hears that it lost it. True when no control takes it.
bool focusStaysIn(const QWidget* area)
{
    const QWidget* to = QApplication::focusWidget();
    return !to || area->isAncestorOf(to);
}
} // namespace

// The menu actions and lstEarly are looked up by object name in the main window, so they must
// exist before the panel is built.
MemberPanel::MemberPanel(MainWindow& window) : m_window(window)
{
    buildControls();
    connect(m_window.findChild<QAction*>(QStringLiteral("mnuEditEdit")), &QAction::triggered, this,
            [this] { mnuEditEdit_Click(); });
    connect(m_window.findChild<QAction*>(QStringLiteral("mnuChgCall")), &QAction::triggered, this,
            [this] { mnuChgCall_Click(); });
    connect(m_window.findChild<QAction*>(QStringLiteral("mnuEditDelete")), &QAction::triggered, this,
            [this] { mnuEditDelete_Click(); });
    connect(m_window.findChild<QListWidget*>(QStringLiteral("lstEarly")), &QListWidget::itemClicked, this,
            [this] { lstEarly_Click(); });
    connect(m_cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// Builds one box and its caption in the panel frame and hands the caption back through `caption`.
CaretLineEdit* MemberPanel::addBox(const QString& boxName, const QRect& boxPlace, QLabel*& caption,
                                   const QString& captionName, const QString& captionText, const QRect& captionPlace,
                                   int caretHeight, int width)
{
    QGroupBox* frame = m_window.memberPanelFrame();
    auto* box = named(new CaretLineEdit(frame), boxName);
    box->setGeometry(boxPlace);
    box->setFont(designedFont(13, false));
    box->setCaretSize(QSize(5, caretHeight)); // drawn whenever the box has the focus
    box->setMaxLength(width); // no more than the record's field keeps
    box->installEventFilter(this);
    // textEdited comes before textChanged: the filter still sees the text shown before the edit.
    connect(box, &QLineEdit::textEdited, this, [this, box](const QString& edited) { keepTypableInsert(box, edited); });
    // m_shownText keeps each box's last shown text for keepTypableInsert to compare against the
    // next edit.
    connect(box, &QLineEdit::textChanged, this, [this, box](const QString& text) { m_shownText[box] = text; });
    caption = makeLabel(frame, captionName, captionText, captionPlace, designedFont(12, true));
    return box;
}

void MemberPanel::buildControls()
{
    QGroupBox* frame = m_window.memberPanelFrame();
    m_lblMode = makeLabel(frame, QStringLiteral("lblMode"), QString(), {28, 50, 308, 48}, designedFont(12, true));
    m_TxtNew = addBox(QStringLiteral("TxtNew"), {26, 119, 123, 36}, m_LblNew, QStringLiteral("LblNew"),
                      QStringLiteral("NEW CALL"), {163, 119, 212, 36}, 35, MemberRecord::CallWidth);
    m_txtCall = addBox(QStringLiteral("txtCall"), {26, 175, 123, 36}, m_lblCall, QStringLiteral("lblCall"),
                       QStringLiteral("CALL"), {163, 175, 125, 36}, 35, MemberRecord::CallWidth);
    m_txtName = addBox(QStringLiteral("txtName"), {26, 231, 164, 36}, m_lblName, QStringLiteral("lblName"),
                       QStringLiteral("NAME"), {204, 231, 119, 36}, 35, MemberRecord::NameWidth);
    m_txtCounty = addBox(QStringLiteral("txtCounty"), {26, 290, 164, 36}, m_lblCounty, QStringLiteral("lblCounty"),
                         QStringLiteral("COUNTY"), {204, 290, 143, 36}, 35, MemberRecord::CountyWidth);
    m_txtStatus = addBox(QStringLiteral("txtStatus"), {26, 350, 164, 36}, m_lblStatus1, QStringLiteral("lblStatus1"),
                         QStringLiteral("CLASS"), {204, 350, 143, 36}, 95, MemberRecord::StatusWidth);
    m_txtCS = addBox(QStringLiteral("txtCS"), {26, 412, 246, 36}, m_lblCS, QStringLiteral("lblCS"),
                     QStringLiteral("CITY"), {286, 412, 79, 36}, 30, MemberRecord::CityWidth);

    m_cmdSave = makeButton(frame, QStringLiteral("cmdSave"), QStringLiteral("&Save"), {26, 475, 62, 36});
    m_cmdCancel = makeButton(frame, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), {148, 475, 62, 36});
    // Enabled later by a mode starting, by typing into the new-call box or by entering the name
    // box.
    m_cmdCancel->setEnabled(false); // until something is there to cancel

    QWidget::setTabOrder(m_txtCall, m_TxtNew);
    QWidget::setTabOrder(m_TxtNew, m_txtName);
    QWidget::setTabOrder(m_txtName, m_txtCounty);
    QWidget::setTabOrder(m_txtCounty, m_txtStatus);
    QWidget::setTabOrder(m_txtStatus, m_txtCS);
    QWidget::setTabOrder(m_txtCS, m_cmdSave);
    QWidget::setTabOrder(m_cmdSave, m_cmdCancel);

    // The new-call box and its caption are left out; they appear only in the change-call layout.
    for (QWidget* control : std::initializer_list<QWidget*>{m_lblMode, m_txtCall, m_lblCall, m_txtName, m_lblName,
                                                             m_txtCounty, m_lblCounty, m_txtStatus, m_lblStatus1,
                                                             m_txtCS, m_lblCS, m_cmdSave, m_cmdCancel})
        control->show();
    showLayout(Layout::Normal);
}

// The change layout shows only the old call and the new call; the normal layout shows everything
// but the new call. Buttons move only on a change between the two layouts, so repeating a layout
// leaves them where they are.
void MemberPanel::showLayout(Layout layout)
{
    const bool change = layout == Layout::ChangeCall;
    const Layout before = m_layout;
    m_layout = layout;
    m_lblCall->setText(change ? QStringLiteral("OLD CALL") : QStringLiteral("CALL"));
    m_lblCall->show();
    m_txtCall->setEnabled(true);
    if (change) {
        m_LblNew->show();
        m_TxtNew->show();
        // Into the new box before the others hide, so that the focus has somewhere to be.
        m_TxtNew->setFocus();
    } else {
        m_TxtNew->clear(); // empty before it hides: there is nothing left to check when it loses the focus
    }
    for (QWidget* control : std::initializer_list<QWidget*>{m_txtName, m_lblName, m_txtCounty, m_lblCounty,
                                                             m_txtStatus, m_lblStatus1, m_txtCS, m_lblCS}) {
        // Every box is re-enabled in both layouts; only visibility differs.
        control->setEnabled(true);
        control->setVisible(!change);
    }
    if (!change) {
        m_LblNew->hide();
        m_TxtNew->hide();
    }
    if (change && before == Layout::Normal)
        moveButtonsForChange();
    else if (!change && before == Layout::ChangeCall)
        putButtonsBack();
}

// The button positions come from changeCallButtons for the start-up screen size, in twips
// converted to pixels. The top is either an offset below the city box or an absolute value. Both
// the original and the moved positions are kept.
void MemberPanel::moveButtonsForChange()
{
    const QPoint save = m_cmdSave->pos();
    const QPoint cancel = m_cmdCancel->pos();
    const int cityTop = m_txtCS->y(); // where the city box was when the operator chose the command
    const StartupValues& screen = m_window.startup();
    const ChangeCallButtons rule = changeCallButtons(screen.ScreenWidth, screen.ScreenHeight);
    const int top = rule.topFromCity ? cityTop + twipsToPixels(rule.top) : twipsToPixels(rule.top);
    m_cmdSave->move(rule.keepLeft ? save.x() : twipsToPixels(rule.saveLeft), top);
    m_cmdCancel->move(rule.keepLeft ? cancel.x() : twipsToPixels(rule.cancelLeft), top);
    m_movedButtons = MovedButtons{save, cancel, m_cmdSave->pos(), m_cmdCancel->pos()};
}

// Buttons go back only while they still sit where moveButtonsForChange put them. The record is
// dropped either way.
void MemberPanel::putButtonsBack()
{
    // Unless the window has been laid out again meanwhile, which put them in place already.
    if (m_movedButtons && m_cmdSave->pos() == m_movedButtons->movedSave
        && m_cmdCancel->pos() == m_movedButtons->movedCancel) {
        m_cmdSave->move(m_movedButtons->save);
        m_cmdCancel->move(m_movedButtons->cancel);
    }
    m_movedButtons.reset();
}

void MemberPanel::emptyBoxes()
{
    // Clearing emits textChanged, so m_shownText follows each box to empty.
    for (CaretLineEdit* box : {m_txtCall, m_txtName, m_txtCounty, m_txtStatus, m_txtCS, m_TxtNew})
        box->clear();
}

// Resets every mode, the layout, the boxes and the mode label before a new command begins.
void MemberPanel::endPendingMode()
{
    m_changeCallMode = false;
    m_nonListedAddMode = false;
    m_modeFile.clear();
    m_editCall.clear();
    if (changeLayoutShown())
        showLayout(Layout::Normal);
    emptyBoxes();
    m_lblMode->clear();
}

// A StoreError's message is shown as it is; other standard exceptions are shown in upper case.
// Both sound a notice and end the command. Exceptions of any other type are not caught here.
void MemberPanel::guarded(const std::function<void()>& command)
{
    try {
        command();
    } catch (const StoreError& error) {
        m_window.setStatus(error.message());
        m_window.NotifySound();
    } catch (const std::exception& error) {
        m_window.setStatus(QString::fromLocal8Bit(error.what()).toUpper());
        m_window.NotifySound();
    }
}

// Returns an empty call after showing `refusal` when no roster line is selected or check-in lines
// are shown. Callers stop on empty.
QString MemberPanel::chosenMemberCall(const QString& refusal)
{
    const NetSession& session = m_window.session();
    const QString line = m_window.currentMemberLine();
    // Only a member line of an area roster names a member; check-in lines do not.
    const bool rosterShown = !session.CheckinMode && !session.shownAreaFile.isEmpty();
    const QString call = rosterShown ? ParseMemberLine(line).call : QString();
    if (call.isEmpty()) {
        m_window.setStatus(refusal);
        m_window.NotifySound();
    }
    return call;
}

bool MemberPanel::rosterOfFileShown(const QString& path) const
{
    const NetSession& session = m_window.session();
    return !session.CheckinMode && !path.isEmpty() && session.shownAreaFile == path;
}

// The file the mode began with wins. Otherwise it is the shown roster, or empty in check-in mode,
// where findSlot then finds nothing.
QString MemberPanel::fileForUpdate() const
{
    if (!m_modeFile.isEmpty())
        return m_modeFile;
    const NetSession& session = m_window.session();
    return session.CheckinMode ? QString() : session.shownAreaFile;
}

// The current row is used when it holds the old call; otherwise the first row holding it. When no
// row holds it, nothing changes.
void MemberPanel::replaceMemberLine(const QString& path, const QString& oldCall, const QString& line)
{
    if (!rosterOfFileShown(path))
        return; // another roster is on screen: this member's line is not there
    auto* list = m_window.findChild<CheckList*>(QStringLiteral("lst1"));
    int row = list->currentRow();
    if (row < 0 || ParseMemberLine(list->item(row)->text()).call != oldCall) {
        row = -1;
        for (int i = 0; i < list->count() && row < 0; ++i)
            if (ParseMemberLine(list->item(i)->text()).call == oldCall)
                row = i;
    }
    if (row >= 0)
        list->item(row)->setText(line);
}

// Returns the first member slot whose stored call equals `call` exactly, or 0 for none or for an
// empty path or call. Stopping the scan leaves that member's record in RecordBuffer.
int MemberPanel::findSlot(const QString& path, const QString& call)
{
    if (path.isEmpty() || call.isEmpty())
        return 0;
    MemberStore& store = m_window.services().store;
    int found = 0;
    store.ScanArea(path, [&](int slot) {
        const MemberRecord& read = store.RecordBuffer();
        if (read.state() != SlotState::Member || read.Call != call)
            return ScanStep::Continue;
        found = slot;
        return ScanStep::Stop;
    });
    return found;
}

// Starts an add for `call` without clearing the other boxes, ending any edit or change of call
// first.
void MemberPanel::beginNonListedAdd(const QString& call)
{
    m_changeCallMode = false;
    m_modeFile.clear();
    m_editCall.clear();
    if (changeLayoutShown())
        showLayout(Layout::Normal);
    m_nonListedAddMode = true;
    m_lblMode->setText(QStringLiteral("ADD"));
    m_cmdCancel->setEnabled(true);
    m_txtCall->setText(call);
}

void MemberPanel::lstEarly_Click()
{
    const QListWidgetItem* entry = m_window.findChild<QListWidget*>(QStringLiteral("lstEarly"))->currentItem();
    if (!entry)
        return;
    // An add already in progress keeps its boxes; any other mode is ended first.
    if (!m_nonListedAddMode)
        endPendingMode();
    m_nonListedAddMode = true;
    m_lblMode->setText(QStringLiteral("ADD"));
    m_cmdCancel->setEnabled(true);
    // With a callbook login stored, the lookup fills the panel instead.
    const bool loginStored =
        m_callbookLoginStored
            ? m_callbookLoginStored()
            : !m_window.services().settings.GetSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("QRZ PW")).isEmpty();
    // With a login stored, only the mode label and Cancel are set here; the call box stays as it
    // is.
    if (!loginStored) {
        beginNonListedAdd(entry->text());
        m_txtName->setFocus();
    }
}

void MemberPanel::mnuEditEdit_Click()
{
    guarded([this] {
        const QString call = chosenMemberCall(QStringLiteral("You must select a call to edit"));
        if (call.isEmpty())
            return;
        const QString path = m_window.session().shownAreaFile;
        const int slot = findSlot(path, call);
        // Copied straight after findSlot, while the buffer still holds this member. endPendingMode
        // then empties the boxes.
        const MemberRecord member = m_window.services().store.RecordBuffer();

        endPendingMode();
        m_modeFile = path;
        m_editCall = call;
        m_lblMode->setText(QStringLiteral("EDIT"));
        m_cmdCancel->show();
        m_cmdCancel->setEnabled(true);
        m_txtCall->setText(call);
        // With no record found, only the call is filled, and Save later reports the record as not
        // found.
        if (slot) {
            m_txtName->setText(member.Name);
            m_txtCounty->setText(member.County);
            m_txtStatus->setText(member.Status);
            m_txtCS->setText(member.City);
        }
    });
}

void MemberPanel::mnuChgCall_Click()
{
    // The menu item is enabled even when the command is refused for lack of a selection.
    m_window.findChild<QAction*>(QStringLiteral("mnuChgCtl"))->setEnabled(true);
    const QString call = chosenMemberCall(QStringLiteral("You must select a call to change"));
    if (call.isEmpty())
        return;
    endPendingMode();
    // The roster shown now is kept as the file to change, whatever roster is shown when Save is
    // pressed.
    m_modeFile = m_window.session().shownAreaFile;
    m_lblMode->setText(QStringLiteral("CHANGE CALL"));
    m_cmdCancel->setEnabled(true);
    m_txtCall->setText(call);
    showLayout(Layout::ChangeCall);
    m_changeCallMode = true;
}

void MemberPanel::mnuEditDelete_Click()
{
    guarded([this] {
        const QString call = chosenMemberCall(QStringLiteral("You must select a call to delete"));
        if (call.isEmpty())
            return;
        auto* list = m_window.findChild<CheckList*>(QStringLiteral("lst1"));
        const int row = list->currentRow();
        const QString line = list->item(row)->text();
        const QString path = m_window.session().shownAreaFile;
        MemberStore& store = m_window.services().store;
        const int slot = findSlot(path, call);
        // The whole name from the record; the line's name and city when the record is missing.
        const QString name = slot ? store.RecordBuffer().Name : ParseMemberLine(line).rest.trimmed();

        const Answer answer = m_window.services().messages.ask(
            {QStringLiteral("REMOVING RECORD FROM THE DATABASE"),
             QStringLiteral("REALLY REMOVE ") + call + u' ' + name + QStringLiteral(" FROM THE DATABASE?"),
             MessageIcon::Question, MessageButtons::YesNo, Answer::No});
        if (answer != Answer::Yes)
            return;

        if (slot) {
            // While the question was open the slot may have changed (the database update, a copy
            // of the program on another machine): only the member that was asked about goes.
            store.ReadSlot(path, slot);
            // The slot is read again and compared with the call asked about. A mismatch stops
            // without deleting anything.
            if (trimSpaces(store.RecordBuffer().Call) != call) {
                m_window.setStatus(call + QStringLiteral(" NOT DELETED - ITS RECORD HAS CHANGED. CHOOSE THE AREA AGAIN"));
                m_window.NotifySound();
                m_window.Change_Caret();
                return;
            }
            store.VacateSlot(path, slot, true);
        }
        // The roster line goes and the check-in count drops by one even when no record was found.
        delete list->takeItem(row);
        m_window.setCheckinCount(m_window.checkinCount() - 1);
        if (slot) {
            m_window.setStatus(QStringLiteral("RECORD DELETED"));
        } else {
            m_window.setStatus(QStringLiteral("RECORD NOT FOUND!"));
            m_window.NotifySound();
        }
        m_window.noteSessionEvent({.kind = SessionEvent::Kind::MemberRemoved, .call = call});
        m_window.Change_Caret();
    });
}

void MemberPanel::cmdSave_Click()
{
    guarded([this] {
        const QString county = m_txtCounty->text();
        // The change layout hides the county box, so its text is empty while a change is pending.
        // Change layout without the mode means the operator went back into the old call box, which
        // ended the change. Index 0 from the area table means the county names no area.
        if (county.isEmpty() && m_changeCallMode) {
            saveChangeOfCall();
        } else if (changeLayoutShown()) {
            // The change was ended by going back to the old call: nothing is saved, the operator
            // starts it again.
            m_modeFile.clear();
            m_editCall.clear();
            showLayout(Layout::Normal);
            m_window.focusCheckinBox();
            emptyBoxes();
            m_lblMode->clear();
            m_window.setStatus(QStringLiteral("NO CHANGE OF CALL PENDING - CHOOSE CHANGE CALLSIGN AGAIN"));
            m_window.NotifySound();
        } else if (county.isEmpty()) {
            m_txtCounty->setFocus();
        } else if (m_window.services().areas.indexOf(county) == 0) {
            // A county filled in from outside (the callbook) that names no area: as if typed.
            m_window.NotifySound();
            m_txtCounty->clear();
            m_txtCounty->setFocus();
        } else if (m_nonListedAddMode) {
            saveNewMember();
        } else {
            saveUpdate();
        }
    });
}

void MemberPanel::saveUpdate()
{
    const QString path = fileForUpdate();
    const QString call = typedCall(m_txtCall);
    // An edit writes the member it opened; a call typed over it is no way to reach another slot.
    if (!m_editCall.isEmpty() && call != m_editCall) {
        if (findSlot(path, call)) {
            m_window.setStatus(CallAlreadyExists);
            m_window.NotifySound();
        } else {
            m_window.setStatus(RecordNotFound);
        }
        return;
    }
    const int slot = findSlot(path, call);
    if (!slot) {
        m_window.setStatus(RecordNotFound);
        return;
    }
    MemberStore& store = m_window.services().store;
    // Changed in place, so any field the panel does not show keeps the value findSlot read.
    MemberRecord& record = store.RecordBuffer(); // the slot as read: LastDate stays
    record.Call = call;
    record.Name = m_txtName->text();
    record.County = m_txtCounty->text();
    record.Status = m_txtStatus->text();
    record.City = m_txtCS->text();
    store.WriteSlot(path, slot);
    m_window.setStatus(QStringLiteral("RECORD UPDATED"));
    // The roster line is rebuilt from the saved call, name and city and put in place of the old
    // call's line.
    replaceMemberLine(path, call, memberLine(call, record.Name, record.City));
    m_modeFile.clear();
    m_editCall.clear();
    m_window.focusCheckinBox();
    m_lblMode->clear();
    emptyBoxes();
}

void MemberPanel::saveNewMember()
{
    const QString call = typedCall(m_txtCall);
    // An invalid call empties the panel and ends the add, unlike a refused change of call, which
    // stays pending.
    if (!isMemberCall(call)) {
        m_window.setStatus(call + InvalidCall);
        finishAdd();
        return;
    }
    const MemberRecord fields{call, m_txtName->text(), m_txtCounty->text(), m_txtStatus->text(), m_txtCS->text(), {}};
    // The target file follows the county typed, not the roster on screen.
    const QString fileName = AreaFileName(fields.County);
    const QString path = m_window.services().folders.dataPath() + fileName;
    // The store's add looks for the call only up to the first free slot; a member after a
    // vacated slot would be added twice.
    const AddResult result = findSlot(path, call) ? AddResult{AddOutcome::AlreadyExists, 0}
                                                  : m_window.services().store.AddMember(path, fields);
    // Recorded for every outcome, including a refused add.
    m_window.session().lastAreaHandled = fileName;
    switch (result.outcome) {
    case AddOutcome::AlreadyExists:
        m_window.setStatus(CallAlreadyExists);
        m_window.NotifySound();
        break;
    case AddOutcome::NoRoom:
        m_window.setStatus(call + QStringLiteral(" NOT ADDED - THE ") + fields.County + QStringLiteral(" FILE IS FULL"));
        m_window.NotifySound();
        break;
    case AddOutcome::Added: {
        // recordForMonthlyReport sets the "ADDED" status, so a table-full note is appended to that
        // status afterwards.
        const bool checkedIn = m_window.checkInAddedMember(call, call + u' ' + fields.Name + u' ' + fields.City);
        recordForMonthlyReport(newMemberEntry(call, fields.Name, fields.County, fields.City));
        m_window.session().MemberAdded = true;
        if (!checkedIn) {
            m_window.setStatus(m_window.status() + QStringLiteral(" - NOT CHECKED IN: CHECK-IN TABLE FULL"));
            m_window.NotifySound();
        }
        break;
    }
    }
    finishAdd();
}

void MemberPanel::recordForMonthlyReport(const QString& entry)
{
    SettingsStore& settings = m_window.services().settings;
    const QString section = QStringLiteral("NewMember");
    QStringList stored;
    // Reads the keys "0" to NewMemberFreeKeys − 1 of the NewMember section; newMemberKey picks the
    // key to write from them.
    for (int key = 0; key < NewMemberFreeKeys; ++key)
        stored.append(settings.GetSetting(Vrax, section, QString::number(key)));
    // The call is the text before the first space of the entry.
    const QString call = entry.section(u' ', 0, 0);
    if (settings.SaveSetting(Vrax, section, newMemberKey(stored), entry)) {
        m_window.setStatus(call + QStringLiteral(" ADDED"));
    } else {
        m_window.setStatus(call + QStringLiteral(" ADDED - NOT RECORDED FOR THE MONTHLY REPORT: ")
                           + settings.lastWriteError());
        m_window.NotifySound();
    }
}

void MemberPanel::finishAdd()
{
    m_nonListedAddMode = false;
    m_window.focusCheckinBox();
    emptyBoxes();
    m_lblMode->clear();
}

void MemberPanel::saveChangeOfCall()
{
    // The old call is taken as it stands in its box.
    const QString oldCall = m_txtCall->text();
    const QString newCall = typedCall(m_TxtNew);
    // A refusal keeps the change pending: only the new-call box is emptied and focused.
    const auto refuse = [this](const QString& status) {
        m_window.setStatus(status);
        m_window.NotifySound();
        m_TxtNew->clear();
        m_TxtNew->setFocus();
    };
    if (!isMemberCall(newCall)) {
        // An empty new call would turn the member's slot into a free one.
        refuse(newCall + InvalidCall);
        return;
    }
    // Two members of one call: a delete would ask about one and vacate the other.
    MemberStore& store = m_window.services().store;
    // Every area is searched. An area that cannot be read stops the change, and only the first
    // such area is named.
    const FindResult held = store.FindCall(m_window.services().areas, m_window.services().folders.dataPath(), newCall);
    if (held.match) {
        refuse(CallAlreadyExists);
        return;
    }
    if (!held.unreadable.isEmpty()) {
        const AreaReadError& unread = held.unreadable.first();
        refuse(QStringLiteral("%1 NOT CHANGED - %2 NOT SEARCHED (%3)")
                   .arg(oldCall, m_window.services().areas.AreaNames(unread.areaIndex), unread.message));
        return;
    }
    // Runs after FindCall, so the buffer written back is the one findSlot read for the old call.
    const int slot = findSlot(m_modeFile, oldCall);
    if (!slot) {
        m_window.setStatus(RecordNotFound); // the change stays pending
        m_window.NotifySound();
        return;
    }
    MemberRecord& record = store.RecordBuffer(); // every other field as read
    record.Call = newCall;
    store.WriteSlot(m_modeFile, slot);
    replaceMemberLine(m_modeFile, oldCall, memberLine(newCall, record.Name, record.City));

    m_changeCallMode = false;
    m_modeFile.clear();
    showLayout(Layout::Normal);
    emptyBoxes();
    // The check-in count drops by one after the change.
    m_window.setCheckinCount(m_window.checkinCount() - 1);
    m_window.setStatus(oldCall + QStringLiteral(" CHANGED TO ") + newCall);
    m_window.noteSessionEvent({.kind = SessionEvent::Kind::CallChanged, .call = oldCall, .text = newCall});
    m_window.focusCheckinBox();
    m_lblMode->clear();
}

void MemberPanel::cmdCancel_Click()
{
    m_txtCall->clear();
    // In change mode, only the city box needs emptying besides the call, since the others are
    // hidden. Otherwise the visible boxes and the status line are cleared.
    if (m_changeCallMode) {
        m_changeCallMode = false;
        showLayout(Layout::Normal);
        m_txtCS->clear();
    } else {
        if (changeLayoutShown())
            showLayout(Layout::Normal);
        for (CaretLineEdit* box : {m_txtName, m_txtCounty, m_txtStatus, m_txtCS})
            box->clear();
        m_window.setStatus(QString());
    }
    m_nonListedAddMode = false;
    m_modeFile.clear();
    m_editCall.clear();
    m_lblMode->clear();
    m_window.focusCheckinBox();
}

bool MemberPanel::eventFilter(QObject* watched, QEvent* event)
{
    CaretLineEdit* box = nullptr;
    // Only the panel's six boxes are handled; anything else goes to the base filter.
    for (CaretLineEdit* candidate : {m_txtCall, m_txtName, m_txtCounty, m_txtStatus, m_txtCS, m_TxtNew})
        if (watched == candidate)
            box = candidate;
    if (!box)
        return QObject::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::KeyPress: {
        bool dropped = false;
        onKey(box, static_cast<QKeyEvent*>(event), dropped);
        // Returning true drops the key, so the box never sees it.
        return dropped;
    }
    case QEvent::FocusIn:
        if (isTyping(static_cast<QFocusEvent*>(event)))
            onFocusIn(box, static_cast<QFocusEvent*>(event)->reason());
        break;
    case QEvent::FocusOut:
        // A pending select-on-press ends with the focus leaving the box.
        if (m_selectOnPress == box)
            m_selectOnPress = nullptr;
        // Hidden boxes are not checked, so boxes that lose the focus while a layout hides them
        // raise no complaint.
        if (isTyping(static_cast<QFocusEvent*>(event)) && box->isVisible())
            onFocusOut(box);
        break;
    case QEvent::MouseButtonPress:
        // Swallows the press that gave the box the focus by mouse, so the click does not place the
        // caret and undo the selection.
        if (m_selectOnPress == box) {
            m_selectOnPress = nullptr;
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void MemberPanel::onKey(CaretLineEdit* box, QKeyEvent* key, bool& dropped)
{
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        onEnter(box);
        dropped = true;
        return;
    }
    // Typing into the new-call box enables Cancel; Backspace alone does not.
    if (box == m_TxtNew && key->key() != Qt::Key_Backspace)
        m_cmdCancel->setEnabled(true);
    // Call boxes take letters and digits; the others take letters only. Whatever boxAcceptsKey
    // refuses is dropped.
    const BoxKeys keys = (box == m_txtCall || box == m_TxtNew) ? BoxKeys::LettersDigits : BoxKeys::Letters;
    dropped = !boxAcceptsKey(keys, key->key(), key->text());
}

void MemberPanel::upperCase(CaretLineEdit* box)
{
    const QString upper = box->text().toUpper();
    // Text is set only when it changes, so an unchanged box keeps its caret and emits no
    // textChanged.
    if (upper != box->text())
        box->setText(upper);
}

void MemberPanel::tidy(CaretLineEdit* box)
{
    upperCase(box);
    // Call boxes are also passed through trimSpaces after the upper-casing.
    if (box == m_txtCall || box == m_TxtNew) {
        const QString call = typedCall(box);
        if (call != box->text())
            box->setText(call);
    }
}

QString MemberPanel::typedCall(const CaretLineEdit* box) const
{
    return trimSpaces(box->text());
}

void MemberPanel::keepTypableInsert(CaretLineEdit* box, const QString& edited)
{
    const BoxKeys keys = (box == m_txtCall || box == m_TxtNew) ? BoxKeys::LettersDigits : BoxKeys::Letters;
    int cursor = 0;
    // Compares against the text shown before the edit. Only when the filter changes the edit is
    // the text replaced and the cursor set where it says.
    const QString kept = vrax::keepTypableInsert(keys, m_shownText.value(box), edited, cursor);
    if (kept == edited)
        return;
    box->setText(kept);
    box->setCursorPosition(cursor);
}

bool MemberPanel::countyAccepted(CaretLineEdit* box)
{
    // An empty county is accepted here; otherwise the table must give an index above 0.
    return box->text().isEmpty() || m_window.services().areas.indexOf(box->text()) > 0;
}

void MemberPanel::onEnter(CaretLineEdit* box)
{
    if (box == m_txtCall) {
        tidy(box);
        (m_TxtNew->isHidden() ? m_txtName : m_TxtNew)->setFocus();
    } else if (box == m_txtName) {
        upperCase(box);
        m_txtCounty->setFocus();
    } else if (box == m_txtCounty) {
        upperCase(box);
        if (countyAccepted(box)) {
            m_txtStatus->setFocus();
        } else {
            m_window.NotifySound();
            // An unknown county is emptied and the focus stays in it.
            box->clear();
        }
    } else if (box == m_txtStatus) {
        if (!m_txtCS->isHidden())
            m_txtCS->setFocus();
    } else {
        // In the city and new-call boxes, Enter only tidies; the focus stays.
        tidy(box);
    }
}

void MemberPanel::onFocusIn(CaretLineEdit* box, Qt::FocusReason reason)
{
    // The focus returning to the old call box ends a pending change of call. Save then finds the
    // change layout without the mode.
    if (box == m_txtCall && m_changeCallMode) {
        // Going back to the old call ends the pending change; the old call stays.
        m_changeCallMode = false;
        m_TxtNew->clear();
        return;
    }
    if (box == m_txtName)
        m_cmdCancel->setEnabled(true);
    if (memberInPanel() && box != m_TxtNew) {
        // The member's data stay; selected, they are replaced by what the operator types.
        box->selectAll();
        // A mouse entry arms m_selectOnPress so the press that follows keeps the selection.
        if (reason == Qt::MouseFocusReason)
            m_selectOnPress = box;
        return;
    }
    // Without a member in the panel, entering a box empties it, except the county and city boxes,
    // which keep what they hold.
    if (box != m_txtCounty && box != m_txtCS)
        box->clear();
}

void MemberPanel::onFocusOut(CaretLineEdit* box)
{
    // Tidied first, so the checks below see upper-case text and a trimmed call.
    tidy(box);
    if (box == m_txtCall) {
        // A stray click into the empty box of an idle panel must not hold the focus there.
        if ((busy() || !box->text().isEmpty()) && !isMemberCall(box->text())) {
            m_window.setStatus(box->text() + InvalidCall);
            box->clear();
            m_window.NotifySound();
            box->setFocus();
        }
    } else if (box == m_txtCounty) {
        if (!countyAccepted(box)) {
            m_window.NotifySound();
            box->clear();
            box->setFocus();
        } else if (m_txtCS->text().isEmpty() && focusStaysIn(m_window.memberPanelFrame())) {
            // On to the city within the panel; the check-in box the operator went to keeps the focus.
            m_txtCS->setFocus();
        }
    } else if (box == m_TxtNew) {
        // An invalid new call is emptied and the focus moves to the old call box. That entry
        // counts as the operator's, so onFocusIn ends the pending change.
        if (!box->text().isEmpty() && !isMemberCall(box->text())) {
            m_window.setStatus(box->text() + InvalidCall);
            box->clear();
            m_window.NotifySound();
            m_txtCall->setFocus();
        }
    }
}

} // namespace vrax
