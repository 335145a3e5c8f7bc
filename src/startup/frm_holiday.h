#pragma once

#include <QDialog>

class QLabel;

namespace vrax {

class ScreenInfo;

// A notice for the net control station to pass on, such as the daylight-saving change tonight.
class frmHoliday final : public QDialog {
    Q_OBJECT
public:
    explicit frmHoliday(const ScreenInfo& screen, QWidget* parent = nullptr);

    // Caption and text of the notice, set before it is shown.
    void setNotice(const QString& caption, const QString& text);

private:
    QLabel* m_Label1 = nullptr;
};

} // namespace vrax
