#pragma once

// A whole program over a settings file in a temporary folder, a fixed clock, a fake tray, a
// fake browser, a fake hotpaste key and the shipped skins.

#include "support/FakeHotKeyControl.h"
#include "support/FakeTrayService.h"
#include "support/FakeWebBrowser.h"
#include "support/ManualClock.h"
#include "support/Named.h"
#include "support/ProgramParts.h"
#include "support/ShippedSkins.h"
#include "ui/OptionsMenu.h"
#include "ui/Program.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

struct ProgramRig
{
    QTemporaryDir dir;
    SettingsFile file{dir.filePath(QStringLiteral("stubwatch.ini"))};
    ManualClock clock{OleDate::fromDateTime(QDate(2003, 7, 12), QTime(21, 50, 29))};
    FakeTrayService tray;
    FakeWebBrowser web;
    QList<QUrl> &opened = web.opened; // web pages the menu asked the desktop to open
    FakeHotKeyControl hotKey;
    FakeSummaryOutput typed; // the sentences the hotpaste key handed on
    std::unique_ptr<Program> program;

    QStringList skinFolders{ShippedSkinsFolder()};
    DesktopNotifier *notifier = nullptr;

    // Starts the program over a file holding ini (no file when empty), announcing milestones
    // through notifier when one is given.
    explicit ProgramRig(const QByteArray &ini = QByteArray(), bool trayAvailable = true,
                        DesktopNotifier *notifier = nullptr)
        : ProgramRig(ini, trayAvailable, QStringList(), notifier)
    {
    }
    // The same, with skin files looked for in moreSkins first.
    ProgramRig(const QByteArray &ini, bool trayAvailable, const QStringList &moreSkins,
               DesktopNotifier *notifier = nullptr)
        : notifier(notifier)
    {
        skinFolders = moreSkins + skinFolders;
        if (!ini.isEmpty()) {
            QFile f(file.path());
            if (f.open(QIODevice::WriteOnly))
                f.write(ini);
        }
        tray.trayAvailable = trayAvailable;
        program = std::make_unique<Program>(services());
        program->startUp();
    }
    // The program ended as at a logout and started again over the same file, seconds later.
    void restart(qint64 seconds)
    {
        program->unload();
        program.reset();
        clock.advanceSeconds(seconds);
        program = std::make_unique<Program>(services());
        program->startUp();
    }
    ProgramServices services()
    {
        ProgramServices s{&file, &clock, nullptr, &tray, &web, notifier, &hotKey, &typed};
        s.skinFolders = skinFolders;
        return s;
    }
    MainWindow &w() { return program->window(); }
    // The program's parts, by their object names.
    ProgramParts parts() { return {*program}; }
    OptionsMenu &menu() { return parts().menu(); }
    // A control of the main window by its program name.
    template <typename T>
    T *find(const char *name)
    {
        return named<T>(w(), name);
    }
    // An entry of the Options menu by its program name.
    QAction *entry(const char *name) { return named<QAction>(menu(), name); }
    QString read(const QString &section, const QString &key) const
    {
        return file.ReadValue(section, key, QStringLiteral("<none>"));
    }
};
