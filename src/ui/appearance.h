#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace vrax {

class FontSizes;
class MainWindow;
class SettingsStore;

// The operator's fonts and colours of the main window, in three groups each kept in a settings
// section of its own: CONTROLS (section Screen: the lists and boxes), FORM (section Form: captions,
// frames, the window's background and the line colour) and FormData (section FormData: the net
// info values). Each apply operation reads its keys and sets them on the elements of its group.
class Appearance {
public:
    Appearance(MainWindow& window, SettingsStore& settings, FontSizes& sizes);

    void ApplyControlsFont();
    void ApplyControlsForeColor();
    void ApplyControlsBackColor();
    void ApplyLineColor();
    void ApplyFormFont();
    void ApplyFormForeColor();
    void ApplyFormBackColor();
    void ApplyFormDataFont();
    void ApplyFormDataFontColor();
    // The nine, in the order above: the stored look at every start after the first.
    void applyStored();

    // The fonts and colours in use, back to their keys: at the window's close.
    void saveInUse();
    // The CONTROLS and FORM keys only: what the error handler saves.
    void saveForErrorHandler();

    // A control's font with the size the operator chose for it, and its colours.
    QFont fontOf(const QString& element) const;
    QColor textColorOf(const QString& element) const;
    QColor backgroundOf(const QString& element) const;
    QColor windowBackground() const;

    QColor CurrentLineColor = Qt::black;
    bool FontDialogUsed = false;
    bool ColorDialogUsed = false;
    bool MaximizedRefresh = false;

private:
    QWidget* element(const QString& name) const;
    QString setting(const char* section, const char* key) const;
    void save(const char* section, const char* key, const QString& value);
    void saveControls();
    void saveForm();
    void afterFont();
    void afterColor();

    MainWindow& m_window;
    SettingsStore& m_settings;
    FontSizes& m_sizes;
};

} // namespace vrax
