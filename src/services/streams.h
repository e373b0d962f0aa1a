#pragma once

#include <QObject>
#include <memory>

#include "paccom/frame.h"
#include "platform/clock.h"

namespace kelvio {

// Destroying it ends the listening, even for what was emitted and not yet delivered.
using Subscription = std::unique_ptr<QObject>;

// Says that the store is worth reading again. A new listener is told once straight away.
class StoreStream : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] Subscription listen(const Action& listener);

signals:
    void announced();
};

// Nothing reports Connected: the result of `connect` tells.
enum class LinkStatus {
    Crashed,
    Disconnected,
    Connected,
    Attached,
    Failed,
    MultipleConnexion,
    Expired,
    AbsencePac
};

const char* statusText(LinkStatus status);

// What happens to a link. Nothing is replayed: a status concerns only those who listened when it came.
class StatusStream : public QObject {
    Q_OBJECT

public:
    // The listener runs inside the transport, so it may only take note and queue its work.
    [[nodiscard]] Subscription listen(const std::function<void(LinkStatus)>& listener);

signals:
    void reported(kelvio::LinkStatus status);
};

// Each command as its bytes go into the link.
class WriteStream : public QObject {
    Q_OBJECT

public:
    // The listener runs inside the transport, so it may only take note and queue its work.
    [[nodiscard]] Subscription listen(const std::function<void(const Frame&)>& listener);

signals:
    void written(const kelvio::Frame& frame);
};

}  // namespace kelvio
