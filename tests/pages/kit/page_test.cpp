/*
 * Tests what the pages have in common: the hooks on validating, updating, leaving and closing, the
 * stacking of pages and dialogs, keyboard focus, the top bar and the entry box. Two small pages
 * serve as subjects. SamplePage writes its hooks to a log that belongs to the test, and CodePage
 * hands over the submitted text; both keep plain pointers, so the tests declare the target before
 * they open the page. Most expectations compare that log, the frames sent or what is shown.
 */
#include <QLineEdit>

#include "support/ui/app.h"

namespace kelvio {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Notes what the kit tells it.
class SamplePage final : public Page {
public:
    // The same log goes to the page behind "Deeper", so a stack of these pages writes to one list.
    SamplePage(const Context& context, QStringList* log) : Page(context, "Sample") {
        setContent(columns({number("Minutes", minutes_, {.min = 60, .max = 120, .display = Display::Int}),
                            button("Deeper", opens<SamplePage>(log))},
                           {button("Warn", [this] { warn("ATTENTION"_key, "Mind the pump"); }),
                            button("Tell", [this] { showMessage("Told"); })}));
        // The value enters the store before the send, and the page closes itself by the explicit
        // close() at the end.
        onValidate([this] {
            store().sParam_ECS_III.Time_ECS_Thermo = minutes_;
            announceAndSend<SC_PARAM_ECS>();
            close();
        });
        onUpdate([log] { *log << "update"; });
        onLeave([log] { *log << "leave"; });
        onClose([log] { *log << "close"; });
    }

private:
    // Holds the edit until validation, which is why leaving the page changes nothing in the store.
    // The starting value lies within the limits of 60 and 120.
    int minutes_ = 90;
};

class CodePage final : public Page {
public:
    CodePage(const Context& context, QString* submitted) : Page(context, "Code") {
        setContent(entry({.hint = "Digits", .maxLength = 4, .masked = true},
                         [submitted](const QString& text) { *submitted = text; }));
    }
};

// Back, home and Escape each run the leave action and then the close action; validation runs the
// close action alone.
TEST(Page, SendsOnlyOnValidationAndRunsItsLeaveActionOnlyFromTheTitleBar) {
    App app = connected();
    QStringList log;
    app.open<SamplePage>(&log).next("Minutes").back();
    app.open<SamplePage>(&log).home();
    app.open<SamplePage>(&log).key(Qt::Key_Escape);
    EXPECT_THAT(log, ElementsAre("leave", "close", "leave", "close", "leave", "close"));
    EXPECT_THAT(app.sent(), IsEmpty());

    log.clear();
    app.open<SamplePage>(&log).next("Minutes").validate();
    EXPECT_THAT(log, ElementsAre("close"));
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(19, 11)));
    EXPECT_EQ(app.controller().sParam_ECS_III.Time_ECS_Thermo, 91);
}

TEST(Page, CoveredItFollowsTheStoreKeepsItsEditsAndRepaintsOnlyWhenShown) {
    App app = connected();
    // Separate logs, to tell the covered page from the one in view.
    QStringList below, above;
    app.open<SamplePage>(&below).next("Minutes", 2);
    app.open<SamplePage>(&above);
    EXPECT_EQ(app.repaintsDuring([&] { app.update(); }), 0) << "nothing changed on the page in view";
    EXPECT_THAT(below, ElementsAre("update"));
    EXPECT_THAT(above, ElementsAre("update"));

    app.back();
    EXPECT_THAT(below, ElementsAre("update")) << "coming back into view is no update";
    // 90 plus two steps: the edit outlived both being covered and an update.
    EXPECT_EQ(app.valueOf("Minutes"), "92");
    EXPECT_EQ(app.repaintsDuring([&] { app.update(); }), 0);
    EXPECT_THAT(below, ElementsAre("update", "update"));
}

