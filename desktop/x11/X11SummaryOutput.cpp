#include "desktop/x11/X11SummaryOutput.h"

#include "desktop/x11/X11Keyboard.h"

#include <xcb/xinput.h>
#include <xcb/xtest.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWindow>

#include <cstdlib>

namespace {

constexpr int kPollMs = 5;
constexpr int kHeldKeyPatienceMs = 3000;
// A receiving program reads a changed keyboard map when it comes to the notice of the change,
// which on a busy desktop may be long after the keys were sent: the spare keys keep their symbols
// this long after their last use (they have none otherwise, so nobody misses them).
constexpr int kBindingLifeMs = 5000;
// Between two rounds of bindings (more foreign characters than spare keys), so that the keys of
// one round are read with their symbols before these change.
constexpr int kRebindPauseMs = 1500;

// A key, and the modifier keys (Shift, the third-level key) held while it is pressed.
struct Stroke
{
    xcb_keycode_t keycode = 0;
    QList<xcb_keycode_t> modifiers;
};

xkb_keysym_t keysymFor(char32_t c)
{
    switch (c) {
    case U'\n':
    case U'\r':
        return XKB_KEY_Return;
    case U'\t':
        return XKB_KEY_Tab;
    default:
        return xkb_utf32_to_keysym(c);
    }
}

} // namespace

struct X11SummaryOutput::Private
{
    Private(X11SummaryOutput *output, const QByteArray &display)
        : q(output), conn(display), keyboard(conn.get())
    {
        if (!conn.ok())
            return;
        xcb_connection_t *c = conn.get();
        if (auto *v = xcb_test_get_version_reply(c, xcb_test_get_version(c, 2, 2), nullptr)) {
            hasXTest = true;
            std::free(v);
        }
        if (auto *v = xcb_input_xi_query_version_reply(c, xcb_input_xi_query_version(c, 2, 0), nullptr)) {
            hasXInput2 = v->major_version >= 2;
            std::free(v);
        }
        // Nothing is read from this connection but replies; events are not asked for.
    }

    X11SummaryOutput *q;
    X11Connection conn;
    X11Keyboard keyboard;
    bool hasXTest = false;
    bool hasXInput2 = false;
    QPointer<SummaryOutput> ownWindowOutput;

    QStringList queue;
    bool busy = false;
    QTimer releasePoll;
    QElapsedTimer waiting;
    QList<char32_t> rest; // characters still to type, after a pause between rounds of bindings
    QTimer nextRound;
    QList<xcb_keycode_t> bound; // spare keys that carry a symbol of ours
    QTimer unbind;
    QList<xcb_keycode_t> pressedAgain; // modifiers given back to the user through XTest
    QTimer userRelease;

    void fail(const QString &why)
    {
        //: %1 is one of the reasons of this file, each starting in lower case and ending with a full stop.
        Q_EMIT q->failed({HotKeyError::What::Delivery, kX11Session,
                          X11SummaryOutput::tr("The figures could not be typed: %1").arg(why),
                          X11SummaryOutput::sourceText()});
    }

