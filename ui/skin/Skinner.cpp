/*
 * Holds the chosen skin and the always-on-top state for the program's windows and passes both to
 * the frames it creates. A new frame receives the current state, later changes go to the frames
 * that still exist, and signals announce them. Each request for a window menu builds a new one
 * from the frame's buttons, the entries added for that window and the installed skins. The menu's
 * own choices come back through setSkin(), setAlwaysOnTop() or the frame once the menu has closed.
 */
#include "ui/skin/Skinner.h"

#include "ui/skin/SkinTexts.h"

#include <QActionGroup>
#include <QCursor>
#include <QMenu>
#include <QTimer>

#include <algorithm>

Skinner::Skinner(const QStringList &folders, QObject *parent)
    : QObject(parent), m_folders(folders)
{
    // The installed skins are listed only when a menu offers them: start-up reads the chosen one.
}

WindowFrame *Skinner::addWindow(QWidget *window, WindowFrame::Buttons buttons)
{
    // Adding a window twice returns its first frame; the buttons passed the second time are
    // ignored.
    if (WindowFrame *known = frameOf(window))
        return known;
    auto *frame = new WindowFrame(window, buttons);
    m_frames.append(frame);
    frame->setAlwaysOnTop(alwaysOnTop());
    frame->setSkin(currentSkin());
    connect(frame, &WindowFrame::alwaysOnTopClicked, this, &Skinner::setAlwaysOnTop);
    connect(frame, &WindowFrame::optionsRequested, this, &Skinner::optionsRequested);
    connect(frame, &WindowFrame::windowMenuRequested, this,
            [this, frame](const QPoint &pos) { popUpWindowMenu(frame, pos); });
    return frame;
}

WindowFrame *Skinner::frameOf(const QWidget *window) const
{
    for (WindowFrame *f : frames())
        if (f->window() == window)
            return f;
    return nullptr;
}

QList<WindowFrame *> Skinner::frames() const
{
    QList<WindowFrame *> out;
    // Frames are held by QPointer, so one that has been deleted reads as null and is left out.
    for (const QPointer<WindowFrame> &f : m_frames)
        if (f)
            out.append(f);
    return out;
}

QList<SkinInfo> Skinner::installedSkins() const
{
    QList<SkinInfo> out;
    // Scans the folders on each call, so skins added while the program runs appear in the next
    // menu.
    for (const Skin &s : ScanSkinFolders(m_folders))
        out.append({s.id, s.name});
    return out;
}

bool Skinner::setSkin(const QString &id)
{
    // Drops the entries of deleted frames; other functions only skip them.
    m_frames.removeAll(nullptr);
    std::optional<Skin> skin;
    bool ok = true;
    if (!id.isEmpty()) {
        SkinLoad load = FindSkin(id, m_folders);
        // A skin that can't be loaded leaves the frames without one and makes the result false,
        // yet its id is still kept as the choice. An empty id turns skins off and counts as
        // success.
        if (!load.skin) {
            qCWarning(lcSkin).noquote() << load.reason + QStringLiteral("; the windows keep the desktop's frames");
            ok = false;
        }
        skin = std::move(load.skin);
    }
    for (WindowFrame *f : frames())
        f->setSkin(skin ? &*skin : nullptr);
    takeSkin(id, std::move(skin));
    return ok;
}

void Skinner::takeSkin(const QString &choice, std::optional<Skin> skin)
{
    m_choice = choice;
    // Must be compared before the old skin is overwritten. The first call counts as a change even
    // without a skin, and so does the same id read from another file. The two skins are compared
    // only when both exist.
    const bool changed = !m_applied || m_skin.has_value() != skin.has_value()
                         || (skin && (skin->id != m_skin->id || skin->filePath != m_skin->filePath));
    m_skin = std::move(skin);
    m_applied = true;
    if (changed)
        Q_EMIT skinChanged();
}

void Skinner::setAlwaysOnTop(bool on)
{
    // Ends the round trip when a frame reports a state that is already set, and keeps the signal
    // to real changes.
    if (m_alwaysOnTop == on)
        return;
    m_alwaysOnTop = on;
    for (WindowFrame *f : frames())
        f->setAlwaysOnTop(on);
    Q_EMIT alwaysOnTopChanged(on);
}

