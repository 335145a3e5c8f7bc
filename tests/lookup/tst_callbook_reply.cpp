/*
 * Tests the helpers that turn a callbook service's XML reply into station fields and that build
 * its request addresses, all without a network. ExtractTag cuts out the raw text of the first
 * matching element, and tagText decodes that text. readStationReply feeds those values through
 * classText, firstName and cityWithState into a StationReply. sessionKey and sessionExpired read
 * the session part of the reply, while errorForOperator, queryValue and the URL and fragment
 * builders cover what is shown or sent back. Each data-driven slot pairs a _data table with a slot
 * that fetches one row at a time, and Found is the sample reply shared by several tables.
 */
#include "callbook_query.h"
#include "callbook_reply.h"

#include <QtTest>

using namespace vrax;

namespace {
// A found station as the service sends it; the session follows the station.
const QByteArray Found =
    "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
    "<QRZDatabase version=\"1.34\" xmlns=\"http://xmldata.qrz.com\">\n"
    "  <Callsign>\n"
    "    <call>W8QZX</call>\n"
    "    <fname>MARY ANN</fname>\n"
    "    <name>SAMPLE</name>\n"
    "    <addr1>12 EXAMPLE ST</addr1>\n"
    "    <addr2>Fernholm</addr2>\n"
    "    <state>VD</state>\n"
    "    <county>Aldermere</county>\n"
    "    <class>G</class>\n"
    "  </Callsign>\n"
    "  <Session>\n"
    "    <Key>0f4b9c2e5d1a7788aa01bb23cc45dd67</Key>\n"
    "    <Count>42</Count>\n"
    "  </Session>\n"
    "</QRZDatabase>\n";
} // namespace

// Registers std::optional<QByteArray> with the meta-type system so QTest can hold it in a column;
// an empty optional then stands for "no element found".
Q_DECLARE_METATYPE(std::optional<QByteArray>)

