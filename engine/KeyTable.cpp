#include "engine/KeyTable.h"

#include <QCoreApplication>

#include <array>
#include <vector>

namespace {

struct Table
{
    std::vector<KeyTableEntry> entries;
    std::array<int, 256> byCode; // index into entries, -1 for none
};

Table build()
{
    Table t;
    t.byCode.fill(-1);
    auto add = [&t](int code, const QString &name, const QString &keysym, const QString &trigger,
                    Qt::Key qtKey = Qt::Key(0), const QString &alsoCalled = QString()) {
        t.byCode[size_t(code)] = int(t.entries.size());
        t.entries.push_back({code, name, keysym, trigger, qtKey, alsoCalled});
    };
    const QString none;
    auto s = [](const char *text) { return QString::fromLatin1(text); };

    add(8, none, s("BackSpace"), s("BackSpace"));
    add(9, none, s("Tab"), s("Tab"));
    add(12, none, s("Clear"), none);
    add(13, none, s("Return"), s("Return"), Qt::Key(0), s("Enter"));
    add(19, none, s("Pause"), none);
    add(27, none, s("Escape"), s("Escape"), Qt::Key(0), s("Esc"));
    //: The space bar, as the keyboards of the language print it, short for a small box
    add(32, s(QT_TRANSLATE_NOOP("KeyTable", "Space")), s("space"), s("space"), Qt::Key_Space);
    //: The Page Up key, as the keyboards of the language print it, short for a small box
    add(33, s(QT_TRANSLATE_NOOP("KeyTable", "PgUp")), s("Prior"), s("Page_Up"), Qt::Key_PageUp);
    //: The Page Down key, as the keyboards of the language print it, short for a small box
    add(34, s(QT_TRANSLATE_NOOP("KeyTable", "PgDn")), s("Next"), s("Page_Down"), Qt::Key_PageDown, s("PgDown"));
    //: The End key, as the keyboards of the language print it, short for a small box
    add(35, s(QT_TRANSLATE_NOOP("KeyTable", "End")), s("End"), s("End"), Qt::Key_End);
    //: The Home key, as the keyboards of the language print it, short for a small box
    add(36, s(QT_TRANSLATE_NOOP("KeyTable", "Home")), s("Home"), s("Home"), Qt::Key_Home);
    //: The left arrow key, as the keyboards of the language print it, short for a small box
    add(37, s(QT_TRANSLATE_NOOP("KeyTable", "Left")), s("Left"), s("Left"), Qt::Key_Left);
    //: The up arrow key, as the keyboards of the language print it, short for a small box
    add(38, s(QT_TRANSLATE_NOOP("KeyTable", "Up")), s("Up"), s("Up"), Qt::Key_Up);
    //: The right arrow key, as the keyboards of the language print it, short for a small box
    add(39, s(QT_TRANSLATE_NOOP("KeyTable", "Right")), s("Right"), s("Right"), Qt::Key_Right);
    //: The down arrow key, as the keyboards of the language print it, short for a small box
    add(40, s(QT_TRANSLATE_NOOP("KeyTable", "Down")), s("Down"), s("Down"), Qt::Key_Down);
    add(41, none, s("Select"), none);
    //: The Print Screen key, as the keyboards of the language print it, short for a small box
    add(42, s(QT_TRANSLATE_NOOP("KeyTable", "PrtSc")), s("Print"), s("Print"), Qt::Key_Print);
    add(43, none, s("Execute"), none);
    add(44, none, s("Print"), none); // the snapshot key, which X calls Print as well
    //: The Insert key, as the keyboards of the language print it, short for a small box
    add(45, s(QT_TRANSLATE_NOOP("KeyTable", "Ins")), s("Insert"), s("Insert"), Qt::Key_Insert);
    //: The Delete key, as the keyboards of the language print it, short for a small box
    add(46, s(QT_TRANSLATE_NOOP("KeyTable", "Del")), s("Delete"), s("Delete"), Qt::Key_Delete);
    add(47, none, s("Help"), none);
    for (char c = '0'; c <= '9'; ++c)
        add(c, QString(QChar::fromLatin1(c)), QString(QChar::fromLatin1(c)), QString(QChar::fromLatin1(c)));
    for (char c = 'A'; c <= 'Z'; ++c)
        add(c, QString(QChar::fromLatin1(c)), QString(QChar::fromLatin1(c)), QString(QChar::fromLatin1(c)));
    add(93, none, s("Menu"), none);
    for (int n = 0; n <= 9; ++n)
        add(96 + n, none, QStringLiteral("KP_%1").arg(n), none);
    const char *keypad[] = {"KP_Multiply", "KP_Add", "KP_Separator", "KP_Subtract", "KP_Decimal", "KP_Divide"};
    for (int i = 0; i < 6; ++i)
        add(106 + i, none, s(keypad[i]), none);
    // The box names F1 to F16, with a blank before the number.
    for (int n = 1; n <= 24; ++n) {
        const QString fn = QStringLiteral("F%1").arg(n);
        if (n <= 16)
            add(111 + n, QStringLiteral("F %1").arg(n), fn, fn, Qt::Key(Qt::Key_F1 + n - 1));
        else
            add(111 + n, none, fn, none);
    }
    add(145, none, s("Scroll_Lock"), none);
    const char *browserAndMedia[] = {"XF86Back",        "XF86Forward",    "XF86Reload",           "XF86Stop",
                                     "XF86Search",      "XF86Favorites",  "XF86HomePage",         "XF86AudioMute",
                                     "XF86AudioLowerVolume", "XF86AudioRaiseVolume", "XF86AudioNext",
                                     "XF86AudioPrev",   "XF86AudioStop",  "XF86AudioPlay",        "XF86Mail"};
    for (int i = 0; i < 15; ++i)
        add(166 + i, none, s(browserAndMedia[i]), none);
    // Punctuation, where the US layout has it.
    const std::pair<int, const char *> punctuation[] = {
        {186, "semicolon"}, {187, "equal"},     {188, "comma"},        {189, "minus"},
        {190, "period"},    {191, "slash"},     {192, "grave"},        {219, "bracketleft"},
        {220, "backslash"}, {221, "bracketright"}, {222, "apostrophe"}, {226, "less"}};
    for (const auto &[code, keysym] : punctuation)
        add(code, none, s(keysym), none);
    return t;
}

const Table &table()
{
    static const Table t = build();
    return t;
}

} // namespace

const KeyTableEntry *FindKey(int code)
{
    if (code < 0 || code > 255)
        return nullptr;
    const int at = table().byCode[size_t(code)];
    return at < 0 ? nullptr : &table().entries[size_t(at)];
}

QString KeyName(int code)
{
    const KeyTableEntry *key = FindKey(code);
    if (!key || key->name.isEmpty())
        return QString();
    // Letters, digits and F keys have no translation and stay as they are.
    return QCoreApplication::translate("KeyTable", key->name.toLatin1().constData());
}

const KeyTableEntry *FindKeyNamed(const QString &name)
{
    if (name.isEmpty())
        return nullptr;
    for (const KeyTableEntry &key : table().entries) {
        for (const QString *spelling : {&key.name, &key.trigger, &key.alsoCalled})
            if (!spelling->isEmpty() && spelling->compare(name, Qt::CaseInsensitive) == 0)
                return &key;
    }
    return nullptr;
}

const KeyTableEntry *FindKeyOfQtKey(int qtKey)
{
    for (const KeyTableEntry &key : table().entries)
        if (key.qtKey != 0 && key.qtKey == qtKey)
            return &key;
    return nullptr;
}
