#include "engine/ShownLanguage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>

namespace {

quint64 generation = 1;

// Watches the application for a change of its translators; it goes with the application.
class LanguageWatch final : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++generation;
        return QObject::eventFilter(watched, event);
    }
};

QPointer<LanguageWatch> watch;
const QCoreApplication *watched = nullptr;

} // namespace

quint64 LanguageGeneration()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app != watched || (app && !watch)) {
        // A new application (or the first one) may already have translators of its own.
        watched = app;
        ++generation;
        if (app) {
            watch = new LanguageWatch(app);
            app->installEventFilter(watch);
        }
    }
    return generation;
}

const QString &KeptTranslation::text() const
{
    const quint64 now = LanguageGeneration();
    if (m_generation != now) {
        m_text = QCoreApplication::translate(m_context, m_source, m_disambiguation);
        m_generation = now;
    }
    return m_text;
}