class CallbookReplyTest : public QObject {
    Q_OBJECT
private slots:
    // The rows pin the edge cases: the first match wins, and an empty element yields an empty
    // value rather than none. Tag names are case sensitive and must match whole, so <callsign> is
    // not <call>. A reply with no closing tag, or with one only before the opening tag, yields
    // none, and so does an empty reply.
    void extractTag_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<std::optional<QByteArray>>("expected");
        QTest::newRow("found") << Found << QByteArray("call") << std::optional<QByteArray>("W8QZX");
        QTest::newRow("first of two") << QByteArray("<a>1</a><a>2</a>") << QByteArray("a") << std::optional<QByteArray>("1");
        QTest::newRow("empty element") << QByteArray("<a></a>") << QByteArray("a") << std::optional<QByteArray>("");
        QTest::newRow("absent") << Found << QByteArray("Error") << std::optional<QByteArray>();
        QTest::newRow("case matters") << Found << QByteArray("CALL") << std::optional<QByteArray>();
        QTest::newRow("not a longer name") << QByteArray("<callsign>X</callsign>") << QByteArray("call")
                                           << std::optional<QByteArray>();
        QTest::newRow("never closed") << QByteArray("<Key>abc") << QByteArray("Key") << std::optional<QByteArray>();
        QTest::newRow("closed only before") << QByteArray("</Key><Key>abc") << QByteArray("Key") << std::optional<QByteArray>();
        QTest::newRow("empty reply") << QByteArray() << QByteArray("Key") << std::optional<QByteArray>();
    }
    void extractTag()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, tag);
        QFETCH(std::optional<QByteArray>, expected);
        // Comparing optionals keeps "found but empty" apart from "not found".
        QCOMPARE(ExtractTag(reply, tag), expected);
    }

    void tagTextDecodesTheText()
    {
        // The expected value shows blanks around the text are trimmed and the UTF-8 bytes are
        // decoded to one accented letter.
        QCOMPARE(tagText("<fname> JOS\xC3\x89 </fname>", "fname"), std::optional<QString>(QStringLiteral("JOS\u00C9")));
        // Named entities and numeric ones are decoded: decimal &#65; becomes A and hex &#x42;
        // becomes B.
        QCOMPARE(tagText("<name>O&apos;BRIEN &amp; SON &#65;&#x42;</name>", "name"),
                 std::optional<QString>(QStringLiteral("O'BRIEN & SON AB")));
        // An unknown entity, code point zero, a lone surrogate code and a bare ampersand are all
        // expected to stay exactly as written.
        QCOMPARE(tagText("<name>A &bogus; &#0; &#xD800; &</name>", "name"),
                 std::optional<QString>(QStringLiteral("A &bogus; &#0; &#xD800; &")));
    }

    // Only the first letter counts, so "Technician" maps like "T", and only T is marked tech. Any
    // other letter, a lower-case letter or empty text gives no mapping.
    void licenceClass_data()
    {
        QTest::addColumn<QString>("licence");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tech");
        QTest::newRow("E") << "E" << "EXTRA" << false;
        QTest::newRow("A") << "A" << "ADVANCED" << false;
        QTest::newRow("G") << "G" << "GENERAL" << false;
        QTest::newRow("T") << "T" << "TECH" << true;
        QTest::newRow("first letter only") << "Technician" << "TECH" << true;
        QTest::newRow("novice") << "N" << "" << false;
        QTest::newRow("lower case") << "g" << "" << false;
        QTest::newRow("empty") << "" << "" << false;
    }
    void licenceClass()
    {
        QFETCH(QString, licence);
        QFETCH(QString, text);
        QFETCH(bool, tech);
        const std::optional<ClassText> mapped = classText(licence);
        // In this table an empty text column means "no mapping", so presence is checked against
        // that before the fields are read.
        QCOMPARE(mapped.has_value(), !text.isEmpty());
        if (mapped) {
            QCOMPARE(mapped->text, text);
            QCOMPARE(mapped->tech, tech);
        }
    }

    // The expected values show that only the first blank-separated word is kept, upper-cased:
    // "JOHN Q" becomes "JOHN", and empty stays empty.
    void names_data()
    {
        QTest::addColumn<QString>("fname");
        QTest::addColumn<QString>("name");
        QTest::newRow("one word") << "Mary" << "MARY";
        QTest::newRow("two words") << "Mary Ann" << "MARY";
        QTest::newRow("initial") << "JOHN Q" << "JOHN";
        QTest::newRow("empty") << "" << "";
    }
    void names()
    {
        QFETCH(QString, fname);
        QFETCH(QString, name);
        QCOMPARE(firstName(fname), name);
    }

    // With state "VD" or an empty state, the city stands alone. Any other state is appended after
    // one blank, cut to two characters, so "Texas" gives "AUSTIN Te". With no city, only the state
    // remains, with no leading blank.
    void homeStateRule_data()
    {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("expected");
        QTest::newRow("home state") << "FERNHOLM" << "VD" << "FERNHOLM";
        QTest::newRow("other state") << "COLUMBUS" << "OH" << "COLUMBUS OH";
        QTest::newRow("no state") << "FERNHOLM" << "" << "FERNHOLM";
        QTest::newRow("long state text") << "AUSTIN" << "Texas" << "AUSTIN Te";
        QTest::newRow("no city") << "" << "OH" << "OH";
    }
    void homeStateRule()
    {
        QFETCH(QString, city);
        QFETCH(QString, state);
        QFETCH(QString, expected);
        QCOMPARE(cityWithState(city, state), expected);
    }

    void stationReply()
    {
        // From Found, the name becomes the upper-cased first word of fname and the city is addr2
        // upper-cased. The county is upper-cased, class G maps to GENERAL, and the state is kept
        // as sent.
        const StationReply station = readStationReply(Found);
        QVERIFY(!station.error);
        QCOMPARE(station.call, std::optional<QString>("W8QZX"));
        QCOMPARE(station.name, std::optional<QString>("MARY"));
        QCOMPARE(station.city, std::optional<QString>("FERNHOLM"));
        QCOMPARE(station.county, std::optional<QString>("ALDERMERE"));
        QCOMPARE(station.status->text, QString("GENERAL"));
        QCOMPARE(station.state, QString("VD"));

        // A reply without addr2, county, class or state leaves those optionals empty and the state
        // an empty string.
        const StationReply reduced = readStationReply("<Callsign><call>K1ABC</call><fname>Al</fname></Callsign>");
        QCOMPARE(reduced.call, std::optional<QString>("K1ABC"));
        QVERIFY(!reduced.city && !reduced.county && !reduced.status && reduced.state.isEmpty());

        // The state text "</" of an empty element is no state.
        QCOMPARE(readStationReply("<call>K1ABC</call><state></state>").state, QString());
        // An error that never ends is an error all the same.
        QCOMPARE(readStationReply("<Session><Error>Not found").error, std::optional<QString>(""));
    }

    // A "not found" error keeps the key and does not expire the session. A timeout, an invalid key
    // (even one sent with a key) and any other error without a key all count as expired. An Error
    // outside a Session element does not count, and an empty Key element counts as no key.
    void session_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("hasKey");
        QTest::addColumn<bool>("expired");
        QTest::newRow("login") << QByteArray("<Session><Key>k1</Key></Session>") << true << false;
        QTest::newRow("found") << Found << true << false;
        QTest::newRow("not found keeps the key")
            << QByteArray("<Session><Error>Not found: W8ZZZ</Error><Key>k1</Key></Session>") << true << false;
        QTest::newRow("timeout") << QByteArray("<Session><Error>Session Timeout</Error></Session>") << false << true;
        QTest::newRow("invalid key with a key")
            << QByteArray("<Session><Error>Invalid session key</Error><Key>k2</Key></Session>") << true << true;
        QTest::newRow("other error without key") << QByteArray("<Session><Error>Connection refused</Error></Session>")
                                                 << false << true;
        QTest::newRow("station beside a session error")
            << QByteArray("<call>W8QZX</call><Error>Session Timeout</Error>") << false << false;
        QTest::newRow("empty key") << QByteArray("<Key></Key>") << false << false;
        QTest::newRow("empty reply") << QByteArray() << false << false;
    }
    void session()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, hasKey);
        QFETCH(bool, expired);
        QCOMPARE(sessionKey(reply).has_value(), hasKey);
        QCOMPARE(sessionExpired(reply), expired);
    }

    // The password is replaced by **** whether it appears plain or percent-encoded. An error that
    // only mentions the word "password" stays unchanged, and overlong text is cut to 303
    // characters.
    void errorTextNeverShowsThePassword()
    {
        QCOMPARE(errorForOperator("Username/password incorrect", "pa;ss word"), QString("Username/password incorrect"));
        QCOMPARE(errorForOperator("bad password pa;ss word", "pa;ss word"), QString("bad password ****"));
        QCOMPARE(errorForOperator("bad password pa%3Bss%20word", "pa;ss word"), QString("bad password ****"));
        QCOMPARE(errorForOperator(QString(5000, u'x'), "").size(), 303);
    }

    // Letters and digits pass unchanged. The separators ; & = # % + and the blank are escaped, and
    // non-ASCII text is escaped byte by byte from its UTF-8 form.
    void queryValuesArePercentEncoded_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("plain") << "W8QZX" << QByteArray("W8QZX");
        QTest::newRow("separators") << "a;b&c" << QByteArray("a%3Bb%26c");
        QTest::newRow("hash percent plus") << "#%+" << QByteArray("%23%25%2B");
        QTest::newRow("blank") << "a b" << QByteArray("a%20b");
        QTest::newRow("equals") << "a=b" << QByteArray("a%3Db");
        QTest::newRow("outside ASCII") << QString::fromUtf8("\xC3\xA9\xE2\x82\xAC") << QByteArray("%C3%A9%E2%82%AC");
    }
    void queryValuesArePercentEncoded()
    {
        QFETCH(QString, value);
        QFETCH(QByteArray, encoded);
        QCOMPARE(queryValue(value), encoded);
    }

    void requestAddresses()
    {
        const QUrl service("https://xmldata.example.org/xml/current/");
        // Parameters follow the ? and each is ended by ;. Only the password needs escaping here,
        // so every special character in it appears as %XX.
        QCOMPARE(loginUrl(service, "w8qzx", "p;w&#%+ x").toEncoded(),
                 QByteArray("https://xmldata.example.org/xml/current/?username=w8qzx;password=p%3Bw%26%23%25%2B%20x;"
                            "agent=vrax-net-control-1.1"));
        QCOMPARE(lookupUrl(service, "0f4b", "W8QZX").toEncoded(),
                 QByteArray("https://xmldata.example.org/xml/current/?s=0f4b;callsign=W8QZX"));
        // db/<call> is appended to the base path whether or not the path ends in a slash, so
        // "/qrz" becomes "/qrz/db/...".
        QCOMPARE(stationPageUrl(QUrl("https://www.example.org/"), "W8QZX").toString(),
                 QString("https://www.example.org/db/W8QZX"));
        QCOMPARE(stationPageUrl(QUrl("https://www.example.org/qrz"), "W8QZX").toString(),
                 QString("https://www.example.org/qrz/db/W8QZX"));
    }

    // These are the forms kept in settings. The user ID read back from its fragment must equal the
    // ID first stored, even when the ID holds blanks or ;, and an empty fragment gives an empty
    // ID.
    void storedFragments()
    {
        QCOMPARE(userIdFragment("w8qzx"), QString("username=w8qzx;"));
        QCOMPARE(userIdFromFragment("username=w8qzx;"), QString("w8qzx"));
        QCOMPARE(userIdFromFragment(userIdFragment(" a;b ")), QString(" a;b "));
        QCOMPARE(userIdFromFragment(""), QString());
        QCOMPARE(sessionFragment("0f4b"), QString("s=0f4b;"));
    }
};

// GUI-less main, since none of these helpers needs widgets.
QTEST_GUILESS_MAIN(CallbookReplyTest)
#include "tst_callbook_reply.moc"