    void fake(uint8_t type, xcb_keycode_t kc)
    {
        xcb_test_fake_input(conn.get(), type, kc, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }

    void startNext()
    {
        if (queue.isEmpty()) {
            busy = false;
            return;
        }
        busy = true;
        if (!keyboard.load()) {
            queue.clear();
            busy = false;
            fail(X11SummaryOutput::tr("the keyboard of the X display cannot be read."));
            return;
        }
        waiting.start();
        releasePoll.start();
        pollRelease();
    }

    // The grabbed hot key holds the keyboard until it is released: keys typed before are lost.
    void pollRelease()
    {
        const auto down = keyboard.keysDown();
        for (int kc = 8; kc < 256; ++kc) {
            if (IsKeyDown(down, xcb_keycode_t(kc)) && !keyboard.isModifierKey(xcb_keycode_t(kc))) {
                if (waiting.elapsed() < kHeldKeyPatienceMs)
                    return;
                releasePoll.stop();
                queue.removeFirst();
                fail(X11SummaryOutput::tr("a key was still held down after three seconds."));
                startNext();
                return;
            }
        }
        releasePoll.stop();
        const QString sentence = queue.takeFirst();
        if (focusInOwnWindow()) {
            if (ownWindowOutput)
                ownWindowOutput->deliver(sentence);
            else
                fail(X11SummaryOutput::tr("the keyboard focus is in Stubwatch's own window."));
            startNext();
            return;
        }
        const auto ucs = sentence.toUcs4();
        rest = QList<char32_t>(ucs.begin(), ucs.end());
        if (rest.isEmpty())
            startNext();
        else
            typeRound();
    }

    // Whether the keys would reach a window of this program: typed there, the sentence would
    // become the program's own input. Asked of the server, whose focus stays where it was while
    // the hot key's grab holds the keyboard.
    bool focusInOwnWindow() const
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return false;
        QSet<xcb_window_t> own;
        for (QWindow *w : QGuiApplication::allWindows())
            if (w->handle())
                own.insert(xcb_window_t(w->winId()));
        if (own.isEmpty())
            return false;
        xcb_connection_t *c = conn.get();
        auto *focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
        if (!focus)
            return false;
        xcb_window_t w = focus->focus;
        std::free(focus);
        if (w == XCB_INPUT_FOCUS_POINTER_ROOT) {
            // Keys go to the window under the pointer.
            for (xcb_window_t parent = conn.root(); parent != XCB_NONE;) {
                auto *pointer = xcb_query_pointer_reply(c, xcb_query_pointer(c, parent), nullptr);
                if (!pointer)
                    return false;
                parent = pointer->child;
                std::free(pointer);
                if (own.contains(parent))
                    return true;
            }
            return false;
        }
        // The focus may be on a window inside one of ours.
        for (int depth = 0; w != XCB_NONE && w != conn.root() && depth < 64; ++depth) {
            if (own.contains(w))
                return true;
            auto *tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
            if (!tree)
                return false;
            w = tree->parent;
            std::free(tree);
        }
        return false;
    }

    // The keys that choose a level, with their modifier masks in XKB's terms.
    struct LevelKey
    {
        xcb_keycode_t keycode = 0;
        xkb_mod_mask_t mask = 0;
    };
    LevelKey levelKey(const QList<xkb_keysym_t> &syms) const
    {
        const QList<xcb_keycode_t> keys = keyboard.keycodesFor(syms);
        const uint16_t real = syms.first() == XKB_KEY_Shift_L ? uint16_t(XCB_MOD_MASK_SHIFT) : keyboard.modifierMaskOf(syms);
        if (keys.isEmpty() || !real)
            return {};
        static const char *const names[8] = {XKB_MOD_NAME_SHIFT, XKB_MOD_NAME_CAPS, XKB_MOD_NAME_CTRL, "Mod1",
                                             "Mod2", "Mod3", "Mod4", "Mod5"};
        xkb_mod_mask_t mask = 0;
        for (int i = 0; i < 8; ++i)
            if (real & (1 << i)) {
                const xkb_mod_index_t index = xkb_keymap_mod_get_index(keyboard.keymap(), names[i]);
                if (index != XKB_MOD_INVALID)
                    mask |= 1u << index;
            }
        return mask ? LevelKey{keys.first(), mask} : LevelKey{};
    }
    LevelKey shiftKey() const { return levelKey({XKB_KEY_Shift_L, XKB_KEY_Shift_R}); }
    LevelKey thirdLevelKey() const { return levelKey({XKB_KEY_ISO_Level3_Shift}); }

