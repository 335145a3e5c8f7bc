/*
 * Tests for searchMembers, which scans every area file named by the deployment area table under
 * the temporary data path for a text inside a member's call, name or city. It returns hits up to a
 * limit, the total number of matches, and the areas it could not read. The fixture writes area 1
 * with a vacant record, a blank slot, an end marker and a record after that marker. Area 2 holds a
 * name with an accented letter and the Texas area holds one member.
 */
#include "area_table.h"
#include "deployment_data.h"
#include "member_search.h"
#include "temp_tree.h"

#include <QtTest>

using namespace vrax;
using namespace vrax::test;

namespace {
// Area index of the Texas area file.
constexpr int Texas = 124;

struct SearchFixture {
    TempTree tree;
    // Maps area indexes to file names, so each test writes and searches the same files the program
    // uses.
    AreaTable areas = AreaTable::deployment(DeploymentData::forProgram());

    SearchFixture()
    {
        // The slots run W8ABC 1, VACANT 2, blank 3, KD8QX 4. The hit for KD8QX reports slot 4, so
        // vacant and blank records still take up slots. KA8LAT comes after the end marker.
        tree.writeArea(areas.AreaFileNames(1),
                       {record("W8ABC", "MARY ANN", "ALDERMERE", "GENERAL", "TARN", "3/4/2026"),
                        record("VACANT", "", "", "", "", "6/1/2026"),
                        record(""),
                        record("KD8QX", "JOHN", "ALDERMERE", "EXTRA", "EAST FENWICK", "11/30/2026"),
                        record("**EOF*"),
                        record("KA8LAT", "DORIS", "ALDERMERE", "GENERAL", "FERNHOLM", "11/1/2026")});
        tree.writeArea(areas.AreaFileNames(2), {record("N8Z", "\xC9LODIE", "ASHFORD HOLLOW", "TECH", "JOHNSTOWN", "12/1/2026")});
        tree.writeArea(areas.AreaFileNames(Texas), {record("K5TXA", "BOB", "TEXAS", "GENERAL", "AUSTIN TX", "12/1/2026")});
    }
    // The default limit of 200 keeps every fixture match within the hit list.
    MemberSearchResult search(const QString& text, int maxHits = 200) const
    {
        return searchMembers(areas, tree.tree.dataPath(), text, maxHits);
    }
    static QStringList calls(const MemberSearchResult& result)
    {
        QStringList found;
        for (const MemberHit& hit : result.hits)
            found.append(hit.call);
        return found;
    }
};
} // namespace

// Finding members by part of a call, name or city across all area files.
class MemberSearchTest : public QObject {
    Q_OBJECT

private slots:
    // Call, name and city are matched in any case, including accented letters, after trimming
    // blanks. County and license class are not searched, and empty or blank-only text finds
    // nothing.
    void membersAreFoundByPartOfACallNameOrCity_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("part of a call") << "d8q" << QStringList{"KD8QX"};
        QTest::newRow("name, any case") << "Mary" << QStringList{"W8ABC"};
        QTest::newRow("city with a blank inside") << "east fen" << QStringList{"KD8QX"};
        // "JOHN" matches KD8QX's name in area 1 and N8Z's city JOHNSTOWN in area 2. Hits keep area
        // order.
        QTest::newRow("name in one, city in another") << "JOHN" << QStringList{"KD8QX", "N8Z"};
        QTest::newRow("an accented letter, either case") << QString::fromUtf8("élo") << QStringList{"N8Z"};
        QTest::newRow("blanks around are dropped") << "  bob " << QStringList{"K5TXA"};
        QTest::newRow("a state code in the city") << "austin tx" << QStringList{"K5TXA"};
        QTest::newRow("after a blank slot still found") << "KD8" << QStringList{"KD8QX"};
        QTest::newRow("after the end marker not found") << "DORIS" << QStringList{};
        QTest::newRow("vacated slots are not members") << "VACANT" << QStringList{};
        QTest::newRow("the county is not searched") << "ALDERMERE" << QStringList{};
        QTest::newRow("the class is not searched") << "EXTRA" << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("blanks only") << "   " << QStringList{};
        QTest::newRow("a character no file holds") << QString::fromUtf8("Ж") << QStringList{};
        QTest::newRow("longer than any field") << "JOHNJOHNJOHNJOHNJOHNJOHNJOHN" << QStringList{};
    }
    // With fewer matches than the limit, the match count equals the number of hits, and no area is
    // reported unreadable.
    void membersAreFoundByPartOfACallNameOrCity()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, calls);
        SearchFixture f;
        const MemberSearchResult result = f.search(text);
        QCOMPARE(SearchFixture::calls(result), calls);
        QCOMPARE(result.matches, int(calls.size()));
        QVERIFY(result.unreadable.isEmpty());
    }

    // A hit carries the area index, the 1-based slot and the fields the found list shows.
    void aHitHoldsWhatTheListShows()
    {
        SearchFixture f;
        const MemberSearchResult result = f.search("fenwick");
        QCOMPARE(result.hits.size(), 1);
        const MemberHit& hit = result.hits.first();
        QCOMPARE(hit.areaIndex, 1);
        QCOMPARE(hit.slot, 4);
        QCOMPARE(hit.call, QString("KD8QX"));
        QCOMPARE(hit.name, QString("JOHN"));
        QCOMPARE(hit.city, QString("EAST FENWICK"));
        QCOMPARE(hit.lastDate, QString("11/30/2026"));
        QCOMPARE(f.search(QString::fromUtf8("élodie")).hits.first().name, QString::fromUtf8("ÉLODIE"));
    }

    // "8" matches W8ABC, KD8QX and N8Z; K5TXA has no 8 and KA8LAT lies past the end marker. A
    // limit of 2 keeps the first two hits, while matches still counts 3.
    void hitsStopAtTheLimitButAllMatchesAreCounted()
    {
        SearchFixture f;
        const MemberSearchResult result = f.search("8", 2);
        QCOMPARE(SearchFixture::calls(result), (QStringList{"W8ABC", "KD8QX"}));
        QCOMPARE(result.matches, 3);
    }

    // A folder in place of area 2's file makes that area unreadable. "o" still finds KD8QX (JOHN)
    // and K5TXA (BOB) in the other areas.
    void anUnreadableAreaIsNamedAndTheSearchGoesOn()
    {
        SearchFixture f;
        const QString second = f.tree.dataFile(f.areas.AreaFileNames(2));
        QFile::remove(second);
        QDir().mkpath(second); // a folder where the file belongs
        const MemberSearchResult result = f.search("o");
        QCOMPARE(result.unreadable.size(), 1);
        QCOMPARE(result.unreadable.first().areaIndex, 2);
        QCOMPARE(SearchFixture::calls(result), (QStringList{"KD8QX", "K5TXA"}));
    }

    // A last record cut to 40 bytes, with no end marker after it, is still searched by its name.
    void aShortLastRecordIsStillSearched()
    {
        SearchFixture f;
        f.tree.writeArea(f.areas.AreaFileNames(3), {record("W8SHO", "SHORTY", "BARROWDALE", "TECH", "MILLS").left(40)});
        QCOMPARE(SearchFixture::calls(f.search("shorty")), QStringList{"W8SHO"});
    }
};

QTEST_GUILESS_MAIN(MemberSearchTest)
#include "tst_member_search.moc"
