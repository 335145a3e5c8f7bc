#pragma once

#include <QDialog>

#include <functional>

class QTextEdit;

namespace vrax {

class FolderTree;
class ScreenInfo;

// The operating instructions: the whole text of "VRAXInst.txt" in the application-data folder,
// which the update check keeps current. A missing or unreadable file shows an empty text.
class frmInstr final : public QDialog {
    Q_OBJECT
public:
    // clearPrintPreambleFlag runs when EXIT closes the window (not the close box).
    frmInstr(const FolderTree& folders, const ScreenInfo& screen, std::function<void()> clearPrintPreambleFlag = {},
             QWidget* parent = nullptr);

    void cmdExit_Click();

private:
    std::function<void()> m_clearPrintPreambleFlag;
    QTextEdit* m_txtInstr = nullptr;
};

} // namespace vrax