TEST(Page, ALostLinkClosesEveryPageAndDialogWithoutLeaveActions) {
    App app = connected();
    QStringList log;
    // Two pages and a dialog are now stacked, hence the two "close" entries expected below.
    app.open<SamplePage>(&log).tap("Deeper").tap("Warn");
    app.heatPump.fallSilent();
    app.wait(20s);

    // Updates may arrive until the link counts as lost; their number doesn't matter here.
    log.removeAll("update");
    EXPECT_THAT(log, ElementsAre("close", "close"));
    EXPECT_EQ(app.page(), "LoginPage");
}

TEST(Page, ADialogKeepsTapsAndKeysFromThePageBelow) {
    App app = connected();
    QStringList log;
    // Found before the dialog opens, so that the tap can be aimed at the covered button itself.
    QWidget& validate = app.open<SamplePage>(&log).find("VALIDER");
    app.tap("Warn").tap(validate).key(Qt::Key_Escape);
    EXPECT_EQ(app.page(), "WarningDialog");
    // Two tabs and a space close the dialog by its own button, so the focus moves within it and
    // not on the page below.
    app.key(Qt::Key_Tab).key(Qt::Key_Tab).key(Qt::Key_Space);
    EXPECT_EQ(app.page(), "SamplePage");
    EXPECT_THAT(app.sent(), IsEmpty());
}

TEST(Page, TabAndTheArrowKeysVisitTheControlsInReadingOrder) {
    App app = connected();
    QStringList log;
    // The page is opened afresh for each key, so both walks start from the same place. The order
    // is title bar, left column from top to bottom, right column, then validation.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Down}) {
        app.open<SamplePage>(&log);
        for (const char* stop :
             {"ALARMES", "ACCUEIL", "RETOUR", "PRECEDENT", "SUIVANT", "Deeper", "Warn", "Tell", "VALIDER"}) {
            EXPECT_TRUE(app.key(key).find(stop).hasFocus()) << stop;
        }
    }
}

TEST(Page, AMessageLastsFourSeconds) {
    App app = connected();
    QStringList log;
    // One millisecond short of the limit; the next line adds the missing one.
    app.open<SamplePage>(&log).tap("Tell").wait(3999ms);
    EXPECT_TRUE(app.shows("Told"));
    EXPECT_FALSE(app.wait(1ms).shows("Told"));
}

TEST(Page, SurvivesATinyOrUprightWindowAndFollowsItBack) {
    App app = connected();
    QStringList log;
    const QRect before = app.open<SamplePage>(&log).find("Minutes").geometry();
    // The last size has to be the one the window started with, as the geometry is compared with
    // the first. Painting at each size also exercises the drawing code, not just the layout.
    for (const QSize size : {QSize(1, 1), QSize(40, 20), QSize(300, 900), QSize(768, 432)})
        app.resize(size).painted();
    EXPECT_EQ(app.find("Minutes").geometry(), before);
}

// Zero entries are passed over, and so is 0x8005 until the store's flag allows it. The number
// shown leaves out the high bits: 0x1017 appears as 23, which is 0x17, and 0x8005 later as 5.
TEST(TopBar, ShowsTheClockAndTheFirstFaultThatTheUserMaySee) {
    App app = connected([](PacValues& pump) {
        pump.cyclRegT1.sDate = {.Year = 24, .Month = 3, .Date = 5, .Hours = 7, .Minutes = 4};
        pump.cyclRegT1.sStatutPac.au16Liste_Erreur_En_Cours = {0, 0x8005};
        pump.cyclFrigo.sCycFriCommun.au16Liste_Erreur_En_Cours = {0, 0, 9};
        pump.sCyclEtherIHM.au16Liste_Erreur_En_Cours = {0, 0x1017};
    });
    QStringList log;
    app.open<SamplePage>(&log);
    EXPECT_THAT(app.texts(), testing::IsSupersetOf({"07:04", "05/03/24", "23"}));
    EXPECT_THAT(app.pictures(), Contains("Bouton_L40xh29_Rouge"));
    EXPECT_THAT(app.pictures(), Not(Contains("Bouton_L40xh29_Acces_Distant")));
    EXPECT_FALSE(app.machine.backlight.keptOn);

    // With the flag set, the earlier entry wins and the button turns from red to yellow.
    app.store().bvisu_histo_defaut_usine = true;
    app.controller().sCyclEtherIHM.bAppletConnect = 1;
    EXPECT_EQ(app.update().valueOf("ALARMES"), "5");
    EXPECT_THAT(app.pictures(),
                testing::IsSupersetOf({"Bouton_L40xh29_Jaune", "Bouton_L40xh29_Acces_Distant"}));
}

