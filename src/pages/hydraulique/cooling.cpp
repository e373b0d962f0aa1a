/*
 * Three pages edit whether a circuit cools and how cold its water is, two of them with heating as
 * well. The pages hold whole degrees, while the records hold the distance from Coldest, so reading
 * adds Coldest and writing subtracts it. All of them edit working records: the first page stops
 * there and announces the change, while the other two commit and send. Two pages also hand the
 * cooling flag back to their opener.
 */
#include "pages/hydraulique/cooling.h"

#include "pages/hydraulique/parts.h"
#include "pages/kit/kit.h"
#include "rules/installation.h"

namespace kelvio {
namespace {

using namespace CoolingWater;

Control* waterTemperature(Value<bool> shown, int& degrees, int coldest, int warmest) {
    return keepingPlace(std::move(shown),
                        number("TEMPERATURE_EAU"_key, degrees,
                               {.min = coldest, .max = warmest, .display = Display::Int, .addText = "°c"}));
}

// The empty selector takes the place of the cooling question when cooling is not offered, so the
// temperature below does not move up. The second condition copies offersCooling, since the
// reference may be to a temporary made from a plain bool.
Control* modeColumns(const Value<bool>& offersCooling, bool& cooling, Control* temperature, bool& heating) {
    return columns({when(offersCooling, yesNo("MODE_RAFRAICHISSEMENT_ZONE"_key, cooling, NoFirst)),
                    when([offersCooling] { return !offersCooling(); }, emptySelector()), temperature},
                   {yesNo("MODE_CHAUFFAGE_ZONE"_key, heating, NoFirst)});
}

}  // namespace

ModeRafraichissementPage::ModeRafraichissementPage(const Context& context, int numZone, int typeEmetteur,
                                                   int temperatureEau, Report<bool> report)
    : Page(context, "MODE_RAFRAICHISSEMENT"_key),
      modeFroid_(workingEntry(store(), numZone).bModeFroid == 1),
      temperatureEau_(temperatureEau) {
    // The type settles the opening water, and again on OK whether the zone leaves its group.
    const auto hasZones = [this] {
        // The comparison depends on the order of the RegulationType values: every type up to
        // BufferMultiZone counts as having zones.
        return pendingRegulationType(store()) <= RegulationType::BufferMultiZone;
    };
    const int coldest = coldestCoolingWater(typeEmetteur);
    // Raises water that is too cold for the emitter. If its limit were 18 and the caller passed
    // 10, the page would open at 18; a passed 20 would stay 20.
    if (hasZones()) temperatureEau_ = std::max(temperatureEau_, coldest);

    // An emitter without cooling settings gets no selectors, but the handler below is still
    // registered and writes the values the page opened with.
    if (hasCoolingSettings(typeEmetteur)) {
        const int warmest = typeEmetteur == EmitterType::Floor ? Warmest : WarmestForAir;
        setContent(
            columns({yesNo("RAFRAICHISSEMENT_ZONE"_key + entryName(context, numZone), modeFroid_, NoFirst)},
                    {waterTemperature(live(modeFroid_), temperatureEau_, coldest, warmest)}));
    }

    onValidate([this, numZone, hasZones, report = std::move(report)] {
        S_PARAM_ZX& entry = workingEntry(store(), numZone);
        entry.bModeFroid = modeFroid_;
        // If Coldest were 7, a choice of 12 degrees would be stored as 5.
        entry.u4ConsigneTeauFroid = temperatureEau_ - Coldest;
        // Entries from zoneCount upwards are not zones, so their attachment is left alone.
        if (hasZones() && numZone < zoneCount) entry.RattachementCassette = Attachment::Autonomous;
        report(modeFroid_);
        announce();
        close();
    });
}

ParametresComplementairesZonePage::ParametresComplementairesZonePage(const Context& context,
                                                                     const Text& titre, int numZone,
                                                                     int typeEmetteur, Report<bool> report)
    : Page(context, titre) {
    const S_PARAM_ZX& stored = workingEntry(store(), numZone);
    const int coldest = coldestCoolingWater(typeEmetteur);
    modeFroid_ = stored.bModeFroid == 1;
    modeChaud_ = stored.bModeChaud == 1;
    // The stored water is reused only if it was saved for the emitter type now being edited. After
    // a change of emitter the page starts from the coldest water the new one accepts.
    temperatureEau_ = stored.TypeEmmetteur == typeEmetteur
                          ? std::max(stored.u4ConsigneTeauFroid + Coldest, coldest)
                          : coldest;

    // Fixed when the page opens, unlike setsWater below, which is evaluated again as the cooling
    // answer and the pending type change.
    const bool offersCooling = hasCoolingSettings(typeEmetteur) && canCool(store());
    // Without a tank, zone 2 gets the water of zone 1. The pending type is the wizard's, and may change.
    const auto setsWater = [this, offersCooling, numZone] {
        const bool hasOwnWater = numZone == 0 || pendingRegulationType(store()) != RegulationType::Direct;
        return offersCooling && modeFroid_ && hasOwnWater;
    };
    setContent(modeColumns(offersCooling, modeFroid_,
                           waterTemperature(setsWater, temperatureEau_, coldest, Warmest), modeChaud_));

    onValidate([this, numZone, report = std::move(report)] {
        S_PARAM_ZX& zone = workingEntry(store(), numZone);
        zone.u4ConsigneTeauFroid = temperatureEau_ - Coldest;
        zone.bModeFroid = modeFroid_;
        zone.bModeChaud = modeChaud_;
        // Runs after the new water and flags are in the record, so that it works on them and not
        // on the old values.
        alignCoolingWater(store(), numZone);
        report(modeFroid_);  // first: the zone's page holds back water that the record's emitter cannot take
        // Both entries are committed and sent whichever was edited, since zone 2 may depend on the
        // water of zone 1. Entries count from 0 and the messages from 1.
        commitEntry(store(), 0);
        commitEntry(store(), 1);
        announceAndSend<SC_PARAM_Z>(1);
        send<SC_PARAM_Z>(2);
        close();
    });
}

ParametresComplementairesInstallPage::ParametresComplementairesInstallPage(const Context& context)
    : Page(context, "PARAMETRES_COMPLEMENTAIRES_ZONE"_key),
      modeFroid_(workingExternal(store()).bModeFroid == 1),
      modeChaud_(workingExternal(store()).bModeChaud == 1),
      temperatureEau_(workingExternal(store()).u8ConsigneEauFroid + Coldest),
      freeCooling_(store().sConfig_PAC_III.bFreecooling != 0) {
    // Free cooling counts as it was at opening; what the model itself can do, as it is now.
    const auto offersCooling = [this] {
        // Any one of the three is enough to offer cooling.
        return freeCooling_ || store().sModele_PAC_III.bReversible != 0 ||
               store().sConfig_PAC_III.u3ConfigChaudFroidSimultane != SimultaneousConfig::None;
    };
    setContent(modeColumns(offersCooling, modeFroid_,
                           waterTemperature(live(modeFroid_), temperatureEau_, Coldest, WarmestForAir),
                           modeChaud_));

    onValidate([this] {
        S_PARAM_REG_EXT& regulation = workingExternal(store());
        regulation.bModeFroid = modeFroid_;
        regulation.bModeChaud = modeChaud_;
        // The temperature is written even while its selector is hidden. Adding Coldest at opening
        // and subtracting it here leaves an untouched value unchanged.
        regulation.u8ConsigneEauFroid = temperatureEau_ - Coldest;
        commitExternal(store());
        announceAndSend<SC_PARAM_REG_EXT>();
        close();
    });
}

}  // namespace kelvio
