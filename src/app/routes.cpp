#include "app/routes.h"

#include "pages/home/home_page.h"
#include "pages/login/login_page.h"

namespace kelvio {

Screen* firstPageOf(const QString& routeName, const Context& context) {
    if (routeName == route::home) return new MyHomePage(context);
    return new LoginPage(context);
}

}  // namespace kelvio
