/*
 * Takes pictures of the login screen in its different states, by playing a user's taps and keys.
 */
#include "support/ui/app.h"

namespace kelvio {
namespace {

TEST(Gallery, Login) {
    App app;
    app.snapshot();
    app.type("owner@example.org").tap("MEMORISER_INFOS_CONNECTION").tap("CONNECTION_DISTANCE");
    app.snapshot("password-missing");
    app.tap("CONNECTION_LOCALE");
    app.snapshot();

    // With no answers the download cannot advance, so the picture is taken at a steady 0%.
    app.heatPump.answers = false;
    app.key(Qt::Key_A, Qt::ControlModifier).type("127.0.0.1");
    app.key(Qt::Key_Tab).type(QString::number(app.heatPump.port())).tap("CONTINUE").wait(1s);
    EXPECT_TRUE(app.shows("Recup config 0%"));
    app.snapshot("connecting");
}

TEST(Gallery, LoginOnTheEmbeddedScreen) {
    App({.embedded = true}).snapshot("embedded");
}

}  // namespace
}  // namespace kelvio
