#pragma once

#include "pages/login/connection_timers.h"
#include "pages/login/direct_link_dialog.h"

namespace kelvio {

class LoginForm;

// The first screen. It makes the connection, stays under the home screen while that lasts, and comes back
// when it ends. The embedded screen has no choice to offer: it connects by its cable.
class LoginPage final : public Screen {
public:
    explicit LoginPage(const Context& context);

private:
    Control* formView();
    Control* progressView();
    Control* flag(const QString& locale, const char* picture, const char* name);

    void checkAppVersion();
    void setLanguage();
    void addBasicMargin();

    void connectWithSavedToken();
    void connectRemotely();
    void connectDirectly();
    void connectToDemo();

    void followConnection();
    bool showsProgress() const;
    void showTitle(const QString& title);

    LoginForm* form_ = nullptr;
    DirectAddress address_;
    ConnectionTimers timers_{context()};
    Timer demoStart_{clock()};
};

}  // namespace kelvio
