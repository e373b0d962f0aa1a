#include "services/com/distant_connection_service.h"

#include "platform/console.h"
#include "services/services.h"

namespace kelvio {
namespace {

constexpr LinkSettings relaySettings{.queueDelay = 100ms,
                                     .pumpPeriod = 25ms,
                                     .answerTimeout = 8s,
                                     .watchdogPeriod = 5s,
                                     .enveloped = true,
                                     .logsQueuing = true,
                                     .logsReceiving = true};
constexpr Millis keepAlivePeriod = 30s;

constexpr std::pair<const char*, std::string TokenEvent::*> savedTexts[]{
    {"token", &TokenEvent::token}, {"wip", &TokenEvent::wip}, {"ip", &TokenEvent::ip}};

// True when the body ends within the token that it announces.
bool isCutInItsToken(ByteView body) {
    return body.size() < 2 || body.size() < 2u + (body[0] << 8 | body[1]);
}

// The relay's texts hold one character per byte, and go back as those bytes.
std::string relayBytes(const QString& text) {
    return text.toLatin1().toStdString();
}

std::optional<Envelope> loginMessage(const ConnectParams& params) {
    if (params.token) return tokenLogin(relayBytes(*params.token));
    if (!params.login || !params.password) return std::nullopt;
    return emailLogin(params.login->toStdString(), params.password->toStdString());
}

}  // namespace

DistantConnectionService::DistantConnectionService(Services& services)
    : SocketTransport(services, relaySettings), keepAlive_(services.platform.clock) {}

void DistantConnectionService::connect(const std::optional<ConnectParams>& params, Completer<bool> done) {
    printLine("connect distant");
    if (!params) return done.complete(false);
    if (params->login && params->rememberConnection == false) removeToken();
    if (!params->login && !params->password && !params->token) return done.complete(false);

    shut();
    std::optional<Envelope> login = loginMessage(*params);
    if (!login) {
        printLine("the login is incomplete or too long");
        return done.complete(false);
    }
    login_ = std::move(*login);
    rememberConnection_ = params->rememberConnection.value_or(false);
    open(services_.relay.host, services_.relay.port, std::move(done));
}

void DistantConnectionService::onOpened() {
    // The watchdog and the gap between writes both count from the login.
    noteReceive();
    noteSend();
    write(std::exchange(login_, {}).wireBytes());
}

void DistantConnectionService::onMessage(const Envelope& message) {
    switch (message.type) {
        case EnvelopeType::MultipleConnection: return endWith(LinkStatus::MultipleConnexion);
        case EnvelopeType::LoginRefused: endWith(LinkStatus::Failed); return removeToken();
        case EnvelopeType::HeatPumpAbsent:
            report(LinkStatus::AbsencePac);
            return endPending(SendResult::AbsencePac);
        default: acceptLogin();
    }
    if (message.type == EnvelopeType::TokenEvent) receiveToken(message.body);
    if (message.type == EnvelopeType::Frame) receiveBody(message.body);
}

void DistantConnectionService::onRead() {
    printLine("event");
}

void DistantConnectionService::onSocketError(const QString& error) {
    printLine(error);
}

void DistantConnectionService::closeLink() {
    keepAlive_.cancel();
    SocketTransport::closeLink();
}

void DistantConnectionService::expire() {
    sendCode(EnvelopeType::LinkLost);
    endWith(LinkStatus::Expired);
}

void DistantConnectionService::acceptLogin() {
    if (keepAlive_.active()) return;
    keepAlive_.every(keepAlivePeriod, [this] { sendCode(EnvelopeType::KeepAlive); });
    endConnect(true);
}

// The reason goes out first, so that it is known before the waiters learn that they have failed.
void DistantConnectionService::endWith(LinkStatus status) {
    report(status);
    shut();
}

void DistantConnectionService::sendCode(EnvelopeType code) {
    write(Envelope{code}.wireBytes());
}

void DistantConnectionService::receiveToken(ByteView body) {
    const std::optional<TokenEvent> event = decodeTokenEvent(body);
    if (!event) {
        if (isCutInItsToken(body)) printLine("event too short");
        printLine("parsed frame null");
    } else if (rememberConnection_) {
        saveToken(*event);
    }
}

void DistantConnectionService::saveToken(const TokenEvent& event) {
    for (const auto& [key, text] : savedTexts) {
        const QString value = QString::fromLatin1(QByteArray::fromStdString(event.*text));
        services_.platform.protectedStore.setValue(key, value);
    }
}

void DistantConnectionService::removeToken() {
    for (const auto& [key, text] : savedTexts) services_.platform.protectedStore.remove(key);
}

}  // namespace kelvio
