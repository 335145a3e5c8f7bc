#include "callbook_lookup.h"
#include "callbook_stand_in.h"
#include "fake_keyring.h"
#include "frm_qrz.h"
#include "http_client.h"
#include "member_panel.h"
#include "qrz_credentials.h"
#include "window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QPushButton>
#include <QtTest>

using namespace vrax;
using namespace vrax::test;

namespace {

// Area number passed to writeArea and areaBytes; the panel's county for these members reads back
// as ALDERMERE.
constexpr int Aldermere = 1;
const QString Password = QStringLiteral("net-control");

// A main window with the member panel and the callbook lookup, talking to a stand-in of the
// QRZ XML service on 127.0.0.1, with the login kept in an in-memory keyring.
struct LookupFixture {
    // Members are built in declaration order, so credentials exists before loginWindow takes it.
    WindowFixture f;
    CallbookStandIn service;
    FakeKeyring keyring;
    FakeShell shell;
    QtHttpClient http;
    QrzCredentials credentials{f.settings, keyring, f.messages};
    // Stands in for showing the login dialog: it counts the call and rejects the dialog at once,
    // so no test waits on a modal window.
    QrzLoginWindow loginWindow{f.settings, credentials, f.locks, f.screen, [this](QDialog& dialog) {
                                   ++loginWindowsShown;
                                   dialog.reject();
                               }};
    // Created only in open(), because both need the window that f.open() makes.
    std::unique_ptr<MemberPanel> panel;
    std::unique_ptr<CallbookLookup> lookup;
    int loginWindowsShown = 0;
    // Copied into CallbookServices when open() runs, so a test must change it before open(), as
    // the unreachable-service test does with 800 ms.
    std::chrono::milliseconds timeout = std::chrono::seconds(10);

    LookupFixture()
    {
        // Seeds area Aldermere with its records before any window is opened.
        f.writeArea(Aldermere, {record("W8ABC", "JOHN", "ALDERMERE", "GENERAL", "TARN", "3/4/2026"), record("VACANT"),
                                record("**EOF*")});
    }

    void open()
    {
        f.open();
        panel = std::make_unique<MemberPanel>(*f.window);
        ServerAddresses addresses;
        addresses.callbookService = service.serviceUrl();
        addresses.callbookWeb = service.webUrl();
        lookup = std::make_unique<CallbookLookup>(*f.window, *panel,
                                                  CallbookServices{http, credentials, loginWindow, shell, addresses, timeout});
        f.window->activateWindow();
        // The right clicks and focus checks below need the window to be the active one.
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    }
    void storeLogin(const QString& id = QStringLiteral("w8ncs"), const QString& password = Password)
    {
        credentials.storeUserId(id);
        credentials.storePassword(password);
    }
    // Types unknown calls at check-in, so that they stand in the non-listed list.
    void notFound(const QStringList& calls) const
    {
        for (const QString& call : calls)
            f.checkIn(call);
    }
    // A right click on an entry of the non-listed list.
    void rightClick(const QString& call) const
    {
        QListWidget* early = f.list(QStringLiteral("lstEarly"));
        // Matched exactly, so the call must be written as the list shows it (the tests check in
        // "w8qzx" but click "W8QZX").
        const auto found = early->findItems(call, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        QTest::mouseClick(early->viewport(), Qt::RightButton, {}, early->visualItemRect(found.first()).center());
    }
    QLineEdit* box(const QString& name) const { return f.find<QLineEdit>(name); }
    QString text(const QString& name) const { return box(name)->text(); }
    QStringList panelTexts() const
    {
        QStringList texts;
        // Order of the expected lists in the tests: call, name, county, license class, city.
        for (const char* name : {"txtCall", "txtName", "txtCounty", "txtStatus", "txtCS"})
            texts.append(text(QString::fromLatin1(name)));
        return texts;
    }
    // Empty when no widget has focus, so a check for a name fails rather than crashing.
    QString focused() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
    QStringList messagesShown() const
    {
        QStringList texts;
        for (const Question& question : f.messages.asked)
            texts.append(question.text);
        return texts;
    }
    // Every byte the program wrote into its settings folder.
    QByteArray settingsFiles() const
    {
        QByteArray all;
        // Hidden files are included; files that will not open are skipped, so the result is every
        // readable byte.
        QDirIterator files(f.tree.dir.path() + QStringLiteral("/settings"), QDir::Files | QDir::Hidden);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly))
                all += file.readAll();
        }
        return all;
    }
};

