/*
 * Plays the relay server for one account over a FakeServer. A message that is not a frame is
 * recorded, and a right login is answered with the token event, after which the controller is
 * handed the same socket. From then on frames from the client go straight to the controller, until
 * the link closes or the relay is destroyed.
 */
#include "support/fake_relay.h"

#include <QMessageAuthenticationCode>

#include "platform/build_settings.h"
#include "support/hex.h"

namespace kelvio {
namespace {

// A text behind its length of one or two bytes.
Bytes counted(const QByteArray& text, int lengthWidth) {
    Bytes bytes;
    // The high byte goes first: 300 characters give 01 2C. With a width of one, a text must stay
    // below 256 bytes, or its length is cut to the low byte.
    if (lengthWidth == 2) bytes.push_back(text.size() >> 8);
    bytes.push_back(text.size() & 0xFF);
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

}  // namespace

FakeRelay::FakeRelay(FakeController& controller, quint16 port)
    : digest(QMessageAuthenticationCode::hash("secret", buildSettings::relayKey, QCryptographicHash::Sha256)
                 .toHex()),
      controller_(controller),
      server_(port) {
    server_.onMessage = [this](const Envelope& message) { onMessage(message); };
    server_.onClosed = [this] { releaseController(); };
}

FakeRelay::~FakeRelay() {
    releaseController();
}

ConnectParams FakeRelay::login(bool remember) const {
    return {.login = email, .password = digest, .rememberConnection = remember};
}

void FakeRelay::sendCode(EnvelopeType code) {
    sendBytes(Envelope{code}.wireBytes());
}

void FakeRelay::onMessage(const Envelope& message) {
    if (message.type == EnvelopeType::Frame) {
        // A frame sent before a successful login is dropped, and is not recorded either.
        if (online_) controller_.receive(message);
        return;
    }
    // Recorded before the check of `silent`, so that a test can see a login that gets no answer.
    received.push_back(message);
    const bool isLogin = message.type == EnvelopeType::EmailLogin || message.type == EnvelopeType::TokenLogin;
    if (isLogin && !silent) answerLogin(message);
}

void FakeRelay::answerLogin(const Envelope& login) {
    const Bytes expected = login.type == EnvelopeType::TokenLogin
                               ? counted(token.toLatin1(), 2)
                               : joined({counted(email.toUtf8(), 1), counted(digest.toUtf8(), 2)});
    if (login.body != expected) return sendCode(EnvelopeType::LoginRefused);
    if (answerLoginWith) return sendCode(*answerLoginWith);

    const Bytes event = joined({counted(token.toLatin1(), 2), counted(wip.toLatin1(), 1),
                                counted(ip.toLatin1(), 1), hex("00 00 25 A9")});
    // The token event must leave before the controller is served, since the controller sends its
    // cyclic frames as soon as a link opens.
    sendBytes(Envelope{EnvelopeType::TokenEvent, event}.wireBytes());
    online_ = true;
    controller_.serve(server_);
}

void FakeRelay::releaseController() {
    // The exchange makes a second call harmless: the link's closing and the destructor both come
    // here, but the controller is released once per login.
    if (std::exchange(online_, false)) controller_.release(server_);
}

}  // namespace kelvio
