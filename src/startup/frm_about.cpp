/*
 * Builds the About dialog: the program's icon down the left, the net title and a read-only text
 * box with the version, release month, program title and credits on the right, and a Close button
 * below. The layout sets the text box to a fixed height and the dialog to a fixed width, and the
 * dialog is centred on the given screen.
 */
#include "frm_about.h"

#include "centre_on_screen.h"
#include "program_texts.h"
#include "startup_widgets.h"
#include "widget_builders.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vrax {

frmAbout::frmAbout(const ScreenInfo& screen, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("VXN NET - ABOUT"));

    QLabel* image1 = makeLabel(this, QStringLiteral("Image1"), QString());
    image1->setPixmap(QApplication::windowIcon().pixmap(96, 96));
    image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    QLabel* label1 = makeBoldLabel(this, QStringLiteral("Label1"), NetTitle, 1.4);
    QLabel* lblTitle = makeBoldLabel(this, QStringLiteral("lblTitle"), QStringLiteral("SOFTWARE"));
    auto* text1 = named(new QPlainTextEdit(this), QStringLiteral("Text1"));
    text1->setReadOnly(true);
    text1->setPlainText(QStringLiteral("   VERSION 1.1\n") + ReleaseMonthYear + u'\n' + ProgramTitle + u'\n'
                        + AuthorCredit + QStringLiteral("\nNET CONTROL LOGGING, MEMBER DATABASE, MONTHLY REPORT"));
    QPushButton* cmdExit = makeDialogButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Close"));
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);

    auto* grid = new QGridLayout(this);
    // The icon spans rows 0 to 2, so the Close button in row 3 sits under the text column only.
    grid->addWidget(image1, 0, 0, 3, 1);
    grid->addWidget(label1, 0, 1);
    grid->addWidget(lblTitle, 1, 1);
    grid->addWidget(text1, 2, 1);
    grid->addWidget(cmdExit, 3, 1, Qt::AlignRight);
    // Room for six lines plus a 12-pixel margin. For example, a 16-pixel line spacing gives 6 × 16
    // + 12 = 108 pixels.
    text1->setFixedHeight(text1->fontMetrics().lineSpacing() * 6 + 12);
    // The width is fixed at 560, and the height comes from the layout after the text box's height
    // is set.
    resize(560, sizeHint().height());
    centreOnScreen(*this, screen);
}

} // namespace vrax
