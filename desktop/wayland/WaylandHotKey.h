#pragma once

#include "desktop/HotKeyControl.h"
#include "desktop/SummaryOutput.h"

#include <QString>

#include <memory>

class DesktopNotifier;

// What a Wayland session gets: the key through the desktop portal's global shortcuts on the
// session bus, and the sentence through the clipboard. Both objects are also given the parent,
// so the pointer must be let go of (or reset) before the parent goes.
std::unique_ptr<HotKeyControl> CreatePortalHotKeyControl(QObject *parent);

// The notifier may be missing; a notice it does not show comes through the output's noticeNotShown().
std::unique_ptr<SummaryOutput> CreateClipboardSummaryOutput(DesktopNotifier *notifier, QObject *parent);
