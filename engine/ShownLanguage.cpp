#include "engine/ShownLanguage.h"

#include <QCoreApplication>

namespace {

quint64 generation = 1;
const QCoreApplication *seenApplication = nullptr;

} // namespace

quint64 LanguageGeneration()
{
    // A new application (or the first one) may already have translators of its own.
    if (const QCoreApplication *app = QCoreApplication::instance(); app != seenApplication) {
        seenApplication = app;
        ++generation;
    }
    return generation;
}

void NoteLanguageChanged() { ++generation; }

const QString &KeptTranslation::text() const
{
    const quint64 now = LanguageGeneration();
    if (m_generation != now) {
        m_text = QCoreApplication::translate(m_context, m_source, m_disambiguation);
        m_generation = now;
    }
    return m_text;
}
