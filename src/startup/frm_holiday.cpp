/*
 * Shows a modal notice with one centred OK button. It is built with an empty label, and setNotice
 * supplies both the caption and the text before the dialog is shown.
 */
#include "frm_holiday.h"

#include "centre_on_screen.h"
#include "startup_widgets.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vrax {

frmHoliday::frmHoliday(const ScreenInfo& screen, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHoliday"));
    setWindowTitle(QStringLiteral("HOLIDAY NOTICE"));
    setModal(true);
    // Empty until setNotice fills it.
    m_Label1 = makeBoldLabel(this, QStringLiteral("Label1"), QString(), 1.5);
    m_Label1->setWordWrap(true);
    m_Label1->setAlignment(Qt::AlignCenter);
    QPushButton* cmdOK = makeDialogButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(20);
    // Stretch 1 gives the label all the spare height, so the button stays at its natural size,
    // centred below it.
    layout->addWidget(m_Label1, 1);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
    resize(520, 220);
    centreOnScreen(*this, screen);
}

void frmHoliday::setNotice(const QString& caption, const QString& text)
{
    setWindowTitle(caption);
    // Word wrap is on, so long text breaks across lines instead of widening the dialog.
    m_Label1->setText(text);
}

} // namespace vrax
