/*
 * Plays a user at the login screen of the whole program and checks the page reached, the messages,
 * the frames sent and what is stored. The simulated heat pump is reached directly, through a
 * serial cable or through a relay, for which RemoteLogin holds the set-up. The waits inside the
 * helpers count towards the times that the tests add up. Reading sent() also empties its record.
 */
#include "support/fake_answers.h"
#include "support/fake_relay.h"
#include "support/ui/app.h"

namespace kelvio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The program at its login screen, with a relay in front of the heat pump.
struct RemoteLogin : testing::Test {
    RemoteLogin() { app.services().relay = relay.address(); }

    void logIn(const QString& email, const QString& password) {
        app.tap("LOGIN_HINT").type(email).tap("PASSWORD_HINT").type(password).tap("CONNECTION_DISTANCE");
        app.wait(2s);
    }
    // The app object stays, and with it the protected store and the relay, so a token saved before
    // the restart is found after it.
    void restart() {
        app.context().restartRoot();
        app.wait(0ms);
    }
    // Bytes that make no message keep the link's own watchdog quiet.
    void hangFor(int seconds) {
        // The byte follows the second's wait, so hangFor(17) takes exactly 17 s and ends on a
        // byte.
        while (seconds-- > 0) {
            app.wait(1s);
            relay.sendBytes(Bytes{0});
        }
    }

    // Must be declared before the relay, whose initialiser uses app.heatPump; destruction runs in
    // reverse, so the relay goes first.
    App app;
    FakeRelay relay{app.heatPump};
};

void connectDirectly(App& app) {
    // Ctrl+A selects the proposed address so that the typed one replaces it. The caller must still
    // wait for the connection.
    app.tap("CONNECTION_LOCALE").key(Qt::Key_A, Qt::ControlModifier).type("127.0.0.1");
    app.key(Qt::Key_Tab).type(QString::number(app.heatPump.port())).key(Qt::Key_Return);
}

TEST(Login, TheFirstRunIsInFrenchAndLaterRunsKeepTheChosenLanguage) {
    App app;
    const PreferencesService& preferences = app.services().preferences;
    EXPECT_EQ(preferences.getValue(preference::appVersion), "IH0119");
    EXPECT_EQ(preferences.getValue(preference::locale), "fr");
    EXPECT_EQ(app.machine.window.title, "Kelvio");
    EXPECT_TRUE(app.tap("English").shows("Remote connection"));
    EXPECT_EQ(preferences.getValue(preference::locale), "en");

    App next({.prepare = [](TestPlatform& machine) {
        PreferencesService saved(machine.platform());
        saved.setValue(preference::locale, "en");
        saved.setValue(preference::appVersion, "IH0007");
        machine.protectedStore.setValue("token", "");
    }});
    EXPECT_TRUE(next.shows("Remote connection"));
    EXPECT_EQ(next.services().preferences.getValue(preference::appVersion), "IH0007");
}

TEST(Login, AnUnknownRouteIsALoginScreenThatNeverOpensTheHomeScreen) {
    App app;
    EXPECT_EQ(app.openRoute("/nowhere").page(), "LoginPage");
    app.connect();
    EXPECT_EQ(app.depth(), 3u);
}

TEST(Login, TheDemonstrationStartsAfterHalfASecondEvenAfterACancelledDialog) {
    App app;
    app.tap("CONNECTION_LOCALE").tap("CANCEL").tap("DEMO_MODE").wait(499ms);
    EXPECT_TRUE(app.has("DEMO_MODE"));
    app.wait(1s);
    EXPECT_EQ(app.page(), "MyHomePage");
    EXPECT_THAT(app.pictures(), testing::Contains("Logo_L274xh117_Kelvio"));

    // Longer than the 16 s that bring a lost direct link back to the form: the demonstration must
    // not end that way.
    app.wait(25s);
    EXPECT_EQ(app.page(), "MyHomePage");
}

