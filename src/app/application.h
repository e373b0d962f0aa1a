#pragma once

#include <QWidget>

#include "pages/context.h"
#include "platform/translations.h"
#include "services/services.h"
#include "style/screen_paddings.h"
#include "widgets/control.h"

namespace kelvio {

// The whole program in one widget. It holds what outlives a restart, around the root that does not.
class Application : public QWidget {
public:
    // At `size` from the start, when it is known.
    Application(Platform& platform, const Config& config, QSize size = {});
    ~Application() override;

    Services& services() { return services_; }
    Translations& translations() { return translations_; }
    Ui& ui() { return ui_; }
    // Of the current root.
    const Context& context() const;

private:
    struct MyApp;

    void startRoot();
    void fitWindow();
    void resizeEvent(QResizeEvent*) override;

    Services services_;
    Translations translations_;
    ScreenPaddings paddings_;
    PacThemeSize theme_;
    Ui ui_;
    Action restartRoot_;
    std::unique_ptr<MyApp> root_;
};

}  // namespace kelvio
