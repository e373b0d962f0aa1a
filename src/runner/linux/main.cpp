#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QWidget>
#include <cstdlib>

#include "engine/view_controller.h"
#include "engine/window_size_plugin.h"
#include "runner/placement.h"

namespace {

// X takes no window icon of more than 256 kB, which the 256-pixel picture alone exceeds: the window would
// have none at all. Smaller pictures of it serve every panel and task bar.
QIcon windowIcon() {
    const QPixmap picture(":/kelvio.ico");
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128}) {
        icon.addPixmap(picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kelvio;

    EngineProject project("data");
    if (argc > 1) project.entryPointArguments.assign(argv + 1, argv + argc);
    auto engine = Engine::create(project);
    if (!engine) return EXIT_FAILURE;

    const QSize size = mainWindowSize(QGuiApplication::primaryScreen()->size());
    const auto controller = ViewController::create(size, std::move(engine));
    if (!controller) return EXIT_FAILURE;
    registerWindowSizePlugin(controller->engine().registrar());

    QWidget& window = controller->view();
    window.setWindowTitle(mainWindowTitle);
    window.setWindowIcon(windowIcon());
    window.move(mainWindowOrigin);
    window.show();
    return QApplication::exec();
}
