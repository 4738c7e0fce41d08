#pragma once

#include <QString>

// What a caption shows: "&" marks the next character as its mnemonic and is not shown, "&&" shows
// one "&" (vice words double theirs, so "M&&Ms not eaten" shows as "M&Ms not eaten").
QString ShownCaptionText(const QString &caption);

// Whether the user's own words go in lower case mid-sentence in the user's language ("Additional
// cigars smoked"); German keeps its nouns' capitals.
bool OwnWordsInLowerCase();

// The custom vice's words that come as defaults ("Grams", "consumed", "gram") are shown in the
// user's language while they are the defaults, and stored in English; any other word is the
// user's own and stays as typed.
enum class OwnWord { Units, Verb, Container };
// A stored word as shown: the default's translation for the English default, else the word.
QString ShownOwnWord(OwnWord which, const QString &stored);
// A shown word as stored: the English default for its translation, else the word as typed.
QString StoredOwnWord(OwnWord which, const QString &shown);