TEST(Login, ALostDirectLinkComesBackToTheFormWhichProposesTheSameAddress) {
    App app;
    connectDirectly(app);
    app.wait(2s);
    ASSERT_EQ(app.page(), "MyHomePage");

    app.heatPump.closeLink();
    app.wait(16s);
    ASSERT_EQ(app.page(), "LoginPage");
    app.tap("CONNECTION_LOCALE").tap("CONTINUE").wait(2s);
    EXPECT_EQ(app.page(), "MyHomePage");
    EXPECT_EQ(app.depth(), 2u);
}

TEST(Login, AnAddressThatLeadsNowhereGivesTheFormAgain) {
    App app;
    app.tap("CONNECTION_LOCALE").key(Qt::Key_Tab).type("port").tap("CONTINUE").wait(100ms);
    EXPECT_TRUE(app.has("DEMO_MODE"));
}

TEST(Login, RequestsAreRepeatedWhileTheDownloadIsSlowAndNotOnceItIsDone) {
    App app;
    app.heatPump.intercept = [first = true](const Frame&) mutable {
        // The first answer is lost on its way, and comes by itself 4.5 s later.
        return std::exchange(first, false);
    };
    connectDirectly(app);
    app.wait(4500ms);
    EXPECT_TRUE(app.shows("Recup config 0%"));
    app.heatPump.send(answerTo(app.heatPump.received.front(), app.controller()));
    app.wait(2s);
    ASSERT_EQ(app.page(), "MyHomePage");

    std::vector<LIEN_COM> askedForEverything;
    for (const Frame& frame : app.sent()) {
        if (frame.com == 6 && frame.scom == 0) askedForEverything.push_back(frame.destination);
    }
    using enum LIEN_COM;
    // Each board is asked twice, and the second board is first asked after the last request to the
    // first one.
    EXPECT_THAT(askedForEverything,
                ElementsAre(CommunicationBoard, CommunicationBoard, RegulationBoard, RegulationBoard));
    app.wait(25s);
    EXPECT_THAT(app.sent(), IsEmpty());
    EXPECT_EQ(app.page(), "MyHomePage");
}

TEST(Login, TheEmbeddedScreenSetsItsMarginsAndConnectsWhenItsCableIsPluggedIn) {
    App app({.embedded = true});
    EXPECT_TRUE(app.shows("VEUILLEZ_CONNECTER_TABLETTE"));
    EXPECT_FALSE(app.has("DEMO_MODE"));
    EXPECT_EQ(app.context().navigator.geometry(), QRect(20, 20, 738, 402));

    app.machine.serialPort.plug();
    app.wait(3s);
    EXPECT_EQ(app.page(), "MyHomePage");
}

TEST_F(RemoteLogin, EmptyFieldsAreMarkedAndNothingIsSent) {
    const auto complaints = [this] { return app.texts().count(app.words("VEUILLEZ_REMPLIR_CHAMP")); };
    app.tap("CONNECTION_DISTANCE");
    EXPECT_EQ(complaints(), 2);
    // No field is tapped: the typing goes to the email field by itself, so one of the two
    // complaints disappears.
    app.type("owner@example.org").key(Qt::Key_Return).wait(1s);
    EXPECT_EQ(complaints(), 1);
    EXPECT_EQ(app.machine.window.title, "Kelvio");
    EXPECT_THAT(relay.received, IsEmpty());
}

TEST_F(RemoteLogin, AWrongPasswordThenTheRightOne) {
    logIn("owner@example.org", "guess");
    EXPECT_TRUE(app.shows("MAIL_OU_MDP_INCORRECT"));
    EXPECT_EQ(app.machine.window.title, "Kelvio");
    // logIn has already waited 2 s, so the message must be up at 2 s and gone at 3.5 s.
    EXPECT_FALSE(app.wait(1500ms).shows("MAIL_OU_MDP_INCORRECT"));

    logIn("owner@example.org", "secret");
    EXPECT_EQ(app.page(), "MyHomePage");
    EXPECT_EQ(app.machine.window.title, "Corvane - owner@example.org");
    EXPECT_THAT(app.machine.protectedStore.entries, IsEmpty());
}

