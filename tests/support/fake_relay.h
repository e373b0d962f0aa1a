#pragma once

#include "services/services.h"
#include "support/fake_controller.h"

namespace kelvio {

// The relay server with one account, whose heat pump is the given controller.
// Point the program at it with `services.relay = relay.address()`.
class FakeRelay {
public:
    explicit FakeRelay(FakeController& controller, quint16 port = 0);
    ~FakeRelay();

    // The account. The digest is that of the password "secret" under this build's relay key.
    QString email = "owner@example.org";
    QString digest;
    QString token = "3f9a-remembered-77c1";
    QString wip = "203.0.113.7", ip = "192.168.1.40";

    // A relay code with which to answer a right login, in place of the token event and the heat pump.
    std::optional<EnvelopeType> answerLoginWith;
    bool silent = false;  // answers no login

    std::vector<Envelope> received;  // logins and codes; frames go to the controller

    RelayAddress address() const { return {"127.0.0.1", server_.port()}; }
    ConnectParams login(bool remember = false) const;
    bool isConnected() const { return server_.hasClient(); }

    void sendCode(EnvelopeType code);
    void sendBytes(ByteView bytes) { server_.write(bytes); }
    void closeLink() { server_.closeClient(); }
    void refuseConnections() { server_.stopListening(); }

private:
    void onMessage(const Envelope& message);
    void answerLogin(const Envelope& login);
    void releaseController();

    FakeController& controller_;
    FakeServer server_;
    bool online_ = false;
};

}  // namespace kelvio