    // Where each wanted symbol is on the keyboard as it stands: a key alone, with Shift, with the
    // third-level key (AltGr) or with both, in the current layout, with the user's CapsLock and
    // NumLock as they are. Keys listed in skip do not count.
    QHash<xkb_keysym_t, Stroke> findStrokes(const QSet<xkb_keysym_t> &wanted, const QList<xcb_keycode_t> &skip) const
    {
        QHash<xkb_keysym_t, Stroke> found;
        xkb_keymap *km = keyboard.keymap();
        XkbStatePtr scratch(xkb_state_new(km));
        if (!scratch)
            return found;
        const xkb_layout_index_t layout = xkb_state_serialize_layout(keyboard.state(), XKB_STATE_LAYOUT_EFFECTIVE);
        const xkb_mod_mask_t locked = xkb_state_serialize_mods(keyboard.state(), XKB_STATE_MODS_LOCKED);
        const LevelKey shift = shiftKey();
        const LevelKey third = thirdLevelKey();
        QList<std::pair<xkb_mod_mask_t, QList<xcb_keycode_t>>> levels = {{0, {}}};
        if (shift.keycode)
            levels.append({shift.mask, {shift.keycode}});
        if (third.keycode) {
            levels.append({third.mask, {third.keycode}});
            if (shift.keycode)
                levels.append({third.mask | shift.mask, {third.keycode, shift.keycode}});
        }
        for (const auto &[mask, modifierKeys] : levels) {
            xkb_state_update_mask(scratch.get(), mask, 0, locked, 0, 0, layout);
            for (xkb_keycode_t kc = xkb_keymap_min_keycode(km); kc <= xkb_keymap_max_keycode(km) && kc < 256; ++kc) {
                if (keyboard.isModifierKey(xcb_keycode_t(kc)) || skip.contains(xcb_keycode_t(kc)))
                    continue;
                const xkb_keysym_t sym = xkb_state_key_get_one_sym(scratch.get(), kc);
                if (sym != XKB_KEY_NoSymbol && wanted.contains(sym) && !found.contains(sym))
                    found.insert(sym, Stroke{xcb_keycode_t(kc), modifierKeys});
            }
        }
        return found;
    }

    void unbindAll()
    {
        unbind.stop();
        if (bound.isEmpty() || !conn.ok())
            return;
        const xcb_keysym_t none = XKB_KEY_NoSymbol;
        for (xcb_keycode_t kc : bound)
            xcb_change_keyboard_mapping(conn.get(), 1, kc, 1, &none);
        bound.clear();
        std::free(xcb_get_input_focus_reply(conn.get(), xcb_get_input_focus(conn.get()), nullptr));
    }

    // The keys of the physical keyboards that are down (not those of XTest, which is what the
    // core keyboard's own state mixes in).
    QSet<xcb_keycode_t> physicallyDown() const
    {
        QSet<xcb_keycode_t> down;
        if (!hasXInput2)
            return down;
        xcb_connection_t *c = conn.get();
        auto *devices = xcb_input_xi_query_device_reply(c, xcb_input_xi_query_device(c, XCB_INPUT_DEVICE_ALL), nullptr);
        if (!devices)
            return down;
        for (auto it = xcb_input_xi_query_device_infos_iterator(devices); it.rem; xcb_input_xi_device_info_next(&it)) {
            const xcb_input_xi_device_info_t *info = it.data;
            if (info->type != XCB_INPUT_DEVICE_TYPE_SLAVE_KEYBOARD)
                continue;
            const QByteArray name(xcb_input_xi_device_info_name(info), info->name_len);
            if (name.contains("XTEST"))
                continue;
            auto *state = xcb_input_query_device_state_reply(
                c, xcb_input_query_device_state(c, uint8_t(info->deviceid)), nullptr);
            if (!state)
                continue;
            for (auto ci = xcb_input_query_device_state_classes_iterator(state); ci.rem;
                 xcb_input_input_state_next(&ci)) {
                if (ci.data->class_id != XCB_INPUT_INPUT_CLASS_KEY)
                    continue;
                const auto *keys = reinterpret_cast<const xcb_input_key_state_t *>(ci.data);
                for (int kc = 8; kc < 256; ++kc)
                    if (keys->keys[kc / 8] & (1 << (kc % 8)))
                        down.insert(xcb_keycode_t(kc));
            }
            std::free(state);
        }
        std::free(devices);
        return down;
    }

