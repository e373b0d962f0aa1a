// usage: reference-screens WIDTH HEIGHT DIR
// For the checks of the Windows program: saves in DIR how the first screens look here at that size, and
// prints where their controls stand, as lines of "LABEL X Y".

#include <QApplication>
#include <cstdio>

#include "platform/console.h"
#include "support/ui/app.h"

int main(int argc, char** argv) {
    using namespace kelvio;
    if (argc != 4) {
        qCritical("usage: reference-screens WIDTH HEIGHT DIR");
        return 2;
    }
    const QSize size(QString(argv[1]).toInt(), QString(argv[2]).toInt());
    const QDir folder(argv[3]);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    redirectConsole([](const QString&) {});

    const auto record = [&](App& app, const QString& page, const QString& name,
                            std::initializer_list<const char*> labels = {}) {
        if (app.page() != page || !app.resize(size).window().grab().save(folder.filePath(name + ".png"))) {
            throw std::runtime_error("no picture of " + page.toStdString());
        }
        for (const char* label : labels) {
            const QWidget& control = app.find(label);
            const QPoint middle = control.mapTo(&app.window(), control.rect().center());
            std::printf("%s %d %d\n", label, middle.x(), middle.y());
        }
    };

    {
        App app;
        record(app, "LoginPage", "login",
               {"LOGIN_HINT", "PASSWORD_HINT", "MEMORISER_INFOS_CONNECTION", "CONNECTION_DISTANCE",
                "CONNECTION_LOCALE", "DEMO_MODE", "English"});
        app.tap("CONNECTION_LOCALE");
        record(app, "DirectLinkDialog", "direct_link", {"IP", "CONTINUE"});
        app.tap("CANCEL").tap("DEMO_MODE").wait(5s);
        record(app, "MyHomePage", "demonstration");
    }
    App app = connected();
    record(app, "MyHomePage", "home");
}
