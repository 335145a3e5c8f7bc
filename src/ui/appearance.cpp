/*
 * Reads the operator's stored fonts and colours from three settings sections, puts them on the
 * main window's named widgets, and writes what those widgets show back to the same keys. Three
 * tables, one per section, list each widget by object name with the properties its section may
 * set. Each Apply operation parses its keys once, walks its table and skips any name the window
 * lacks. Point sizes go through FontSizes, so a chosen size stays the base of later rescaling. The
 * font and colour operations that reach their end call afterFont or afterColor, and the save
 * operations read a few sample widgets back through fontOf and the colour getters.
 */
#include "appearance.h"

#include "appearance_values.h"
#include "control_geometry.h"
#include "main_window.h"
#include "settings_store.h"

#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLineEdit>

namespace vrax {

namespace {

// How a group sets an element's point size. Only ApplyFormFont tells Plain, Capped and NonListed
// apart; ApplyControlsFont and ApplyFormDataFont treat every value but None alike.
enum class Size {
    None,      // not touched
    Plain,     // set as read
    Capped,    // at most 14
    NonListed, // the non-listed stations frame's rule
};

// Which properties of an element a group sets.
struct Reach {
    // The widget's object name, looked up under the main window; a name the window does not have
    // is skipped, never an error.
    const char* name;
    bool family;
    bool bold;
    bool italic;
    Size size;
    // text selects the text colour and background the background colour; setTextColor and
    // setBackground then choose the palette role by the kind of widget.
    bool text;
    bool background;
};

// Section Screen. lst1 always takes MembersListFont instead of the stored family. txtChkin and
// rtxtPreamble get no size, and rtxtPreamble gets only the background colour.
constexpr Reach ControlsGroup[] = {
    {"lst1", true, true, true, Size::Plain, true, true},
    {"lstCounties", true, true, true, Size::Plain, true, true},
    {"lstSort", true, true, true, Size::Plain, true, true},
    {"lstEarly", true, true, true, Size::Plain, true, true},
    {"lstDS", true, true, true, Size::Plain, true, true},
    {"txtChkin", true, true, false, Size::None, true, true},
    {"TxtNew", true, true, true, Size::Plain, true, true},
    {"txtCall", true, true, true, Size::Plain, true, true},
    {"txtName", true, true, true, Size::Plain, true, true},
    {"txtCounty", true, true, true, Size::Plain, true, true},
    {"txtStatus", true, true, true, Size::Plain, true, true},
    {"txtCS", true, true, true, Size::Plain, true, true},
    {"rtxtPreamble", false, false, false, Size::None, false, true},
};

// Section Form. lblChkins, lblTraffic and lblCallSign are also in FormDataGroup; here they take
// family, bold and italic but no size or colour. Whichever of ApplyFormFont and ApplyFormDataFont
// runs later decides their font.
constexpr Reach FormGroup[] = {
    {"Label1", true, true, true, Size::Plain, true, false},
    {"Label2", true, true, true, Size::Plain, true, false},
    {"Label4", true, true, true, Size::Plain, true, false},
    {"Label6", true, true, true, Size::Plain, true, false},
    {"lblChkins", true, true, true, Size::None, false, false},
    {"lblTraffic", true, true, true, Size::None, false, false},
    {"lblCallSign", true, true, true, Size::None, false, false},
    {"LblNew", true, true, true, Size::Plain, true, true},
    {"lblCall", true, true, true, Size::Plain, true, true},
    {"lblName", true, true, true, Size::Plain, true, true},
    {"lblCounty", true, true, true, Size::Plain, true, true},
    {"lblStatus1", true, true, true, Size::Capped, true, true},
    {"lblCS", true, true, true, Size::Capped, true, true},
    {"lblMode", true, true, false, Size::Capped, true, false},
    {"fraCounties", true, true, true, Size::Plain, true, true},
    {"FraStations", true, true, true, Size::Plain, true, true},
    {"fraPreamble", true, true, true, Size::Plain, true, true},
    {"fraAdd", true, true, true, Size::Plain, true, true},
    {"fraFormData", true, true, true, Size::Plain, true, true},
    {"fraDeletedStations", true, true, true, Size::Plain, true, true},
    {"FraSearch", true, true, true, Size::NonListed, true, true},
};

// Section FormData. ApplyFormDataFont sets the family on every entry whatever its family flag
// says, and only when the stored family is not empty.
constexpr Reach FormDataGroup[] = {
    {"lblNetMgr", true, true, true, Size::Plain, true, false},
    {"lblNetCtl", true, true, true, Size::Plain, true, false},
    {"lblCallSign", true, true, true, Size::Plain, true, false},
    {"lblChkins", true, true, true, Size::None, true, false},
    {"lblTraffic", true, true, false, Size::None, true, false},
};

// The fixed-pitch font of the members list, whatever the operator chooses for the others.
const QString MembersListFont = QStringLiteral("Consolas");

// Lists and boxes draw their text and background in the colours of typed text; captions and
// frames in those of the window.
bool holdsText(const QWidget* widget)
{
    // Any scroll area, which list views and text edits derive from, or any line edit counts as a
    // text box.
    return qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QLineEdit*>(widget);
}

// A widget's palette comes back as a copy, so one role is changed on the copy and the whole
// palette is set again; the other roles keep their values.
void setColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

void setTextColor(QWidget* widget, const QColor& color)
{
    // Text boxes take the Text role only; other widgets take WindowText, and group boxes take Text
    // as well.
    if (holdsText(widget)) {
        setColor(widget, QPalette::Text, color);
        return;
    }
    setColor(widget, QPalette::WindowText, color);
    if (qobject_cast<QGroupBox*>(widget))
        setColor(widget, QPalette::Text, color); // the frame's caption
}

void setBackground(QWidget* widget, const QColor& color)
{
    // Text boxes take Base, the fill behind their typed text; every other widget takes Window.
    if (holdsText(widget)) {
        setColor(widget, QPalette::Base, color);
        return;
    }
    setColor(widget, QPalette::Window, color);
    // A frame fills its own background; a caption lets its frame's show through, which the
    // style draws a shade darker inside a frame than the window's colour itself.
    if (qobject_cast<QGroupBox*>(widget))
        widget->setAutoFillBackground(true);
}

// font() returns a copy, so the font is read, changed by the callable and set again. Each call is
// one setFont, so family, bold and italic are applied as separate steps.
template <typename Change> void changeFont(QWidget* widget, Change change)
{
    QFont font = widget->font();
    change(font);
    widget->setFont(font);
}

} // namespace

// Only references are kept; the window, the store and the sizes must outlive this object.
Appearance::Appearance(MainWindow& window, SettingsStore& settings, FontSizes& sizes)
    : m_window(window), m_settings(settings), m_sizes(sizes)
{
}

// findChild searches every descendant, so this is the first widget with that object name anywhere
// under the window, or nullptr.
QWidget* Appearance::element(const QString& name) const { return m_window.findChild<QWidget*>(name); }

QString Appearance::setting(const char* section, const char* key) const
{
    return m_settings.GetSetting(Vrax, QString::fromLatin1(section), QString::fromLatin1(key));
}

void Appearance::save(const char* section, const char* key, const QString& value)
{
    m_settings.SaveSetting(Vrax, QString::fromLatin1(section), QString::fromLatin1(key), value);
}

// All values are parsed before the loop. Bold or italic text that is no boolean leaves the widgets
// as they are, but a size always applies: an empty or unreadable Size gives 10 points through
// controlsFontSize.
void Appearance::ApplyControlsFont()
{
    const QString family = setting("Screen", "Font");
    const std::optional<bool> bold = settingBool(setting("Screen", "Bold"));
    const std::optional<bool> italic = settingBool(setting("Screen", "Italic"));
    const int size = controlsFontSize(setting("Screen", "Size"));
    for (const Reach& reach : ControlsGroup) {
        QWidget* widget = element(QString::fromLatin1(reach.name));
        if (!widget)
            continue;
        // The members list always gets the fixed-pitch family and hints; the stored family never
        // reaches it, while its bold, italic and size still apply.
        if (widget->objectName() == QLatin1String("lst1")) {
            changeFont(widget, [](QFont& font) {
                font.setFamily(MembersListFont);
                font.setStyleHint(QFont::TypeWriter);
                font.setFixedPitch(true);
            });
        } else if (reach.family && !family.isEmpty()) {
            changeFont(widget, [&](QFont& font) { font.setFamily(family); });
        }
        if (reach.bold && bold)
            changeFont(widget, [&](QFont& font) { font.setBold(*bold); });
        if (reach.italic && italic)
            changeFont(widget, [&](QFont& font) { font.setItalic(*italic); });
        // Set through m_sizes rather than the font, so the size is recorded as the chosen one and
        // a window rescale scales from it.
        if (reach.size != Size::None)
            m_sizes.setPointSize(*widget, size);
    }
    // update only schedules a repaint of the window, the net info labels and the members list.
    if (MaximizedRefresh) {
        m_window.update();
        for (const char* name : {"lblNetMgr", "lblNetCtl", "lblChkins", "lblTraffic", "lst1"})
            if (QWidget* widget = element(QString::fromLatin1(name)))
                widget->update();
    }
    afterFont();
}

void Appearance::ApplyControlsForeColor()
{
    // A stored value that is no plain colour changes no widget; afterColor still runs.
    if (const std::optional<QColor> color = settingColor(setting("Screen", "FGColor")))
        for (const Reach& reach : ControlsGroup)
            if (QWidget* widget = element(QString::fromLatin1(reach.name)); widget && reach.text)
                setTextColor(widget, *color);
    afterColor();
}

void Appearance::ApplyControlsBackColor()
{
    if (const std::optional<QColor> color = settingColor(setting("Screen", "BGColor")))
        for (const Reach& reach : ControlsGroup)
            if (QWidget* widget = element(QString::fromLatin1(reach.name)); widget && reach.background)
                setBackground(widget, *color);
    afterColor();
}

// Only sets CurrentLineColor: nothing is repainted here and afterColor is not called.
void Appearance::ApplyLineColor()
{
    // Anything but a colour, the empty value among them, draws black lines.
    CurrentLineColor = settingColor(setting("Form", "LineColor")).value_or(QColor(Qt::black));
}

void Appearance::ApplyFormFont()
{
    const QString family = setting("Form", "Font");
    const std::optional<bool> bold = settingBool(setting("Form", "Bold"));
    const std::optional<bool> italic = settingBool(setting("Form", "Italic"));
    // Unlike the controls' size, an unreadable or out-of-range Size gives nothing, and the loop
    // then sets no size at all while family, bold and italic still apply.
    const std::optional<double> size = formFontSize(setting("Form", "Size"));
    // The start-up screen width feeds nonListedFrameSize: a stored 18 gives FraSearch 16 on a
    // 1440-pixel-wide screen and stays 18 on a 1920-pixel one.
    const int screenWidth = m_window.startup().ScreenWidth;
    for (const Reach& reach : FormGroup) {
        QWidget* widget = element(QString::fromLatin1(reach.name));
        if (!widget)
            continue;
        if (reach.family && !family.isEmpty())
            changeFont(widget, [&](QFont& font) { font.setFamily(family); });
        if (reach.bold && bold)
            changeFont(widget, [&](QFont& font) { font.setBold(*bold); });
        if (reach.italic && italic)
            changeFont(widget, [&](QFont& font) { font.setItalic(*italic); });
        if (!size)
            continue;
        switch (reach.size) {
        case Size::None:
            break;
        case Size::Plain:
            m_sizes.setPointSize(*widget, *size);
            break;
        case Size::Capped:
            // For example a stored 16 gives these captions 14, while a stored 12 stays 12.
            m_sizes.setPointSize(*widget, cappedCaptionSize(*size));
            break;
        case Size::NonListed:
            m_sizes.setPointSize(*widget, nonListedFrameSize(*size, screenWidth));
            break;
        }
    }
    afterFont();
}

void Appearance::ApplyFormForeColor()
{
    if (const std::optional<QColor> color = settingColor(setting("Form", "FGColor")))
        for (const Reach& reach : FormGroup)
            if (QWidget* widget = element(QString::fromLatin1(reach.name)); widget && reach.text)
                setTextColor(widget, *color);
    afterColor();
}

void Appearance::ApplyFormBackColor()
{
    if (const std::optional<QColor> color = settingColor(setting("Form", "BGColor"))) {
        for (const Reach& reach : FormGroup)
            if (QWidget* widget = element(QString::fromLatin1(reach.name)); widget && reach.background)
                setBackground(widget, *color);
        // The main window's own Window role takes the colour too, and windowBackground reads it
        // back from there when saving. txtChkin, not in FormGroup, is only asked to repaint.
        setColor(&m_window, QPalette::Window, *color);
        if (QWidget* checkin = element(QStringLiteral("txtChkin")))
            checkin->update();
    }
    afterColor();
}

void Appearance::ApplyFormDataFont()
{
    const QString family = setting("FormData", "Font");
    // An empty family stops the whole group: no bold, italic or size is applied and afterFont does
    // not run.
    if (family.isEmpty())
        return;
    const std::optional<bool> bold = settingBool(setting("FormData", "Bold"));
    const std::optional<bool> italic = settingBool(setting("FormData", "Italic"));
    // Rounded down: "11.9" gives 11, while "0" or text that is no number gives nothing, and then
    // the group's sizes stay as they are.
    const std::optional<int> size = formDataFontSize(setting("FormData", "Size"));
    for (const Reach& reach : FormDataGroup) {
        QWidget* widget = element(QString::fromLatin1(reach.name));
        if (!widget)
            continue;
        changeFont(widget, [&](QFont& font) { font.setFamily(family); });
        if (reach.bold && bold)
            changeFont(widget, [&](QFont& font) { font.setBold(*bold); });
        if (reach.italic && italic)
            changeFont(widget, [&](QFont& font) { font.setItalic(*italic); });
        if (reach.size != Size::None && size)
            m_sizes.setPointSize(*widget, *size);
    }
    afterFont();
}

void Appearance::ApplyFormDataFontColor()
{
    const std::optional<QColor> color = settingColor(setting("FormData", "FontColor"));
    // A value that is no plain colour returns before afterColor, leaving ColorDialogUsed as it
    // was.
    if (!color)
        return;
    for (const Reach& reach : FormDataGroup)
        if (QWidget* widget = element(QString::fromLatin1(reach.name)); widget && reach.text)
            setTextColor(widget, *color);
    afterColor();
}

// The order matters where groups share widgets: the FormData operations run after the Form ones,
// so lblChkins, lblTraffic and lblCallSign end with the FormData family, bold and italic.
void Appearance::applyStored()
{
    ApplyControlsFont();
    ApplyControlsForeColor();
    ApplyControlsBackColor();
    ApplyLineColor();
    ApplyFormFont();
    ApplyFormForeColor();
    ApplyFormBackColor();
    ApplyFormDataFont();
    ApplyFormDataFontColor();
}

void Appearance::afterFont()
{
    // When the flag is set, the first font operation to finish clears it and moves focus to the
    // check-in box, so later operations in the same run do not move it again.
    if (!FontDialogUsed)
        return;
    FontDialogUsed = false;
    m_window.focusCheckinBox();
}

void Appearance::afterColor()
{
    // The same once-only focus move as afterFont, for ColorDialogUsed.
    if (!ColorDialogUsed)
        return;
    ColorDialogUsed = false;
    m_window.focusCheckinBox();
}

QFont Appearance::fontOf(const QString& name) const
{
    const QWidget* widget = element(name);
    if (!widget)
        return {};
    QFont font = widget->font();
    // The widget shows a size that may be scaled with the window; the chosen size from m_sizes
    // replaces it so the store gets what the operator picked. A size of 0 or less, as for a
    // pixel-sized font, keeps the widget's own size.
    if (const double size = m_sizes.pointSize(*widget); size > 0)
        font.setPointSizeF(size);
    return font;
}

QColor Appearance::textColorOf(const QString& name) const
{
    const QWidget* widget = element(name);
    if (!widget)
        return {};
    // Reads the same role that setTextColor writes for this kind of widget, so a colour set
    // through the Apply operations reads back unchanged.
    return widget->palette().color(holdsText(widget) ? QPalette::Text : QPalette::WindowText);
}

QColor Appearance::backgroundOf(const QString& name) const
{
    const QWidget* widget = element(name);
    if (!widget)
        return {};
    return widget->palette().color(holdsText(widget) ? QPalette::Base : QPalette::Window);
}

QColor Appearance::windowBackground() const { return m_window.palette().color(QPalette::Window); }

void Appearance::saveControls()
{
    // The family comes from lstCounties because lst1 carries MembersListFont whenever
    // ApplyControlsFont has run; bold, italic, size and colours come from lst1.
    if (const QWidget* counties = element(QStringLiteral("lstCounties")))
        save("Screen", "Font", counties->font().family());
    if (element(QStringLiteral("lst1"))) {
        const QFont members = fontOf(QStringLiteral("lst1"));
        save("Screen", "Bold", boolSetting(members.bold()));
        save("Screen", "Italic", boolSetting(members.italic()));
        // The chosen size, not the shown one: a chosen 9.75 is stored as "9.75" even while the
        // window shows it larger.
        save("Screen", "Size", sizeSetting(members.pointSizeF()));
        save("Screen", "FGCOLOR", colorSetting(textColorOf(QStringLiteral("lst1"))));
        save("Screen", "BGCOLOR", colorSetting(backgroundOf(QStringLiteral("lst1"))));
    }
}

void Appearance::saveForm()
{
    // Label1 stands for the whole FORM group; without it only the background is saved, taken from
    // the window's own palette.
    if (element(QStringLiteral("Label1"))) {
        const QFont caption = fontOf(QStringLiteral("Label1"));
        save("Form", "FGCOLOR", colorSetting(textColorOf(QStringLiteral("Label1"))));
        save("Form", "Font", caption.family());
        save("Form", "Bold", boolSetting(caption.bold()));
        save("Form", "Italic", boolSetting(caption.italic()));
        save("Form", "Size", sizeSetting(caption.pointSizeF()));
    }
    save("Form", "BGCOLOR", colorSetting(windowBackground()));
}

void Appearance::saveInUse()
{
    saveControls();
    saveForm();
    // lblNetMgr stands for the FormData group. The line colour is written last, from
    // CurrentLineColor, even when no Apply operation has set it.
    if (element(QStringLiteral("lblNetMgr"))) {
        const QFont value = fontOf(QStringLiteral("lblNetMgr"));
        save("FormData", "Font", value.family());
        save("FormData", "Bold", boolSetting(value.bold()));
        save("FormData", "Italic", boolSetting(value.italic()));
        save("FormData", "Size", sizeSetting(value.pointSizeF()));
        save("FormData", "FontColor", colorSetting(textColorOf(QStringLiteral("lblNetMgr"))));
    }
    save("Form", "LineColor", colorSetting(CurrentLineColor));
}

void Appearance::saveForErrorHandler()
{
    // Leaves the FormData keys and the line colour as they are stored.
    saveControls();
    saveForm();
}

} // namespace vrax
