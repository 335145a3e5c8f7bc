#include "caret_line_edit.h"
#include "window_fixture.h"

#include <QDir>
#include <QtTest>

using namespace vrax;
using namespace vrax::test;

// Typing callsigns into the check-in box and pressing Enter.
class CheckinTest : public QObject {
    Q_OBJECT

    static QList<QByteArray> aldermere()
    {
        return {record("W8ALD", "MARGARET", "ALDERMERE", "EXTRA", "ALDERMERE", "11/29/2026"),
                record(" N8EOC", "CNTY EOC", "ALDERMERE", "EXTRA", "ALDERMERE", "1/15/2024"),
                record("**EOF*"),
                record("KA8LAT", "DORIS", "ALDERMERE", "GENERAL", "FERNHOLM", "11/1/2026")};
    }

private slots:
    void typedMemberIsCheckedInOnceAndDated()
    {
        WindowFixture f;
        f.writeArea(1, aldermere());
        f.open();
        f.checkIn("  w8ald ");
        QCOMPARE(f.label("lblStatus"), QString("W8ALD CHECKED IN"));
        QCOMPARE(f.label("lblChkins"), QString("1"));
        QCOMPARE(f.lines("lst1"), QStringList{"W8ALD MARGARET ALDERMERE ALDERMERE"});
        QVERIFY(f.sound.played.isEmpty());
        QCOMPARE(f.txtChkin()->text(), QString());
        QByteArray expected = aldermere().join();
        expected.replace(72, 10, QByteArray("12/13/2026"));
        QCOMPARE(f.areaBytes(1), expected);

        f.checkIn("W8ALD");
        QCOMPARE(f.label("lblStatus"), QString("W8ALD Is Already Checked in"));
        QCOMPARE(f.label("lblChkins"), QString("1"));
        QCOMPARE(f.sound.played, QStringList{f.tree.tree.notifySound()});
    }

    void leadingSpacesAreTrimmedAndTheRecordWrittenLeftAligned()
    {
        WindowFixture f;
        f.writeArea(1, aldermere());
        f.open();
        f.checkIn("N8EOC");
        QCOMPARE(f.label("lblStatus"), QString("N8EOC CHECKED IN"));
        QCOMPARE(f.areaBytes(1).mid(82, 82), record("N8EOC", "CNTY EOC", "ALDERMERE", "EXTRA", "ALDERMERE", "12/13/2026"));
    }

