/*
 * A fixed-size modal dialog of twelve month buttons in a grid. A click stores that month in the
 * shared MonthValues, and for DECEMBER also steps the year back. The click then accepts the
 * dialog. Closing it otherwise leaves MonthValues as it was.
 */
#include "frm_month.h"

#include "month_values.h"
#include "report_text.h"
#include "widget_builders.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vrax {

namespace {
// The object name, the shown caption (with an "&" before its keyboard shortcut letter) and the
// month text that is stored.
struct MonthButton {
    const char* name;
    const char* caption;
    const char* month;
};
const MonthButton Months[] = {
    {"cmdJan", "&JANUARY", "JANUARY"},     {"cmdFeb", "&FEBRUARY", "FEBRUARY"}, {"cmdMar", "&MARCH", "MARCH"},
    {"cmdApr", "&APRIL", "APRIL"},         {"cmdMay", "MAY", "MAY"},            {"cmdJun", "&JUNE", "JUNE"},
    {"cmdJul", "&JULY", "JULY"},           {"cmdAug", "&AUGUST", "AUGUST"},     {"cmdSep", "&SEPTEMBER", "SEPTEMBER"},
    {"cmdOct", "&OCTOBER", "OCTOBER"},     {"cmdNov", "&NOVEMBER", "NOVEMBER"}, {"cmdDec", "&DECEMBER", "DECEMBER"},
};
} // namespace

frmMonth::frmMonth(MonthValues& month, QWidget* parent) : QDialog(parent), m_month(month)
{
    setObjectName(QStringLiteral("frmMonth"));
    setWindowTitle(QStringLiteral("REPORT MONTH"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    QLabel* lblMonth = makeLabel(this, QStringLiteral("lblMonth"), QStringLiteral("Select Correct Month for Report "));
    lblMonth->setAlignment(Qt::AlignCenter);
    QFont heading = lblMonth->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.2);
    lblMonth->setFont(heading);
    layout->addWidget(lblMonth);

    // Three months to a row, the quarters of the year.
    auto* grid = new QGridLayout;
    // The loop covers exactly the twelve entries of Months.
    for (int i = 0; i < 12; ++i) {
        const MonthButton& entry = Months[i];
        QPushButton* button = makeButton(this, QString::fromLatin1(entry.name), QString::fromLatin1(entry.caption));
        button->setMinimumSize(120, 36);
        // Index over 3 gives the row and the remainder the column: MAY, index 4, sits at row 1,
        // column 1.
        grid->addWidget(button, i / 3, i % 3);
        const QString chosen = QString::fromLatin1(entry.month);
        // The month text is copied into the lambda, so each button stores its own month.
        connect(button, &QPushButton::clicked, this, [this, chosen] { choose(chosen); });
    }
    layout->addLayout(grid);
    // The size is fixed at the laid-out size hint, so the grid cannot be stretched.
    setFixedSize(sizeHint());
}

void frmMonth::choose(const QString& month)
{
    m_month.ReportMonth = month;
    // Only DECEMBER moves ReportYear, through previousYear; every other month leaves the year as
    // it was.
    if (month == QLatin1String("DECEMBER"))
        m_month.ReportYear = previousYear(m_month.ReportYear);
    // Accepting closes the modal dialog and ends the caller's exec.
    accept();
}

} // namespace vrax
