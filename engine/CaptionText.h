#pragma once

#include <QString>

// What a caption shows: "&" marks the next character as its mnemonic and is not shown, "&&" shows
// one "&" (vice words double theirs, so "M&&Ms not eaten" shows as "M&Ms not eaten").
QString ShownCaptionText(const QString &caption);
