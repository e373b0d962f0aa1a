#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>

namespace kelvio {

// Carries the library's calls to the plug-ins, by channel and method.
class Messenger {
public:
    using Handler = std::function<void(const QString& argument)>;

    void setHandler(const QString& channel, const QString& method, Handler handler);
    // Queued, because the library starts before the plug-ins are registered and may call at once.
    void send(const QString& channel, const QString& method, const QString& argument);

private:
    std::map<std::pair<QString, QString>, Handler> handlers_;
    QObject queue_;
};

}  // namespace kelvio
