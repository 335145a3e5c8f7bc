/*
 * Drives the frmQRZ login window and the QrzCredentials store through real widgets. Settings live
 * in a temporary folder, and the keyring, message boxes, Caps Lock state and screen size are fakes
 * the tests can read and set. Each test types and clicks as an operator would, then checks the
 * controls, the settings read back, the keyring contents and the raw bytes of the settings files.
 * QrzLoginWindow tests cover the startup offer and the menu command, passing a callback that
 * stands in for showing the dialog so the tests can inspect it and close it at once.
 */
#include "fake_keyring.h"
#include "fakes.h"
#include "frm_qrz.h"
#include "qrz_credentials.h"
#include "settings_store.h"

#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace vrax;
using namespace vrax::test;

namespace {

// Holds ; blank # % + and a non-ASCII letter, so a plain, escaped or partial copy of it can be
// told apart in the file scan.
const QString Password = QStringLiteral("pa;ss w#rd%+\u00E9");

// The login window over settings in a temporary folder and an in-memory keyring.
struct LoginFixture {
    // Declaration order matters: members are built top to bottom, and settings needs dir.path()
    // while credentials needs settings, keyring and messages.
    QTemporaryDir dir;
    SettingsStore settings{dir.path()};
    FakeKeyring keyring;
    FakeMessageBoxes messages;
    FakeKeyboardLocks locks;
    FakeScreenInfo screen{QSize(1280, 1024)};
    QrzCredentials credentials{settings, keyring, messages};
    // Built only by open(), so a test can change the screen size or settings first.
    std::unique_ptr<frmQRZ> window;

    // Caps Lock starts on, so the tests can see the window turn it off while loaded and back on
    // after closing.
    LoginFixture() { locks.caps = true; }

    frmQRZ& open()
    {
        window = std::make_unique<frmQRZ>(settings, credentials, locks, screen);
        window->Form_Load();
        window->show();
        window->activateWindow();
        // Key clicks sent to an inactive window could go elsewhere, so the run stops here instead
        // of failing later for no clear reason.
        if (!QTest::qWaitForWindowActive(window.get()))
            qFatal("the login window did not become active");
        return *window;
    }
    template <typename T> T* find(const QString& name) const
    {
        T* child = window->findChild<T*>(name);
        // Stops the run on a renamed or missing control instead of dereferencing a null pointer.
        if (!child)
            qFatal("no control %s", qPrintable(name));
        return child;
    }
    QLineEdit* userId() const { return find<QLineEdit>(QStringLiteral("txtUserID")); }
    QLineEdit* password() const { return find<QLineEdit>(QStringLiteral("txtQrzPassWrd")); }
    QCheckBox* noShow() const { return find<QCheckBox>(QStringLiteral("chkNoShow")); }
    QCheckBox* removeLogin() const { return find<QCheckBox>(QStringLiteral("ChkRemoveLogin")); }
    QPushButton* ok() const { return find<QPushButton>(QStringLiteral("cmdOK")); }
    QPushButton* cancel() const { return find<QPushButton>(QStringLiteral("cmdCancel")); }
    // Empty when no widget has focus.
    QString focused() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

