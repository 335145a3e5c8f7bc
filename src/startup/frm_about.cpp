#include "frm_about.h"

#include "centre_on_screen.h"
#include "program_texts.h"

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

    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(QApplication::windowIcon().pixmap(96, 96));
    image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto* label1 = new QLabel(NetTitle, this);
    label1->setObjectName(QStringLiteral("Label1"));
    QFont big = label1->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    label1->setFont(big);
    auto* lblTitle = new QLabel(QStringLiteral("SOFTWARE"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    auto* text1 = new QPlainTextEdit(this);
    text1->setObjectName(QStringLiteral("Text1"));
    text1->setReadOnly(true);
    text1->setPlainText(QStringLiteral("   VERSION 1.1\n") + ReleaseMonthYear + u'\n' + ProgramTitle + u'\n'
                        + AuthorCredit + QStringLiteral("\nNET CONTROL LOGGING, MEMBER DATABASE, MONTHLY REPORT"));
    auto* cmdExit = new QPushButton(QStringLiteral("&Close"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);

    auto* grid = new QGridLayout(this);
    grid->addWidget(image1, 0, 0, 3, 1);
    grid->addWidget(label1, 0, 1);
    grid->addWidget(lblTitle, 1, 1);
    grid->addWidget(text1, 2, 1);
    grid->addWidget(cmdExit, 3, 1, Qt::AlignRight);
    text1->setFixedHeight(text1->fontMetrics().lineSpacing() * 6 + 12);
    resize(560, sizeHint().height());
    centreOnScreen(*this, screen);
}

} // namespace vrax
