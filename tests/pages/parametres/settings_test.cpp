#include "pages/parametres/date.h"
#include "pages/parametres/langue.h"
#include "pages/parametres/parametres_page.h"
#include "services/services.h"
#include "support/ui/app.h"

namespace kelvio {
namespace {

using namespace testing;

TEST(SettingsMenu, TheDesktopLacksThePanelSettingsAndShowsTheWebCode) {
    App app = connected([](PacValues& pump) { pump.sParamSoft.MacAdress = {1, 2, 3, 4, 0x27, 0x3A}; });
    app.tap("CHANGER_DE_PAGE").tap("PARAMETRES");
    EXPECT_FALSE(app.has("LUMINOSITE") || app.has("REDIMENSIONNEMENT"));
    app.tap("COMPTE_CLIENT");
    EXPECT_TRUE(app.shows("COMPTE_CLIENT_TEXT_KELVIO"));
    EXPECT_TRUE(app.shows("Votre code web :\n0042"));
}

TEST(DateEditor, StepsCarryIntoTheOtherFields) {
    using enum DateField;
    const struct {
        const char* from;
        DateField field;
        int steps;
        const char* to;
    } cases[]{
        {"2026-01-31T08:00", Month, +1, "2026-03-03T08:00"},
        {"2024-01-31T08:00", Month, +1, "2024-03-02T08:00"},
        {"2026-01-15T08:00", Month, -1, "2025-12-15T08:00"},
        {"2024-02-29T08:00", Year, +1, "2025-03-01T08:00"},
        {"2024-03-01T08:00", Day, -1, "2024-02-29T08:00"},
        {"2026-12-31T23:59", Minute, +1, "2027-01-01T00:00"},
        {"2026-03-29T01:30", Hour, +1, "2026-03-29T02:30"},
        {"2000-01-01T00:00", Minute, -1, "2000-01-01T00:00"},
        {"2099-06-01T08:00", Year, +1, "2099-06-01T08:00"},
    };
    const auto moment = [](const QString& text) { return QDateTime::fromString(text + 'Z', Qt::ISODate); };
    for (const auto& [from, field, steps, to] : cases) {
        EXPECT_EQ(stepped(moment(from), field, steps).toString("yyyy-MM-ddTHH:mm"), QString(to));
    }
}

QString editedDate(App& app) {
    QStringList fields;
    for (const char* field : {"DATE_JOUR", "DATE_MOIS", "DATE_ANNEE", "DATE_HEURES", "DATE_MINUTES"}) {
        fields << app.valueOf(field);
    }
    return fields.join(' ');
}

TEST(DateEditor, SendsTheEditedDateOnlyOnYes) {
    App app = connected([](PacValues& pump) {
        pump.cyclRegT1.sDate = {
            .Year = 26, .Month = 3, .Date = 5, .Hours = 14, .Minutes = 7, .Seconds = 45, .WeekDay = 3};
    });
    app.open<Date>();
    app.controller().cyclRegT1.sDate.Minutes = 30;
    EXPECT_EQ(editedDate(app.update()), "05 03 26 14 07");

    app.tap("DATE_JOUR", "AUGMENTER").tap("DATE_MOIS", "DIMINUER").tap("DATE_ANNEE", "AUGMENTER");
    app.tap("DATE_HEURES", "DIMINUER").tap("DATE_MINUTES", "AUGMENTER");
    EXPECT_THAT(app.texts(), IsSupersetOf({"2027", "6", "février"}));
    app.validate().validate();
    EXPECT_EQ(app.page(), "ParametresPage");
    EXPECT_THAT(app.sent(), IsEmpty());

    app.back().tap("YES").validate();
    EXPECT_EQ(app.page(), "ParametresPage");
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(16, 15, ElementsAre(27, 2, 6, 13, 8, 0, 0, 0))));
}

TEST(DateEditor, AnInvalidClockOpensOnTheFirstDayOf2000) {
    App app = connected();
    for (const S_DATE& clock :
         {S_DATE{}, {.Year = 26, .Month = 2, .Date = 30}, {.Year = 100, .Month = 1, .Date = 2}}) {
        app.controller().cyclRegT1.sDate = clock;
        EXPECT_EQ(editedDate(app.update().open<Date>()), "01 01 0 00 00");
    }
}

TEST(Language, OnceValidatedReachesTheOpenPagesThePreferencesAndTheHeatPump) {
    App app = connected();
    app.open<ParametresPage>().tap("LANGUE").next("LANGUE_SELECTION");
    EXPECT_THAT(app.pictures(), Contains("Picto_L85xh53_Drapeau_Anglais"));
    app.back();
    EXPECT_THAT(app.sent(), IsEmpty());
    EXPECT_THAT(app.texts(), Contains("Date et heure"));

    app.tap("LANGUE").next("LANGUE_SELECTION").validate();
    EXPECT_THAT(app.texts(), Contains("Date and time"));
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(16, 11)));
    EXPECT_EQ(app.controller().sParam_Utilisateur_III.Langue, 1);
    EXPECT_EQ(app.services().preferences.getValue(preference::locale), "en");
}

TEST(Language, ACodeThatIsNotOfferedIsKept) {
    const std::tuple<int, const char*, const char*> cases[]{
        {2, "Portugais", "pt"}, {3, "Neerlandais", "nl"}, {7, "Francais", "fr"}};
    App app = connected();
    for (const auto& [code, flag, locale] : cases) {
        app.store().sParam_Utilisateur_III.Langue = code;
        app.open<Langue>();
        EXPECT_EQ(app.valueOf("LANGUE_SELECTION"), app.words("ANGLAIS"));
        EXPECT_THAT(app.pictures(), Contains(QString("Picto_L85xh53_Drapeau_") + flag));
        app.validate();
        EXPECT_THAT(app.sent(), SizeIs(1));
        EXPECT_EQ(app.controller().sParam_Utilisateur_III.Langue, code);
        EXPECT_EQ(app.services().preferences.getValue(preference::locale), locale);
    }
}

}  // namespace
}  // namespace kelvio
