/*
 * Unit tests for the presentation helpers: font sizes, booleans and colours read from and written
 * back to stored strings, size caps, and the main window layout. Each layout test builds a
 * LayoutInput with client(), runs LayoutMainWindow, and checks the result either through rectOf by
 * control name or through its list of lines. Expected rectangles are written as the same fractions
 * of the client or panel size that the layout uses, so a changed fraction shows up as a named
 * rectangle mismatch. Table-driven tests pair a _data slot that adds rows with a slot that fetches
 * them.
 */
#include "appearance_values.h"
#include "main_window_layout.h"

#include <QtTest>

using namespace vrax;

namespace {

// A client area of 16000 x 12000 twips, with what the layout leaves unchanged.
LayoutInput client(bool preambleShown, QSize screen = QSize(1280, 960))
{
    // The fields other than the first four are fixed because the expectations below reuse them as
    // constants: 310 is rtxtPreamble's top, 1300 x 450 is CmdRefresh's size, 1000 centres
    // lblCallSign and 480 is lst30's height.
    LayoutInput input;
    input.width = 16000;
    input.height = 12000;
    input.preambleShown = preambleShown;
    input.screen = screen;
    input.callSignWidth = 1000;
    input.preambleTextTop = 310;
    input.refreshButtonSize = QSizeF(1300, 450);
    input.pendingListHeight = 480;
    return input;
}

// Fails the current test and names the control and both rectangles, so a failure shows which edge
// moved.
void compareRect(const QRectF& actual, const QRectF& expected, const char* name)
{
    // A tolerance of 0.01 twip per edge absorbs floating point differences between the fractions
    // multiplied here and those in the layout, which an exact QCOMPARE of doubles would report.
    const auto near = [](double a, double b) { return qAbs(a - b) < 0.01; };
    // QFAIL returns from compareRect, not from the calling slot.
    if (!(near(actual.left(), expected.left()) && near(actual.top(), expected.top())
          && near(actual.width(), expected.width()) && near(actual.height(), expected.height())))
        QFAIL(qPrintable(QStringLiteral("%1: (%2, %3, %4, %5) instead of (%6, %7, %8, %9)")
                             .arg(QString::fromLatin1(name))
                             .arg(actual.left()).arg(actual.top()).arg(actual.width()).arg(actual.height())
                             .arg(expected.left()).arg(expected.top()).arg(expected.width()).arg(expected.height())));
}

// The controls each panel holds, as the window builds them.
const QList<std::pair<const char*, QStringList>>& panelControls()
{
    // The list is built once, and its order matters: noControlLiesOverAnotherInItsPanel reaches
    // fraFormData's controls by index 5.
    static const QList<std::pair<const char*, QStringList>> panels{
        {"fraCounties", {"lstCounties"}},
        {"FraStations", {"lst1"}},
        {"fraPreamble", {"rtxtPreamble"}},
        {"fraAdd",
         {"lblIDTime", "lblMode", "TxtNew", "LblNew", "txtCall", "lblCall", "txtName", "lblName", "txtCounty",
          "lblCounty", "txtStatus", "lblStatus1", "txtCS", "lblCS", "cmdSave", "cmdCancel"}},
        {"FraSearch", {"lstEarly", "cmdClear", "CmdRefresh"}},
        {"fraFormData",
         {"lblCallSign", "txtChkin", "lblStatus", "lblChkins", "Label6", "lblTraffic", "Label1", "Label4", "lblNetCtl",
          "Label2", "lblNetMgr", "CmdChange"}},
        {"fraDeletedStations", {"lstDS"}},
    };
    return panels;
}

// More than a rounding error of common area.
bool overlap(const QRectF& a, const QRectF& b)
{
    // intersected gives an empty rectangle for disjoint inputs, whose zero sides fail both tests;
    // the 0.5 threshold lets edges that touch, or meet within rounding, pass.
    const QRectF common = a.intersected(b);
    return common.width() > 0.5 && common.height() > 0.5;
}

} // namespace

