#pragma once

#include "frm_about.h"
#include "frm_instr.h"

#include <QPointer>

#include <functional>

namespace vrax {

class MainWindow;

// The Help menu of the main window: the instructions and the about window, each opened beside the
// main window (modeless). Opening one that is open brings that same window forward.
class HelpWindows {
public:
    // clearPrintPreambleFlag: what the instructions window's EXIT does to printing.
    HelpWindows(MainWindow& window, std::function<void()> clearPrintPreambleFlag = {});

    void mnuHelpInstructions_Click();
    void mnuAbout_Click();

    frmInstr* instructions() const { return m_instr; }
    frmAbout* about() const { return m_about; }

private:
    MainWindow& m_window;
    std::function<void()> m_clearPrintPreambleFlag;
    QPointer<frmInstr> m_instr;
    QPointer<frmAbout> m_about;
};

} // namespace vrax
