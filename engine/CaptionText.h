#pragma once

#include <QString>

// What a caption shows: "&" marks the next character as its mnemonic and is not shown, "&&" shows
// one "&" (vice words double theirs, so "M&&Ms not eaten" shows as "M&Ms not eaten").
QString ShownCaptionText(const QString &caption);

// Whether the user's own words go in lower case mid-sentence in the user's language ("Additional
// cigars smoked"); German keeps its nouns' capitals.
bool OwnWordsInLowerCase();
