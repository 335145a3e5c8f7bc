#pragma once

#include <QDialog>

namespace vrax {

class MonthValues;

// The month picker: twelve buttons, each setting the report's month (DECEMBER also the year
// before) and closing the picker. Closed by its frame, it changes nothing.
class frmMonth : public QDialog {
    Q_OBJECT
public:
    frmMonth(MonthValues& month, QWidget* parent);

private:
    void choose(const QString& month);

    MonthValues& m_month;
};

} // namespace vrax
