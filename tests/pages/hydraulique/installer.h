#pragma once

#include "pages/hydraulique/wizard.h"
#include "rules/installation.h"
#include "support/ui/app.h"

namespace kelvio {

using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr WaterLawPoints floorLaw{29, 31, 34, 38, 42, 45};
inline constexpr WaterLawPoints fanCoilLaw{40, 43, 45, 50, 55, 55};
inline constexpr WaterLawPoints radiatorLaw{45, 47, 48, 53, 55, 55};

// The demonstration's zones are Salon (floor), Chambres (radiators), Cuisine (floor) and Bureau (fan coils).
struct Installer : testing::Test {
    App app = connected();
    PacValues& store = app.store();
    PacValues& heatPump = app.controller();
    std::array<S_PARAM_ZX, zoneAndGroupCount>& zones = store.sParam_Zx_III;

    // What the wizard shows and will send of an entry, while it is open.
    const S_PARAM_ZX& working(int entry) { return workingEntry(store, entry); }

    // Changes the installation at both ends.
    void arrange(const std::function<void(PacValues&)>& change) {
        change(heatPump);
        change(store);
    }

    // The heat pump's installation changes under the open pages: it raises its flag, and the program reads
    // the whole configuration again.
    void download(const std::function<void(PacValues&)>& change) {
        const std::size_t before = app.heatPump.received.size();
        change(heatPump);
        heatPump.cyclRegT1.sStatutPac.ModifConfig = 1;
        app.update();
        heatPump.cyclRegT1.sStatutPac.ModifConfig = 0;
        app.wait(10s);
        app.update();
        // Its reads are not what the pages sent.
        app.heatPump.received.resize(before);
    }

    App& openWizard(int type, int zoneMask = 0b11) {
        arrange([=](PacValues& values) {
            values.sParam_PAC_III.TypeRegul = type;
            values.sOption_PAC_III.sZone = zoneMask;
        });
        return app.openRoute(route::hydraulicWizard);
    }

    // The sub-commands of the installer's frames that went out: an entry's index, or 10 and up.
    std::vector<int> sent() {
        std::vector<int> subCommands;
        for (const Frame& frame : app.sent()) {
            EXPECT_EQ(frame.com, 19);
            subCommands.push_back(frame.scom);
        }
        return subCommands;
    }

    // On the page of an entry, which stays open.
    void rename(const QString& name) {
        app.tap(app.has("RENOMMER") ? "RENOMMER" : "RENOMMER_ZONE");
        app.key(Qt::Key_A, Qt::ControlModifier).type(name).validate();
    }

    // The name of a control that is a translation with something after it.
    QString named(const QString& key, const QString& rest) { return app.words(key) + rest; }

    // Every item of a list, from the one that it shows, on which it ends again.
    QStringList itemsOf(const QString& list) {
        QStringList items{app.valueOf(list)};
        const auto parts = User::visibleWidgets(app.find(list));
        if (std::ranges::count(parts, app.words("SUIVANT"), &QWidget::accessibleName) == 0) return items;
        while (app.next(list).valueOf(list) != items.front()) items << app.valueOf(list);
        return items;
    }

    void toggle(const QString& label) {
        QWidget& row = app.find(label);
        app.tap(row, {row.width() - 10.0, row.height() / 2.0});
    }

    QString lawBox(int outdoors) { return app.words("LOI_DEAU_POINT").arg(outdoors); }

    WaterLawPoints shownLaw() {
        WaterLawPoints law{};
        std::ranges::transform(std::array{-20, -15, -10, 0, 10, 25}, law.begin(),
                               [this](int outdoors) { return app.valueOf(lawBox(outdoors)).toInt(); });
        return law;
    }

    void typePoint(int outdoors, const QString& digits) {
        app.tap(lawBox(outdoors));
        for (const QChar digit : digits) app.tap(digit);
        app.tap("VALIDER", 1);
    }
};

}  // namespace kelvio
