/*
 * Claims a key combination through passive grabs on a private X connection and turns their key
 * events into keyPressed(). reclaim() drops the old grabs, makes a plan of keycodes and modifier
 * masks, and asks for each pairing; it keeps all of them or none. A socket notifier drives
 * readEvents(), which reloads the keyboard after a mapping change and claims again only if the
 * plan differs. Waiting for replies can move events from the socket into xcb's queue, so a
 * keyboard reload and the grab checks are each followed by a queued readEvents().
 */
#include "desktop/x11/X11HotKeyControl.h"

#include "desktop/x11/VirtualKeySyms.h"
#include "desktop/x11/X11Keyboard.h"

#include "desktop/x11/XcbXkb.h"
#include <xkbcommon/xkbcommon-keysyms.h>

#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdlib>

Q_LOGGING_CATEGORY(lcHotKey, "stubwatch.hotkey")

namespace {

// What the current combination means on the current keyboard.
struct GrabPlan
{
    QList<xcb_keycode_t> keycodes;
    uint16_t modifiers = 0;
    QList<uint16_t> lockStates; // the extra masks of NumLock and CapsLock, each combination once
    bool operator==(const GrabPlan &) const = default;
};

struct Grab
{
    xcb_keycode_t keycode;
    uint16_t modifiers;
};

constexpr uint8_t kBadAccess = 10;

} // namespace

struct X11HotKeyControl::Private
{
    Private(X11HotKeyControl *control, const QByteArray &display) : q(control), conn(display), keyboard(conn.get()) {}

    X11HotKeyControl *q;

    // Must stay declared before keyboard, which is built from this connection and has to be
    // destroyed before it closes.
    X11Connection conn;
    X11Keyboard keyboard;
    bool keyboardLoaded = false;
    QSocketNotifier *notifier = nullptr;
    GrabPlan plan;         // the plan of the last claim, taken or refused
    QList<Grab> held;
    bool pressed = false;  // the grabbed key is down: its auto-repeat is no new press

    GrabPlan makePlan(const HotKey &hotKey) const
    {
        GrabPlan p;
        p.keycodes = keyboard.keycodesFor(KeysymsForKey(hotKey.key));
        // Alt sits on whichever modifier the keyboard map gives it; Mod1 is the fallback when no
        // Alt key sets one.
        uint16_t altMask = keyboard.modifierMaskOf({XKB_KEY_Alt_L, XKB_KEY_Alt_R});
        if (!altMask)
            altMask = XCB_MOD_MASK_1;
        p.modifiers = (hotKey.alt ? altMask : 0) | (hotKey.ctrl ? XCB_MOD_MASK_CONTROL : 0)
            | (hotKey.shift ? XCB_MOD_MASK_SHIFT : 0);
        const uint16_t numLock = keyboard.modifierMaskOf({XKB_KEY_Num_Lock});
        // A passive grab matches the modifier state exactly, so an active lock would otherwise
        // hide the hot key. With NumLock on Mod2 (0x10) and CapsLock as 0x02 the masks are 0,
        // 0x02, 0x10 and 0x12; without a NumLock key numLock is 0 and only 0 and 0x02 remain.
        for (uint16_t m : {uint16_t(0), uint16_t(XCB_MOD_MASK_LOCK), numLock, uint16_t(numLock | XCB_MOD_MASK_LOCK)})
            if (!p.lockStates.contains(m))
                p.lockStates.append(m);
        return p;
    }

    void readEvents()
    {
        xcb_connection_t *c = conn.get();
        bool mappingChanged = false; // many changes read at once make one reload
        while (xcb_generic_event_t *ev = xcb_poll_for_event(c)) {
            const uint8_t type = ev->response_type & 0x7f;
            if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
                const auto *key = reinterpret_cast<xcb_key_press_event_t *>(ev);
                // Modifiers are not compared, so a release counts even if the user let go of Ctrl
                // first. The check of held matters because plan also survives a refused claim.
                const bool ours = plan.keycodes.contains(key->detail) && !held.isEmpty();
                if (ours && type == XCB_KEY_RELEASE) {
                    pressed = false;
                } else if (ours && !pressed) {
                    pressed = true;
                    Q_EMIT q->keyPressed();
                }
            } else if (type == XCB_MAPPING_NOTIFY
                       || (keyboard.hasXkb() && type == keyboard.xkbEventBase()
                           && (ev->pad0 == XCB_XKB_NEW_KEYBOARD_NOTIFY || ev->pad0 == XCB_XKB_MAP_NOTIFY))) {
                // All XKB events share one event code; pad0 holds the byte that tells their kinds
                // apart.
                mappingChanged = true;
            } else if (type == 0) {
                qCWarning(lcHotKey) << "X error" << reinterpret_cast<xcb_generic_error_t *>(ev)->error_code;
            }
            std::free(ev);
        }
        // A broken connection can leave its socket readable for good, and the notifier would then
        // fire without end.
        if (xcb_connection_has_error(c) && notifier)
            notifier->setEnabled(false);
        if (mappingChanged)
            reloadKeyboard();
    }

    // Another layout or another keyboard: the combination's key may sit elsewhere now.
    void reloadKeyboard()
    {
        keyboardLoaded = keyboard.load();
        // Events that came in meanwhile wait in the connection's queue, not on the socket.
        QTimer::singleShot(0, q, [this] { readEvents(); });
        // An unchanged plan keeps its grabs without a gap, and a claim already refused is not
        // tried and reported again. If the load failed, the present grabs stay.
        if (q->isEnabled() && keyboardLoaded && plan != makePlan(q->hotKey()))
            q->reclaim();
    }

    void releaseAll()
    {
        if (held.isEmpty())
            return;
        for (const Grab &g : held)
            xcb_ungrab_key(conn.get(), g.keycode, conn.root(), g.modifiers);
        held.clear();
        // With held empty, readEvents() ignores the key's release, so a flag left set here would
        // swallow the first press after the next claim.
        pressed = false;
        // A round trip, so that the keys are free before anyone else asks for them.
        std::free(xcb_get_input_focus_reply(conn.get(), xcb_get_input_focus(conn.get()), nullptr));
    }
};

