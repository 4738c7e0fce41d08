#pragma once

#include "desktop/WindowActivation.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <memory>

// One copy of the program per desktop session, kept the way desktop programs keep it: the first
// start owns the program's name on the session bus (its AppStream id) and answers the
// org.freedesktop.Application interface there; a later start finds the name taken and asks that
// copy to come forward instead of running beside it. The bus gives a name to one connection only
// and takes it back when that connection goes, so two starts at the same moment leave one copy,
// and a copy that died, even by SIGKILL, stops no later start.
class RunningCopy : public QObject
{
    Q_OBJECT

public:
    // The program's id (STUBWATCH_APP_ID, the AppStream id), and its object path after it.
    static inline const QString kServiceName = QStringLiteral(STUBWATCH_APP_ID);
    static inline const QString kObjectPath = u'/' + QString(kServiceName).replace(u'.', u'/');
    static inline const QString kInterface = QStringLiteral("org.freedesktop.Application");
    // How long a start waits for the copy that runs: a copy that answers does so at once, and a
    // start from the menu must not seem to do nothing for long.
    static constexpr int kAnswerMs = 5000;

    enum class Claim {
        // This is the one copy: it answers later starts from now on.
        First,
        // Another copy runs and has taken this start's request: this start ends.
        AnotherRuns,
        // No session bus: nothing tells whether another copy runs, and this one runs anyway.
        Unchecked,
        // Another copy owns the name but did not answer: this start ends rather than run beside it.
        NoAnswer,
    };
    // What a later start asks of the copy that runs.
    enum class Request {
        BringForward, // a start by the user: the window comes to the front
        Nothing,      // the login entry: the copy is left as it is
    };

    explicit RunningCopy(const QDBusConnection &bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);
    ~RunningCopy() override;

    // Takes the name, or hands the request over to the copy that has it (with this start's token
    // for its window). Says on stderr, once, why it could not tell or was not answered.
    Claim claim(Request request, const ActivationToken &token = {});

Q_SIGNALS:
    // A later start asks this copy (the first) to bring its window forward.
    void activationRequested(const ActivationToken &token);

private:
    class Service;
    QDBusConnection m_bus;
    std::unique_ptr<Service> m_service;
    bool m_owner = false;
};
