/*
 * Computes the main window's layout as plain data, a list of border and separator lines and a list
 * of named rectangles, without touching any widget. LayoutMainWindow builds the lines first, then
 * places each panel at fixed fractions of the client width W and height H and, inside it, its
 * controls at fractions of that panel's size. Placement goes through a Pass that appends to the
 * layout's place list, and later placements read earlier ones, so the order of set calls matters.
 * The closing moveTop and endAbove steps change rectangles already appended, and rectOf finds a
 * place by name afterwards.
 */
#include "main_window_layout.h"

#include <QtGlobal>

namespace vrax {

QRectF MainWindowLayout::rectOf(const QString& name) const
{
    // Linear search that returns the first place with the name.
    for (const ControlPlace& place : places)
        if (place.name == name)
            return place.rect;
    // A default QRectF, with zero width and height.
    return {};
}

namespace {

// Collects the places of one pass; later formulas read what earlier ones set.
class Pass {
public:
    explicit Pass(MainWindowLayout& layout) : m_layout(layout) {}

    // Returns a copy, so later moveTop or endAbove changes do not reach a rectangle a caller
    // already holds.
    QRectF set(const QString& name, double left, double top, double width, double height)
    {
        m_layout.places.append({name, QRectF(left, top, width, height)});
        return m_layout.places.last().rect;
    }
    // Width and height first, then centred in a panel `panelWidth` wide.
    QRectF centred(const QString& name, double panelWidth, double top, double width, double height)
    {
        // For example, panelWidth 3000 and width 2400 give a left of 300.
        return set(name, (panelWidth - width) / 2, top, width, height);
    }
    void moveTop(const QString& name, double top)
    {
        // Moves every place with that name, keeping its height.
        for (ControlPlace& place : m_layout.places)
            if (place.name == name)
                place.rect.moveTop(top);
    }
    // Shortens a control that would reach below `bottom`; its top stays.
    void endAbove(const QString& name, double bottom)
    {
        for (ControlPlace& place : m_layout.places)
            if (place.name == name && place.rect.bottom() > bottom)
                place.rect.setBottom(qMax(place.rect.top(), bottom));
    }

