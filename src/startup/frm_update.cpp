/*
 * Builds a frameless, always-on-top box with two centred lines that announce the update check.
 * RunUpdateCheck shows the box modelessly, paints it once, runs the check on the window thread and
 * then closes the box.
 */
#include "frm_update.h"

#include "centre_on_screen.h"
#include "startup_widgets.h"
#include "update_checker.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace vrax {

frmUpdate::frmUpdate(const ScreenInfo& screen, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmUpdate"));
    // Modeless, so show() returns at once and the caller can go on to the check.
    setModal(false);

    // With no window frame, this box supplies the visible border.
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Raised);
    frame->setLineWidth(2);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    QLabel* lblUpdate = makeBoldLabel(frame, QStringLiteral("lblUpdate"), QStringLiteral("CHECKING FOR UPDATES"), 1.6);
    QLabel* lblUpdate1 = makeBoldLabel(frame, QStringLiteral("lblUpdate1"),
                                       QStringLiteral("THIS MAY TAKE A WHILE - DEPENDING ON YOUR INTERNET SPEED"));

    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(32, 24, 32, 24);
    layout->setSpacing(16);
    for (QLabel* label : {lblUpdate, lblUpdate1}) {
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }

    // The dialog is sized first, so the centring works with its final size.
    adjustSize();
    centreOnScreen(*this, screen);
}

void RunUpdateCheck(UpdateServices& services, StartupValues& values, const ScreenInfo& screen)
{
    frmUpdate notice(screen);
    notice.show();
    // Draw the notice before the first fetch blocks the window thread.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    CheckForUpdates(services, values);
    // The notice is a local. If the check throws, the notice is still destroyed when the stack
    // unwinds.
    notice.close();
}

} // namespace vrax
