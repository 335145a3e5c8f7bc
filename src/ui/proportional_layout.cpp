#include "proportional_layout.h"

#include "appearance.h"
#include "control_geometry.h"
#include "main_window.h"
#include "settings_store.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace vrax {

namespace {
// Room left around the window on the screen for its title bar, frame and the desktop's panel.
constexpr QSize ScreenMargins{16, 80};
// Should the screen be measured wrong, the window still opens at a usable size.
constexpr QSize SmallestStart{640, 480};

// Room a button's frame and margins take beside its caption.
constexpr int ButtonPadding = 16;
// Below this a caption would no longer be readable.
constexpr double SmallestButtonFont = 6;

int captionWidth(const QPushButton& button, const QFont& font)
{
    return QFontMetrics(font).size(Qt::TextShowMnemonic, button.text()).width() + ButtonPadding;
}

// Whole point sizes, as a font dialog offers them: a font the operator keeps by cancelling the
// dialog then reads back unchanged where sizes are rounded down.
void wholePointFonts(const QWidget& client)
{
    for (QWidget* control : client.findChildren<QWidget*>()) {
        QFont font = control->font();
        if (control->objectName().isEmpty() || font.pointSizeF() <= 0)
            continue;
        font.setPointSizeF(qMax(1.0, std::round(font.pointSizeF())));
        control->setFont(font);
    }
}

// Lets the main window place its menu bar and client area now, also while it is hidden.
void settleClientArea(MainWindow& window)
{
    window.layout()->invalidate();
    window.layout()->activate();
}
} // namespace

ProportionalLayout::ProportionalLayout(MainWindow& window, ControlGeometry& geometry, Appearance& appearance)
    : m_window(window), m_geometry(geometry), m_appearance(appearance)
{
    m_window.installEventFilter(this);
    m_window.centralWidget()->installEventFilter(this);
    if (auto* preamble = m_window.findChild<QAction*>(QStringLiteral("mnuOptionsDisablePreambleWindow")))
        connect(preamble, &QAction::toggled, this, [this] {
            if (m_loaded)
                LayoutMainWindow();
        });
}

double ProportionalLayout::twipsPerPixelX() const { return 1440.0 / m_window.logicalDpiX(); }

double ProportionalLayout::twipsPerPixelY() const { return 1440.0 / m_window.logicalDpiY(); }

QRectF ProportionalLayout::twips(const QRect& pixels) const
{
    return QRectF(pixels.x() * twipsPerPixelX(), pixels.y() * twipsPerPixelY(), pixels.width() * twipsPerPixelX(),
                  pixels.height() * twipsPerPixelY());
}

QRect ProportionalLayout::pixels(const QRectF& twips) const
{
    return QRectF(twips.x() / twipsPerPixelX(), twips.y() / twipsPerPixelY(), twips.width() / twipsPerPixelX(),
                  twips.height() / twipsPerPixelY())
        .toRect();
}

QWidget* ProportionalLayout::control(const QString& name) const { return m_window.findChild<QWidget*>(name); }

void ProportionalLayout::load()
{
    QWidget* client = m_window.centralWidget();
    settleClientArea(m_window);
    m_geometry.RecordControlGeometry(*client);

    const StartupValues& screen = m_window.startup();
    m_window.resize((QSize(screen.ScreenWidth, screen.ScreenHeight) - ScreenMargins).expandedTo(SmallestStart));
    settleClientArea(m_window);
    m_geometry.ScaleControls(*client, Qt::WindowNoState);
    wholePointFonts(*client);
    // Later resizes scale from the window as it starts.
    m_geometry.RecordControlGeometry(*client);
    m_loaded = true;
    LayoutMainWindow();
}

