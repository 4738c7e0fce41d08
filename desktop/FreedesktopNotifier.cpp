/*
 * Takes each notice through a chain of asynchronous D-Bus calls: who owns the service name, what
 * the service can do, then Notify itself. m_preparing lets one notice at a time through the steps
 * before Notify, while the Notify calls themselves may overlap. A queued notice ends in one
 * finished(), which keeps m_unfinished right for waitUntilSent(), and in one prepared(), which
 * starts the next; a path that left out either would stall the wait or the queue.
 */
#include "desktop/FreedesktopNotifier.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTimer>
#include <QVariantMap>

Q_LOGGING_CATEGORY(lcNotify, "stubwatch.notify")

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kBusService = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");
const QString kNoOwner = QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner");

// The image-data hint: (iiibiiay) width, height, row stride, alpha, bits per sample, channels, RGBA.
struct NotificationImage
{
    int width = 0;
    int height = 0;
    int rowStride = 0;
    bool hasAlpha = true;
    int bitsPerSample = 8;
    int channels = 4;
    QByteArray data;
};

// The fields go out in the order of the signature, and operator>> has to read them back in the
// same order.
QDBusArgument &operator<<(QDBusArgument &arg, const NotificationImage &image)
{
    arg.beginStructure();
    arg << image.width << image.height << image.rowStride << image.hasAlpha << image.bitsPerSample
        << image.channels << image.data;
    arg.endStructure();
    return arg;
}

const QDBusArgument &operator>>(const QDBusArgument &arg, NotificationImage &image)
{
    arg.beginStructure();
    arg >> image.width >> image.height >> image.rowStride >> image.hasAlpha >> image.bitsPerSample
        >> image.channels >> image.data;
    arg.endStructure();
    return arg;
}

QDBusMessage busMethod(const QString &method)
{
    return QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService, method);
}

QDBusMessage serviceMethod(const QString &method)
{
    return QDBusMessage::createMethodCall(FreedesktopNotifier::kService, kPath,
                                          FreedesktopNotifier::kService, method);
}

bool isReply(const QDBusMessage &m) { return m.type() == QDBusMessage::ReplyMessage; }

} // namespace

Q_DECLARE_METATYPE(NotificationImage)

FreedesktopNotifier::FreedesktopNotifier(const QDBusConnection &bus, QObject *parent)
    : DesktopNotifier(parent), m_bus(bus)
{
    // The hints travel as a QVariantMap, and D-Bus can only write a custom struct held in a
    // QVariant once its type is registered.
    qDBusRegisterMetaType<NotificationImage>();
}

void FreedesktopNotifier::setImage(const QImage &image)
{
    // This format has four channels of 8 bits with alpha, which is what the defaults of
    // NotificationImage tell the service; another format would need other values there.
    m_image = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGBA8888);
}

void FreedesktopNotifier::notify(const QString &title, const QString &body)
{
    tryNotify(title, body, {});
}

void FreedesktopNotifier::tryNotify(const QString &title, const QString &body, std::function<void()> notShown)
{
    const Notice notice{title, body, std::move(notShown)};
    // Counted before the connection is tested, because finished() takes one off on that path too.
    ++m_unfinished;
    if (!m_bus.isConnected()) {
        qCDebug(lcNotify) << "no D-Bus connection; not shown:" << title;
        finished(notice, false);
        return;
    }
    m_waiting.enqueue(notice);
    // While another notice is being prepared this one only waits in the queue; prepared() comes
    // back for it.
    if (!m_preparing)
        prepareNext();
}

void FreedesktopNotifier::finished(const Notice &notice, bool shown)
{
    if (--m_unfinished == 0)
        Q_EMIT settled();
    // Queued, so that notShown never runs inside the caller's own tryNotify(), even when there is
    // no connection. With this object as the context, the call is dropped if the notifier is
    // destroyed first.
    if (!shown && notice.notShown)
        QMetaObject::invokeMethod(this, notice.notShown, Qt::QueuedConnection);
}

void FreedesktopNotifier::waitUntilSent(int timeoutMs)
{
    if (m_unfinished == 0)
        return;
    QEventLoop loop;
    connect(this, &FreedesktopNotifier::settled, &loop, &QEventLoop::quit);
    // The loop is also the timer's context, so a timeout that falls due after this method has
    // returned finds no loop and does nothing.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // The user's input waits: only the calls to the bus go on.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (m_unfinished != 0)
        qCWarning(lcNotify) << "the notification service did not take the last notices within" << timeoutMs << "ms";
}

