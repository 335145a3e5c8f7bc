/*
 * Checks frmUpdate, the frameless notice shown while RunUpdateCheck runs. A FakeScreenInfo sets
 * the screen it is centred on, and UpdateFixture supplies the fake HTTP client, server and message
 * boxes. The notice is found among the application's top-level widgets by its object name, so the
 * tests can see whether it is up at each fetch and gone afterwards.
 */
#include "update_fixture.h"

#include "frm_update.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QtTest>

using namespace vrax;
using namespace vrax::test;

namespace {
// Returns the first visible top-level widget named "frmUpdate", or nullptr when none is showing.
QWidget* visibleNotice()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("frmUpdate") && widget->isVisible())
            return widget;
    return nullptr;
}
} // namespace

class FrmUpdateTest : public QObject {
    Q_OBJECT
private slots:
    // Centring uses integer division, (screen - notice) / 2 on each axis, so an odd difference
    // drops the half pixel; the three sizes cover 4:3, 5:4 and wide screens.
    void noticeHasNoCaptionNoButtonsAndIsCentred_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1280x1024") << QSize(1280, 1024);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void noticeHasNoCaptionNoButtonsAndIsCentred()
    {
        QFETCH(QSize, screen);
        const FakeScreenInfo info(screen);
        frmUpdate notice(info);
        QCOMPARE(notice.objectName(), QStringLiteral("frmUpdate"));
        QVERIFY(notice.windowTitle().isEmpty());
        QVERIFY(notice.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(!notice.isModal());
        QCOMPARE(notice.findChild<QLabel*>(QStringLiteral("lblUpdate"))->text(), QStringLiteral("CHECKING FOR UPDATES"));
        QCOMPARE(notice.findChild<QLabel*>(QStringLiteral("lblUpdate1"))->text(),
                 QStringLiteral("THIS MAY TAKE A WHILE - DEPENDING ON YOUR INTERNET SPEED"));
        QVERIFY(notice.findChildren<QAbstractButton*>().isEmpty());
        QCOMPARE(notice.x(), (screen.width() - notice.width()) / 2);
        QCOMPARE(notice.y(), (screen.height() - notice.height()) / 2);
    }

    void noticeIsOnScreenWhileTheCheckRuns()
    {
        UpdateFixture f;
        const FakeScreenInfo screen;
        QList<bool> shownAtFetch;
        // Records at every fetch whether the notice is visible, so the check below can show that
        // it stayed up throughout.
        f.http.onFetch = [&](const HttpRequest&) { shownAtFetch.append(visibleNotice() != nullptr); };
        UpdateServices services = f.services();
        RunUpdateCheck(services, f.values, screen);
        // A full check makes five fetches, each with the notice on screen, and ends with it hidden
        // and the server's database date "11/04/22" stored.
        QCOMPARE(shownAtFetch, QList<bool>(5, true));
        QVERIFY(!visibleNotice());
        QCOMPARE(f.values.ServerDatabaseDate, QStringLiteral("11/04/22"));
    }

    void noticeClosesWhenTheServerIsDown()
    {
        UpdateFixture f;
        // With the server closed the check stops after two fetches, hides the notice and asks the
        // operator nothing.
        f.server.close();
        const FakeScreenInfo screen;
        UpdateServices services = f.services();
        RunUpdateCheck(services, f.values, screen);
        QCOMPARE(f.http.fetched.size(), 2);
        QVERIFY(!visibleNotice());
        QVERIFY(f.messages.asked.isEmpty());
    }
};

QTEST_MAIN(FrmUpdateTest)
#include "tst_frm_update.moc"
