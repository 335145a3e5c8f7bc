/*
 * Data-driven QtTest checks of the member panel's rules that run without a window: which keys a
 * letters box or a call box takes, the column layout of a member line and its parse back, what
 * survives a paste, which calls count as member calls, how a new member key is picked, and where
 * the change-call buttons go on each screen size. Each _data slot fills a table whose rows QtTest
 * feeds one at a time to the slot of the same name without the suffix, which reads them with
 * QFETCH.
 */
#include "callsign.h"
#include "member_rules.h"

#include <QtTest>

using namespace vrax;

// The member panel's rules that need no window.
class MemberRulesTest : public QObject {
    Q_OBJECT

private slots:
    void keysReachingABox_data()
    {
        QTest::addColumn<bool>("callBox");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // Backspace and Tab are expected through, and so is an arrow whose text is empty, while
        // Ctrl+V and Escape are not, so a control character alone does not decide the answer.
        QTest::newRow("lower letter") << false << int(Qt::Key_A) << "a" << true;
        QTest::newRow("upper letter") << false << int(Qt::Key_Z) << "Z" << true;
        QTest::newRow("blank") << false << int(Qt::Key_Space) << " " << true;
        QTest::newRow("digit in a letters box") << false << int(Qt::Key_5) << "5" << false;
        QTest::newRow("digit in a call box") << true << int(Qt::Key_5) << "5" << true;
        QTest::newRow("comma") << false << int(Qt::Key_Comma) << "," << false;
        QTest::newRow("hyphen in a call box") << true << int(Qt::Key_Minus) << "-" << false;
        QTest::newRow("slash in a call box") << true << int(Qt::Key_Slash) << "/" << false;
        QTest::newRow("letter outside a to z") << false << int(Qt::Key_Eacute) << QString(QChar(0xE9)) << false;
        QTest::newRow("Backspace") << false << int(Qt::Key_Backspace) << "\b" << true;
        QTest::newRow("Ctrl+V") << true << int(Qt::Key_V) << "\x16" << false;
        QTest::newRow("Escape") << true << int(Qt::Key_Escape) << "\x1b" << false;
        QTest::newRow("arrow") << false << int(Qt::Key_Left) << "" << true;
        QTest::newRow("Tab") << false << int(Qt::Key_Tab) << "\t" << true;
    }
    void keysReachingABox()
    {
        QFETCH(bool, callBox);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        // callBox picks LettersDigits, otherwise Letters, so each row tests exactly one of the two
        // key sets.
        QCOMPARE(boxAcceptsKey(callBox ? BoxKeys::LettersDigits : BoxKeys::Letters, key, text), accepted);
    }

