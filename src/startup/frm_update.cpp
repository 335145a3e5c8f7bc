#include "frm_update.h"

#include "screen_info.h"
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
    setModal(false);

    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Raised);
    frame->setLineWidth(2);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    auto* lblUpdate = new QLabel(QStringLiteral("CHECKING FOR UPDATES"), frame);
    lblUpdate->setObjectName(QStringLiteral("lblUpdate"));
    QFont big = lblUpdate->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.6);
    lblUpdate->setFont(big);
    auto* lblUpdate1 = new QLabel(QStringLiteral("THIS MAY TAKE A WHILE - DEPENDING ON YOUR INTERNET SPEED"), frame);
    lblUpdate1->setObjectName(QStringLiteral("lblUpdate1"));
    QFont small = lblUpdate1->font();
    small.setBold(true);
    lblUpdate1->setFont(small);

    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(32, 24, 32, 24);
    layout->setSpacing(16);
    for (QLabel* label : {lblUpdate, lblUpdate1}) {
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }

    adjustSize();
    const QSize area = screen.size();
    move((area.width() - width()) / 2, (area.height() - height()) / 2);
}

void RunUpdateCheck(UpdateServices& services, StartupValues& values, const ScreenInfo& screen)
{
    frmUpdate notice(screen);
    notice.show();
    // Draw the notice before the first fetch blocks the window thread.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    CheckForUpdates(services, values);
    notice.close();
}

} // namespace vrax
