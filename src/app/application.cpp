#include "app/application.h"

#include <QApplication>

#include "app/routes.h"
#include "bloc/device_connection_bloc.h"
#include "bloc/pac_values_bloc.h"
#include "pages/navigator.h"
#include "style/font.h"

namespace kelvio {

// The root: the two state machines and the pages.
struct Application::MyApp {
    explicit MyApp(Application& app)
        : connection(app.services_),
          values(app.services_),
          navigator(&app, app.ui_, connection, values,
                    [this](const QString& name) { return firstPageOf(name, context); }),
          context{app.services_,     connection,    values,  navigator,
                  app.translations_, app.paddings_, app.ui_, app.restartRoot_} {}

    DeviceConnectionBloc connection;
    PacValuesBloc values;
    Navigator navigator;
    Context context;
};

Application::Application(Platform& platform, const Config& config, QSize size)
    : services_(platform, config), ui_{platform.clock, theme_, translations_}, restartRoot_([this] {
          later(this, [this] { startRoot(); });
      }) {
    setPalette(QPalette(colors::page));
    setAutoFillBackground(true);
    if (size.isValid()) resize(size);
    paddings_.load(services_.config, services_.preferences, QWidget::size());
    startRoot();
}

Application::~Application() = default;

const Context& Application::context() const {
    return root_->context;
}

void Application::startRoot() {
    root_.reset();
    root_ = std::make_unique<MyApp>(*this);
    Navigator& navigator = root_->navigator;
    connect(&translations_, &Translations::changed, &navigator, &Navigator::redraw);
    // New screen margins show with the next update.
    connect(&root_->values, &PacValuesBloc::stateChanged, &navigator, [this] { fitWindow(); });

    fitWindow();
    // Qt lays an entry box out before the box sets its font. With the fields' font as everyone's, that
    // first layout costs no font of the system's and no second font engine. Widgets hear of a new
    // application font only from the event loop: the root takes it now, so that the pages made below
    // inherit it.
    QApplication::setFont(screenFont(theme_.textFormFieldFontSize));
    setFont(QApplication::font());
    navigator.pushNamed(route::login);
    navigator.show();
}

// The margins are bounded by the window that they shrink.
void Application::resizeEvent(QResizeEvent*) {
    paddings_.load(services_.config, services_.preferences, size());
    fitWindow();
}

void Application::fitWindow() {
    const PacThemeSize before = theme_;
    theme_.processSize(size(), paddings_.margins(), services_.platform.isDesktop());
    root_->navigator.setGeometry(QRectF(rect()).marginsRemoved(paddings_.margins()).toRect());
    if (theme_ != before) root_->navigator.redraw();
}

}  // namespace kelvio
