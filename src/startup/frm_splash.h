#pragma once

#include "startup_values.h"

#include <QWidget>

class QDialog;
class QLabel;
class QTimer;

namespace vrax {

struct StartupServices;

// The first window of the program. Its load works out the start-up values (the operator, today's
// net control, daylight saving, the update check's results) and shows the notices and questions
// of the start; a single tick five seconds later shows the Christmas greeting in season and the
// instructions on the first run, then asks for the main window, which takes the values on.
class frmsplash final : public QWidget {
    Q_OBJECT
public:
    // The splash as designed, before the 1024 x 768 rule.
    static constexpr QSize DesignedSize{640, 430};

    explicit frmsplash(StartupServices& services, QWidget* parent = nullptr);
    ~frmsplash() override;

    // The load: after the screen and the calendar notices, a failing step is skipped. The splash is
    // on screen as soon as it shows today's net control, before the update check and the offers.
    void Form_Load();
    // The start-up tick (Timer1, once).
    void Timer1_Timer();

    StartupValues& values() { return m_values; }
    bool handedOver() const { return m_handedOver; }
    bool closedBeforeHandOver() const { return m_closedEarly; }

signals:
    // The tick's hand-over: the main window opens now; the splash is closed once it is on screen.
    void openMainWindow();
    // The operator closed the splash before the tick.
    void closedEarly();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void askOperatorName();
    void askOperatorCall();
    void showOperatingSystemPicture();
    void writeFirstRunRoster();
    void showOnScreen();
    void firstPictureShown();
    void showModal(QDialog& dialog);
    void playAppDataSound(const QString& name);

    StartupServices& m_services;
    StartupValues m_values;
    bool m_handedOver = false;
    bool m_closedEarly = false;
    bool m_firstPictureShown = false;

    QLabel* m_Image1 = nullptr;
    QLabel* m_WinLogo = nullptr;
    QLabel* m_lblNetCtlName = nullptr;
    QLabel* m_lblNetCtlCall = nullptr;
    QLabel* m_lblName = nullptr;
    QLabel* m_lblGM = nullptr;
    QLabel* m_Label3 = nullptr;
    QTimer* m_Timer1 = nullptr;
};

// Runs the events of the start until the tick asks for the main window (true) or the operator
// closes the splash first (false).
bool waitForHandOver(frmsplash& splash);

} // namespace vrax