class PresentationLogicTest : public QObject {
    Q_OBJECT

private slots:
    // Each row is one stored string and what the three readers make of it. controlsFontSize falls
    // back to 10, while the other two give an empty optional, which the test reads as 0. For
    // example, "9.75" gives 9 to the integer readers and 9.75 to the form reader; " 14pt" gives 14
    // to the integer readers but nothing to the form reader; "0.5" is kept only by the form
    // reader.
    void sizesReadAsEachGroupReadsThem_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("controls");
        QTest::addColumn<double>("form");   // 0: not a size, left alone
        QTest::addColumn<int>("formData");  // 0: not a size, left alone
        QTest::newRow("whole") << "12" << 12 << 12.0 << 12;
        QTest::newRow("fraction") << "9.75" << 9 << 9.75 << 9;
        QTest::newRow("empty") << "" << 10 << 0.0 << 0;
        QTest::newRow("zero") << "0" << 10 << 0.0 << 0;
        QTest::newRow("below one") << "0.5" << 10 << 0.5 << 0;
        QTest::newRow("not a number") << "big" << 10 << 0.0 << 0;
        QTest::newRow("number then text") << " 14pt" << 14 << 0.0 << 14;
        QTest::newRow("negative") << "-3" << 10 << 0.0 << 0;
        QTest::newRow("absurd") << "1e30" << 10 << 0.0 << 0;
    }
    void sizesReadAsEachGroupReadsThem()
    {
        QFETCH(QString, stored);
        QFETCH(int, controls);
        QFETCH(double, form);
        QFETCH(int, formData);
        QCOMPARE(controlsFontSize(stored), controls);
        // value_or(0) turns an empty optional into the 0 the table uses for "left alone".
        QCOMPARE(formFontSize(stored).value_or(0), form);
        QCOMPARE(formDataFontSize(stored).value_or(0), formData);
    }

    // The written form has no trailing zeros or rounding noise: 12 loses its decimal point, and
    // 9.75 and 10.8 keep just their own digits.
    void sizesAreStoredAsShortDecimals()
    {
        QCOMPARE(sizeSetting(9.75), QString("9.75"));
        QCOMPARE(sizeSetting(12), QString("12"));
        QCOMPARE(sizeSetting(10.8), QString("10.8"));
    }

    // Captions cap at 14 on any screen. The non-listed frame size drops to 16 on the narrower
    // screens for 18 and 20, keeps 17.5 and below, and keeps 20 on a 1600-wide screen.
    void sizeCaps_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<double>("caption");
        QTest::addColumn<double>("nonListedFrame");
        QTest::newRow("20 on 1440") << 20.0 << 1440 << 14.0 << 16.0;
        QTest::newRow("20 on 1600") << 20.0 << 1600 << 14.0 << 20.0;
        QTest::newRow("18 on 1024") << 18.0 << 1024 << 14.0 << 16.0;
        QTest::newRow("17.5 on 1024") << 17.5 << 1024 << 14.0 << 17.5;
        QTest::newRow("14 on 1024") << 14.0 << 1024 << 14.0 << 14.0;
        QTest::newRow("9.75 on 1280") << 9.75 << 1280 << 9.75 << 9.75;
    }
    void sizeCaps()
    {
        QFETCH(double, size);
        QFETCH(int, screenWidth);
        QFETCH(double, caption);
        QFETCH(double, nonListedFrame);
        QCOMPARE(cappedCaptionSize(size), caption);
        QCOMPARE(nonListedFrameSize(size, screenWidth), nonListedFrame);
    }

    void booleans()
    {
        // Case does not matter for True and False, and -1 and 0 are read as the same two values;
        // anything else, the empty string included, gives no value.
        QCOMPARE(settingBool("True"), std::optional<bool>(true));
        QCOMPARE(settingBool("FALSE"), std::optional<bool>(false));
        QCOMPARE(settingBool("-1"), std::optional<bool>(true));
        QCOMPARE(settingBool("0"), std::optional<bool>(false));
        QCOMPARE(settingBool(""), std::optional<bool>());
        QCOMPARE(settingBool("yes"), std::optional<bool>());
        // Written back always capitalised, whatever form was read.
        QCOMPARE(boolSetting(true), QString("True"));
        QCOMPARE(boolSetting(false), QString("False"));
    }

    // The low byte is red, so 255 is pure red and 65280 (0xFF00) is pure green; 12632256 is
    // 0xC0C0C0, 192 in each channel. Each row is checked both ways, so colorSetting must reproduce
    // the stored string exactly.
    void coloursAreDecimal0x00BBGGRR_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QColor>("color");
        QTest::newRow("red") << "255" << QColor(255, 0, 0);
        QTest::newRow("green") << "65280" << QColor(0, 255, 0);
        QTest::newRow("blue") << "16711680" << QColor(0, 0, 255);
        QTest::newRow("mixed") << "12632256" << QColor(192, 192, 192);
        QTest::newRow("black") << "0" << QColor(0, 0, 0);
        QTest::newRow("white") << "16777215" << QColor(255, 255, 255);
    }
    void coloursAreDecimal0x00BBGGRR()
    {
        QFETCH(QString, stored);
        QFETCH(QColor, color);
        QCOMPARE(settingColor(stored), std::optional<QColor>(color));
        QCOMPARE(colorSetting(color), stored);
    }

    void whatIsNoColourIsLeftAlone()
    {
        // Each string yields no colour: an empty one, text, a negative number, 16777216
        // (0x1000000, one past the 24-bit range) and a fraction.
        for (const char* stored : {"", "red", "-2147483633", "16777216", "12.5"})
            QVERIFY2(!settingColor(stored), stored);
    }

    void panelsAndControlsFollowTheClientArea()
    {
        // Panels are placed in client coordinates as fractions of W and H. Controls are placed
        // inside their panel as fractions of the panel's size. For example, fraCounties has left
        // 16000 * 0.0088 = 140.8 and width 16000 * 0.1927 = 3083.2.
        const MainWindowLayout layout = LayoutMainWindow(client(true));
        const double W = 16000, H = 12000;
        compareRect(layout.rectOf("fraCounties"), QRectF(W * 0.0088, H * 0.0187, W * 0.1927, H * 0.9633), "fraCounties");
        const double countiesW = W * 0.1927, countiesH = H * 0.9633;
        // The list takes 96% of the panel's height, and its top is 3.87% of that list height, not
        // of the panel's.
        compareRect(layout.rectOf("lstCounties"),
                    QRectF(countiesW * 0.0389, countiesH * 0.96 * 0.0387, countiesW * 0.93, countiesH * 0.96), "lstCounties");
        compareRect(layout.rectOf("fraPreamble"), QRectF(W * 0.2129, H * 0.6748, W * 0.331, H * 0.305), "fraPreamble");
        const double preambleW = W * 0.331, preambleH = H * 0.305;
        compareRect(layout.rectOf("rtxtPreamble"),
                    QRectF(preambleW * 0.0266, 310, preambleW * 0.938, preambleH - preambleH * 0.196), "rtxtPreamble");

        // The member panel: captions beside their boxes.
        const double addW = W * 0.2588, addH = H * 0.64;
        compareRect(layout.rectOf("fraAdd"), QRectF(W * 0.505, H * 0.0187, addW, addH), "fraAdd");
        // Centred across the panel: left = (addW - width) / 2.
        compareRect(layout.rectOf("lblIDTime"),
                    QRectF((addW - addW * 0.9195) / 2, addH * 0.85, addW * 0.9195, addH * 0.1082), "lblIDTime");
        // Each caption starts 600 twips right of a fraction of the panel width.
        compareRect(layout.rectOf("LblNew"), QRectF(addW * 0.25 + 600, addH * 0.19, addW * 0.4295, addH * 0.0573), "LblNew");
        compareRect(layout.rectOf("lblName"), QRectF(addW * 0.3332 + 600, addH * 0.37, addW * 0.2412, addH * 0.0573), "lblName");
        compareRect(layout.rectOf("txtCounty"), QRectF(addW * 0.0523, addH * 0.465, addW * 0.3332, addH * 0.0573), "txtCounty");
        compareRect(layout.rectOf("lblCounty"), QRectF(addW * 0.3332 + 600, addH * 0.465, addW * 0.2898, addH * 0.0573), "lblCounty");
        compareRect(layout.rectOf("lblStatus1"), QRectF(addW * 0.3332 + 600, addH * 0.56, addW * 0.2898, addH * 0.0573), "lblStatus1");
        compareRect(layout.rectOf("txtCS"), QRectF(addW * 0.0523, addH * 0.66, addW * 0.5, addH * 0.0573), "txtCS");
        compareRect(layout.rectOf("lblCS"), QRectF(addW * 0.5 + 600, addH * 0.66, addW * 0.161, addH * 0.0573), "lblCS");
        compareRect(layout.rectOf("cmdSave"), QRectF(addW * 0.0523, addH * 0.76, addW * 0.1265, addH * 0.0573), "cmdSave");
        compareRect(layout.rectOf("cmdCancel"), QRectF(addW * 0.3, addH * 0.76, addW * 0.1265, addH * 0.0573), "cmdCancel");

        // The non-listed stations: the buttons hang from the list's height.
        const double searchW = W * 0.2088, searchH = H * 0.3048;
        // H / 1.5 + 120 = 8120 puts the panel just under the horizontal divider drawn at H / 1.5 =
        // 8000.
        compareRect(layout.rectOf("FraSearch"), QRectF(W * 0.5542, H / 1.5 + 120, searchW, searchH), "FraSearch");
        const double earlyH = searchH * 0.7781;
        // Both buttons are placed up from earlyH, the non-listed list's height: cmdClear 500 twips
        // above it, and CmdRefresh 1500 above it at the fixed refreshButtonSize.
        compareRect(layout.rectOf("cmdClear"), QRectF(searchW * 0.63, earlyH - 500, searchW * 0.2594, searchH * 0.107), "cmdClear");
        compareRect(layout.rectOf("CmdRefresh"), QRectF(searchW * 0.63, earlyH - 1500, 1300, 450), "CmdRefresh");

        // The net info: centred labels, the call sign heading by its width before the pass.
        const double infoW = W * 0.2148, infoH = H * 0.63;
        // W / 1.3 + 110 is about 12417.7, which is 110 twips right of the vertical divider at W /
        // 1.3.
        compareRect(layout.rectOf("fraFormData"), QRectF(W / 1.3 + 110, H * 0.0187, infoW, infoH), "fraFormData");
        // Down to the check-in box under it.
        compareRect(layout.rectOf("lblCallSign"), QRectF((infoW - 1000) / 2, infoH * 0.0464, infoW * 0.9, infoH * (0.1133 - 0.0464)), "lblCallSign");
        compareRect(layout.rectOf("txtChkin"), QRectF(infoW * 0.0454, infoH * 0.1133, infoW * 0.909, infoH * 0.0773), "txtChkin");
        compareRect(layout.rectOf("lblTraffic"), QRectF(infoW * 0.4, infoH * 0.45, infoW * 0.2, infoH * 0.07), "lblTraffic");
        // Label4 has a fixed height of 400 twips rather than a fraction.
        compareRect(layout.rectOf("Label4"), QRectF(infoW * 0.05, infoH * 0.6, infoW * 0.9, 400), "Label4");
        // Down to the CHANGE button under it.
        compareRect(layout.rectOf("lblNetMgr"), QRectF(infoW * 0.05, infoH * 0.83, infoW * 0.9, infoH * 0.07), "lblNetMgr");
        compareRect(layout.rectOf("CmdChange"), QRectF(infoW * 0.3, infoH * 0.9, infoW * 0.4, infoH * 0.07), "CmdChange");

        // The right column's foot.
        compareRect(layout.rectOf("fraDeletedStations"), QRectF(W / 1.3 + 110, H * 0.78, infoW, H * 0.13), "fraDeletedStations");
        compareRect(layout.rectOf("lstDS"), QRectF(infoW * 0.02, H * 0.78 * 0.035, infoW * 0.95, H * 0.13 * 0.65), "lstDS");
        compareRect(layout.rectOf("cmdExit"), QRectF(W / 1.3 + 110, H * 0.934, infoW, H * 0.05), "cmdExit");
        // fraPending is a fixed 972 twips tall. lst30 is inset 100 twips on each side (210 against
        // 110, width less 200) and takes pendingListHeight, 480.
        compareRect(layout.rectOf("fraPending"), QRectF(W / 1.3 + 110, H / 1.5 + 125, infoW, 972), "fraPending");
        compareRect(layout.rectOf("lst30"), QRectF(W / 1.3 + 210, H / 1.5 + 500, infoW - 200, 480), "lst30");
    }

    // With the preamble shown, FraStations stops at 0.6349 of H so fraPreamble fits under it, and
    // lst1 takes 0.9131 of that. With it off, the frame runs to 0.96 of H and the list to 0.94 of
    // the frame. FraSearch then moves left to W * 0.505 and takes fraAdd's width, 0.2588.
    void thePreambleChoosesTheMiddleColumn_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QRectF>("stations");
        QTest::addColumn<double>("membersHeight");
        QTest::addColumn<QRectF>("search");
        const double W = 16000, H = 12000;
        QTest::newRow("shown") << true << QRectF(W * 0.2129, H * 0.0187, W * 0.2817, H * 0.6349)
                               << H * 0.6349 * 0.9131 << QRectF(W * 0.5542, H / 1.5 + 120, W * 0.2088, H * 0.3048);
        // Off: the members list nearly full height, the non-listed stations under the member panel.
        QTest::newRow("off") << false << QRectF(W * 0.2129, H * 0.0187, W * 0.2817, H * 0.96) << H * 0.96 * 0.94
                             << QRectF(W * 0.505, H / 1.5 + 120, W * 0.2588, H * 0.3048);
    }
    void thePreambleChoosesTheMiddleColumn()
    {
        QFETCH(bool, shown);
        QFETCH(QRectF, stations);
        QFETCH(double, membersHeight);
        QFETCH(QRectF, search);
        const MainWindowLayout layout = LayoutMainWindow(client(shown));
        QCOMPARE(layout.preambleVisible, shown);
        compareRect(layout.rectOf("FraStations"), stations, "FraStations");
        QCOMPARE(layout.rectOf("lst1").height(), membersHeight);
        // lst1's top is 3.8% of its frame's height in both cases; exact comparison, not
        // compareRect.
        QCOMPARE(layout.rectOf("lst1").top(), stations.height() * 0.038);
        compareRect(layout.rectOf("FraSearch"), search, "FraSearch");
    }

    void theLinesFollowThePreamble()
    {
        const double W = 16000, H = 12000;
        const auto line = [](double x1, double y1, double x2, double y2) {
            return LayoutLine{false, QPointF(x1, y1), QPointF(x2, y2)};
        };
        // The only line flagged true is the outer border, 120 twips in from each edge; the others
        // are dividers.
        const LayoutLine border{true, QPointF(120, 120), QPointF(W - 120, H - 120)};
        // With the preamble shown, the W / 2 divider stops at H / 1.5, the H / 1.5 divider starts
        // at W / 4.8, and an extra vertical at W * 0.55 runs below it. QList equality is element
        // by element, so the order of lines matters as well as their ends.
        const QList<LayoutLine> shown{border,
                                      line(W / 4.8, 120, W / 4.8, H - 120),
                                      line(W / 1.3, 120, W / 1.3, H - 120),
                                      line(W / 4.8, H / 1.5, W / 1.3, H / 1.5),
                                      line(W / 2, 120, W / 2, H / 1.5),
                                      line(W * 0.55, H / 1.5, W * 0.55, H - 120),
                                      line(W / 1.3, H / 1.3, W - 120, H / 1.3),
                                      line(W / 1.3, H / 1.5, W - 120, H / 1.5)};
        QCOMPARE(LayoutMainWindow(client(true)).lines, shown);
        // With the preamble off, the W / 2 divider runs the full height, the H / 1.5 divider
        // starts at W / 2, and the W * 0.55 line is gone.
        const QList<LayoutLine> off{border,
                                    line(W / 4.8, 120, W / 4.8, H - 120),
                                    line(W / 1.3, 120, W / 1.3, H - 120),
                                    line(W / 2, 120, W / 2, H - 120),
                                    line(W / 2, H / 1.5, W / 1.3, H / 1.5),
                                    line(W / 1.3, H / 1.3, W - 120, H / 1.3),
                                    line(W / 1.3, H / 1.5, W - 120, H / 1.5)};
        QCOMPARE(LayoutMainWindow(client(false)).lines, off);
    }

    // The client area of the main window as it opens on each screen: the screen less the room kept
    // around the window and the menu bar, at 15 twips to the pixel.
    void noControlLiesOverAnotherInItsPanel_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSizeF>("clientArea");
        QTest::addColumn<bool>("preambleShown");
        // For example, 1024 x 768 gives 1008 x 668 pixels, which is 15120 x 10020 twips.
        const QList<std::pair<QSize, QSizeF>> screens{{QSize(1024, 768), QSizeF(1008 * 15, 668 * 15)},
                                                      {QSize(1280, 960), QSizeF(1264 * 15, 860 * 15)},
                                                      {QSize(1920, 1080), QSizeF(1904 * 15, 980 * 15)}};
        // Three screens, each with the preamble on and off, make six rows.
        for (const auto& [screen, area] : screens)
            for (const bool shown : {true, false})
                QTest::addRow("%dx%d preamble %s", screen.width(), screen.height(), shown ? "on" : "off")
                    << screen << area << shown;
    }
    void noControlLiesOverAnotherInItsPanel()
    {
        QFETCH(QSize, screen);
        QFETCH(QSizeF, clientArea);
        QFETCH(bool, preambleShown);
        // The screen is passed to client() as well as used for the size, because the layout also
        // reads the screen itself; see the 1024 x 768 case below.
        LayoutInput input = client(preambleShown, screen);
        input.width = clientArea.width();
        input.height = clientArea.height();
        const MainWindowLayout layout = LayoutMainWindow(input);
        QStringList faults;
        // Each pair of controls in a panel is checked once (j starts after i), and only against
        // controls in the same panel. Faults are collected rather than failed on at once, so one
        // run reports every overlap. fraPreamble's controls are not checked while it is hidden.
        for (const auto& [panel, controls] : panelControls()) {
            if (!preambleShown && QLatin1String(panel) == QLatin1String("fraPreamble"))
                continue;
            for (qsizetype i = 0; i < controls.size(); ++i)
                for (qsizetype j = i + 1; j < controls.size(); ++j)
                    if (overlap(layout.rectOf(controls[i]), layout.rectOf(controls[j])))
                        faults << controls[i] + QLatin1String(" over ") + controls[j];
        }
        const QRectF netInfo = layout.rectOf("fraFormData");
        // Index 5 is fraFormData. Its controls' rectangles are relative to the panel, so their
        // bottoms are compared with the panel's height, not its bottom.
        for (const QString& control : panelControls()[5].second)
            if (layout.rectOf(control).bottom() > netInfo.height())
                faults << control + QLatin1String(" below NET INFO");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    }

    // Only an exact match moves the labels: each other row differs from 1024 x 768 in a single
    // dimension and keeps the usual fractions.
    void aScreenOfExactly1024x768MovesTheLowerNetInfoLabels_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("moved");
        QTest::newRow("1024 x 768") << QSize(1024, 768) << true;
        QTest::newRow("1280 x 768") << QSize(1280, 768) << false;
        QTest::newRow("1024 x 800") << QSize(1024, 800) << false;
    }
    void aScreenOfExactly1024x768MovesTheLowerNetInfoLabels()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, moved);
        const MainWindowLayout layout = LayoutMainWindow(client(true, screen));
        // fH is fraFormData's height, 12000 * 0.63 = 7560, and valueHeight is 7560 * 0.0721 =
        // 545.076. When moved, lblNetMgr's top is 7560 * 0.9 - 545.076 = 6258.924, just above
        // CmdChange at 6804.
        const double fH = 12000 * 0.63;
        const double valueHeight = fH * 0.0721;
        const QRectF trafficCaption = layout.rectOf("Label1");
        if (moved) {
            // Stacked on the CHANGE button: each value right under its caption.
            QCOMPARE(layout.rectOf("lblNetMgr").top(), fH * 0.9 - valueHeight);
            QCOMPARE(layout.rectOf("Label2").top(), fH * 0.9 - 2 * valueHeight);
            QCOMPARE(layout.rectOf("lblNetCtl").top(), fH * 0.9 - 3 * valueHeight);
            QCOMPARE(layout.rectOf("Label4").top(), fH * 0.9 - 3 * valueHeight - 400);
            QCOMPARE(layout.rectOf("lblNetMgr").height(), valueHeight);
            QCOMPARE(layout.rectOf("lblNetCtl").height(), valueHeight);
            // The net control's caption stands apart from the traffic count's.
            QVERIFY(layout.rectOf("Label4").top() > trafficCaption.bottom() + 200);
        } else {
            QCOMPARE(layout.rectOf("lblNetMgr").top(), fH * 0.83);
            QCOMPARE(layout.rectOf("lblNetCtl").top(), fH * 0.68);
            QCOMPARE(layout.rectOf("Label2").top(), fH * 0.75);
            QCOMPARE(layout.rectOf("Label4").top(), fH * 0.6);
            // The values end where the caption or button under them begins.
            QCOMPARE(layout.rectOf("lblNetCtl").height(), fH * 0.07);
            QCOMPARE(layout.rectOf("lblNetMgr").height(), fH * 0.07);
        }
    }

    // At height 5400, fH is 3402. Label4 must then sit exactly on Label1's bottom, touching the
    // traffic caption without overlapping it.
    void theNetControlCaptionKeepsOffTheTrafficCaptionInAShortPanel()
    {
        // A window made small on a 1024 x 768 screen: too short for the stack on the CHANGE button.
        LayoutInput input = client(true, QSize(1024, 768));
        input.height = 5400;
        const MainWindowLayout layout = LayoutMainWindow(input);
        QCOMPARE(layout.rectOf("Label4").top(), layout.rectOf("Label1").bottom());
    }
};

// Runs the tests under a QCoreApplication, with no GUI. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(PresentationLogicTest)
#include "tst_presentation_logic.moc"
