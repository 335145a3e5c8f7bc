/*
 * Shows the Christmas greeting pictures. The constructor loads the numbered GIFs from the
 * application-data folder and sizes the picture area to the largest one. While the dialog is
 * shown, TimeXmas switches to the next picture every 200 ms and Timer1 accepts the dialog after
 * 15.5 seconds. Hiding the dialog stops both timers.
 */
#include "frm_xmas.h"

#include "app_data_file.h"
#include "centre_on_screen.h"
#include "startup_widgets.h"
#include "widget_builders.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vrax {

frmXmas::frmXmas(const FolderTree& folders, const ScreenInfo& screen, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmXmas"));
    setWindowTitle(QStringLiteral("SEASON'S GREETINGS!  MERRY CHRISTMAS FROM THE VRAX NET CONTROL STATIONS"));
    setModal(true);

    // A 320 × 320 floor. expandedTo keeps the larger value in each dimension, so a 400 × 300
    // picture gives 400 × 320.
    QSize pictureSize(320, 320);
    for (int i = 0; i < int(m_pictures.size()); ++i) {
        // The files are named Xmas-0.gif, Xmas-1.gif and so on, one per slot.
        const QString path = appDataFile(folders, QStringLiteral("Xmas-%1.gif").arg(i));
        // With no path, the slot's pixmap stays null and is skipped when the pictures cycle.
        if (!path.isEmpty())
            m_pictures[size_t(i)].load(path);
        if (!m_pictures[size_t(i)].isNull())
            pictureSize = pictureSize.expandedTo(m_pictures[size_t(i)].size());
    }
    m_Image1 = makeLabel(this, QStringLiteral("Image1"), QString());
    m_Image1->setAlignment(Qt::AlignCenter);
    m_Image1->setMinimumSize(pictureSize);
    QPushButton* cmdExit = makeDialogButton(this, QStringLiteral("cmdExit"), QStringLiteral("EXIT"));
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Image1, 1);
    layout->addWidget(cmdExit, 0, Qt::AlignHCenter);

    m_Timer1 = named(new QTimer(this), QStringLiteral("Timer1"));
    // Timer1 repeats, but its first tick accepts the dialog, and hiding stops it.
    m_Timer1->setInterval(15500);
    connect(m_Timer1, &QTimer::timeout, this, &frmXmas::Timer1_Timer);
    m_TimeXmas = named(new QTimer(this), QStringLiteral("TimeXmas"));
    m_TimeXmas->setInterval(200);
    connect(m_TimeXmas, &QTimer::timeout, this, &frmXmas::TimeXmas_Timer);

    resize(sizeHint().expandedTo(QSize(560, 0)));
    centreOnScreen(*this, screen);
}

void frmXmas::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Started here, so the time runs from when the dialog appears, not from when it was built.
    m_Timer1->start();
    m_TimeXmas->start();
}

void frmXmas::hideEvent(QHideEvent* event)
{
    // Stopping here ends the cycling once accept or EXIT hides the dialog.
    m_Timer1->stop();
    m_TimeXmas->stop();
    QDialog::hideEvent(event);
}

void frmXmas::TimeXmas_Timer()
{
    // A missing picture leaves the one before it on screen.
    const QPixmap& picture = m_pictures[size_t(m_counter)];
    if (!picture.isNull())
        m_Image1->setPixmap(picture);
    // The modulo wraps the counter. With four slots it runs 0, 1, 2, 3, 0.
    m_counter = (m_counter + 1) % int(m_pictures.size());
}

void frmXmas::Timer1_Timer() { accept(); }

} // namespace vrax