// The list keeps the order sent, so the comparisons below also check parameter order.
QStringList keysOf(const CallbookStandIn::Query& query) { return query.keys(); }
// A login sends these three keys in this order; a lookup sends the two below.
const QStringList LoginKeys{"username", "password", "agent"};
const QStringList LookupKeys{"s", "callsign"};

} // namespace

class CallbookLookupTest : public QObject {
    Q_OBJECT
private slots:
    // open() alone sends nothing: the single query seen here comes from the click on Refresh.
    void refreshLogsInAndStoresTheKey()
    {
        LookupFixture l;
        l.storeLogin();
        l.open();
        QVERIFY(!l.lookup->QrzLoggedIn());
        QTest::mouseClick(l.f.find<QPushButton>(QStringLiteral("CmdRefresh")), Qt::LeftButton);

        const auto queries = l.service.queries();
        QCOMPARE(queries.size(), 1);
        QCOMPARE(queries.at(0).path, QString("/xml/current/"));
        QCOMPARE(keysOf(queries.at(0)), LoginKeys);
        QCOMPARE(queries.at(0).value("username"), QString("w8ncs"));
        QCOMPARE(queries.at(0).value("password"), Password);
        QVERIFY(l.lookup->QrzLoggedIn());
        // The key is kept in its query form "s=<key>;", both in the lookup and in the settings.
        QCOMPARE(l.lookup->QrzSessionKey(), QString("s=key1;"));
        QCOMPARE(l.f.settings.GetSetting(Vrax, "Settings", "QRZ Key"), QString("s=key1;"));
        QCOMPARE(l.focused(), QString("txtChkin"));

        // Refresh asks for a new key and stores it when it differs.
        QTest::mouseClick(l.f.find<QPushButton>(QStringLiteral("CmdRefresh")), Qt::LeftButton);
        QCOMPARE(l.f.settings.GetSetting(Vrax, "Settings", "QRZ Key"), QString("s=key2;"));
        QVERIFY(l.f.messages.asked.isEmpty());
    }

    void rightClickFillsThePanelAndSaveAddsTheMember()
    {
        LookupFixture l;
        l.storeLogin();
        l.open();
        l.notFound({"w8qzx"});
        l.rightClick("W8QZX");

        const auto queries = l.service.queries();
        QCOMPARE(queries.size(), 2);
        QCOMPARE(keysOf(queries.at(0)), LoginKeys);
        QCOMPARE(queries.at(1).path, QString("/xml/current/"));
        QCOMPARE(keysOf(queries.at(1)), LookupKeys);
        QCOMPARE(queries.at(1).value("s"), QString("key1"));
        QCOMPARE(queries.at(1).value("callsign"), QString("W8QZX"));
        QVERIFY(l.f.messages.asked.isEmpty());
        // The first word of "MARY ANN"; the home state adds nothing to the city.
        QCOMPARE(l.panelTexts(), (QStringList{"W8QZX", "MARY", "ALDERMERE", "GENERAL", "FERNHOLM"}));
        // The panel is left in ADD mode, so Save below adds a new member instead of changing one.
        QCOMPARE(l.f.label("lblMode"), QString("ADD"));
        QCOMPARE(l.focused(), QString("txtCounty"));
        QVERIFY(l.lookup->Text1().contains("<call>W8QZX</call>"));

        QTest::mouseClick(l.f.find<QPushButton>(QStringLiteral("cmdSave")), Qt::LeftButton);
        QCOMPARE(l.f.label("lblStatus"), QString("W8QZX ADDED"));
        // The new record is written into area Aldermere's data, and the check-in count goes to 1.
        QVERIFY(l.f.areaBytes(Aldermere).contains(record("W8QZX", "MARY", "ALDERMERE", "GENERAL", "FERNHOLM", "12/13/2026")));
        QCOMPARE(l.f.label("lblChkins"), QString("1"));
    }

