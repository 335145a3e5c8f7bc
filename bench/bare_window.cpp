// The yardstick of the start-time measurement: a bare Qt window of the splash's size, shown and
// drawn the way the splash is (shown, waited for until the window system has it on screen, painted
// at once), after which the program ends.

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 430);
    window.show();
    QTimer giveUp;
    giveUp.setSingleShot(true);
    giveUp.start(500);
    while (window.windowHandle() && !window.windowHandle()->isExposed() && giveUp.isActive())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    window.repaint();
    std::_Exit(EXIT_SUCCESS);
}
