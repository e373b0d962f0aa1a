// Preloaded into a program with LD_PRELOAD, it measures the program from inside and writes one line a figure
// to the file named by KELVIO_BENCH_OUT.
//   KELVIO_BENCH=startup: "startup CPU_MS RSS_KB" at the first paint of a widget whose class is named
//     KELVIO_BENCH_SCREEN (any widget when unset); then the program ends.
//   KELVIO_BENCH=idle: drives the program as a person would, from the login screen to the fake controller on
//     127.0.0.1:9641, and writes "idle SCREEN PERCENT" for the home screen, for the system variables and for
//     the alarm list over the deepest stack of pages (the menu, the installer menu, the installation wizard,
//     a zone page and its water law under it), each over KELVIO_BENCH_SECONDS (10 by default) of CPU time;
//     then the program ends.

#include <sys/resource.h>
#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "platform/build_settings.h"

namespace {

using Step = std::function<void()>;

double cpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

long residentKilobytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return -1;
}

void report(const QString& line) {
    QFile out(qEnvironmentVariable("KELVIO_BENCH_OUT", "/dev/stderr"));
    if (out.open(QIODevice::Append | QIODevice::Text)) out.write((line + '\n').toUtf8());
}

[[noreturn]] void finish(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

class Stopwatch final : public QObject {
public:
    Stopwatch() {
        qApp->installEventFilter(this);
        if (qgetenv("KELVIO_BENCH") == "idle") {
            seconds_ = qEnvironmentVariableIntValue("KELVIO_BENCH_SECONDS");
            if (seconds_ <= 0) seconds_ = 10;
            idle();
        } else {
            awaitPaint(qEnvironmentVariable("KELVIO_BENCH_SCREEN"), [] {
                report(QString("startup %1 %2").arg(cpuMilliseconds(), 0, 'f', 1).arg(residentKilobytes()));
                finish(EXIT_SUCCESS);
            });
        }
    }

private:
    // The login screen, a connection typed in as in its form, then the two screens by their tiles.
    void idle() {
        awaitPaint("LoginPage", [this] {
            pause([this] {
                tap("CONNECTION_LOCALE");
                pause([this] {
                    key(Qt::Key_A, Qt::ControlModifier);
                    type("127.0.0.1");
                    key(Qt::Key_Tab);
                    key(Qt::Key_A, Qt::ControlModifier);
                    type("9641");
                    awaitPaint("MyHomePage", [this] { measure("home", [this] { toSystemVariables(); }); });
                    key(Qt::Key_Return);
                });
            });
        });
    }

    void toSystemVariables() {
        tap("CHANGER_DE_PAGE");
        pause([this] {
            tap("MAINTENANCE");
            pause([this] {
                type(kelvio::buildSettings::demoAccessCode);
                tap("VALIDER");
                pause([this] {
                    awaitPaint("VariablesSystemePage",
                               [this] { measure("system-variables", [this] { toDeepStack(); }); });
                    tap("VARIABLES_SYSTEME");
                });
            });
        });
    }

    // Every page stays open under the next one: each follows the once-a-second update.
    void toDeepStack() {
        tap("ACCUEIL");
        pause([this] {
            tap("CHANGER_DE_PAGE");
            pause([this] {
                tap("INSTALLATION");
                pause([this] {
                    type(kelvio::buildSettings::demoAccessCode);
                    tap("VALIDER");
                    pause([this] { through({"CONFIG_INSTALL_HYDRO", "Salon", "COURBE_LOI_DEAU"}); });
                });
            });
        });
    }

    void through(QStringList tiles) {
        if (tiles.isEmpty()) {
            awaitPaint("AlarmePage", [this] { measure("deep-stack", [] { finish(EXIT_SUCCESS); }); });
            return tap("ALARMES");
        }
        // The wizard names its zone buttons as the toggles of its zone choice.
        tap(tiles.takeFirst(), "ZONE_CHOICE");
        pause([this, tiles] { through(tiles); });
    }

    // After a few seconds for the screen to settle, the share of a core used over the measured seconds.
    void measure(const QString& screen, const Step& then) {
        QTimer::singleShot(3000, this, [this, screen, then] {
            const double before = cpuMilliseconds();
            QTimer::singleShot(seconds_ * 1000, this, [this, screen, then, before] {
                const double percent = (cpuMilliseconds() - before) / (seconds_ * 10.0);
                report(QString("idle %1 %2").arg(screen).arg(percent, 0, 'f', 3));
                then();
            });
        });
    }

    void pause(const Step& then) { QTimer::singleShot(500, this, then); }

    // Before the action that opens the screen, which may paint it before returning. Gives up when the screen
    // does not show within 20 s.
    void awaitPaint(const QString& screen, Step then) {
        awaited_ = screen;
        then_ = std::move(then);
        QTimer::singleShot(20'000, this, [this, screen] {
            if (awaited_ != screen) return;
            report("failed waiting for " + screen);
            finish(EXIT_FAILURE);
        });
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && awaited_ && isA(*object, *awaited_)) {
            awaited_.reset();
            // Once the whole window has been painted.
            QTimer::singleShot(0, this, std::exchange(then_, {}));
        }
        return false;
    }

    // A screen whose children cover it all is never painted itself.
    static bool isA(const QObject& object, const QString& className) {
        if (!object.isWidgetType()) return false;
        for (const QObject* widget = &object; widget; widget = widget->parent()) {
            if (className.isEmpty() || QString(typeid(*widget).name()).contains(className)) return true;
        }
        return false;
    }

    // The words that a translation key stands for on the first run, in French.
    QString words(const QString& key) {
        if (translations_.isEmpty()) {
            QFile file(":/translations/fr.json");
            if (file.open(QIODevice::ReadOnly))
                translations_ = QJsonDocument::fromJson(file.readAll()).object();
        }
        return translations_.value(key).toString(key);
    }

    // Skips the controls inside one named `outside`.
    void tap(const QString& key, const QString& outside = {}) {
        const QString name = words(key);
        const auto isOutside = [&](const QWidget& widget) {
            for (const QWidget* around = &widget; around && !outside.isEmpty();
                 around = around->parentWidget()) {
                if (around->accessibleName() == words(outside)) return false;
            }
            return true;
        };
        for (QWidget* widget : QApplication::allWidgets()) {
            if (!widget->isVisible() || widget->accessibleName() != name || !isOutside(*widget)) continue;
            QWidget* window = widget->window();
            window_ = window->windowHandle();
            const QPoint middle = widget->mapTo(window, widget->rect().center());
            QTest::mouseClick(window_, Qt::LeftButton, {}, middle);
            return;
        }
        report("failed: no " + key);
        finish(EXIT_FAILURE);
    }

    // To the window of the latest tap, which a desktop without a window manager never makes active.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(window_, key, modifiers); }

    void type(const QString& text) {
        for (const QChar character : text) {
            const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Click, window_, key, QString(character), {});
        }
    }

    int seconds_ = 10;
    std::optional<QString> awaited_;
    Step then_;
    QJsonObject translations_;
    QWindow* window_ = nullptr;
};

void start() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) new Stopwatch;
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