    // Cities are uppercased; VD, the state the expected rows treat as home, is dropped, any other
    // state is appended after a blank, and without a state the focus lands on the list instead of
    // the county.
    void stateAfterTheCity_data()
    {
        QTest::addColumn<QByteArray>("elements");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("focus");
        QTest::newRow("home state") << QByteArray("<call>K8HOM</call><addr2>Tarn</addr2><state>VD</state>") << "TARN"
                                    << "txtCounty";
        QTest::newRow("other state") << QByteArray("<call>K8OUT</call><addr2>Columbus</addr2><state>OH</state>")
                                     << "COLUMBUS OH" << "txtCounty";
        QTest::newRow("no state") << QByteArray("<call>K8NON</call><addr2>Tarn</addr2>") << "TARN" << "lstEarly";
    }
    void stateAfterTheCity()
    {
        QFETCH(QByteArray, elements);
        QFETCH(QString, city);
        QFETCH(QString, focus);
        LookupFixture l;
        // "<call>" is 6 characters long and each call here is 5, so mid(6, 5) of
        // "<call>K8HOM</call>..." is "K8HOM".
        const QString call = QString::fromLatin1(elements.mid(6, 5));
        l.service.addStation(call, elements);
        l.storeLogin();
        l.open();
        l.notFound({call});
        l.rightClick(call);
        QCOMPARE(l.text("txtCS"), city);
        QCOMPARE(l.focused(), focus);
    }

    // The license class box turns red for TECH and back to black for another class, but its bold
    // font is not reset.
    void techIsRedBoldUntilTheNextLookup()
    {
        LookupFixture l;
        l.service.addStation("K8TEC", "<call>K8TEC</call><fname>Ted</fname><class>T</class>");
        l.service.addStation("K8GEN", "<call>K8GEN</call><fname>Gus</fname><class>G</class>");
        l.storeLogin();
        l.open();
        l.notFound({"K8TEC", "K8GEN"});
        QLineEdit* status = l.box("txtStatus");

        l.rightClick("K8TEC");
        QCOMPARE(status->text(), QString("TECH"));
        QCOMPARE(status->palette().color(QPalette::Text), QColor(255, 0, 0));
        QVERIFY(status->font().bold());

        l.rightClick("K8GEN");
        QCOMPARE(status->text(), QString("GENERAL"));
        QCOMPARE(status->palette().color(QPalette::Text), QColor(0, 0, 0));
        QVERIFY(status->font().bold()); // bold stays
        // Several lookups, one login.
        QCOMPARE(l.service.logins, 1);
    }

    // A red county and a disabled Save, set here by hand, are both reset by the lookup even though
    // K8RED has no county.
    void aRedCountyIsClearedBeforeTheLookup()
    {
        LookupFixture l;
        l.service.addStation("K8RED", "<call>K8RED</call>");
        l.storeLogin();
        l.open();
        l.notFound({"K8RED"});
        QLineEdit* county = l.box("txtCounty");
        county->setText("NOWHERE");
        QPalette red = county->palette();
        red.setColor(QPalette::Text, QColor(255, 0, 0));
        county->setPalette(red);
        l.f.find<QPushButton>("cmdSave")->setEnabled(false);

        l.rightClick("K8RED");
        QCOMPARE(county->text(), QString());
        QCOMPARE(county->palette().color(QPalette::Text), QColor(0, 0, 0));
        QVERIFY(l.f.find<QPushButton>("cmdSave")->isEnabled());
    }

