#pragma once

#include <QDialog>
#include <QPixmap>

#include <array>

class QLabel;
class QTimer;

namespace vrax {

class FolderTree;
class ScreenInfo;

// The Christmas greeting: three pictures in turn, every 200 milliseconds, until EXIT or, at the
// latest, 15.5 seconds after it opened.
class frmXmas final : public QDialog {
    Q_OBJECT
public:
    frmXmas(const FolderTree& folders, const ScreenInfo& screen, QWidget* parent = nullptr);

    void TimeXmas_Timer();
    void Timer1_Timer();

    // The picture the next TimeXmas tick shows: 0, 1 or 2.
    int frameCounter() const { return m_counter; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::array<QPixmap, 3> m_pictures; // "Xmas-0.gif" to "Xmas-2.gif"; a missing one stays null
    int m_counter = 0;
    QLabel* m_Image1 = nullptr;
    QTimer* m_Timer1 = nullptr;
    QTimer* m_TimeXmas = nullptr;
};

} // namespace vrax
