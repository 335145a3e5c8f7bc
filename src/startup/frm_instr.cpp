/*
 * Shows the operating instructions, read from a file in the application-data folder, in a
 * read-only plain-text box. The EXIT button runs the optional callback given at construction and
 * then closes the window.
 */
#include "frm_instr.h"

#include "app_data_file.h"
#include "centre_on_screen.h"
#include "startup_widgets.h"
#include "widget_builders.h"

#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vrax {

frmInstr::frmInstr(const FolderTree& folders, const ScreenInfo& screen, std::function<void()> clearPrintPreambleFlag,
                   QWidget* parent)
    : QDialog(parent), m_clearPrintPreambleFlag(std::move(clearPrintPreambleFlag))
{
    setObjectName(QStringLiteral("frmInstr"));
    setWindowTitle(QStringLiteral("VXN - Instructions"));
    m_txtInstr = named(new QTextEdit(this), QStringLiteral("txtInstr"));
    // Changes could never be saved: the text is for reading.
    m_txtInstr->setReadOnly(true);
    m_txtInstr->setAcceptRichText(false);
    QPushButton* cmdExit = makeDialogButton(this, QStringLiteral("cmdExit"), QStringLiteral("EXIT"));
    connect(cmdExit, &QPushButton::clicked, this, &frmInstr::cmdExit_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_txtInstr, 1);
    layout->addWidget(cmdExit, 0, Qt::AlignHCenter);
    resize(760, 560);

    centreOnScreen(*this, screen);
    m_txtInstr->setVisible(true);
    // The text is loaded last, after the window has been sized and centred.
    m_txtInstr->setPlainText(readSmallText(appDataFile(folders, QStringLiteral("VRAXInst.txt"))));
}

void frmInstr::cmdExit_Click()
{
    // The callback defaults to an empty std::function. Calling an empty one would throw
    // std::bad_function_call, so it runs only when it was given.
    if (m_clearPrintPreambleFlag)
        m_clearPrintPreambleFlag();
    close();
}

} // namespace vrax
