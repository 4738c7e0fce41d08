#pragma once

#include "desktop/skin/SkinFile.h"

#include <QObject>
#include <QPoint>

#include <optional>

// One installed skin, as the window menu offers it.
struct SkinInfo
{
    QString id;
    QString name;
};

// The skinning control: which skin the program's windows wear (or none: the desktop's own
// frames), the look it lends the main window, and the always-on-top state of the windows.
class SkinControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool alwaysOnTop READ alwaysOnTop WRITE setAlwaysOnTop NOTIFY alwaysOnTopChanged)

public:
    using QObject::QObject;
    ~SkinControl() override = default;

    // The skins that can be chosen, sorted by name.
    virtual QList<SkinInfo> installedSkins() const = 0;
    // Puts the skin of this id on every window; an empty id gives the desktop's own frames. A
    // skin that cannot be had leaves the desktop's frames, says why once (category stubwatch.skin)
    // and returns false; skinChoice() keeps the id all the same, so that it is stored again.
    virtual bool setSkin(const QString &id) = 0;

    // What the user (or the settings file) chose: a skin id, or empty for the desktop's frames.
    QString skinChoice() const { return m_choice; }
    // The skin worn now; nullptr while the windows have the desktop's frames.
    const Skin *currentSkin() const { return m_skin ? &*m_skin : nullptr; }
    int kind() const { return m_skin ? m_skin->kind : 0; }
    QImage picture() const { return m_skin ? m_skin->picture : QImage(); }
    QColor textColour() const { return m_skin ? m_skin->textColour : QColor(); }
    int colourScheme() const { return m_skin ? m_skin->colourScheme : 0; }

    // The program's windows are kept above others while this is on.
    bool alwaysOnTop() const { return m_alwaysOnTop; }
    void setAlwaysOnTop(bool on)
    {
        if (m_alwaysOnTop == on)
            return;
        m_alwaysOnTop = on;
        applyAlwaysOnTop(on);
        Q_EMIT alwaysOnTopChanged(on);
    }

Q_SIGNALS:
    // The skin was first applied, or the skin or its colours changed: the main window recolours
    // its own drawn parts (ApplySkinColours).
    void skinChanged();
    void alwaysOnTopChanged(bool on);
    // The Options button of a title bar was pressed; the Options menu pops up here.
    void optionsRequested(const QPoint &globalPos);

protected:
    // Records the skin now worn; raises skinChanged() on the first call and on every change.
    void takeSkin(const QString &choice, std::optional<Skin> skin)
    {
        m_choice = choice;
        const bool changed = !m_applied || m_skin.has_value() != skin.has_value()
                             || (skin && (skin->id != m_skin->id || skin->filePath != m_skin->filePath));
        m_skin = std::move(skin);
        m_applied = true;
        if (changed)
            Q_EMIT skinChanged();
    }
    // Makes the windows follow the always-on-top state.
    virtual void applyAlwaysOnTop(bool on) = 0;

private:
    QString m_choice;
    std::optional<Skin> m_skin;
    bool m_applied = false;
    bool m_alwaysOnTop = false;
};
