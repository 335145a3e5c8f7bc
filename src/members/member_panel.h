#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QEvent;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace vrax {

class CaretLineEdit;
class MainWindow;

// The member info panel of the main window (frame fraAdd): edits a member of the roster on
// screen, adds a non-listed station as a member, changes a member's callsign and deletes a
// member. It builds its controls inside the frame and answers the Edit menu commands and a
// left click in the non-listed list.
//
// The commands act on the area file of the roster on screen when the command was chosen, not
// on the store's current area file, which a typed check-in search moves.
class MemberPanel : public QObject {
    Q_OBJECT
public:
    explicit MemberPanel(MainWindow& window);

    bool NonListedAddMode() const { return m_nonListedAddMode; }
    bool ChangeCallMode() const { return m_changeCallMode; }

    // Turns the panel to adding `call` as a new member. Meant to be called after the boxes
    // have been filled (by the callbook lookup): it ends an edit or a change of call without
    // emptying the boxes, and moves no focus.
    void beginNonListedAdd(const QString& call);
    // Tells whether a callbook login is stored (a left click in the non-listed list then leaves
    // the panel to the lookup). Without it the settings' QRZ password entry decides.
    void setCallbookLoginCheck(std::function<bool()> loginStored) { m_callbookLoginStored = std::move(loginStored); }

    void mnuEditEdit_Click();
    void mnuChgCall_Click();
    void mnuEditDelete_Click();
    void lstEarly_Click();
    void cmdSave_Click();
    void cmdCancel_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Layout { Normal, ChangeCall };

    void buildControls();
    CaretLineEdit* addBox(const QString& boxName, const QRect& boxPlace, QLabel*& caption,
                          const QString& captionName, const QString& captionText, const QRect& captionPlace,
                          int caretHeight, int width);
    void showLayout(Layout layout);
    void moveButtonsForChange();
    void putButtonsBack();
    bool changeLayoutShown() const { return m_layout == Layout::ChangeCall; }

    // A member's data are in the panel: an edit or an add.
    bool memberInPanel() const { return !m_editCall.isEmpty() || m_nonListedAddMode; }
    // Adding, editing or changing a call.
    bool busy() const { return memberInPanel() || m_changeCallMode || changeLayoutShown(); }
    void endPendingMode();
    void emptyBoxes();
    void finishAdd();

    // The member line the Edit commands act on, or "" after refusing with `refusal`.
    QString chosenMemberCall(const QString& refusal);
    QString fileForUpdate() const;
    bool rosterOfFileShown(const QString& path) const;
    // Puts the rebuilt line of a member in place of its old one, when its area is on screen.
    void replaceMemberLine(const QString& path, const QString& oldCall, const QString& line);
    // The slot of `call` in the area file, 0 when absent; the store's buffer then holds it.
    int findSlot(const QString& path, const QString& call);
    // Runs a command; a file error is reported in the status line with the notice sound.
    void guarded(const std::function<void()>& command);

    void saveChangeOfCall();
    void saveNewMember();
    void saveUpdate();
    void recordForMonthlyReport(const QString& entry);

    void onKey(CaretLineEdit* box, QKeyEvent* key, bool& dropped);
    void onEnter(CaretLineEdit* box);
    void onFocusIn(CaretLineEdit* box, Qt::FocusReason reason);
    void onFocusOut(CaretLineEdit* box);
    bool countyAccepted(CaretLineEdit* box);
    void upperCase(CaretLineEdit* box);
    // Upper case, and for a callsign box without the blanks around the call.
    void tidy(CaretLineEdit* box);
    QString typedCall(const CaretLineEdit* box) const;
    void keepTypableInsert(CaretLineEdit* box, const QString& edited);

    MainWindow& m_window;
    std::function<bool()> m_callbookLoginStored;
    bool m_nonListedAddMode = false;
    bool m_changeCallMode = false;
    Layout m_layout = Layout::Normal;
    // The area file of the roster on which Edit or Change CallSign was chosen.
    QString m_modeFile;
    // Where a change of call took Save and Cancel from, and where it put them.
    struct MovedButtons {
        QPoint save;
        QPoint cancel;
        QPoint movedSave;
        QPoint movedCancel;
    };
    std::optional<MovedButtons> m_movedButtons;
    // The call of the member opened by Edit; Save in the edit writes this member only.
    QString m_editCall;
    // A box that took the focus from a mouse press and selected its text: that press must not
    // put the cursor into the text and so undo the selection.
    CaretLineEdit* m_selectOnPress = nullptr;
    // What each box showed before the edit now under way.
    QHash<const CaretLineEdit*, QString> m_shownText;

    CaretLineEdit* m_txtCall = nullptr;
    CaretLineEdit* m_txtName = nullptr;
    CaretLineEdit* m_txtCounty = nullptr;
    CaretLineEdit* m_txtStatus = nullptr;
    CaretLineEdit* m_txtCS = nullptr;
    CaretLineEdit* m_TxtNew = nullptr;
    QLabel* m_lblCall = nullptr;
    QLabel* m_lblName = nullptr;
    QLabel* m_lblCounty = nullptr;
    QLabel* m_lblStatus1 = nullptr;
    QLabel* m_lblCS = nullptr;
    QLabel* m_LblNew = nullptr;
    QLabel* m_lblMode = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};

} // namespace vrax
