#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

// A session manager for tests (the X session management protocol, XSMP, over ICE): programs
// started with SESSION_MANAGER set to address() register with it, and checkpoint() asks them to
// save themselves as a desktop does on a session save or a logout that is then cancelled.
class TestSessionManager : public QObject
{
    Q_OBJECT

public:
    TestSessionManager();
    ~TestSessionManager() override;

    // Empty when it could not listen.
    QString address() const { return m_address; }
    int registeredClients() const { return m_registered; }
    int savesDone() const { return m_savesDone; }

    // SaveYourself to every registered client: save both the program's data and its state, no
    // shutdown, no interaction with the user.
    void checkpoint();

private:
    struct Client;
    struct Callbacks;
    void watchListener(void *listener);
    void accept(void *listener);
    Client *clientOf(void *ice) const;
    void process(Client *client);
    void drop(Client *client);

    QString m_address;
    int m_listenerCount = 0;
    void *m_listeners = nullptr;
    QList<Client *> m_clients;
    int m_registered = 0;
    int m_savesDone = 0;
};
