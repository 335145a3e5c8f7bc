#pragma once

#include "deployment_data.h"
#include "fakes.h"
#include "frm_splash.h"
#include "scripted_dialogs.h"
#include "settings_store.h"
#include "startup_services.h"
#include "temp_tree.h"

#include <QLabel>

#include <memory>

namespace vrax::test {

// The start-up sequence over a temporary tree with the deployment's own data (default roster,
// splash picture), fake seams and scripted windows. The day is Sunday 12/13/2026, 7 p.m.
struct StartFixture {
    TempTree tree;
    DeploymentData deployment = DeploymentData::forProgram();
    SettingsStore settings{tree.dir.path() + QStringLiteral("/settings")};
    FakeClock clock;
    FakeScreenInfo screen;
    FakeMessageBoxes messages;
    FakeSoundPlayer sound;
    ScriptedDialogs dialogs;
    int preambleFlagClears = 0;
    StartupServices services{settings, tree.tree, deployment, clock, screen, messages, sound, dialogs.showModal()};
    std::unique_ptr<frmsplash> splash;

    StartFixture() { services.clearPrintPreambleFlag = [this] { ++preambleFlagClears; }; }

    // Builds the splash and runs its load; the hand-over is noted as "frmMain" among the windows.
    frmsplash& load()
    {
        splash = std::make_unique<frmsplash>(services);
        QObject::connect(splash.get(), &frmsplash::openMainWindow, [this] { dialogs.note(QStringLiteral("frmMain")); });
        splash->Form_Load();
        return *splash;
    }
    // The stored settings of an operator who has run the program before.
    void ranBefore(const QString& name = QStringLiteral("WALTER"), const QString& call = QStringLiteral("KD8WAL"))
    {
        save(QStringLiteral("First"), QStringLiteral("Firstime"), QStringLiteral("FALSE"));
        save(QStringLiteral("Settings"), QStringLiteral("User Name"), name);
        save(QStringLiteral("Settings"), QStringLiteral("User Call"), call);
    }
    void save(const QString& section, const QString& key, const QString& value)
    {
        settings.SaveSetting(Vrax, section, key, value);
    }
    QString setting(const QString& section, const QString& key) const
    {
        return settings.GetSetting(Vrax, section, key);
    }
    QLabel* label(const QString& name) const
    {
        auto* found = splash->findChild<QLabel*>(name);
        if (!found)
            qFatal("no label %s", qPrintable(name));
        return found;
    }
    QString appData(const QString& name) const { return tree.tree.appDataPath() + name; }
};

} // namespace vrax::test
