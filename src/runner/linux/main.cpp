#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QWidget>
#include <cstdlib>

#include "engine/view_controller.h"
#include "engine/window_size_plugin.h"
#include "runner/linux/font_configuration.h"
#include "runner/placement.h"

int main(int argc, char** argv) {
    using namespace kelvio;

    useProgramFontConfiguration();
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
    // The pictures of the icon that X can take: the 256-pixel one alone is too large for it.
    window.setWindowIcon(QIcon(":/kelvio-window.ico"));
    window.move(mainWindowOrigin);
    window.show();
    return QApplication::exec();
}