    void memberLineColumns_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("line");
        // The expected line is two five-wide columns, the call up to its digit and then the rest,
        // followed by name, one blank and city; for example "W8" plus three blanks, then "ABC"
        // plus two blanks, then "JOHN TARN".
        QTest::newRow("two-character prefix") << "W8ABC" << "JOHN" << "TARN" << "W8   ABC  JOHN TARN";
        QTest::newRow("three-character prefix") << "KD8QX" << "MARY ANN" << "EAST FENWICK" << "KD8  QX   MARY ANN EAST FENWICK";
        QTest::newRow("one-letter suffix") << "N8Z" << "AL" << "OSK" << "N8   Z    AL OSK";
        QTest::newRow("state code kept") << "K5TXA" << "BOB" << "AUSTIN TX" << "K5   TXA  BOB AUSTIN TX";
        // With both fields empty the line still ends with the single separating blank, eleven
        // characters in all.
        QTest::newRow("empty name and city") << "WA8ZZZ" << "" << "" << "WA8  ZZZ   ";
    }
    void memberLineColumns()
    {
        QFETCH(QString, call);
        QFETCH(QString, name);
        QFETCH(QString, city);
        QFETCH(QString, line);
        QCOMPARE(memberLine(call, name, city), line);
        // Only the call is compared after parsing, so the padding must not leak into the call read
        // back.
        QCOMPARE(ParseMemberLine(line).call, call); // the parser reads back what was written
    }

    // What a paste or a drop brings into a box is kept to what its keys may type; the text that
    // was there stays as it was.
    void insertedTextKeepsTypableCharacters_data()
    {
        QTest::addColumn<bool>("callBox");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("cursor");
        // Comma, period and digits are dropped from the pasted text; the cursor of 12 is the
        // length of the kept "St Louis MO ".
        QTest::newRow("pasted city") << false << "" << "St. Louis, MO 63101" << "St Louis MO " << 12;
        QTest::newRow("typed letter") << false << "AN" << "ANN" << "ANN" << 3;
        // The apostrophe was already in the box, so only the newly inserted text is filtered.
        QTest::newRow("stored apostrophe stays") << false << "O'BRIEN" << "O'BRIENX" << "O'BRIENX" << 8;
        // The insertion "-AB/" lands between "W8" and "C"; keeping "AB" leaves the cursor at 4,
        // just after it.
        QTest::newRow("into the middle of a call") << true << "W8C" << "W8-AB/C" << "W8ABC" << 4;
        QTest::newRow("digits in a letters box") << false << "TARN" << "TARN 2" << "TARN " << 5;
        // A selection replaced by "0e" keeps only "e" after the untouched "J", giving a cursor of
        // 2.
        QTest::newRow("over a selection") << false << "JOHN" << "J0e" << "Je" << 2;
        QTest::newRow("a deletion") << false << "ANN" << "AN" << "AN" << 2;
        QTest::newRow("line break and tab") << true << "" << "k8\tab\n" << "k8ab" << 4;
    }
    void insertedTextKeepsTypableCharacters()
    {
        QFETCH(bool, callBox);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, kept);
        QFETCH(int, cursor);
        // at starts at -1 so the comparison shows that keepTypableInsert set it.
        int at = -1;
        QCOMPARE(keepTypableInsert(callBox ? BoxKeys::LettersDigits : BoxKeys::Letters, before, after, at), kept);
        QCOMPARE(at, cursor);
    }

    void memberCallsHaveNoBlank_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("taken");
        QTest::newRow("plain") << "W8ABC" << true;
        QTest::newRow("three-character prefix") << "KD8QX" << true;
        QTest::newRow("inner blank") << "W8 AB" << false;
        QTest::newRow("blank after the digit") << "KD8 Q" << false;
        // A trailing blank is rejected rather than trimmed.
        QTest::newRow("untrimmed") << "N8Z " << false;
        QTest::newRow("invalid") << "G4ABC" << false;
        QTest::newRow("empty") << "" << false;
    }
    void memberCallsHaveNoBlank()
    {
        QFETCH(QString, call);
        QFETCH(bool, taken);
        QCOMPARE(isMemberCall(call), taken);
    }

    void newMemberKeyChoice_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("key");
        // Fifty-one stored entries fill keys 0 to 50, which the "0 to 50 used" row expects to
        // produce the next key, 51.
        QStringList full;
        for (int i = 0; i < 51; ++i)
            full.append(QStringLiteral("W8A%1").arg(i));
        QStringList gap = full;
        // Emptying entry 17 makes the expected key 17, the same as the smaller "an emptied key is
        // reused" row.
        gap[17].clear();
        QTest::newRow("none stored") << QStringList() << "0";
        QTest::newRow("first ones used") << QStringList{"A", "B"} << "2";
        QTest::newRow("an emptied key is reused") << QStringList{"A", "", "C"} << "1";
        QTest::newRow("a gap among many") << gap << "17";
        QTest::newRow("0 to 50 used") << full << "51";
    }
    void newMemberKeyChoice()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, key);
        QCOMPARE(newMemberKey(stored), key);
    }

    void newMemberEntryIsSeparatedBySingleBlanks()
    {
        // The city's own inner blank stays as it is; the four fields are joined with one blank
        // each.
        QCOMPARE(newMemberEntry("W8NEW", "PAT", "ALDERMERE", "OLD TARN"), QString("W8NEW PAT ALDERMERE OLD TARN"));
    }

    void changeCallButtonsByScreen_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("keepLeft");
        QTest::addColumn<bool>("topFromCity");
        QTest::addColumn<int>("top");
        // Only the 1680 x 1050 and 1920 x 1080 rows keep the buttons' left positions, and the two
        // shortest screens take a fixed top of 3500 instead of one from the city.
        QTest::newRow("1680 x 1050") << 1680 << 1050 << true << true << 700;
        QTest::newRow("1920 x 1080") << 1920 << 1080 << true << true << 700;
        QTest::newRow("2560 x 1440") << 2560 << 1440 << false << true << 700;
        QTest::newRow("1280 x 1024") << 1280 << 1024 << false << true << 700;
        QTest::newRow("1366 x 800") << 1366 << 800 << false << false << 3500;
        QTest::newRow("1024 x 768") << 1024 << 768 << false << false << 3500;
    }
    void changeCallButtonsByScreen()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, keepLeft);
        QFETCH(bool, topFromCity);
        QFETCH(int, top);
        const ChangeCallButtons placed = changeCallButtons(width, height);
        QCOMPARE(placed.keepLeft, keepLeft);
        QCOMPARE(placed.topFromCity, topFromCity);
        QCOMPARE(placed.top, top);
        // Save and cancel positions are compared only when the left positions are not kept.
        if (!keepLeft) {
            QCOMPARE(placed.saveLeft, 500);
            QCOMPARE(placed.cancelLeft, 2000);
        }
    }

    void twipsArePixelsAtFifteenEach()
    {
        QCOMPARE(twipsToPixels(0), 0);
        // 500 / 15 is about 33.3 and 700 / 15 is about 46.7, so the expected 33 and 47 mean the
        // result is rounded to the nearest pixel.
        QCOMPARE(twipsToPixels(500), 33);
        QCOMPARE(twipsToPixels(700), 47);
        QCOMPARE(twipsToPixels(3500), 233);
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, and the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(MemberRulesTest)
#include "tst_member_rules.moc"