    // Both rows must show only the service's error text with a plain OK button and leave the panel
    // empty; the second row sends station data and an error in the same reply.
    void serviceErrorsAreShownAndNothingIsFilled_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QByteArray>("raw"); // empty: the stand-in's own answer
        QTest::addColumn<QString>("message");
        QTest::newRow("not found") << "W8ZZZ" << QByteArray() << "Not found: W8ZZZ";
        QTest::newRow("error beside station data")
            << "W8QZX"
            << CallbookStandIn::document("<Callsign><call>W8QZX</call><fname>MARY</fname><addr2>Fernholm</addr2></Callsign>"
                                         "<Session><Error>Lookup limit reached</Error><Key>key1</Key></Session>")
            << "Lookup limit reached";
    }
    void serviceErrorsAreShownAndNothingIsFilled()
    {
        QFETCH(QString, call);
        QFETCH(QByteArray, raw);
        QFETCH(QString, message);
        LookupFixture l;
        if (!raw.isEmpty())
            l.service.rawReplies.insert(call, raw);
        l.storeLogin();
        l.open();
        l.notFound({call});
        l.rightClick(call);
        QCOMPARE(l.messagesShown(), QStringList{message});
        QCOMPARE(l.f.messages.asked.first().buttons, MessageButtons::Ok);
        QCOMPARE(l.panelTexts(), (QStringList{"", "", "", "", ""}));
        QCOMPARE(l.f.label("lblMode"), QString());
    }

    // A 200 reply with no body gives no message and no second try: two queries, and the city typed
    // by hand stays.
    void anEmptyReplyChangesNothing()
    {
        LookupFixture l;
        l.service.rawReplies.insert("W8QZX", QByteArray());
        l.storeLogin();
        l.open();
        l.notFound({"W8QZX"});
        l.box("txtCS")->setText("KEPT");
        l.rightClick("W8QZX");
        QCOMPARE(l.service.queries().size(), 2);
        QVERIFY(l.f.messages.asked.isEmpty());
        QCOMPARE(l.panelTexts(), (QStringList{"", "", "", "", "KEPT"}));
    }

    // Fields missing from the second record come back blank instead of keeping the first station's
    // values; "Al" shows as AL.
    void aReducedRecordLeavesNothingOfTheStationBefore()
    {
        LookupFixture l;
        l.service.addStation("K1ABC", "<call>K1ABC</call><fname>Al</fname><name>Brown</name><country>United States</country>");
        l.storeLogin();
        l.open();
        l.notFound({"W8QZX", "K1ABC"});
        l.rightClick("W8QZX");
        l.rightClick("K1ABC");
        QCOMPARE(l.panelTexts(), (QStringList{"K1ABC", "AL", "", "", ""}));
    }

    void unreachableServiceSaysWhyAndChangesNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("why");
        QTest::newRow("no connection") << int(CallbookStandIn::Mode::Normal) << true << "NO CONNECTION TO 127.0.0.1";
        QTest::newRow("time-out") << int(CallbookStandIn::Mode::NeverAnswer) << false << "NO ANSWER FROM 127.0.0.1 IN TIME";
        QTest::newRow("http error") << int(CallbookStandIn::Mode::ServerError) << false << "127.0.0.1 ANSWERED WITH ERROR 500";
        QTest::newRow("too large") << int(CallbookStandIn::Mode::TooLarge) << false << "THE ANSWER FROM 127.0.0.1 IS TOO LARGE";
    }
    // The first right click has to log in, so every failure is reported as a login failure and the
    // lookup is left logged out.
    void unreachableServiceSaysWhyAndChangesNothing()
    {
        QFETCH(int, mode);
        QFETCH(bool, closed);
        QFETCH(QString, why);
        LookupFixture l;
        // Short enough that the NeverAnswer row fails within the test, which a 10 s wait would
        // slow down.
        l.timeout = std::chrono::milliseconds(800);
        l.storeLogin();
        l.open();
        l.notFound({"W8QZX"});
        l.service.mode = CallbookStandIn::Mode(mode);
        if (closed)
            l.service.server.close();
        l.box("txtName")->setText("KEPT");

        l.rightClick("W8QZX");
        QCOMPARE(l.messagesShown(), QStringList{"THE QRZ LOGIN FAILED: " + why});
        QCOMPARE(l.panelTexts(), (QStringList{"", "KEPT", "", "", ""}));
        QVERIFY(!l.lookup->QrzLoggedIn());

        // Down after the login: the lookup itself says so.
        l.f.messages.asked.clear();
        l.service.mode = CallbookStandIn::Mode::Normal;
        // With the server closed there is nothing to log in to, so this row ends after the login
        // check.
        if (closed)
            return;
        QTest::mouseClick(l.f.find<QPushButton>(QStringLiteral("CmdRefresh")), Qt::LeftButton);
        QVERIFY(l.lookup->QrzLoggedIn());
        l.service.mode = CallbookStandIn::Mode(mode);
        l.rightClick("W8QZX");
        QCOMPARE(l.messagesShown(), QStringList{"THE QRZ LOOKUP OF W8QZX FAILED: " + why});
        QCOMPARE(l.panelTexts(), (QStringList{"", "KEPT", "", "", ""}));
    }

    void passwordWithSpecialCharactersArrivesIntact()
    {
        const QString password = QString::fromUtf8("p;a&s#s%w+o rd=\xE2\x82\xAC");
        LookupFixture l;
        l.service.password = password;
        l.storeLogin("w8ncs", password);
        l.open();
        l.notFound({"W8QZX"});
        l.rightClick("W8QZX");

        const auto queries = l.service.queries();
        QCOMPARE(queries.size(), 2);
        QCOMPARE(keysOf(queries.at(0)), LoginKeys);
        QCOMPARE(queries.at(0).value("password"), password);
        // A blank must not be sent raw in the request target.
        QVERIFY(!queries.at(0).target.contains(' '));
        QCOMPARE(l.text("txtCall"), QString("W8QZX"));
        QVERIFY(l.f.messages.asked.isEmpty());
    }

    void aWrongPasswordIsReportedWithoutIt()
    {
        LookupFixture l;
        l.storeLogin("w8ncs", "wrong;password");
        l.open();
        l.notFound({"W8QZX"});
        l.rightClick("W8QZX");
        // The login's own error, and no lookup with a session that does not exist.
        QCOMPARE(l.service.queries().size(), 1);
        QCOMPARE(l.messagesShown(), QStringList{"Username/password incorrect"});
        QVERIFY(!l.lookup->QrzLoggedIn());
        QCOMPARE(l.panelTexts(), (QStringList{"", "", "", "", ""}));
    }

    // Queries: 0 login (key1), 1 lookup of W8QZX, 2 lookup of K8TWO refused with Session Timeout,
    // 3 login (key2), 4 the same lookup again with key2.
    void anExpiredSessionIsRenewedAndTheLookupRetriedOnce()
    {
        LookupFixture l;
        l.service.addStation("K8TWO", "<call>K8TWO</call><fname>Tom</fname>");
        l.storeLogin();
        l.open();
        l.notFound({"W8QZX", "K8TWO"});
        l.rightClick("W8QZX");
        l.service.expireSession();

        l.rightClick("K8TWO");
        const auto queries = l.service.queries();
        QCOMPARE(queries.size(), 5);
        QCOMPARE(keysOf(queries.at(2)), LookupKeys);
        QCOMPARE(keysOf(queries.at(3)), LoginKeys);
        QCOMPARE(keysOf(queries.at(4)), LookupKeys);
        QCOMPARE(queries.at(4).value("s"), QString("key2"));
        QVERIFY(l.f.messages.asked.isEmpty());
        QCOMPARE(l.text("txtCall"), QString("K8TWO"));
        QCOMPARE(l.f.settings.GetSetting(Vrax, "Settings", "QRZ Key"), QString("s=key2;"));
    }

    void aSessionThatStaysExpiredIsRetriedOnlyOnce()
    {
        LookupFixture l;
        l.storeLogin();
        l.open();
        l.notFound({"W8QZX"});
        // Refresh logs in first, so the raw reply set after it only hits lookups.
        QTest::mouseClick(l.f.find<QPushButton>(QStringLiteral("CmdRefresh")), Qt::LeftButton);
        // Every lookup is refused; the new login works but its key is at once refused too.
        l.service.rawReplies.insert("W8QZX", CallbookStandIn::document("<Session><Error>Invalid session key</Error></Session>"));
        l.rightClick("W8QZX");
        // After the second refusal there is no third login; the last error is the one shown.
        QCOMPARE(l.service.queries().size(), 4); // login, lookup, login, lookup
        QCOMPARE(l.messagesShown(), QStringList{"Invalid session key"});
    }

    // With no stored login the lookup opens the web page instead: webUrl ends in "/", so the page
    // is ".../db/W8QZX", and the panel gets only the call.
    void withoutLoginTheWebPageOpensAndTheServiceIsNotAsked()
    {
        LookupFixture l;
        l.open();
        l.notFound({"W8QZX"});
        l.rightClick("W8QZX");
        QVERIFY(l.service.server.requests.isEmpty());
        QCOMPARE(l.shell.opened, QStringList{l.service.webUrl().toString() + "db/W8QZX"});
        QCOMPARE(l.text("txtCall"), QString("W8QZX"));
        QCOMPARE(l.focused(), QString("txtName"));
        QCOMPARE(l.f.label("lblMode"), QString("ADD"));

        // The refresh button has no login to renew either.
        QTest::mouseClick(l.f.find<QPushButton>(QStringLiteral("CmdRefresh")), Qt::LeftButton);
        QVERIFY(l.service.server.requests.isEmpty());
        // Refresh sends nothing either, and says so in the status label.
        QCOMPARE(l.f.label("lblStatus"), QString("NO QRZ LOGIN IS STORED - SEE OPTIONS, CHANGE QRZ LOGIN"));
    }

    void aRightClickBesideTheEntriesWithNothingSelected()
    {
        LookupFixture l;
        l.storeLogin();
        l.open();
        l.notFound({"W8QZX"});
        QListWidget* early = l.f.list("lstEarly");
        early->clearSelection();
        early->setCurrentItem(nullptr);
        // Five pixels above the bottom-left corner of the viewport, a point these tests take to be
        // beside the single entry, with no current item.
        QTest::mouseClick(early->viewport(), Qt::RightButton, {}, QPoint(5, early->viewport()->height() - 5));
        QCOMPARE(l.messagesShown(), QStringList{"You must left click on call first then Right"});
        QVERIFY(l.service.server.requests.isEmpty());
    }

    void aLeftClickLeavesTheFillingToTheLookupWhenALoginIsKeptForThisRunOnly()
    {
        LookupFixture l;
        // The keyring refuses, so the login is kept only for this run; the check below looks for
        // the password in the files written to the settings folder.
        l.keyring.available = false;
        l.storeLogin();
        l.open();
        // Messages from open() are dropped so later checks only see this test's.
        l.f.messages.asked.clear();
        l.notFound({"W8QZX"});
        QListWidget* early = l.f.list("lstEarly");
        // A left click alone sets ADD mode but leaves the call box empty; the right click that
        // follows fills it from the lookup.
        QTest::mouseClick(early->viewport(), Qt::LeftButton, {}, early->visualItemRect(early->item(0)).center());
        QCOMPARE(l.f.label("lblMode"), QString("ADD"));
        QCOMPARE(l.text("txtCall"), QString());

        l.rightClick("W8QZX");
        QCOMPARE(l.text("txtName"), QString("MARY"));
        QVERIFY(!l.settingsFiles().contains(Password.toUtf8()));
    }

    // The menu item shows the login window once, leaves the item unchecked, and stores "0" under
    // chkNoShow in the "Quillo" settings.
    void theMenuOpensTheLoginWindow()
    {
        LookupFixture l;
        l.open();
        QAction* menu = l.f.action("mnuOptionsChangeQRZLogin");
        menu->trigger();
        QCOMPARE(l.loginWindowsShown, 1);
        QVERIFY(!menu->isChecked());
        QCOMPARE(l.f.settings.GetSetting("Quillo", "Settings", "chkNoShow"), QString("0"));
    }
};

QTEST_MAIN(CallbookLookupTest)
#include "tst_callbook_lookup.moc"