QMenu *Skinner::createWindowMenu(WindowFrame *frame)
{
    auto *menu = new QMenu(frame->window());
    menu->setObjectName(QStringLiteral("windowMenu"));
    // The frame may be deleted before a delayed choice runs, so minimise and close check this
    // pointer first.
    QPointer<WindowFrame> target(frame);
    // Each choice runs once the menu has closed: a new skin hides and shows the windows.
    const auto later = [this](auto what) { QTimer::singleShot(0, this, what); };

    // Only buttons the frame has get an item; a frame without buttons still offers the added
    // entries and the skins.
    const WindowFrame::Buttons buttons = frame->buttons();
    if (buttons & TitleBar::AlwaysOnTopButton) {
        QAction *onTop = menu->addAction(SkinText(SkinTexts::kAlwaysOnTopItem));
        onTop->setCheckable(true);
        onTop->setChecked(alwaysOnTop());
        connect(onTop, &QAction::triggered, this, [this, later](bool on) { later([this, on] { setAlwaysOnTop(on); }); });
    }
    if (buttons & TitleBar::OptionsButton) {
        // The cursor is read when the delayed call runs, so the position is where the pointer is
        // by then.
        connect(menu->addAction(SkinText(SkinTexts::kOptionsItem)), &QAction::triggered, this,
                [this, later] { later([this] { Q_EMIT optionsRequested(QCursor::pos()); }); });
    }
    if (buttons & TitleBar::MinimiseButton) {
        connect(menu->addAction(SkinText(SkinTexts::kMinimiseItem)), &QAction::triggered, this,
                [target, later] { later([target] { if (target) target->requestMinimise(); }); });
    }
    if (buttons & TitleBar::CloseButton) {
        connect(menu->addAction(SkinText(SkinTexts::kCloseItem)), &QAction::triggered, this,
                [target, later] { later([target] { if (target) target->requestClose(); }); });
    }
    for (const auto &[window, entry] : std::as_const(m_windowMenuEntries)) {
        if (window == frame->window() && entry)
            menu->addAction(entry);
    }
    if (!menu->isEmpty())
        menu->addSeparator();
    addSkinChoices(menu);
    return menu;
}

void Skinner::addWindowMenuEntry(const QWidget *window, QAction *entry)
{
    // The menu doesn't take ownership of the action, so the same entry can appear in each new menu
    // for its window.
    m_windowMenuEntries.append({window, entry});
}

void Skinner::addSkinChoices(QMenu *menu)
{
    QList<SkinInfo> installed = installedSkins();
    // In the order of the names shown; the settings file keeps the skin's id whatever its name.
    for (SkinInfo &s : installed)
        s.name = ShownSkinName(s.name);
    // Sorted after translation, by the user's language; skins with equal names keep their scan
    // order.
    std::stable_sort(installed.begin(), installed.end(),
                     [](const SkinInfo &a, const SkinInfo &b) { return a.name.localeAwareCompare(b.name) < 0; });
    const auto later = [this](auto what) { QTimer::singleShot(0, this, what); };
    // Belongs to the menu and goes with it. The skins and the item that turns them off share the
    // group, so at most one is ticked; none is if the skin in use is no longer installed.
    auto *choices = new QActionGroup(menu);
    const Skin *worn = currentSkin();
    for (const SkinInfo &s : installed) {
        QString caption = s.name;
        // A single ampersand would become a shortcut mark: "Black & White" is passed as "Black &&
        // White".
        QAction *a = menu->addAction(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
        a->setCheckable(true);
        a->setChecked(worn && worn->id == s.id);
        a->setActionGroup(choices);
        // The id is copied because the list is gone by the time the choice runs.
        connect(a, &QAction::triggered, this, [this, later, id = s.id] { later([this, id] { setSkin(id); }); });
    }
    if (!installed.isEmpty())
        menu->addSeparator();
    QAction *off = menu->addAction(SkinText(SkinTexts::kDisableSkin));
    off->setCheckable(true);
    off->setChecked(!worn);
    off->setActionGroup(choices);
    connect(off, &QAction::triggered, this, [this, later] { later([this] { setSkin(QString()); }); });
}

void Skinner::popUpWindowMenu(WindowFrame *frame, const QPoint &globalPos)
{
    QMenu *menu = createWindowMenu(frame);
    // popup() returns at once, so the menu has to delete itself on closing. Delayed choices still
    // run, as their timers are tied to this object and not to the menu.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}
