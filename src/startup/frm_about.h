#pragma once

#include <QDialog>

namespace vrax {

class ScreenInfo;

// The net's name, the program's version and its credits.
class frmAbout final : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(const ScreenInfo& screen, QWidget* parent = nullptr);
};

} // namespace vrax
