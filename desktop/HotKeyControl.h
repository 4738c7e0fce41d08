#pragma once

#include "desktop/HotKeyError.h"
#include "engine/HotKey.h"

#include <QObject>
#include <QString>

#include <optional>

// How a press of the hotpaste key reaches the user in this session.
enum class HotKeyDelivery {
    Typed,       // the sentence is typed into the program that has the keyboard focus (X11)
    Copied,      // the sentence goes to the clipboard, to be pasted by the user (Wayland portal)
    Unavailable, // no system-wide key can be had here
};

// A key as the desktop holds it for the program, where the desktop rather than the program decides
// which key that is (a portal's desktop may keep the user's earlier choice, or let the user pick
// another): the desktop's own words for it, and the same as a key code with its modifiers when the
// words name a key the settings can hold (none when they do not).
struct HeldHotKey
{
    QString words;
    std::optional<HotKey> key;
    bool operator==(const HeldHotKey &) const = default;
};

// The global hot-key control: claims one key combination for the whole desktop and reports each
// press of it.
//
// Nothing is claimed until the control is enabled (the end of start-up). From then on every
// change of the combination takes effect at once: the old one is let go first, then the new one
// is claimed. A combination that cannot be claimed is reported through error(), and the control
// goes on with the combination as set.
class HotKeyControl : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~HotKeyControl() override = default;

    HotKey hotKey() const { return m_hotKey; }
    bool isEnabled() const { return m_enabled; }

    void setHotKey(const HotKey &hotKey)
    {
        if (m_hotKey == hotKey)
            return;
        m_hotKey = hotKey;
        if (m_enabled)
            reclaim();
    }
    // Enabling claims the combination; disabling lets it go (shutdown).
    void setEnabled(bool on)
    {
        if (m_enabled == on)
            return;
        m_enabled = on;
        reclaim();
    }

    // How a press is delivered in this session; a control that cannot work here says Unavailable.
    virtual HotKeyDelivery delivery() const = 0;
    // The key the desktop holds for the combination, when the desktop decides it; none while
    // nothing is held, and none where what is held is the combination itself (X11).
    virtual std::optional<HeldHotKey> heldKey() const { return std::nullopt; }

Q_SIGNALS:
    // The combination was pressed somewhere on the desktop.
    void keyPressed();
    // A failure: what failed, in which kind of session, and the error box's words for it.
    void error(const HotKeyError &error);
    // delivery() gives another answer now (a control that claims its key asynchronously).
    void deliveryChanged();
    // The desktop has answered a claim, or changed the key it holds: heldKey() says what it holds.
    void heldKeyChanged();

protected:
    // Lets go of whatever is held; then, when enabled, claims the current combination. Failures
    // are raised as error(), never thrown.
    virtual void reclaim() = 0;
    // The current combination in words, for messages: "Alt - Ctrl - Q"; a key without a name
    // is called by unnamed, with %1 for its code ("key 13"), in the user's language where the
    // context HotKeyControl has it.
    QString combinationText(QLatin1String unnamed = QLatin1String(QT_TRANSLATE_NOOP("HotKeyControl", "key %1"))) const;

private:
    HotKey m_hotKey = kDefaultHotKey;
    bool m_enabled = false;
};
