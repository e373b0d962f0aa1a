/*
 * Creates a new page at each call by comparing the route name with three known ones; route::login
 * has no test of its own and reaches LoginPage through the last line.
 */
#include "app/routes.h"

#include "pages/home/home_page.h"
#include "pages/hydraulique/wizard.h"
#include "pages/login/login_page.h"
#include "pages/usine/menus.h"

namespace kelvio {

Screen* firstPageOf(const QString& routeName, const Context& context) {
    if (routeName == route::home) return new MyHomePage(context);
    if (routeName == route::factory) return new CUsineIIIPage(context);
    if (routeName == route::hydraulicWizard) return new ConfigHydrauliqueStep1Page(context);
    return new LoginPage(context);
}

}  // namespace kelvio
