#pragma once

#include "area_table.h"
#include "deployment_data.h"
#include "check_list.h"
#include "fakes.h"
#include "main_window.h"
#include "member_store.h"
#include "settings_store.h"
#include "temp_tree.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <memory>

namespace vrax::test {

// A main window over a temporary tree with fake seams, driven as an operator would.
// Settings live in the temporary folder; the day is 12/13/2026, 7 p.m.
struct WindowFixture {
    TempTree tree;
    SettingsStore settings{tree.dir.path() + QStringLiteral("/settings")};
    AreaTable areas = AreaTable::deployment(DeploymentData::forProgram());
    FakeClock clock;
    MemberStore store{clock};
    FakeMessageBoxes messages;
    FakeSoundPlayer sound;
    FakeKeyboardLocks locks;
    FakeScreenInfo screen;
    StartupValues startup;
    int programEnds = 0;
    QMenu* poppedUp = nullptr;
    std::function<void(QMenu*)> onPopup;
    int backupWindowsOpened = 0;
    // Attaches subsystems to a new window before its start-up runs.
    std::function<void(MainWindow&)> beforeLoad;
    std::unique_ptr<MainWindow> window;

    // Builds the window and runs its start-up. Area files should be written before.
    MainWindow& open()
    {
        SessionServices services{settings, tree.tree, areas, store, clock, messages, sound, locks, screen,
                                 [this] { ++programEnds; },
                                 [this](QMenu* menu, const QPoint&) {
                                     poppedUp = menu;
                                     if (onPopup)
                                         onPopup(menu);
                                 },
                                 [this] { ++backupWindowsOpened; }};
        window = std::make_unique<MainWindow>(std::move(services), startup);
        if (beforeLoad)
            beforeLoad(*window);
        window->Form_Load();
        window->show();
        return *window;
    }

    template <typename T> T* find(const QString& name) const
    {
        T* child = window->findChild<T*>(name);
        if (!child)
            qFatal("no control %s", qPrintable(name));
        return child;
    }
    QLineEdit* txtChkin() const { return find<QLineEdit>(QStringLiteral("txtChkin")); }
    CheckList* lst1() const { return find<CheckList>(QStringLiteral("lst1")); }
    QListWidget* list(const QString& name) const { return find<QListWidget>(name); }
    QString label(const QString& name) const { return find<QLabel>(name)->text(); }
    QAction* action(const QString& name) const { return find<QAction>(name); }
    QStringList lines(const QString& listName) const
    {
        QStringList texts;
        const QListWidget* l = list(listName);
        for (int i = 0; i < l->count(); ++i)
            texts.append(l->item(i)->text());
        return texts;
    }

    // Types a call into the check-in box and presses Enter.
    void checkIn(const QString& text) const
    {
        QLineEdit* box = txtChkin();
        box->clear();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Clicks an entry of the county list by its text.
    void chooseArea(const QString& text) const
    {
        QListWidget* counties = list(QStringLiteral("lstCounties"));
        const auto found = counties->findItems(text, Qt::MatchExactly);
        if (found.isEmpty())
            qFatal("no county %s", qPrintable(text));
        counties->scrollToItem(found.first());
        QTest::mouseClick(counties->viewport(), Qt::LeftButton, {}, counties->visualItemRect(found.first()).center());
    }
    // Clicks a line of the members list, by row.
    void clickLine(int row, Qt::MouseButton button = Qt::LeftButton) const
    {
        CheckList* l = lst1();
        l->scrollToItem(l->item(row));
        QTest::mouseClick(l->viewport(), button, {}, l->visualItemRect(l->item(row)).center());
    }
    // The row of the members list whose text starts with `start`, or -1.
    int row(const QString& start) const
    {
        const QStringList texts = lines(QStringLiteral("lst1"));
        for (int i = 0; i < texts.size(); ++i)
            if (texts.at(i).startsWith(start))
                return i;
        return -1;
    }
    QString dataFile(int areaIndex) const { return tree.dataFile(areas.AreaFileNames(areaIndex)); }
    QByteArray areaBytes(int areaIndex) const { return tree.readFile(dataFile(areaIndex)); }
    void writeArea(int areaIndex, const QList<QByteArray>& records) const
    {
        tree.writeArea(areas.AreaFileNames(areaIndex), records);
    }
};

} // namespace vrax::test
