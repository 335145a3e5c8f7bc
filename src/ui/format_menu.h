#pragma once

#include <QColor>
#include <QFont>
#include <QObject>

#include <functional>
#include <optional>

namespace vrax {

class Appearance;
class MainWindow;
class SettingsStore;
class StandardDialogs;

// The Format menu of the main window: the font and colour of each appearance group chosen in
// the standard dialogs, stored, and put on the window at once.
class FormatMenu final : public QObject {
    Q_OBJECT
public:
    FormatMenu(MainWindow& window, StandardDialogs& dialogs, Appearance& appearance,
               std::function<void()> layOutWindow);

    void mnuFormatControlsFont_Click();
    void mnuFormatControlsColor_Click();
    void mnuFormatControlsBackgroundColor_Click();
    void mnuFormatFormFont_Click();
    void mnuFormatFormFontColor_Click();
    void mnuFormatFormBackgroundColor_Click();
    void mnuFormatFormLineColor_Click();
    void mnuFormatFormDataFont_Click();
    void mnuFormatFormDataFontColor_Click();

private:
    // The font the dialog gives, or on Cancel the starting font, or nothing when `cancelInterrupts`.
    std::optional<QFont> chooseFont(const QFont& start, bool cancelInterrupts);
    // The colour the dialog gives, or on Cancel the starting colour.
    QColor chooseColor(const QColor& start);
    void storeFont(const char* section, const QFont& font, const QFont& start);
    void store(const char* section, const char* key, const QString& value);
    // A store that did not reach the disk is told in the status line; the change stays on screen.
    void reportUnsaved();

    MainWindow& m_window;
    SettingsStore& m_settings;
    StandardDialogs& m_dialogs;
    Appearance& m_appearance;
    std::function<void()> m_layOutWindow;
    QString m_writeError;
};

} // namespace vrax