void FreedesktopNotifier::prepareNext()
{
    if (m_waiting.isEmpty())
        return;
    m_preparing = true;
    const Notice notice = m_waiting.dequeue();
    call(busMethod(QStringLiteral("GetNameOwner")) << kService, [this, notice](const QDBusMessage &reply) {
        if (isReply(reply)) {
            withCapabilities(reply.arguments().value(0).toString(), notice);
            return;
        }
        // Only the answer that nobody owns the name leads on to the next question; any other
        // error, a timeout included, ends this notice.
        if (reply.errorName() != kNoOwner) {
            qCWarning(lcNotify) << "cannot ask the bus for the notification service:" << reply.errorMessage();
            finished(notice, false);
            prepared();
            return;
        }
        // Nobody owns the name yet; the bus may still start a service for it on the first call.
        call(busMethod(QStringLiteral("ListActivatableNames")), [this, notice](const QDBusMessage &names) {
            if (isReply(names) && names.arguments().value(0).toStringList().contains(kService)) {
                withCapabilities(QString(), notice);
            } else {
                qCDebug(lcNotify) << "no notification service; not shown:" << notice.title;
                finished(notice, false);
                prepared();
            }
        });
    });
}

void FreedesktopNotifier::prepared()
{
    m_preparing = false;
    prepareNext();
}

void FreedesktopNotifier::call(const QDBusMessage &message, ReplyHandler handler)
{
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, m_timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [handler = std::move(handler)](QDBusPendingCallWatcher *w) {
                // Deleted later, not at once, because the watcher is still emitting the signal
                // that runs this.
                w->deleteLater();
                handler(w->reply());
            });
}

void FreedesktopNotifier::withCapabilities(const QString &owner, const Notice &notice)
{
    // The capabilities are kept per unique bus name. A service that restarts comes back under a
    // new one, so an owner stored as ":1.42" no longer matches and the question is asked again. An
    // empty owner, for a service still to be started, never matches.
    if (!owner.isEmpty() && owner == m_capabilitiesOwner) {
        send(notice);
        return;
    }
    call(serviceMethod(QStringLiteral("GetCapabilities")), [this, owner, notice](const QDBusMessage &reply) {
        if (!isReply(reply)) {
            qCWarning(lcNotify) << "the notification service does not answer; not shown:" << notice.title
                                << reply.errorMessage();
            finished(notice, false);
            prepared();
            return;
        }
        m_bodyMarkup = reply.arguments().value(0).toStringList().contains(QStringLiteral("body-markup"));
        // Empty when the call itself had to start the service; the next notice then finds a real
        // owner that differs from it and asks once more.
        m_capabilitiesOwner = owner;
        send(notice);
    });
}

void FreedesktopNotifier::send(const Notice &notice)
{
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), kAppIcon);
    if (!m_image.isNull()) {
        NotificationImage image;
        image.width = m_image.width();
        image.height = m_image.height();
        image.rowStride = int(m_image.bytesPerLine());
        // The bytes are copied out of m_image, whole rows at a time: a picture of 48 by 48 has a
        // stride of 192 and 9216 bytes of data.
        image.data = QByteArray(reinterpret_cast<const char *>(m_image.constBits()), m_image.sizeInBytes());
        hints.insert(QStringLiteral("image-data"), QVariant::fromValue(image));
    }
    QDBusMessage message = serviceMethod(QStringLiteral("Notify"));
    // The 0 replaces no earlier notification, so each notice stands by itself. The title goes out
    // as given; only the body is ever escaped.
    message << kAppName << 0u << kAppIcon << notice.title
            << (m_bodyMarkup ? notice.body.toHtmlEscaped() : notice.body) << QStringList() << hints
            << -1; // the service's own display time
    call(message, [this, notice](const QDBusMessage &reply) {
        if (!isReply(reply))
            qCWarning(lcNotify) << "notification not shown:" << notice.title << reply.errorMessage();
        finished(notice, isReply(reply));
    });
    // Does not wait for the reply above: the message is already handed to the connection, which
    // keeps its messages in order, so the next notice cannot overtake this one.
    prepared();
}
