/*
 * Binds each Format menu action found on the main window to a handler. Each handler opens the font
 * or colour dialog, writes the choice under a settings section, has the appearance apply it, and
 * reports any failed write in the status line. Font handlers go through chooseFont and storeFont,
 * and colour handlers through chooseColor and store. Each store keeps only the first write error
 * since the last report; reportUnsaved, called at the end of the handlers that reach it, shows
 * that error and clears it. Both dialog helpers raise the appearance's matching dialog-used flag
 * before a dialog opens.
 */
#include "format_menu.h"

#include "appearance.h"
#include "appearance_values.h"
#include "main_window.h"
#include "settings_store.h"
#include "standard_dialogs.h"

#include <QAction>

#include <exception>

namespace vrax {

FormatMenu::FormatMenu(MainWindow& window, StandardDialogs& dialogs, Appearance& appearance,
                       std::function<void()> layOutWindow)
    : m_window(window)
    , m_settings(window.services().settings)
    , m_dialogs(dialogs)
    , m_appearance(appearance)
    , m_layOutWindow(std::move(layOutWindow))
{
    // Pairs each action's object name with its handler so the loop below connects them all in one
    // pass.
    const struct {
        const char* item;
        void (FormatMenu::*command)();
    } commands[] = {
        {"mnuFormatControlsFont", &FormatMenu::mnuFormatControlsFont_Click},
        {"mnuFormatControlsColor", &FormatMenu::mnuFormatControlsColor_Click},
        {"mnuFormatControlsBackgroundColor", &FormatMenu::mnuFormatControlsBackgroundColor_Click},
        {"mnuFormatFormFont", &FormatMenu::mnuFormatFormFont_Click},
        {"mnuFormatFormFontColor", &FormatMenu::mnuFormatFormFontColor_Click},
        {"mnuFormatFormBackgroundColor", &FormatMenu::mnuFormatFormBackgroundColor_Click},
        {"mnuFormatFormLineColor", &FormatMenu::mnuFormatFormLineColor_Click},
        {"mnuFormatFormDataFont", &FormatMenu::mnuFormatFormDataFont_Click},
        {"mnuFormatFormDataFontColor", &FormatMenu::mnuFormatFormDataFontColor_Click},
    };
    // An action the window does not have is skipped without error, so that menu item stays
    // unconnected.
    for (const auto& command : commands)
        if (auto* action = m_window.findChild<QAction*>(QString::fromLatin1(command.item)))
            connect(action, &QAction::triggered, this, command.command);
}

std::optional<QFont> FormatMenu::chooseFont(const QFont& start, bool cancelInterrupts)
{
    // The flag is raised before the dialog opens; mnuFormatControlsFont_Click and
    // mnuFormatFormFont_Click lower it again only when they stop early.
    m_appearance.FontDialogUsed = true;
    std::optional<QFont> chosen = m_dialogs.chooseFont(start, &m_window);
    // With cancelInterrupts false the result always holds a font, which is why callers passing
    // false dereference it unchecked.
    if (!chosen && !cancelInterrupts)
        chosen = start; // the dialog still holds the font in use: nothing visible changes
    return chosen;
}

QColor FormatMenu::chooseColor(const QColor& start)
{
    m_appearance.ColorDialogUsed = true;
    // Cancel yields the starting colour, so a cancelled colour command stores and applies the
    // colour already shown.
    return m_dialogs.chooseColor(start, &m_window).value_or(start);
}

void FormatMenu::store(const char* section, const char* key, const QString& value)
{
    m_settings.SaveSetting(Vrax, QString::fromLatin1(section), QString::fromLatin1(key), value);
    // Only the first non-empty error since the last report is kept; later writes in the same
    // command cannot replace it.
    if (m_writeError.isEmpty())
        m_writeError = m_settings.lastWriteError();
}

void FormatMenu::storeFont(const char* section, const QFont& font, const QFont& start)
{
    // A dialog may answer a font measured in pixels; the size in use stays then.
    const double size = font.pointSizeF() > 0 ? font.pointSizeF() : start.pointSizeF();
    // Four keys per section, Font, Bold, Italic and Size, each written through store so any of
    // them can set the error.
    store(section, "Font", font.family());
    store(section, "Bold", boolSetting(font.bold()));
    store(section, "Italic", boolSetting(font.italic()));
    // For example, a chosen font set as 16 pixels has pointSizeF -1, so with a 10-point starting
    // font Size 10 is stored.
    store(section, "Size", sizeSetting(size));
}

void FormatMenu::reportUnsaved()
{
    if (m_writeError.isEmpty())
        return;
    // Shown upper-cased after the fixed prefix, with a sound; clearing it lets the next command
    // report its own failure.
    m_window.setStatus(QStringLiteral("FORMAT NOT SAVED: %1").arg(m_writeError.toUpper()));
    m_window.NotifySound();
    m_writeError.clear();
}

void FormatMenu::mnuFormatControlsFont_Click()
{
    // Any failure here only skips what failed.
    try {
        // The counties list's current font is both the dialog's starting point and the size used
        // when the chosen font has none.
        const QFont start = m_appearance.fontOf(QStringLiteral("lstCounties"));
        storeFont("Screen", *chooseFont(start, false), start);
        m_appearance.ApplyControlsFont();
    } catch (const std::exception&) {
        m_appearance.FontDialogUsed = false;
        m_window.focusCheckinBox();
    }
    reportUnsaved();
}

void FormatMenu::mnuFormatControlsColor_Click()
{
    // The stations list lst1 supplies the starting colour for the controls' foreground.
    store("Screen", "FGcolor", colorSetting(chooseColor(m_appearance.textColorOf(QStringLiteral("lst1")))));
    m_appearance.ApplyControlsForeColor();
    reportUnsaved();
}

void FormatMenu::mnuFormatControlsBackgroundColor_Click()
{
    store("Screen", "BGcolor", colorSetting(chooseColor(m_appearance.backgroundOf(QStringLiteral("lst1")))));
    m_appearance.ApplyControlsBackColor();
    reportUnsaved();
}

void FormatMenu::mnuFormatFormFont_Click()
{
    try {
        const QFont start = m_appearance.fontOf(QStringLiteral("Label1"));
        // Unlike the controls font, this command passes true, so Cancel yields nothing and the
        // branch below returns.
        const std::optional<QFont> chosen = chooseFont(start, true);
        if (!chosen) {
            // Cancel interrupts the command: nothing is stored or applied.
            m_appearance.FontDialogUsed = false;
            m_window.focusCheckinBox();
            return;
        }
        storeFont("Form", *chosen, start);
        m_appearance.ApplyFormFont();
    } catch (const std::exception& error) {
        // The error goes to the window's error handler and the method returns before
        // reportUnsaved, so a write error noted before the throw stays in m_writeError until a
        // later command reports it.
        m_window.ErrorHandler(QString::fromLocal8Bit(error.what()));
        return;
    }
    reportUnsaved();
}

void FormatMenu::mnuFormatFormFontColor_Click()
{
    store("Form", "FGcolor", colorSetting(chooseColor(m_appearance.textColorOf(QStringLiteral("Label1")))));
    m_appearance.ApplyFormForeColor();
    reportUnsaved();
}

void FormatMenu::mnuFormatFormBackgroundColor_Click()
{
    // The window background is the starting colour; update repaints the window, which no other
    // colour command here calls.
    store("Form", "BGcolor", colorSetting(chooseColor(m_appearance.windowBackground())));
    m_appearance.ApplyFormBackColor();
    m_window.update();
    reportUnsaved();
}

void FormatMenu::mnuFormatFormLineColor_Click()
{
    // After the line colour is stored and applied, the layout callback given to the constructor
    // runs, then the colour flag is lowered and focus returns to the check-in box.
    store("Form", "LineColor", colorSetting(chooseColor(m_appearance.CurrentLineColor)));
    m_appearance.ApplyLineColor();
    m_layOutWindow();
    m_appearance.ColorDialogUsed = false;
    m_window.focusCheckinBox();
    reportUnsaved();
}

void FormatMenu::mnuFormatFormDataFont_Click()
{
    const QFont start = m_appearance.fontOf(QStringLiteral("lblNetMgr"));
    // lblNetMgr's font is the start for the form data group, and Cancel keeps it, as in the
    // controls font command.
    storeFont("FormData", *chooseFont(start, false), start);
    m_appearance.ApplyFormDataFont();
    reportUnsaved();
}

void FormatMenu::mnuFormatFormDataFontColor_Click()
{
    // lblChkins supplies the starting colour for the form data text.
    store("FormData", "FontColor", colorSetting(chooseColor(m_appearance.textColorOf(QStringLiteral("lblChkins")))));
    m_appearance.ApplyFormDataFontColor();
    reportUnsaved();
}

} // namespace vrax