void ProportionalLayout::LayoutMainWindow()
{
    QWidget* client = m_window.centralWidget();
    const StartupValues& screen = m_window.startup();
    const auto* preambleOff = m_window.findChild<QAction*>(QStringLiteral("mnuOptionsDisablePreambleWindow"));
    const auto place = [this](const char* name) {
        const QWidget* widget = control(QString::fromLatin1(name));
        return widget ? twips(widget->geometry()) : QRectF();
    };

    LayoutInput input;
    input.width = client->width() * twipsPerPixelX();
    input.height = client->height() * twipsPerPixelY();
    input.preambleShown = !(preambleOff && preambleOff->isChecked());
    input.screen = QSize(screen.ScreenWidth, screen.ScreenHeight);
    input.callSignWidth = place("lblCallSign").width();
    input.preambleTextTop = place("rtxtPreamble").top();
    input.refreshButtonSize = place("CmdRefresh").size();
    input.pendingListHeight = place("lst30").height();
    m_layout = vrax::LayoutMainWindow(input);

    if (QWidget* preamble = control(QStringLiteral("fraPreamble")))
        preamble->setVisible(m_layout.preambleVisible);
    for (const ControlPlace& placed : std::as_const(m_layout.places))
        if (QWidget* widget = control(placed.name))
            widget->setGeometry(pixels(placed.rect));
    for (const ControlPlace& placed : std::as_const(m_layout.places))
        if (auto* button = qobject_cast<QPushButton*>(control(placed.name)))
            fitCaption(*button);
    if (QWidget* command1 = control(QStringLiteral("Command1"))) {
        command1->setEnabled(false);
        command1->hide();
    }
    if (QWidget* status = control(QStringLiteral("lblStatus"))) {
        QPalette palette = status->palette();
        palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        status->setPalette(palette);
        QFont font = status->font();
        font.setBold(true);
        status->setFont(font);
    }
    client->update();
}

void ProportionalLayout::fitCaption(QPushButton& button) const
{
    // A button too narrow for its caption takes the room to the right of it in its panel, and
    // where that is not enough, a smaller font.
    QFont font = button.font();
    font.setPointSizeF(m_geometry.shownPointSize(button));
    const int needed = captionWidth(button, font);
    const int room = button.parentWidget()->width() - button.x() - 4;
    const int width = qMax(button.width(), qMin(needed, room));
    if (needed > width) {
        const double fitting = font.pointSizeF() * (width - ButtonPadding) / double(needed - ButtonPadding);
        font.setPointSizeF(qMax(SmallestButtonFont, fitting));
    }
    if (font != button.font())
        button.setFont(font);
    button.resize(width, button.height());
}

void ProportionalLayout::Form_Resize()
{
    if (!m_loaded || m_window.isMinimized())
        return;
    m_geometry.ScaleControls(*m_window.centralWidget(), m_window.windowState());
    const bool firstRun =
        m_window.services().settings.GetSetting(Vrax, QStringLiteral("First"), QStringLiteral("Firstime")).isEmpty();
    if (!firstRun && m_window.isMaximized()) {
        // The stored controls font, not a stretched one, in a maximised window.
        m_appearance.MaximizedRefresh = true;
        m_appearance.ApplyControlsFont();
    }
    LayoutMainWindow();
}

void ProportionalLayout::paintLines()
{
    QPainter painter(m_window.centralWidget());
    painter.setPen(QPen(m_appearance.CurrentLineColor, 1));
    for (const LayoutLine& line : std::as_const(m_layout.lines)) {
        const QPointF from(line.from.x() / twipsPerPixelX(), line.from.y() / twipsPerPixelY());
        const QPointF to(line.to.x() / twipsPerPixelX(), line.to.y() / twipsPerPixelY());
        if (line.rectangle)
            painter.drawRect(QRectF(from, to).toRect());
        else
            painter.drawLine(from.toPoint(), to.toPoint());
    }
}

bool ProportionalLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window.centralWidget()) {
        if (event->type() == QEvent::Resize)
            Form_Resize();
        else if (event->type() == QEvent::Paint)
            paintLines();
    } else if (watched == &m_window && event->type() == QEvent::WindowStateChange) {
        Form_Resize();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vrax
