/*
 * Builds a table of key names indexed directly by key code, once on first use, and puts modifier
 * prefixes before a name in a fixed order.
 */
#include "engine/HotKeyNames.h"

const std::array<QString, 256> &gKeyNames()
{
    static const std::array<QString, 256> names = [] {
        // Codes not filled in below keep an empty string, which marks a key without a name.
        std::array<QString, 256> n;
        const char *nav[] = {"Space", "PgUp", "PgDn", "End", "Home", "Left", "Up", "Right", "Down"};
        // The order of nav matters: its entries land on codes 32 to 40.
        for (int i = 0; i < 9; ++i)
            n[size_t(32 + i)] = QString::fromLatin1(nav[i]);
        n[42] = QStringLiteral("PrtSc");
        n[45] = QStringLiteral("Ins");
        n[46] = QStringLiteral("Del");
        for (int c = 48; c <= 57; ++c)
            n[size_t(c)] = QChar(c);
        for (int c = 65; c <= 90; ++c)
            n[size_t(c)] = QChar(c);
        // Code 116 gives "F 5".
        for (int c = 112; c <= 127; ++c)
            n[size_t(c)] = QStringLiteral("F ") + QString::number(c - 111);
        return n;
    }();
    return names;
}

QString DescribeHotKeyText(bool alt, bool ctrl, bool shift, const QString &keyName)
{
    QString d;
    if (alt)
        d += QStringLiteral("Alt - ");
    if (ctrl)
        d += QStringLiteral("Ctrl - ");
    if (shift)
        d += QStringLiteral("Shift - ");
    return d + keyName;
}