    void outcomes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QStringList>("nonListed");
        QTest::newRow("empty box") << "" << "  INVALID CALL" << "notify" << QStringList{};
        QTest::newRow("invalid") << "g4abc" << "G4ABC  INVALID CALL" << "notify" << QStringList{};
        QTest::newRow("unknown") << "k9zz" << "K9ZZ NOT FOUND" << "tada" << QStringList{"K9ZZ"};
        QTest::newRow("after the end marker") << "KA8LAT" << "KA8LAT NOT FOUND" << "tada" << QStringList{"KA8LAT"};
    }
    void outcomes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, status);
        QFETCH(QString, sound);
        QFETCH(QStringList, nonListed);
        WindowFixture f;
        f.writeArea(1, aldermere());
        f.open();
        const QByteArray before = f.areaBytes(1);
        f.checkIn(typed);
        QCOMPARE(f.label("lblStatus"), status);
        QCOMPARE(f.sound.played, QStringList{sound == "tada" ? f.tree.tree.tadaSound() : f.tree.tree.notifySound()});
        QCOMPARE(f.lines("lstEarly"), nonListed);
        QCOMPARE(f.label("lblChkins"), QString("0"));
        QCOMPARE(f.areaBytes(1), before);
        QCOMPARE(f.txtChkin()->text(), QString());
    }

    void aStationTypedTwiceIsListedTwice()
    {
        WindowFixture f;
        f.open();
        f.checkIn("K9ZZ");
        f.checkIn("K9ZZ");
        QCOMPARE(f.lines("lstEarly"), (QStringList{"K9ZZ", "K9ZZ"}));
    }

    void aMemberTypedWhileARosterIsShownOnlyTellsItsArea()
    {
        WindowFixture f;
        f.writeArea(1, aldermere());
        f.writeArea(124, {record("K5TXA", "WALLACE", "TEXAS", "EXTRA", "DALLAS TX", "11/30/2026")});
        f.open();
        f.chooseArea("ALDERMERE");
        const QByteArray before = f.areaBytes(124);
        f.checkIn("K5TXA");
        QCOMPARE(f.label("lblStatus"), QString("TEXAS COUNTY"));
        QCOMPARE(f.sound.played.last(), f.tree.tree.notifySound());
        QCOMPARE(f.label("lblChkins"), QString("0"));
        QCOMPARE(f.areaBytes(124), before);
    }

    void weekdayMarksShrinkTheStatusFontOnNarrowScreens()
    {
        WindowFixture f;
        f.startup.ScreenWidth = 1024;
        f.writeArea(1, {record("KB8THU", "LUCILLE", "ALDERMERE", "THURSDAY", "FERNHOLM", "12/7/2026"),
                        record("W8ALD", "MARGARET", "ALDERMERE", "EXTRA", "ALDERMERE", "11/29/2026")});
        f.open();
        f.checkIn("W8ALD");
        QCOMPARE(f.label("lblStatus"), QString("W8ALD CHECKED IN"));
        QCOMPARE(f.find<QLabel>("lblStatus")->font().pointSize(), 14);
    }

    void theCheckinBoxHasItsWideCaret()
    {
        WindowFixture f;
        f.open();
        f.checkIn("K9ZZ");
        QCOMPARE(f.find<CaretLineEdit>("txtChkin")->caretSize(), QSize(5, 95));
        QCOMPARE(f.find<QLineEdit>("txtChkin")->font().pointSize(), 36);
        QVERIFY(f.find<QLineEdit>("txtChkin")->font().bold());
    }

    void oddBytesAndShortRecordsAreReadAndKept()
    {
        WindowFixture f;
        QByteArray odd = record("W8ODD", "J\xc9R\xd4ME", "ALDERMERE", "GEN", "CAF\xc9", "1/2/2026");
        odd[60] = '\0';
        const QByteArray shortLast = record("KA8SHR", "SHORTY", "ALDERMERE").left(40);
        f.tree.writeFile(f.dataFile(1), odd + shortLast);
        f.open();
        f.checkIn("KA8SHR");
        QCOMPARE(f.label("lblStatus"), QString("KA8SHR CHECKED IN"));
        const QByteArray after = f.areaBytes(1);
        QCOMPARE(after.left(82), odd);
        QCOMPARE(after.mid(82), record("KA8SHR", "SHORTY", "ALDERMERE", "", "", "12/13/2026"));
    }

    void anUnreadableAreaIsNamedAndTheSearchGoesOn()
    {
        WindowFixture f;
        f.writeArea(124, {record("K5TXA", "WALLACE", "TEXAS", "EXTRA", "DALLAS TX", "11/30/2026")});
        f.open();
        QFile::remove(f.dataFile(2));
        QDir().mkpath(f.dataFile(2)); // a folder where an area file belongs
        f.checkIn("K5TXA");
        QVERIFY2(f.label("lblStatus").startsWith("K5TXA CHECKED IN"), qPrintable(f.label("lblStatus")));
        QVERIFY2(f.label("lblStatus").contains(f.areas.AreaNames(2) + " NOT SEARCHED"), qPrintable(f.label("lblStatus")));
        QCOMPARE(f.label("lblChkins"), QString("1"));
        QVERIFY(f.areaBytes(124).contains("12/13/2026"));

        f.checkIn("K9ZZ");
        QVERIFY(f.label("lblStatus").startsWith("K9ZZ NOT FOUND"));
        QVERIFY(f.label("lblStatus").contains(f.areas.AreaNames(2)));
    }
};

QTEST_MAIN(CheckinTest)
#include "tst_checkin.moc"
