#pragma once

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
// words name a key the settings can hold (vkey 0 when they do not).
struct HeldHotKey
{
    QString words;
    int vkey = 0;
    bool alt = false;
    bool ctrl = false;
    bool shift = false;
    bool operator==(const HeldHotKey &) const = default;
};

// The global hot-key control: claims one key combination for the whole desktop and reports each
// press of it. Key codes are virtual-key codes, as the settings file stores them: 65..90 the
// letters, 48..57 the digits, 112..127 F1..F16, 32..40 Space to Down, 42 PrtSc, 45 Ins, 46 Del.
//
// Nothing is claimed until the control is enabled (the end of start-up). From then on every
// property change takes effect at once: the old combination is let go first, then the new one is
// claimed. A combination that cannot be claimed is reported through error(), and the control goes
// on with the properties as set.
class HotKeyControl : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~HotKeyControl() override = default;

    int vkey() const { return m_vkey; }
    bool altKey() const { return m_alt; }
    bool ctrlKey() const { return m_ctrl; }
    bool shiftKey() const { return m_shift; }
    bool isEnabled() const { return m_enabled; }

    void setVkey(int vkey) { change(m_vkey, vkey); }
    void setAltKey(bool on) { change(m_alt, on); }
    void setCtrlKey(bool on) { change(m_ctrl, on); }
    void setShiftKey(bool on) { change(m_shift, on); }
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
    // A failure, as the error box shows it: what went wrong, and where.
    void error(const QString &description, const QString &source);
    // delivery() gives another answer now (a control that claims its key asynchronously).
    void deliveryChanged();
    // The desktop has answered a claim, or changed the key it holds: heldKey() says what it holds.
    void heldKeyChanged();

protected:
    // Lets go of whatever is held; then, when enabled, claims the current combination. Failures
    // are raised as error(), never thrown.
    virtual void reclaim() = 0;
    // The current combination in words, for messages: "Alt - Ctrl - Q" ("key 13" for a code
    // without a name).
    QString combinationText() const;

private:
    template <typename T>
    void change(T &field, T value)
    {
        if (field == value)
            return;
        field = value;
        if (m_enabled)
            reclaim();
    }

    // The window's design: Alt+Ctrl+Q.
    int m_vkey = 81;
    bool m_alt = true;
    bool m_ctrl = true;
    bool m_shift = false;
    bool m_enabled = false;
};

// The text of the hot-key error box: "Hotkey error: " and the description, a carriage return,
// "Source: " and the source.
QString HotKeyErrorText(const QString &description, const QString &source);