TEST_F(RemoteLogin, ThePasswordIsDigestedAsUtf8AndServesAgainAfterARefusal) {
    // In UTF-8 each é takes two bytes, so the three letters make 5 bytes; a one-byte encoding
    // would give another digest and a refusal.
    relay.digest = "024c24b01ca57cfa492390037b85e9043a116049fe14caa328fb1368b3b89d98";
    logIn("typo@example.org", "été");
    ASSERT_EQ(app.page(), "LoginPage");
    // Just the email is typed again, so the login succeeds only if the form has kept the password.
    app.type("owner@example.org").key(Qt::Key_Return).wait(2s);
    EXPECT_EQ(app.page(), "MyHomePage");
}

TEST_F(RemoteLogin, EachFailureHasItsMessage) {
    const std::pair<EnvelopeType, const char*> refusals[]{
        {EnvelopeType::MultipleConnection, "MULTIPLE_CONNEXION"},
        {EnvelopeType::HeatPumpAbsent, "CONNEXION_PAC_ABSENTE"}};
    for (const auto& [code, message] : refusals) {
        relay.answerLoginWith = code;
        logIn("owner@example.org", "secret");
        EXPECT_TRUE(app.shows(message)) << message;
        EXPECT_TRUE(app.has("DEMO_MODE"));
    }

    relay.answerLoginWith.reset();
    logIn("owner@example.org", "secret");
    app.heatPump.fallSilent();
    // Stops at the first second in which the home screen is gone, so the message is looked for
    // while it is still up; 20 s is the limit.
    for (int seconds = 0; seconds < 20 && app.page() == "MyHomePage"; ++seconds) app.wait(1s);
    EXPECT_TRUE(app.shows("CONNEXION_EXPIRE"));
}

TEST_F(RemoteLogin, ARememberedLoginConnectsAtTheNextStartUntilTheRelayRefusesIt) {
    app.tap("MEMORISER_INFOS_CONNECTION");
    logIn("owner@example.org", "secret");
    app.tap("CHANGER_DE_PAGE").tap("DISCONNECT_USB_CARD");
    ASSERT_EQ(app.page(), "LoginPage");

    restart();
    app.wait(2s);
    EXPECT_EQ(app.page(), "MyHomePage");
    EXPECT_EQ(app.machine.window.title, "Kelvio");

    app.tap("CHANGER_DE_PAGE").tap("DISCONNECT_USB_CARD");
    // The saved token no longer matches, so the refusal must also erase it, or the next start
    // would fail the same way.
    relay.token = "another";
    restart();
    EXPECT_TRUE(app.wait(1s).shows("MAIL_OU_MDP_INCORRECT"));
    EXPECT_THAT(app.machine.protectedStore.entries, IsEmpty());
}

TEST_F(RemoteLogin, GivingUpClosesTheLinkAndLeavesAFormThatWorksFromTheKeyboard) {
    relay.silent = true;
    logIn("owner@example.org", "secret");
    // The 2 s in logIn and these 17 make 19 s, with the link still open; one more second reaches
    // the 20 s at which it is closed.
    hangFor(17);
    ASSERT_TRUE(relay.isConnected());
    app.wait(1s);
    EXPECT_FALSE(relay.isConnected());

    relay.silent = false;
    app.type("owner@example.org").key(Qt::Key_Tab).type("secret").key(Qt::Key_Return).wait(2s);
    EXPECT_EQ(app.page(), "MyHomePage");
}

TEST_F(RemoteLogin, AHungConnectionIsGivenUpAfterTwentySecondsAndASavedTokenTriesAgain) {
    app.machine.protectedStore.setValue("token", relay.token);
    relay.silent = true;
    restart();
    // QPointer becomes null when the screen is destroyed, which is how the test sees that the hung
    // screen was given up.
    const QPointer<Screen> hung = &app.top();
    hangFor(19);
    app.wait(999ms);
    ASSERT_TRUE(hung);
    EXPECT_TRUE(app.shows("Connexion..."));

    // 19 s and 999 ms have passed. The relay must speak again before the last millisecond, since
    // the next attempt needs its answers.
    relay.silent = false;
    app.wait(1ms);
    EXPECT_FALSE(hung);
    app.wait(2s);
    EXPECT_EQ(app.page(), "MyHomePage");
}

}  // namespace
}  // namespace kelvio
