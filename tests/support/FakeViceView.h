#pragma once

// The main window as the vice logic sees it: what it was shown last.

#include "support/ManualClock.h"
#include "vices/ViceSwitcher.h"

#include <QString>

#include <optional>

struct FakeViceView : ViceView
{
    ViceLook vice;
    StoredVice details;
    MeterHeadings headings;

    void showVice(const ViceLook &v) override { vice = v; }
    void showQuitDetails(const StoredVice &v) override { details = v; }
    void showMeterHeadings(const MeterHeadings &h) override { headings = h; }
};

// What the program does when the vice logic tells it something, counted.
struct ViceReactions
{
    bool starting = false;
    int loads = 0;
    // The pause the custom vice's OK set last, if any.
    std::optional<bool> soundsPaused;

    // The vice list's selection of an entry, as the program handles it.
    void choose(ViceSwitcher &switcher, int index)
    {
        const QString text = index >= 0 && index < 10 ? ViceListTexts()[size_t(index)] : QString();
        if (switcher.SwitchVice(index, text, starting))
            ++loads;
    }
    void listenTo(CustomViceEditorLogic &editor)
    {
        editor.soundsPaused = [this](bool paused) { soundsPaused = paused; };
        editor.viceLoaded = [this] { ++loads; };
    }
};