    void type(QLineEdit* box, const QString& text) const
    {
        box->setFocus();
        for (const QChar c : text) {
            // ASCII goes through keyClick; other characters are sent as a key event carrying the
            // text, so the line edit still receives them.
            if (c.unicode() < 128)
                QTest::keyClick(box, c.toLatin1());
            else // a letter of another keyboard layout
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    // Types the password and leaves its box with Tab, as the window's notice asks.
    void typePasswordAndTab(const QString& text) const
    {
        type(password(), text);
        QTest::keyClick(password(), Qt::Key_Tab);
    }
    // Reads under the Vrax application, where the login keys are kept.
    QString setting(const QString& key) const { return settings.GetSetting(Vrax, QStringLiteral("Settings"), key); }
    QString noShowSetting() const
    {
        // The do-not-ask choice lives under the "Quillo" application, not Vrax; the doNotAskAgain
        // test checks that the window reads only this one.
        return settings.GetSetting(QStringLiteral("Quillo"), QStringLiteral("Settings"), QStringLiteral("chkNoShow"));
    }
    void storeLogin()
    {
        // Goes through the credentials store, so the password is kept wherever the store puts it;
        // only the session fragment is written straight to settings.
        credentials.storeUserId(QStringLiteral("w8ncs"));
        credentials.storePassword(Password);
        settings.SaveSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("QRZ Key"), QStringLiteral("s=key1;"));
    }
    // Every byte in the settings folder, read from the disk.
    QByteArray settingsFiles() const
    {
        QByteArray all;
        // Hidden files and subfolders are included, so any file the settings store writes is
        // scanned.
        QDirIterator files(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly))
                all += file.readAll();
        }
        return all;
    }
    bool passwordWritten(const QString& secret) const
    {
        const QByteArray bytes = settingsFiles();
        // Matches the whole UTF-8 form, the percent-encoded form, or just the first four
        // characters, so even a partial or escaped copy counts.
        return bytes.contains(secret.toUtf8()) || bytes.contains(QUrl::toPercentEncoding(secret))
               || bytes.contains(secret.left(4).toUtf8());
    }
    bool passwordShown(const QString& secret) const
    {
        // Looks at both the text and the title of every message box the fake recorded.
        for (const Question& question : messages.asked)
            if (question.text.contains(secret) || question.title.contains(secret))
                return true;
        return false;
    }
};

} // namespace

class FrmQrzTest : public QObject {
    Q_OBJECT
private slots:
    void noticeTextIsThePiecesJoined()
    {
        const QString expected =
            QStringLiteral("This build changes the way the program will present the data retrived from QRZ. When you right clicked on a callsign")
            + QStringLiteral(" in a previous build the program stopped running and it brought up the callsigns info on the QRZ page. In this version")
            + QStringLiteral(" of the program when you right click on the unknown callsign the program will open the add new station window, retreve")
            + QStringLiteral(" the stations info from QRZ and insert it into the appropriate fields of the new station window all without leaving the ")
            + QStringLiteral("program. If you wish to use this feature, enter your QRZ Login info into the boxes below and press the tab key to enable")
            + QStringLiteral(" the OK button. Or Click CANCEL to continue without entering QRZ Login.") + QStringLiteral("\r\n")
            + QStringLiteral("NOTICE IF YOU DO NOT WISH TO USE THIS FEATURE CHECK THE DO NOT ASK AGAIN BOX BEFORE YOU CLICK ON CANCEL. OTHERWISE THE")
            + QStringLiteral(" PROGRAM WILL ASK EVERY TIME IT RUNS.");
        // The notice must match character for character, with CRLF between its two paragraphs.
        QCOMPARE(qrzNoticeText(), expected);
    }

