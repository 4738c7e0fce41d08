#include "support/EventMarker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTest>

#include <limits>

namespace {

const QEvent::Type kMarkerType = QEvent::Type(QEvent::registerEventType());

class Marker : public QObject
{
public:
    bool arrived = false;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() != kMarkerType)
            return QObject::event(e);
        arrived = true;
        return true;
    }
};

} // namespace

bool ProcessEventsUpToMarker(int timeoutMs)
{
    Marker marker;
    // Events of one priority come in the order they were posted, those of a higher one first: the
    // lowest there is puts the marker behind every event posted so far.
    QCoreApplication::postEvent(&marker, new QEvent(kMarkerType), std::numeric_limits<int>::min());
    return QTest::qWaitFor([&marker] { return marker.arrived; }, timeoutMs);
}
