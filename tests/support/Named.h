#pragma once

#include <QObject>
#include <QtGlobal>

// The object under root with this object name and type, as the program names its controls and
// menu entries; the test run stops when there is none.
template <typename T>
T *named(const QObject &root, const char *name)
{
    T *found = root.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}
