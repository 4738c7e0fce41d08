// The sound module: QtSoundPlayer's output through QSoundEffect.

#include "desktop/SoundOutput.h"

#include <QAudioDevice>
#include <QHash>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

namespace {

// The program's own category: the module's warnings are the player's.
Q_LOGGING_CATEGORY(lcSound, "stubwatch.sound", QtWarningMsg)

class SoundEffectOutput final : public QObject, public SoundOutput
{
public:
    SoundEffectOutput(QObject *parent, std::function<void()> changed) : QObject(parent), m_changed(std::move(changed)) {}

    // Without an audio output QSoundEffect would report "playing" for ever and block every later sound.
    bool hasDevice() const override { return !QMediaDevices::defaultAudioOutput().isNull(); }

    bool play(const QString &name, const QString &file) override
    {
        QSoundEffect *effect = m_effects.value(name);
        if (!effect) {
            effect = new QSoundEffect(this);
            connect(effect, &QSoundEffect::playingChanged, this, [this] { m_changed(); });
            // A file that turns out undecodable must not leave us "playing" for ever either.
            connect(effect, &QSoundEffect::statusChanged, this, [this, effect] {
                if (effect->status() == QSoundEffect::Error) {
                    qCWarning(lcSound) << "cannot play" << effect->source().toLocalFile();
                    effect->stop();
                    m_changed();
                }
            });
            effect->setSource(QUrl::fromLocalFile(file));
            m_effects.insert(name, effect);
        }
        if (effect->status() == QSoundEffect::Error)
            return false;
        effect->play();
        return true;
    }

    bool isPlaying() const override
    {
        for (const QSoundEffect *e : m_effects)
            if (e->isPlaying())
                return true;
        return false;
    }

    void stopAll() override
    {
        for (QSoundEffect *e : std::as_const(m_effects))
            e->stop();
    }

private:
    std::function<void()> m_changed;
    QHash<QString, QSoundEffect *> m_effects;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundOutput *stubwatchCreateSoundOutput(QObject *parent, std::function<void()> changed)
{
    return new SoundEffectOutput(parent, std::move(changed));
}