X11HotKeyControl::X11HotKeyControl(const QByteArray &displayName, QObject *parent)
    : HotKeyControl(parent)
    , d(std::make_unique<Private>(this, displayName))
{
    if (!d->conn.ok())
        return;
    xcb_connection_t *c = d->conn.get();
    if (d->keyboard.hasXkb()) {
        const uint16_t events = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;
        const uint16_t parts = XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS | XCB_XKB_MAP_PART_MODIFIER_MAP;
        xcb_xkb_select_events(c, XCB_XKB_ID_USE_CORE_KBD, events, 0, events, parts, parts, nullptr);
        // A held hot key repeats as presses alone, without a release between them.
        std::free(xcb_xkb_per_client_flags_reply(
            c,
            xcb_xkb_per_client_flags(c, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT,
                                     XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT, 0, 0, 0),
            nullptr));
    }
    d->notifier = new QSocketNotifier(xcb_get_file_descriptor(c), QSocketNotifier::Read, this);
    connect(d->notifier, &QSocketNotifier::activated, this, [this] { d->readEvents(); });
}

X11HotKeyControl::~X11HotKeyControl()
{
    if (d->conn.ok())
        d->releaseAll();
}

QString X11HotKeyControl::sourceText()
{
    return tr("Stubwatch hot-key control (X11)");
}

// The old grabs go before the check for being enabled, so a call on a disabled control just
// releases them.
void X11HotKeyControl::reclaim()
{
    if (d->conn.ok())
        d->releaseAll();
    if (!isEnabled())
        return;
    auto refuse = [this](const QString &detail) {
        Q_EMIT error({HotKeyError::What::Claim, kX11Session, detail, sourceText()});
    };
    if (!d->conn.ok()) {
        refuse(tr("The X display cannot be reached, so %1 cannot be claimed").arg(combinationText()));
        return;
    }
    if (!d->keyboardLoaded)
        d->keyboardLoaded = d->keyboard.load();
    if (!d->keyboardLoaded) {
        refuse(tr("The keyboard of the X display cannot be read, so %1 cannot be claimed")
                   .arg(combinationText()));
        return;
    }
    // Stored before the checks below, so that after a refusal reloadKeyboard() can see whether a
    // new keyboard changes anything and try again.
    d->plan = d->makePlan(hotKey());
    if (KeysymsForKey(hotKey().key).isEmpty()) {
        refuse(tr("%1 cannot be claimed: key code %2 stands for no key of this desktop")
                   .arg(combinationText())
                   .arg(hotKey().key));
        return;
    }
    if (d->plan.keycodes.isEmpty()) {
        refuse(tr("%1 cannot be claimed: the keyboard has no such key").arg(combinationText()));
        return;
    }

    xcb_connection_t *c = d->conn.get();
    // All requests go out before the first check waits for the server: 2 keycodes with 4 lock
    // states make 8 grabs, sent together instead of one round trip at a time.
    QList<std::pair<Grab, xcb_void_cookie_t>> asked;
    for (xcb_keycode_t kc : d->plan.keycodes)
        for (uint16_t lock : d->plan.lockStates) {
            const Grab g{kc, uint16_t(d->plan.modifiers | lock)};
            asked.append({g, xcb_grab_key_checked(c, 0, d->conn.root(), g.modifiers, kc, XCB_GRAB_MODE_ASYNC,
                                                  XCB_GRAB_MODE_ASYNC)});
        }
    uint8_t refusal = 0;
    for (const auto &[grab, cookie] : asked) {
        if (xcb_generic_error_t *e = xcb_request_check(c, cookie)) {
            // BadAccess wins over other errors whatever the order, since it gives the user the
            // more useful message; otherwise the first error stays.
            if (!refusal || e->error_code == kBadAccess)
                refusal = e->error_code;
            std::free(e);
        } else {
            // Recorded even after an earlier refusal, so that releaseAll() below can undo the
            // grabs that did succeed.
            d->held.append(grab);
        }
    }
    // Events that came in during the checks wait in the connection's queue, not on the socket.
    QTimer::singleShot(0, this, [this] { d->readEvents(); });
    if (!refusal)
        return;
    // Half a combination would be worse than none: the user is told, and nothing is held.
    d->releaseAll();
    if (refusal == kBadAccess)
        refuse(tr("%1 is already in use by another program").arg(combinationText()));
    else
        refuse(tr("%1 cannot be claimed: the X server refused it (error %2)")
                   .arg(combinationText())
                   .arg(refusal));
}
