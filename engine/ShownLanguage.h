#pragma once

#include <QString>
#include <QtGlobal>

// A count that moves on whenever the program changes its translators (NoteLanguageChanged) or
// another application object takes over: a text made in the shown language is made again only
// when the count is not the one it was made at.
quint64 LanguageGeneration();
// Told by whoever installs or removes a translator, right after.
void NoteLanguageChanged();

// One translated text, made once for each language shown.
class KeptTranslation
{
public:
    constexpr KeptTranslation(const char *context, const char *source, const char *disambiguation = nullptr)
        : m_context(context), m_source(source), m_disambiguation(disambiguation)
    {
    }
    const QString &text() const;

private:
    const char *m_context;
    const char *m_source;
    const char *m_disambiguation;
    mutable QString m_text;
    mutable quint64 m_generation = 0;
};
