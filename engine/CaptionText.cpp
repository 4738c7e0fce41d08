/*
 * Copies the caption in one left-to-right pass; "&&&" gives one "&", since a lone "&" at the end
 * is dropped.
 */
#include "engine/CaptionText.h"

QString ShownCaptionText(const QString &caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&')
                ++i;
            else
                continue;
        }
        out.append(caption.at(i));
    }
    return out;
}
