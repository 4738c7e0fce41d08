/*
 * Exports a watcher object from a thread of its own and counts the tray items that register with
 * it.
 */
#include "support/FakeStatusNotifierWatcher.h"

#include <QDBusConnection>

void FakeStatusNotifierWatcherService::RegisterStatusNotifierItem(const QString &service)
{
    m_items << service;
    // The test's thread reads only this atomic count; the list stays with the service's thread. An
    // item registering twice counts twice.
    registered.ref();
}

FakeStatusNotifierWatcher::FakeStatusNotifierWatcher() : m_service(new FakeStatusNotifierWatcherService) {}

FakeStatusNotifierWatcher::~FakeStatusNotifierWatcher()
{
    // Without start() the thread never ran, so its finished signal will not delete the service.
    if (!m_thread.isRunning()) {
        delete m_service;
        return;
    }
    QDBusConnection::disconnectFromBus(m_connection);
    m_thread.quit();
    m_thread.wait();
}

bool FakeStatusNotifierWatcher::start()
{
    m_service->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_service, &QObject::deleteLater);
    m_thread.start();
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connection);
    // Its signals stay unexported: relaying them would need a helper object in its thread.
    return bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), m_service,
                              QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties)
        && bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
}