    void loadShowsTheWindowAsDescribed()
    {
        LoginFixture l;
        frmQRZ& window = l.open();
        QCOMPARE(window.objectName(), QString("frmQRZ"));
        QCOMPARE(window.windowTitle(), QString("QRZ LOGIN"));
        const QStringList paragraphs = l.find<QPlainTextEdit>("TxtTitle")->toPlainText().split(u'\n');
        QCOMPARE(paragraphs.size(), 2);
        QVERIFY(paragraphs.at(0).startsWith("This build changes"));
        QVERIFY(paragraphs.at(1).startsWith("NOTICE IF YOU DO NOT WISH"));
        QCOMPARE(l.find<QGroupBox>("fraQRZ")->title(), QString("QRZ LOGIN"));
        QCOMPARE(l.find<QLabel>("LabelUserID")->text(), QString("USER ID"));
        QCOMPARE(l.find<QLabel>("lblQRZPassword")->text(), QString(" Password"));
        QCOMPARE(l.removeLogin()->text(), QString("REMOVE EXISTING USER LOGIN"));
        QCOMPARE(l.noShow()->text(), QString("DO NOT ASK AGAIN"));
        QCOMPARE(l.ok()->text(), QString("OK"));
        QCOMPARE(l.cancel()->text(), QString("CANCEL"));
        QVERIFY(!l.ok()->isEnabled());
        QCOMPARE(l.password()->echoMode(), QLineEdit::Password);
        QCOMPARE(l.find<QLabel>("Label1")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(!l.find<QLabel>("Label1")->text().isEmpty());
        // The window is centred on the fake 1280 x 1024 screen: x = (1280 - width) / 2, and y is
        // worked out the same way.
        QCOMPARE(window.pos(), QPoint((1280 - window.width()) / 2, (1024 - window.height()) / 2));
        QCOMPARE(l.focused(), QString("txtUserID"));
    }

    // Only a screen of exactly 1024 x 768 sets the two login labels to 10 points. 1024 x 600 does
    // not, and Label1 always keeps the base size.
    void labelFontOnASmallScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("tenPoints");
        QTest::newRow("1024 x 768") << QSize(1024, 768) << true;
        QTest::newRow("1280 x 1024") << QSize(1280, 1024) << false;
        QTest::newRow("1024 x 600") << QSize(1024, 600) << false;
    }
    void labelFontOnASmallScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, tenPoints);
        LoginFixture l;
        const QFont original = QApplication::font();
        QFont base = original;
        base.setPointSize(14); // a default that is not the one the rule sets
        QApplication::setFont(base);
        // Restores the application font even when a QCOMPARE returns early, so later tests do not
        // inherit size 14.
        const auto restore = qScopeGuard([&] { QApplication::setFont(original); });
        l.screen.screenSize = screen;
        l.open();
        for (const char* name : {"LabelUserID", "lblQRZPassword"})
            QCOMPARE(l.find<QLabel>(QString::fromLatin1(name))->font().pointSize(), tenPoints ? 10 : 14);
        QCOMPARE(l.find<QLabel>("Label1")->font().pointSize(), 14);
    }

    void doNotAskAgainIsReadFromItsOwnApplication_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("missing") << "" << false;
    }
    // The box is ticked only by "1" under Quillo; the Vrax value of "1" saved below must be
    // ignored.
    void doNotAskAgainIsReadFromItsOwnApplication()
    {
        QFETCH(QString, stored);
        QFETCH(bool, ticked);
        LoginFixture l;
        if (!stored.isEmpty())
            l.settings.SaveSetting("Quillo", "Settings", "chkNoShow", stored);
        l.settings.SaveSetting(Vrax, "Settings", "chkNoShow", "1"); // not this one
        l.open();
        QCOMPARE(l.noShow()->isChecked(), ticked);
    }

    void capsLockIsOffWhileTheWindowIsLoaded_data()
    {
        QTest::addColumn<bool>("byOk");
        QTest::newRow("OK") << true;
        QTest::newRow("CANCEL") << false;
    }
    // The window turns Caps Lock off while it is loaded and back on once it closes, whether by OK
    // or by CANCEL.
    void capsLockIsOffWhileTheWindowIsLoaded()
    {
        QFETCH(bool, byOk);
        LoginFixture l;
        frmQRZ& window = l.open();
        QVERIFY(!l.locks.caps);
        if (byOk) {
            l.type(l.userId(), "w8ncs");
            l.typePasswordAndTab(Password);
            QTest::mouseClick(l.ok(), Qt::LeftButton);
        } else {
            QTest::mouseClick(l.cancel(), Qt::LeftButton);
        }
        QVERIFY(!window.isVisible());
        QVERIFY(l.locks.caps);
    }

    void leavingThePasswordBoxEnablesOkAndClosesTheChoice()
    {
        LoginFixture l;
        l.open();
        // Leaving an empty password box keeps OK disabled but already disables the do-not-ask box,
        // and nothing is saved for it.
        l.typePasswordAndTab("");
        QVERIFY(!l.ok()->isEnabled());
        QVERIFY(!l.noShow()->isEnabled());
        // The choice is closed for this opening of the window: a click changes nothing.
        QTest::mouseClick(l.noShow(), Qt::LeftButton);
        QVERIFY(!l.noShow()->isChecked());
        QCOMPARE(l.noShowSetting(), QString());

        // A non-empty password enables OK and moves focus on to the remove-login box.
        l.typePasswordAndTab("x");
        QVERIFY(l.ok()->isEnabled());
        QCOMPARE(l.focused(), QString("ChkRemoveLogin"));
    }

    // The ID is saved exactly as typed, blanks included, before the empty password is found. The
    // window stays open with focus in the password box, and Caps Lock stays off because the window
    // is still loaded.
    void okWithAnIdButNoPasswordKeepsTheWindowOpen()
    {
        LoginFixture l;
        frmQRZ& window = l.open();
        l.type(l.userId(), " W8ncs ");
        l.typePasswordAndTab("x");
        l.password()->clear();
        QTest::mouseClick(l.ok(), Qt::LeftButton);
        QVERIFY(window.isVisible());
        QCOMPARE(l.focused(), QString("txtQrzPassWrd"));
        QCOMPARE(l.setting("QRZ ID"), QString("username= W8ncs ;")); // as typed
        QCOMPARE(l.setting("QRZ PW"), QString());
        QVERIFY(!l.locks.caps);
    }

    // Without an ID nothing is saved, neither in settings nor in the keyring, and focus returns to
    // the ID box.
    void okWithNoIdKeepsTheWindowOpen()
    {
        LoginFixture l;
        frmQRZ& window = l.open();
        l.typePasswordAndTab(Password);
        QTest::mouseClick(l.ok(), Qt::LeftButton);
        QVERIFY(window.isVisible());
        QCOMPARE(l.focused(), QString("txtUserID"));
        QCOMPARE(l.setting("QRZ ID"), QString());
        QCOMPARE(l.setting("QRZ PW"), QString());
        QVERIFY(l.keyring.secrets.isEmpty());
    }

    // Settings get only the ID fragment and the PasswordInKeyring marker, while the secret goes to
    // the keyring under "QRZ password". No message is shown, the password box is cleared, and a
    // fresh store over the same folder and keyring reads the login back.
    void okStoresTheLoginWithThePasswordInTheKeyringOnly()
    {
        LoginFixture l;
        frmQRZ& window = l.open();
        l.type(l.userId(), "w8ncs");
        l.typePasswordAndTab(Password);
        QTest::mouseClick(l.ok(), Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(l.setting("QRZ ID"), QString("username=w8ncs;"));
        QCOMPARE(l.setting("QRZ PW"), PasswordInKeyring);
        QCOMPARE(l.keyring.secrets.value("QRZ password"), Password);
        QVERIFY(l.messages.asked.isEmpty());
        QVERIFY(!l.passwordWritten(Password));
        QVERIFY(l.password()->text().isEmpty());
        // A new run reads it back from the keyring.
        SettingsStore again(l.dir.path());
        QrzCredentials next(again, l.keyring, l.messages);
        QVERIFY(next.loginStored());
        QCOMPARE(next.userId(), QString("w8ncs"));
        QCOMPARE(next.password(), std::optional<QString>(Password));
    }

    // With no keyring, one message says the password lasts only this run, and it is kept in memory
    // only. The do-not-ask choice is forced to "0", even though it was "1", so the next start asks
    // again. A second store adds no message, and a fresh store over the folder finds no login.
    void withoutAKeyringThePasswordLastsThisRunAndTheOperatorIsToldOnce()
    {
        LoginFixture l;
        l.keyring.available = false;
        l.settings.SaveSetting("Quillo", "Settings", "chkNoShow", "1");
        l.open();
        l.type(l.userId(), "w8ncs");
        l.typePasswordAndTab(Password);
        QTest::mouseClick(l.ok(), Qt::LeftButton);

        QCOMPARE(l.messages.asked.size(), 1);
        QVERIFY(l.messages.asked.first().text.contains("UNTIL IT CLOSES"));
        QVERIFY(l.messages.asked.first().text.contains("AGAIN AT THE NEXT START"));
        QCOMPARE(l.setting("QRZ PW"), QString());
        QVERIFY(l.credentials.loginStored());
        QCOMPARE(l.credentials.password(), std::optional<QString>(Password));
        // The next start asks again, as the operator was told.
        QCOMPARE(l.noShowSetting(), QString("0"));

        l.credentials.storePassword(Password + "2");
        QCOMPARE(l.messages.asked.size(), 1); // once a run
        QVERIFY(!l.passwordWritten(Password));
        QVERIFY(!l.passwordShown(Password));

        SettingsStore again(l.dir.path());
        QrzCredentials next(again, l.keyring, l.messages);
        QVERIFY(!next.loginStored());
    }

    // With both boxes empty, OK removes the keys from the file entirely rather than blanking them,
    // and clears the keyring. The window then stays open, with the box unticked and focus in the
    // ID box.
    void removeExistingLoginWithEmptyBoxes()
    {
        LoginFixture l;
        l.storeLogin();
        frmQRZ& window = l.open();
        QTest::mouseClick(l.removeLogin(), Qt::LeftButton);
        // Ticking the box is enough to be able to press OK.
        QVERIFY(l.ok()->isEnabled());
        QTest::mouseClick(l.ok(), Qt::LeftButton);
        QVERIFY(window.isVisible());
        QCOMPARE(l.focused(), QString("txtUserID"));
        QVERIFY(!l.removeLogin()->isChecked());
        for (const char* key : {"QRZ PW", "QRZ ID", "QRZ Key"})
            QVERIFY(!l.settingsFiles().contains(key));
        QVERIFY(l.keyring.secrets.isEmpty());
        QVERIFY(!l.credentials.loginStored());
    }

    void doNotAskAgainThenCancelIsNotOfferedAtTheNextStart()
    {
        LoginFixture l;
        l.open();
        QTest::mouseClick(l.noShow(), Qt::LeftButton);
        // Ticking the box saves "1" at once, before CANCEL is pressed.
        QCOMPARE(l.noShowSetting(), QString("1"));
        QTest::mouseClick(l.cancel(), Qt::LeftButton);
        QVERIFY(!l.window->isVisible());
        QCOMPARE(l.setting("QRZ ID"), QString());

        int shown = 0;
        // The callback counts shows, so a zero count proves offerAtStartup decided against showing
        // the window.
        QrzLoginWindow next(l.settings, l.credentials, l.locks, l.screen, [&](QDialog&) { ++shown; });
        QVERIFY(!next.offerAtStartup());
        QCOMPARE(shown, 0);
    }

    // The window is offered only on a first start with nothing saved. A saved "1", or a stored
    // login even with "0", means no offer.
    void startUpOffer_data()
    {
        QTest::addColumn<QString>("noShow");
        QTest::addColumn<bool>("loginStored");
        QTest::addColumn<bool>("offered");
        QTest::newRow("first start") << "" << false << true;
        QTest::newRow("asked not to") << "1" << false << false;
        QTest::newRow("login stored") << "0" << true << false;
    }
    void startUpOffer()
    {
        QFETCH(QString, noShow);
        QFETCH(bool, loginStored);
        QFETCH(bool, offered);
        LoginFixture l;
        if (!noShow.isEmpty())
            l.settings.SaveSetting("Quillo", "Settings", "chkNoShow", noShow);
        if (loginStored)
            l.storeLogin();
        QList<QDialog*> shown;
        // Rejecting inside the callback makes the show return at once, as if the operator had
        // cancelled.
        QrzLoginWindow owner(l.settings, l.credentials, l.locks, l.screen, [&](QDialog& dialog) {
            shown.append(&dialog);
            dialog.reject();
        });
        QCOMPARE(owner.offerAtStartup(), offered);
        QCOMPARE(shown.size(), offered ? 1 : 0);
        if (offered)
            return;
        // Loaded but not shown: the menu command reuses it.
        frmQRZ* loaded = owner.loaded();
        QVERIFY(loaded);
        // The argument is not needed here, so nullptr is passed.
        owner.mnuOptionsChangeQRZLogin_Click(nullptr);
        QCOMPARE(shown, QList<QDialog*>{loaded});
        QVERIFY(l.locks.caps); // on again once closed
    }

    // The menu command shows the window even after do-not-ask was saved. The box is shown unticked
    // and enabled and the saved setting is reset to "0", with Caps Lock off while the window is
    // shown.
    void theMenuCommandReopensTheChoice()
    {
        LoginFixture l;
        l.settings.SaveSetting("Quillo", "Settings", "chkNoShow", "1");
        bool tickedWhenShown = true;
        bool enabledWhenShown = false;
        QrzLoginWindow owner(l.settings, l.credentials, l.locks, l.screen, [&](QDialog& dialog) {
            auto* box = dialog.findChild<QCheckBox*>("chkNoShow");
            tickedWhenShown = box->isChecked();
            enabledWhenShown = box->isEnabled();
            QVERIFY(!l.locks.caps);
            dialog.reject();
        });
        owner.mnuOptionsChangeQRZLogin_Click(nullptr);
        QVERIFY(!tickedWhenShown);
        QVERIFY(enabledWhenShown);
        QCOMPARE(l.noShowSetting(), QString("0"));
        QVERIFY(l.locks.caps);
        // QTRY_VERIFY keeps polling the event loop, so an unload that happens after the callback
        // returns still has time to run.
        QTRY_VERIFY(!owner.loaded()); // closed windows are unloaded
    }

    // An older installation kept "password=" plus the plain password in QRZ PW. Moving it leaves
    // no trace in the files: it goes to the keyring, or, without one, into memory with a single
    // message.
    void aClearPasswordOfAnOlderInstallationIsMovedOutOfTheFile_data()
    {
        QTest::addColumn<bool>("keyring");
        QTest::newRow("into the keyring") << true;
        QTest::newRow("no keyring: for this run") << false;
    }
    void aClearPasswordOfAnOlderInstallationIsMovedOutOfTheFile()
    {
        QFETCH(bool, keyring);
        LoginFixture l;
        l.keyring.available = keyring;
        l.settings.SaveSetting(Vrax, "Settings", "QRZ ID", "username=w8ncs;");
        l.settings.SaveSetting(Vrax, "Settings", "QRZ PW", "password=" + Password);
        QVERIFY(l.passwordWritten(Password));

        l.credentials.moveClearPassword();
        QVERIFY(!l.passwordWritten(Password));
        QCOMPARE(l.setting("QRZ PW"), keyring ? PasswordInKeyring : QString());
        QCOMPARE(l.setting("QRZ ID"), QString("username=w8ncs;"));
        QCOMPARE(l.keyring.secrets.value("QRZ password"), keyring ? Password : QString());
        QCOMPARE(l.messages.asked.size(), keyring ? 0 : 1);
        QVERIFY(!l.passwordShown(Password));
        QVERIFY(l.credentials.loginStored());
        QCOMPARE(l.credentials.password(), std::optional<QString>(Password));

        // A second move finds only the marker or nothing, so it adds no message.
        l.credentials.moveClearPassword(); // nothing left to move
        QCOMPARE(l.messages.asked.size(), keyring ? 0 : 1);
    }

    // When the keyring no longer holds the secret, the stored login ends: one message is shown, no
    // password is returned, and the marker is removed from settings.
    void aPasswordTakenOutOfTheKeyringEndsTheStoredLogin()
    {
        LoginFixture l;
        l.storeLogin();
        l.keyring.secrets.clear();
        QrzCredentials next(l.settings, l.keyring, l.messages);
        QCOMPARE(next.password(), std::optional<QString>());
        QCOMPARE(l.messages.asked.size(), 1);
        QVERIFY(!next.loginStored());
        QCOMPARE(l.setting("QRZ PW"), QString());
    }

    // When the keyring cannot be read at all, no password is returned and one message is shown,
    // but the marker stays and the login still counts as stored.
    void aKeyringThatCannotBeReadKeepsTheStoredLogin()
    {
        LoginFixture l;
        l.storeLogin();
        l.keyring.available = false;
        QrzCredentials next(l.settings, l.keyring, l.messages);
        QCOMPARE(next.password(), std::optional<QString>());
        QCOMPARE(l.messages.asked.size(), 1);
        QVERIFY(next.loginStored());
        QCOMPARE(l.setting("QRZ PW"), PasswordInKeyring);
    }
};

// A full QApplication, since these tests create and click real widgets.
QTEST_MAIN(FrmQrzTest)
#include "tst_frm_qrz.moc"