    QRectF rectOf(const QString& name) const { return m_layout.rectOf(name); }

private:
    MainWindowLayout& m_layout;
};

QString name(const char* text) { return QString::fromLatin1(text); }

void addLines(MainWindowLayout& layout, double W, double H, bool preambleShown)
{
    const auto line = [&](double x1, double y1, double x2, double y2) {
        layout.lines.append({false, QPointF(x1, y1), QPointF(x2, y2)});
    };
    // The border outline is first in the list, inset 120 twips on every side; the lines after it
    // are plain separators.
    layout.lines.append({true, QPointF(120, 120), QPointF(W - 120, H - 120)});
    // Full-height separators at W/4.8 and W/1.3 lie between the counties panel and the stations
    // panel, and left of the right-hand panels; W 12000 puts them at 2500 and about 9231.
    line(W / 4.8, 120, W / 4.8, H - 120);
    line(W / 1.3, 120, W / 1.3, H - 120);
    // Without the preamble the middle is split full height at W/2 and only its right half has a
    // rule at H/1.5. With it, that rule spans both middle columns, the W/2 split stops there, and
    // a rule at 0.55W separates the preamble from the search panel.
    if (!preambleShown) {
        line(W / 2, 120, W / 2, H - 120);
        line(W / 2, H / 1.5, W / 1.3, H / 1.5);
    } else {
        line(W / 4.8, H / 1.5, W / 1.3, H / 1.5);
        line(W / 2, 120, W / 2, H / 1.5);
        line(W * 0.55, H / 1.5, W * 0.55, H - 120);
    }
    // Two rules across the right column, at H/1.3 and H/1.5.
    line(W / 1.3, H / 1.3, W - 120, H / 1.3);
    line(W / 1.3, H / 1.5, W - 120, H / 1.5);
}

} // namespace

MainWindowLayout LayoutMainWindow(const LayoutInput& in)
{
    const double W = in.width;
    const double H = in.height;
    const bool shown = in.preambleShown;
    MainWindowLayout layout;
    // The lines depend only on W, H and the preamble flag, so they are built before any control is
    // placed.
    addLines(layout, W, H, shown);
    layout.preambleVisible = shown;
    Pass pass(layout);

    // Each panel is set in client coordinates and its controls relative to it, from the panel's
    // width fW and height fH; W 12000 and H 9000 give fraCounties 2312.4 by 8669.7.
    const QRectF counties = pass.set(name("fraCounties"), W * 0.0088, H * 0.0187, W * 0.1927, H * 0.9633);
    {
        const double fW = counties.width(), fH = counties.height();
        // The list's top is a fraction of the list height, not of the frame's height.
        const double height = fH * 0.96;
        pass.set(name("lstCounties"), fW * 0.0389, height * 0.0387, fW * 0.93, height);
    }

    // With the preamble shown the stations panel stops at 0.6349H to leave room below; otherwise
    // it runs to 0.96H.
    const QRectF stations = pass.set(name("FraStations"), W * 0.2129, H * 0.0187, W * 0.2817, shown ? H * 0.6349 : H * 0.96);
    {
        const double fW = stations.width(), fH = stations.height();
        pass.set(name("lst1"), fW * 0.0259, fH * 0.038, fW * 0.94, shown ? fH * 0.9131 : fH * 0.94);
    }

    const QRectF preamble = pass.set(name("fraPreamble"), W * 0.2129, H * 0.6748, W * 0.331, H * 0.305);
    {
        const double fW = preamble.width(), fH = preamble.height();
        // The preamble text keeps the top it had before the pass, taken from the input.
        pass.set(name("rtxtPreamble"), fW * 0.0266, in.preambleTextTop, fW * 0.938, fH - fH * 0.196);
    }

    const QRectF add = pass.set(name("fraAdd"), W * 0.505, H * 0.0187, W * 0.2588, H * 0.64);
    {
        const double fW = add.width(), fH = add.height();
        pass.centred(name("lblIDTime"), fW, fH * 0.85, fW * 0.9195, fH * 0.1082);
        pass.set(name("lblMode"), fW * 0.0565, fH * 0.08, fW * 0.6257, fH * 0.0764);
        const QRectF txtNew = pass.set(name("TxtNew"), fW * 0.0523, fH * 0.19, fW * 0.25, fH * 0.0573);
        // Each caption's left is its text box's width plus 600 twips, not its right edge; fW 3000
        // gives txtNew a width of 750 and LblNew a left of 1350.
        pass.set(name("LblNew"), txtNew.width() + 600, txtNew.top(), fW * 0.4295, fH * 0.0573);
        const QRectF txtCall = pass.set(name("txtCall"), fW * 0.0523, fH * 0.28, fW * 0.25, fH * 0.0573);
        pass.set(name("lblCall"), txtCall.width() + 600, txtCall.top(), fW * 0.2546, fH * 0.0573);
        const QRectF txtName = pass.set(name("txtName"), fW * 0.0523, fH * 0.37, fW * 0.3332, fH * 0.0573);
        const QRectF lblName = pass.set(name("lblName"), txtName.width() + 600, txtName.top(), fW * 0.2412, fH * 0.0573);
        // From here, sizes and lefts carry down from the row above, so changing one row's fraction
        // also changes the rows that copy it.
        const QRectF txtCounty = pass.set(name("txtCounty"), fW * 0.0523, fH * 0.465, txtName.width(), fH * 0.0573);
        const QRectF lblCounty = pass.set(name("lblCounty"), lblName.left(), txtCounty.top(), fW * 0.2898, txtCounty.height());
        const QRectF txtStatus = pass.set(name("txtStatus"), txtCounty.left(), fH * 0.56, txtCounty.width(), txtCounty.height());
        const QRectF lblStatus1 = pass.set(name("lblStatus1"), lblCounty.left(), txtStatus.top(), lblCounty.width(), txtStatus.height());
        const QRectF txtCS = pass.set(name("txtCS"), txtStatus.left(), fH * 0.66, fW * 0.5, lblStatus1.height());
        pass.set(name("lblCS"), txtCS.width() + 600, txtCS.top(), fW * 0.161, txtCS.height());
    }

    // With the preamble shown, the search panel sits right of it, under the H/1.5 rule; when
    // hidden, it takes the add panel's left and width. Its top is 120 twips below that rule either
    // way.
    const QRectF search = pass.set(name("FraSearch"), shown ? W * 0.5542 : add.left(), H / 1.5 + 120,
                                   shown ? W * 0.2088 : add.width(), H * 0.3048);
    {
        const double fW = search.width(), fH = search.height();
        const QRectF early = pass.set(name("lstEarly"), fW * 0.096, fH * 0.123, fW * 0.5001, fH * 0.7781);
        // The clear and refresh tops are 500 and 1500 twips less than the early list's height;
        // refresh takes clear's left and keeps the size it had before the pass.
        const QRectF clear = pass.set(name("cmdClear"), fW * 0.63, early.height() - 500, fW * 0.2594, fH * 0.107);
        pass.set(name("CmdRefresh"), clear.left(), early.height() - 1500, in.refreshButtonSize.width(),
                 in.refreshButtonSize.height());
    }

    const QRectF formData = pass.set(name("fraFormData"), W / 1.3 + 110, add.top(), W * 0.2148, H * 0.63);
    {
        const double fW = formData.width(), fH = formData.height();
        // The call sign is centred by the width it had before the pass, though the width set now
        // is 0.9 fW.
        pass.set(name("lblCallSign"), (fW - in.callSignWidth) / 2, fH * 0.0464, fW * 0.9, fH * 0.0773);
        pass.set(name("lblStatus"), fW * 0.0454, fH * 0.23, fW * 0.9, fH * 0.07);
        const QRectF chkin = pass.set(name("txtChkin"), fW * 0.0454, fH * 0.1133, fW * 0.909, fH * 0.0773);
        const QRectF chkins = pass.centred(name("lblChkins"), fW, fH * 0.31, fW * 0.2, fH * 0.07);
        const QRectF label6 = pass.centred(name("Label6"), fW, fH * 0.38, fW * 0.9, fH * 0.0515);
        // lblTraffic copies lblChkins' size, and Label1 copies Label6's.
        const QRectF traffic = pass.centred(name("lblTraffic"), fW, fH * 0.45, chkins.width(), chkins.height());
        const QRectF label1 = pass.centred(name("Label1"), fW, fH * 0.53, label6.width(), label6.height());
        // Label4 is 400 twips high whatever the panel's size.
        const QRectF label4 = pass.centred(name("Label4"), fW, fH * 0.6, fW * 0.9, 400);
        const QRectF netCtl = pass.centred(name("lblNetCtl"), fW, fH * 0.68, fW * 0.9, fH * 0.0721);
        const QRectF label2 = pass.centred(name("Label2"), fW, fH * 0.75, fW * 0.9, netCtl.height());
        const QRectF netMgr = pass.centred(name("lblNetMgr"), fW, fH * 0.83, fW * 0.9, netCtl.height());
        const QRectF change = pass.centred(name("CmdChange"), fW, fH * 0.9, fW * 0.4, fH * 0.07);

        // On a 1024 x 768 screen the net control and the net manager, each right under its caption,
        // stand one on the other on the CHANGE button, clear of the traffic count above them.
        if (in.screen == QSize(1024, 768)) {
            // Stacked upward from CmdChange's top: a top of 2000 and heights of 150 give lblNetMgr
            // 1850, Label2 1700 and lblNetCtl 1550.
            const double netMgrTop = change.top() - netMgr.height();
            const double label2Top = netMgrTop - label2.height();
            const double netCtlTop = label2Top - netCtl.height();
            pass.moveTop(name("lblNetMgr"), netMgrTop);
            pass.moveTop(name("Label2"), label2Top);
            pass.moveTop(name("lblNetCtl"), netCtlTop);
            // Never over the traffic count's caption, should the panel be too short for them all.
            pass.moveTop(name("Label4"), qMax(netCtlTop - label4.height(),
                                              qMax(traffic.height() + traffic.top() + 200, label1.bottom())));
        }
        // A label ends where the control under it begins: none lies partly under another.
        pass.endAbove(name("lblCallSign"), chkin.top());
        // Label2 is read back through the pass because the label2 copy above still has its top
        // from before the move; with fH 5000, lblNetCtl ends at 3760.5 and Label2 starts at 3750,
        // so 10.5 twips are cut.
        pass.endAbove(name("lblNetCtl"), pass.rectOf(name("Label2")).top());
        pass.endAbove(name("lblNetMgr"), change.top());
    }

    const QRectF deleted = pass.set(name("fraDeletedStations"), formData.left(), H * 0.78, formData.width(), H * 0.13);
    {
        const double fW = deleted.width(), fH = deleted.height();
        pass.set(name("lstDS"), fW * 0.02, deleted.top() * 0.035, fW * 0.95, fH * 0.65);
    }
    // The exit button has the width and left of the deleted-stations frame.
    pass.set(name("cmdExit"), deleted.left(), H * 0.934, deleted.width(), H * 0.05);
    {
        // Save and cancel are placed from the add panel's size, though they are set after the
        // panels that follow it.
        const double fW = add.width(), fH = add.height();
        const QRectF save = pass.set(name("cmdSave"), fW * 0.0523, fH * 0.76, fW * 0.1265, fH * 0.0573);
        pass.set(name("cmdCancel"), fW * 0.3, save.top(), save.width(), save.height());
    }
    // The pending frame is a fixed 972 twips high; its list is inset 100 twips on each side and
    // keeps the height it had before the pass.
    const QRectF pending = pass.set(name("fraPending"), formData.left(), H / 1.5 + 125, formData.width(), 972);
    pass.set(name("lst30"), pending.left() + 100, H / 1.5 + 500, pending.width() - 200, in.pendingListHeight);
    return layout;
}

} // namespace vrax
