#pragma once

// A whole program over a settings file in a temporary folder, a fixed clock and a fake tray.

#include "support/FakeTrayService.h"
#include "ui/OptionsMenu.h"
#include "ui/Program.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

struct ProgramRig
{
    QTemporaryDir dir;
    SettingsFile file{dir.filePath(QStringLiteral("stubwatch.ini"))};
    ManualClock clock{OleDate::fromDateTime(QDate(2003, 7, 12), QTime(21, 50, 29))};
    FakeTrayService tray;
    std::unique_ptr<Program> program;
    QList<QUrl> opened; // web pages the menu asked the desktop to open

    // Starts the program over a file holding ini (no file when empty).
    explicit ProgramRig(const QByteArray &ini = QByteArray(), bool trayAvailable = true)
    {
        if (!ini.isEmpty()) {
            QFile f(file.path());
            if (f.open(QIODevice::WriteOnly))
                f.write(ini);
        }
        tray.trayAvailable = trayAvailable;
        program = std::make_unique<Program>(ProgramServices{&file, &clock, nullptr, &tray});
        menu().openUrl = [this](const QUrl &u) { opened << u; };
        program->startUp();
    }
    MainWindow &w() { return program->window(); }
    OptionsMenu &menu() { return program->optionsMenu(); }
    QString read(const QString &section, const QString &key) const
    {
        return file.ReadValue(section, key, QStringLiteral("<none>"));
    }
};