    // A modifier pressed again through XTest stays down on XTest's own device after the user lets
    // go of the real key, and XTest would then take a later press of it for a repeat and drop it:
    // once the real key is up, XTest lets go of it too (the core keyboard has it up already).
    void watchUserRelease()
    {
        const QSet<xcb_keycode_t> physical = physicallyDown();
        for (qsizetype i = pressedAgain.size() - 1; i >= 0; --i)
            if (!physical.contains(pressedAgain[i])) {
                fake(XCB_KEY_RELEASE, pressedAgain[i]);
                pressedAgain.removeAt(i);
            }
        xcb_flush(conn.get());
        if (pressedAgain.isEmpty())
            userRelease.stop();
    }

    // Types as much of the rest as one round of spare-key bindings allows, in one burst of XTest
    // requests (no round trip per key; the server takes them in order).
    void typeRound()
    {
        if (!keyboard.load()) {
            rest.clear();
            fail(X11SummaryOutput::tr("the keyboard of the X display cannot be read."));
            startNext();
            return;
        }
        QSet<xkb_keysym_t> wanted;
        for (char32_t ch : rest)
            if (xkb_keysym_t s = keysymFor(ch))
                wanted.insert(s);
        // Our own bindings of an earlier round are free again: their symbols are not counted on.
        QHash<xkb_keysym_t, Stroke> strokes = findStrokes(wanted, bound);

        // Characters without a key get the spare keys, as many as there are; the rest wait.
        QList<xcb_keycode_t> spare = bound;
        xkb_keymap *km = keyboard.keymap();
        for (xkb_keycode_t kc = xkb_keymap_max_keycode(km); kc >= xkb_keymap_min_keycode(km) && kc >= 8; --kc)
            if (kc < 256 && keyboard.isSpare(xcb_keycode_t(kc)) && !spare.contains(xcb_keycode_t(kc)))
                spare.append(xcb_keycode_t(kc));
        // Each spare key takes a letter with its capital, or two other symbols (one with Shift):
        // every binding makes every program on the desktop read the keyboard map again. (The
        // server gives a key bound through the core protocol no third level.)
        const qsizetype capacity = spare.size();
        qsizetype count = 0; // characters typed in this round
        QList<std::pair<xkb_keysym_t, xkb_keysym_t>> pairs;
        QSet<xkb_keysym_t> covered;
        qsizetype openPair = -1; // a pair whose second level is still free
        for (char32_t ch : std::as_const(rest)) {
            const xkb_keysym_t s = keysymFor(ch);
            if (s && !strokes.contains(s) && !covered.contains(s)) {
                const char32_t lower = QChar::toLower(ch);
                const char32_t upper = QChar::toUpper(ch);
                if (lower != upper) {
                    if (pairs.size() == capacity)
                        break;
                    pairs.append({xkb_utf32_to_keysym(lower), xkb_utf32_to_keysym(upper)});
                    covered << pairs.last().first << pairs.last().second;
                } else if (openPair >= 0) {
                    pairs[openPair].second = s;
                    covered << s;
                    openPair = -1;
                } else {
                    if (pairs.size() == capacity)
                        break;
                    pairs.append({s, s});
                    covered << s;
                    openPair = pairs.size() - 1;
                }
            }
            ++count;
        }
        if (count == 0) {
            rest.clear();
            fail(X11SummaryOutput::tr("the keyboard has no key for a character, and no free key code."));
            startNext();
            return;
        }
        if (!pairs.isEmpty()) {
            for (qsizetype i = 0; i < pairs.size(); ++i) {
                const xcb_keysym_t syms[2] = {pairs[i].first, pairs[i].second};
                xcb_change_keyboard_mapping(conn.get(), 1, spare[i], 2, syms);
                if (!bound.contains(spare[i]))
                    bound.append(spare[i]);
            }
            if (!keyboard.load()) {
                rest.clear();
                fail(X11SummaryOutput::tr("the keyboard of the X display cannot be read."));
                startNext();
                return;
            }
            strokes = findStrokes(wanted, {});
        }

        const auto down = keyboard.keysDown();
        QList<xcb_keycode_t> held;
        for (xcb_keycode_t kc : keyboard.modifierKeycodes())
            if (IsKeyDown(down, kc))
                held.append(kc);
        for (xcb_keycode_t kc : held)
            fake(XCB_KEY_RELEASE, kc);
        qsizetype lost = 0;
        for (qsizetype i = 0; i < count; ++i) {
            const auto it = strokes.constFind(keysymFor(rest[i]));
            if (it == strokes.cend()) {
                ++lost; // a control character, or a symbol the server would not bind
                continue;
            }
            for (xcb_keycode_t m : it->modifiers)
                fake(XCB_KEY_PRESS, m);
            fake(XCB_KEY_PRESS, it->keycode);
            fake(XCB_KEY_RELEASE, it->keycode);
            for (xcb_keycode_t m : it->modifiers)
                fake(XCB_KEY_RELEASE, m);
        }
        if (!held.isEmpty()) {
            // Pressed again only where the user still holds it: a key let go meanwhile would
            // otherwise stay down for every program.
            const QSet<xcb_keycode_t> physical = physicallyDown();
            for (xcb_keycode_t kc : held)
                if (physical.contains(kc)) {
                    fake(XCB_KEY_PRESS, kc);
                    if (!pressedAgain.contains(kc))
                        pressedAgain.append(kc);
                }
            if (!pressedAgain.isEmpty())
                userRelease.start();
        }
        xcb_flush(conn.get());
        if (!bound.isEmpty())
            unbind.start();
        rest.remove(0, count);
        if (lost)
            fail(X11SummaryOutput::tr("%n of the characters have no key that gives them.", nullptr, int(lost)));
        if (!rest.isEmpty())
            nextRound.start();
        else
            startNext();
    }
};

