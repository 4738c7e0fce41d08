#pragma once

// A stand-in StatusNotifier watcher with a host registered, as a desktop panel of KDE, or GNOME
// with its AppIndicator extension, runs it on the session bus: Qt's tray icons then go there
// instead of into an XEmbed tray, and map no window. It answers from a thread of its own, over a
// connection of its own, since Qt asks it with blocking calls.

#include <QAtomicInt>
#include <QObject>
#include <QStringList>
#include <QThread>

class FakeStatusNotifierWatcherService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)

public:
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const { return m_items; }

    // Read from the test's thread.
    QAtomicInt registered;

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString &service);
    void RegisterStatusNotifierHost(const QString &) {}

private:
    QStringList m_items;
};

class FakeStatusNotifierWatcher
{
public:
    FakeStatusNotifierWatcher();
    ~FakeStatusNotifierWatcher();
    FakeStatusNotifierWatcher(const FakeStatusNotifierWatcher &) = delete;
    FakeStatusNotifierWatcher &operator=(const FakeStatusNotifierWatcher &) = delete;

    // Takes the watcher's name on the session bus; false when the bus or the name is not there.
    bool start();
    // How many tray icons have registered with it.
    int registeredItems() const { return m_service->registered.loadRelaxed(); }

private:
    QThread m_thread;
    FakeStatusNotifierWatcherService *m_service;
    const QString m_connection = QStringLiteral("fake-status-notifier-watcher");
};