TEST(TopBar, LeadsToTheAlarmsAndFromOneMainPageToTheOther) {
    App app = connected([](PacValues& pump) { pump.sCyclEtherIHM.au16Liste_Erreur_En_Cours = {7}; });
    app.tap("CHANGER_DE_PAGE");
    EXPECT_EQ(app.page(), "ConfigurationPage");
    app.tap("ALARMES");
    EXPECT_EQ(app.page(), "AlarmePage");
    EXPECT_FALSE(app.has("CHANGER_DE_PAGE"));
    app.back().tap("CHANGER_DE_PAGE");
    EXPECT_EQ(app.page(), "MyHomePage");
    // Switching between the main pages replaces one by the other, so the stack hasn't grown.
    EXPECT_EQ(app.depth(), 2u);
}

TEST(TopBar, KeepsTheEmbeddedScreenLitWhileItShowsAFault) {
    App app =
        connected({.arrange = [](PacValues& pump) { pump.sCyclEtherIHM.au16Liste_Erreur_En_Cours = {7}; },
                   .embedded = true});
    QStringList log;
    app.open<SamplePage>(&log);
    // On the desktop a fault leaves this false, as the clock test expects.
    EXPECT_TRUE(app.machine.backlight.keptOn);
}

TEST(EntryBox, IsTypedInOnTheDesktopAndTappedInOnTheEmbeddedScreen) {
    QString submitted;
    {
        App app = connected();
        app.open<CodePage>(&submitted).type("ab").key(Qt::Key_Return);
        EXPECT_EQ(submitted, "ab");
        // Submitting neither clears nor closes the field: 345 is added to "ab" and cut at four
        // characters, giving "ab34".
        app.type("345").validate();
        EXPECT_EQ(submitted, "ab34");
    }
    App app = connected({.embedded = true});
    // Erasing in an empty field does no harm, and the typed 9 is ignored on this screen.
    app.open<CodePage>(&submitted).tap("EFFACER").type("9");
    // The fifth digit finds the field full, so the erase key removes the 4 and leaves 123.
    for (const char* key : {"1", "2", "3", "4", "5", "EFFACER"}) app.tap(key);
    EXPECT_TRUE(app.shows("3/4"));
    app.validate();
    EXPECT_EQ(submitted, "123");
}

TEST(EntryBox, TheCursorOfAnEmptyFieldStandsClearOfItsHint) {
    QString submitted;
    App app = connected();
    app.open<CodePage>(&submitted);
    const auto& edit = app.find<QLineEdit>();
    for (const QSize size : {QSize(512, 288), QSize(768, 432), QSize(1920, 1080)}) {
        app.resize(size);
        const std::vector<Painted::Words> words = app.painted().words;
        const auto hint = std::ranges::find(words, app.words("Digits"), &Painted::Words::text);
        ASSERT_NE(hint, words.end()) << size.width();
        // Qt gives the cursor in the field's coordinates, while the hint's ink is in the window's;
        // without the shift they couldn't be compared.
        const QRectF cursor = QRectF(edit.inputMethodQuery(Qt::ImCursorRectangle).toRectF())
                                  .translated(edit.mapTo(&app.window(), QPoint()));
        EXPECT_FALSE(hint->ink.intersects(cursor)) << size.width();
        // Centred still.
        EXPECT_NEAR(hint->ink.center().x(), edit.mapTo(&app.window(), edit.rect().center()).x(),
                    size.width() / 20.0)
            << size.width();
    }
    app.type("1");
    EXPECT_THAT(app.texts(), Not(Contains(app.words("Digits"))));
}

TEST(Gallery, PageKit) {
    App app = connected();
    QStringList log;
    app.open<SamplePage>(&log).snapshot().tap("Warn");
    app.snapshot();
}

}  // namespace
}  // namespace kelvio