X11SummaryOutput::X11SummaryOutput(const QByteArray &displayName, QObject *parent)
    : SummaryOutput(parent)
    , d(std::make_unique<Private>(this, displayName))
{
    d->releasePoll.setInterval(kPollMs);
    connect(&d->releasePoll, &QTimer::timeout, this, [this] { d->pollRelease(); });
    d->unbind.setSingleShot(true);
    d->unbind.setInterval(kBindingLifeMs);
    connect(&d->unbind, &QTimer::timeout, this, [this] { d->unbindAll(); });
    d->userRelease.setInterval(50);
    connect(&d->userRelease, &QTimer::timeout, this, [this] { d->watchUserRelease(); });
    d->nextRound.setSingleShot(true);
    d->nextRound.setInterval(kRebindPauseMs);
    connect(&d->nextRound, &QTimer::timeout, this, [this] { d->typeRound(); });
}

X11SummaryOutput::~X11SummaryOutput()
{
    d->unbindAll();
}

void X11SummaryOutput::setOwnWindowOutput(SummaryOutput *output)
{
    if (d->ownWindowOutput)
        disconnect(d->ownWindowOutput, nullptr, this, nullptr);
    d->ownWindowOutput = output;
    if (output) {
        connect(output, &SummaryOutput::failed, this, &SummaryOutput::failed);
        connect(output, &SummaryOutput::noticeNotShown, this, &SummaryOutput::noticeNotShown);
    }
}

QString X11SummaryOutput::sourceText()
{
    return tr("Stubwatch typing (X11 XTest)");
}

void X11SummaryOutput::deliver(const QString &sentence)
{
    if (!d->conn.ok()) {
        d->fail(X11SummaryOutput::tr("the X display cannot be reached."));
        return;
    }
    if (!d->hasXTest || !d->keyboard.hasXkb()) {
        d->fail(X11SummaryOutput::tr("the X server offers no XTest or no XKB extension."));
        return;
    }
    d->queue.append(sentence);
    if (!d->busy)
        d->startNext();
}
