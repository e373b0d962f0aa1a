/*
 * Runs a zone or the buffer tank from one set of tiles and sliders. The accessors mode(),
 * exception() and setPoint() return references into the store's record for whichever is edited, so
 * the rest of the code seldom needs to tell them apart. Tiles write the store and send at once,
 * while sliders write it and send after a pause. What is visible is worked out from the store
 * through predicates, not kept in the page.
 */
#include "pages/zones/zone.h"

#include "pages/kit/kit.h"
#include "pages/zones/derogation.h"
#include "pages/zones/programmation.h"
#include "rules/zones.h"
#include "services/services.h"
#include "widgets/slider_temperature.h"

namespace kelvio {
namespace {

Text titleOf(const PacValues& store, int indexZone, bool ballonTampon) {
    if (ballonTampon) return "BALLON_TAMPON"_key;
    // The name is looked up at each call, so the title follows a change of name in the store.
    return [&store, indexZone] { return zoneName(store, indexZone); };
}

}  // namespace

ZonePage::ZonePage(const Context& context, int indexZone, bool ballonTampon)
    : ControlPage(context, titleOf(context.services.store, indexZone, ballonTampon)),
      indexZone_(indexZone),
      ballonTampon_(ballonTampon) {
    // Sliders start at slot 2, since the first column holds tiles in all three rows.
    setControls(tiles(), 2, sliderGroups());
    getProgs();
}

std::vector<MenuTile> ZonePage::tiles() {
    // Wraps one field of Offer in a predicate that calls offer() afresh, so a tile follows the
    // current mode and settings.
    const auto offered = [this](bool Offer::*tile) { return [this, tile] { return offer().*tile; }; };
    const auto choosing = [this](int newMode) { return [this, newMode] { chooseMode(newMode); }; };
    const auto programmed = [this] {
        return mode() == ZoneMode::HeatingProgrammed || mode() == ZoneMode::CoolingProgrammed;
    };
    const auto backup = [this] { return store().sOption_PAC_III.TypeAppoint; };
    // Each tile starts with its row and slot. The two tiles at row 2, slot 1 have opposite
    // conditions, so exactly one of them is there.
    return {
        {1, 1, "CHAUD"_key, greenWhile([this] { return heats(); }), choosing(ZoneMode::Heating),
         offered(&Offer::heating), "Mode_Chaud"},
        stopTile(
            2, [this] { return mode() == ZoneMode::Stop; }, [this] { stop(); }),
        {1, 3, "AUTO_PROG"_key, greenWhile(programmed), [this] { openProgramme(); },
         offered(&Offer::programme), "Auto_p_Prog"},
        {1, 4, "DEROGATION"_key, greenWhile([this] { return exception() == ModeException::Override; }),
         [this] { openOverride(); }, offered(&Offer::derogation), "Derogation"},
        {1, 5, "APPOINT"_key, greenWhile([this] { return store().sMode_PAC_III.bAppointUser != 0; }),
         [this] { toggleBackup(); }, [backup] { return backup() != BackupType::None; },
         [backup] { return backup() == BackupType::Electric ? "Appoint_Elec" : "Appoint_Chaudiere"; }},
        {2, 1, "FROID"_key, greenWhile([this] { return cools(); }), choosing(ZoneMode::Cooling),
         offered(&Offer::cooling), "Mode_Froid"},
        // Where cooling is not offered, a blank tile that does nothing keeps its place.
        {2, 1, {}, TileColor::Beige, nullptr, [this] { return !offer().cooling; }},
        {3, 1, "HORS_GEL"_key, greenWhile([this] { return mode() == ZoneMode::FrostProtection; }),
         choosing(ZoneMode::FrostProtection), offered(&Offer::frostProtection), "Mode_Hors_Gel"},
    };
}

Control* ZonePage::sliderGroups() {
    using enum SliderColor;
    // The sliders for one mode. `contact` tells offsets of the water law from room set-points,
    // which have a different range.
    struct Group {
        int mode;
        bool contact;
        double min, max;
        std::vector<std::pair<Level, SliderColor>> sliders;
    };
    // At most one group applies at a time, because hasProbe() and shiftsWaterLaw() exclude each
    // other. A contact zone or the tank has sliders only in the programmed modes; in plain heating
    // no group matches.
    const Group groups[] = {
        {ZoneMode::Heating, false, 12, 30, {{Normal, Orange}}},
        {ZoneMode::Cooling, false, 12, 30, {{Normal, Bleu}}},
        {ZoneMode::HeatingProgrammed, false, 12, 30, {{Reduit, Jaune}, {Normal, Orange}, {Confort, Rouge}}},
        {ZoneMode::CoolingProgrammed, false, 12, 30, {{Reduit, BleuClair}, {Confort, Bleu}}},
        {ZoneMode::HeatingProgrammed, true, 18, 22, {{Reduit, Jaune}, {Normal, Orange}, {Confort, Rouge}}},
        {ZoneMode::CoolingProgrammed, true, 19, 21, {{Reduit, BleuClair}, {Confort, Bleu}}},
    };
    constexpr Key names[] = {"NIVEAU_REDUIT"_key, "NIVEAU_NORMAL"_key, "NIVEAU_CONFORT"_key};

    auto* area = new Board;
    for (const Group& group : groups) {
        Controls sliders;
        for (const auto& [level, color] : group.sliders) {
            // The binding refers to the store's own field, in tenths: 20.5 on the slider is 205
            // there. The frame built after the pause thus finds the new value without passing
            // through the page.
            const auto value = inTenths(setPoint(level), [this] { announceAndSendAfterPause(command()); });
            sliders.push_back(
                group.contact
                    ? new PacSliderTemperatureContact(names[level], value, group.min, group.max, color)
                    : new PacSliderTemperature(names[level], value, group.min, group.max, color));
        }
        // The mode and the flag are copied, because `groups` is gone when the predicate runs.
        const auto applies = [this, groupMode = group.mode, contact = group.contact] {
            return mode() == groupMode && (contact ? shiftsWaterLaw() : hasProbe());
        };
        area->fill(
            when(applies, captioned(sliders, group.contact ? "T_OFFSET_LOI_EAU"_key : "T_CONSIGNE"_key)));
    }
    return area;
}

ZonePage::Offer ZonePage::offer() const {
    const bool running = heats() || cools();
    if (ballonTampon_) {
        const S_PARAM_REG_EXT& allowed = store().sParamRegulExt_III;
        // A slave regulation gets neither programme nor override for the tank.
        const bool ownsTheTank = store().sParam_PAC_III.TypeRegul != RegulationType::Slave;
        return {.heating = allowed.bModeChaud == 1,
                .cooling = allowed.bModeFroid == 1,
                .frostProtection = false,
                .programme = running && ownsTheTank,
                .derogation = running && ownsTheTank};
    }
    const S_PARAM_ZX& allowed = store().sParam_Zx_III[indexZone_];
    const bool ordinary = running || mode() == ZoneMode::Stop;
    // Frost protection counts only with a probe. A contact zone found in that mode is neither
    // `ordinary` nor `known`, so every field below is false and no mode but the stop can be
    // chosen.
    const bool known = ordinary || (mode() == ZoneMode::FrostProtection && hasProbe());
    // A stopped zone still gets the programme tile, though not the override, which needs a running
    // mode. A contact zone in a ducted group is refused the programme. In frost protection itself,
    // that tile stays only if heating is allowed.
    return {.heating = known && allowed.bModeChaud,
            .cooling = known && allowed.bModeFroid,
            .frostProtection = hasProbe() && (ordinary || (known && allowed.bModeChaud)),
            .programme = ordinary && !(shiftsWaterLaw() && isInDuctedGroup()),
            .derogation = running && hasProbe()};
}

// Although the method is const, the reference is writable: assigning to it changes the store, not
// the page.
int& ZonePage::mode() const {
    return ballonTampon_ ? store().sMode_RegulExt_III.Mode : store().sMode_Zx_III[indexZone_].Mode;
}

int& ZonePage::exception() const {
    return ballonTampon_ ? store().sMode_RegulExt_III.Exception : store().sMode_Zx_III[indexZone_].Exception;
}

int& ZonePage::setPoint(Level level) const {
    // Both arrays follow the order of Level, which serves as their index.
    static constexpr std::array water{&S_MODE_REG_EXT::i16Consigne_Eau_Reduit,
                                      &S_MODE_REG_EXT::i16Consigne_Eau_Normal,
                                      &S_MODE_REG_EXT::i16Consigne_Eau_Confort};
    static constexpr std::array room{&S_MODE_ZX::i16Consigne_Tint_Reduit, &S_MODE_ZX::i16Consigne_Tint_Normal,
                                     &S_MODE_ZX::i16Consigne_Tint_Confort};
    return ballonTampon_ ? store().sMode_RegulExt_III.*water[level]
                         : store().sMode_Zx_III[indexZone_].*room[level];
}

ControlPage::BuildFrame ZonePage::command() const {
    if (ballonTampon_) return C_USER_REG_EXT::build;
    // Captures the zone's number, counted from 1, and not the page, because the frame may be built
    // after the page has closed.
    return [number = indexZone_ + 1](const PacValues& store) { return C_USER_Z::build(store, number); };
}

bool ZonePage::heats() const {
    return mode() == ZoneMode::Heating || mode() == ZoneMode::HeatingProgrammed;
}

bool ZonePage::cools() const {
    return isCoolingMode(mode());
}

bool ZonePage::hasProbe() const {
    // The zone entry is read even for the tank, so `indexZone_` must be a valid index in that case
    // too.
    const int thermostat = store().sParam_Zx_III[indexZone_].TypeThermostat;
    return !ballonTampon_ && (thermostat == ThermostatType::Radio || thermostat == ThermostatType::Modbus);
}

bool ZonePage::shiftsWaterLaw() const {
    // The tank always counts as shifting the water law, whatever its index points to.
    return ballonTampon_ || store().sParam_Zx_III[indexZone_].TypeThermostat == ThermostatType::Contact;
}

bool ZonePage::isInDuctedGroup() const {
    const auto& entries = store().sParam_Zx_III;
    const int attachment = entries[indexZone_].RattachementCassette;
    if (attachment != Attachment::GroupA && attachment != Attachment::GroupB) return false;
    // The emitter that matters is the one of the group's entry, not the zone's own.
    return entries[attachment == Attachment::GroupA ? GroupEntry::A : GroupEntry::B].TypeEmmetteur ==
           EmitterType::Ducted;
}

Programme ZonePage::programme(bool cooling) const {
    if (ballonTampon_) return {cooling ? ProgrammeKind::ExtFroid : ProgrammeKind::ExtChaud};
    return {cooling ? ProgrammeKind::Froid : ProgrammeKind::Chaud, indexZone_};
}

// The programme in use is read first.
void ZonePage::getProgs() {
    // The heating week alone decides for a zone: if it need not be read, neither is the cooling
    // one. The tank's programmes are read at every opening.
    if (!ballonTampon_ && !mustRead(programme(false))) return;
    // While cooling, this reads the cooling week and the next line the heating one; otherwise the
    // order is reversed.
    read(programme(cools()));
    read(programme(!cools()));
}

void ZonePage::chooseMode(int newMode) {
    // The mode must be in the store before the frame is built from it.
    mode() = newMode;
    announce();
    send(command()(store()));
}

void ZonePage::stop() {
    // The buffer tank stays on holiday.
    if (!ballonTampon_ || exception() == ModeException::Override) exception() = ModeException::None;
    chooseMode(ZoneMode::Stop);
}

void ZonePage::openProgramme() {
    // Turns the plain mode into its programmed one. A mode that is already programmed, or a stop,
    // is kept but still sent.
    chooseMode(heats() ? ZoneMode::HeatingProgrammed : cools() ? ZoneMode::CoolingProgrammed : mode());
    const bool running = heats() || cools();
    Text title = cools() ? "PROG_RAFRAICH_EXT"_key : "PROG_CHAUFFAGE_EXT"_key;
    if (!ballonTampon_) {
        const Text use = running ? Text(cools() ? "PROG_RAFRAICH"_key : "PROG_CHAUFFAGE"_key) : Text();
        title = use + " " + zoneName(store(), indexZone_);
    }
    // A stopped zone passes an empty programme, and its title holds no use before the name.
    open<ProgrammationPage>(title, running ? programme(cools()) : Programme{});
}

void ZonePage::openOverride() {
    using enum OverrideKind;
    // The tank has a single kind of override, whether it heats or cools.
    open<Derogation>(indexZone_, ballonTampon_ ? ExtChaud : heats() ? MrxChaud : MrxFroid);
}

void ZonePage::toggleBackup() {
    int& requested = store().sMode_PAC_III.bAppointUser;
    // Negation leaves 0 or 1 in the field: any non-zero request becomes 0.
    requested = !requested;
    announceAndSend<C_USER_PARAM>();
}

}  // namespace kelvio
