/*
 * Serves the session protocol inside the test's own process, with socket notifiers feeding libICE
 * and libSM from the Qt event loop. A readable listener leads to accept(), which makes a Client; a
 * readable connection leads to process(), from where the libraries call into Callbacks. Those
 * callbacks reach the manager through their data pointer and update its counters and the Client's
 * session handle. Nothing moves while the event loop stands still, so a test must run it after
 * checkpoint() before savesDone() can grow.
 */
#include "support/TestSessionManager.h"

#include <QSocketNotifier>

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <cstdlib>

// One accepted connection. sms is null until the session protocol is set up on it, and again once
// that protocol is closed while the ICE connection lives on.
struct TestSessionManager::Client
{
    IceConn ice = nullptr;
    SmsConn sms = nullptr;
    QSocketNotifier *notifier = nullptr;
};

// The protocol's callbacks, with the manager as their data.
struct TestSessionManager::Callbacks
{
    static TestSessionManager *manager(SmPointer data) { return static_cast<TestSessionManager *>(data); }

    static Status newClient(SmsConn sms, SmPointer data, unsigned long *mask, SmsCallbacks *cb, char **)
    {
        // accept() has made the Client by now; the ICE connection is the key that ties the new
        // session handle to it.
        if (Client *c = manager(data)->clientOf(SmsGetIceConnection(sms)))
            c->sms = sms;
        *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
            | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask
            | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask
            | SmsGetPropertiesProcMask;
        cb->register_client = {registerClient, data};
        cb->interact_request = {[](SmsConn s, SmPointer, int) { SmsInteract(s); }, data};
        cb->interact_done = {[](SmsConn, SmPointer, Bool) {}, data};
        cb->save_yourself_request = {[](SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}, data};
        // Phase 2 is granted at once, without waiting for the other clients to finish phase 1.
        cb->save_yourself_phase2_request = {[](SmsConn s, SmPointer) { SmsSaveYourselfPhase2(s); }, data};
        cb->save_yourself_done = {saveYourselfDone, data};
        cb->close_connection = {closeConnection, data};
        // libSM hands the properties and their array over to the callback, so both are freed
        // although nothing is stored.
        cb->set_properties = {[](SmsConn, SmPointer, int count, SmProp **props) {
                                  for (int i = 0; i < count; ++i)
                                      SmFreeProperty(props[i]);
                                  std::free(props);
                              },
                              data};
        cb->delete_properties = {[](SmsConn, SmPointer, int count, char **names) {
                                     for (int i = 0; i < count; ++i)
                                         std::free(names[i]);
                                     std::free(names);
                                 },
                                 data};
        // An empty list is still a reply, which the asking client waits for.
        cb->get_properties = {[](SmsConn s, SmPointer) { SmsReturnProperties(s, 0, nullptr); }, data};
        return 1;
    }

    static Status registerClient(SmsConn sms, SmPointer data, char *previousId)
    {
        // A previous ID is accepted as it stands; a null or empty one gets a new ID.
        char *id = previousId && *previousId ? previousId : SmsGenerateClientID(sms);
        const Status ok = SmsRegisterClientReply(sms, id);
        std::free(id);
        if (id != previousId)
            std::free(previousId);
        if (ok)
            ++manager(data)->m_registered;
        return ok;
    }

    static void saveYourselfDone(SmsConn sms, SmPointer data, Bool)
    {
        // Counted whether or not the client reports success. It holds its state still until the
        // message below, which does not wait for the other clients' saves.
        ++manager(data)->m_savesDone;
        SmsSaveComplete(sms);
    }

    static void closeConnection(SmsConn sms, SmPointer data, int count, char **reasons)
    {
        SmFreeReasons(count, reasons);
        // The lookup needs a live handle, so it comes before the cleanup; clearing sms keeps
        // drop() from cleaning it up a second time.
        if (Client *c = manager(data)->clientOf(SmsGetIceConnection(sms)))
            c->sms = nullptr;
        SmsCleanUp(sms);
    }

    static Bool anyHost(char *) { return True; }
};

TestSessionManager::TestSessionManager()
{
    // ICE's own handlers end the process on a lost connection; a test only loses a client.
    IceSetIOErrorHandler([](IceConn) {});
    char error[256] = {};
    if (!SmsInitialize("stubwatch-tests", "1.0", Callbacks::newClient, this, Callbacks::anyHost, sizeof error, error))
        return;
    IceListenObj *listeners = nullptr;
    if (!IceListenForConnections(&m_listenerCount, &listeners, sizeof error, error))
        return;
    m_listeners = listeners;
    for (int i = 0; i < m_listenerCount; ++i) {
        IceSetHostBasedAuthProc(listeners[i], Callbacks::anyHost);
        watchListener(listeners[i]);
    }
    // One string naming the listeners, in the form SESSION_MANAGER takes; libICE allocates it and
    // the caller frees it.
    char *ids = IceComposeNetworkIdList(m_listenerCount, listeners);
    m_address = QString::fromLocal8Bit(ids);
    std::free(ids);
}

TestSessionManager::~TestSessionManager()
{
    // drop() takes the client out of the list, so the loop ends once the list is empty.
    while (!m_clients.isEmpty())
        drop(m_clients.first());
    if (m_listeners)
        IceFreeListenObjs(m_listenerCount, static_cast<IceListenObj *>(m_listeners));
}

void TestSessionManager::watchListener(void *listener)
{
    auto *n = new QSocketNotifier(IceGetListenConnectionNumber(static_cast<IceListenObj>(listener)),
                                  QSocketNotifier::Read, this);
    connect(n, &QSocketNotifier::activated, this, [this, listener] { accept(listener); });
}

void TestSessionManager::accept(void *listener)
{
    IceAcceptStatus status;
    IceConn ice = IceAcceptConnection(static_cast<IceListenObj>(listener), &status);
    if (!ice || status != IceAcceptSuccess)
        return;
    auto *client = new Client;
    client->ice = ice;
    client->notifier = new QSocketNotifier(IceConnectionNumber(ice), QSocketNotifier::Read, this);
    connect(client->notifier, &QSocketNotifier::activated, this, [this, client] { process(client); });
    m_clients.append(client);
}

TestSessionManager::Client *TestSessionManager::clientOf(void *ice) const
{
    for (Client *c : m_clients)
        if (c->ice == ice)
            return c;
    return nullptr;
}

void TestSessionManager::process(Client *client)
{
    // A closed connection as well as an error ends the client, which drop() deletes.
    if (IceProcessMessages(client->ice, nullptr, nullptr) != IceProcessMessagesSuccess)
        drop(client);
}

void TestSessionManager::drop(Client *client)
{
    m_clients.removeOne(client);
    delete client->notifier;
    if (client->sms)
        SmsCleanUp(client->sms);
    // Without negotiation the close does not wait for the other side to agree.
    IceSetShutdownNegotiation(client->ice, False);
    IceCloseConnection(client->ice);
    delete client;
}

void TestSessionManager::checkpoint()
{
    for (Client *c : std::as_const(m_clients))
        if (c->sms)
            SmsSaveYourself(c->sms, SmSaveBoth, False, SmInteractStyleNone, False);
}
