/*
 * Runs the pool's page: a stop tile, a programme tile and, while programmed, one or three
 * set-point sliders. The controls read shown_ and threeLevels_, copies that getTemps() takes from
 * the store. A user's change goes to the store first, then into the copies, and is then announced
 * and sent.
 */
#include "pages/piscine/piscine.h"

#include "pages/kit/kit.h"
#include "pages/zones/programmation.h"
#include "services/services.h"

namespace kelvio {

Piscine::Piscine(const Context& context)
    : ControlPage(context, "PISCINE"_key), answers_(services().writes, store().sMode_Piscine_III) {
    getTemps();
    const auto programmed = [this] { return shown_.Mode == PoolMode::Programmed; };
    const auto threeLevels = live(threeLevels_);
    const Controls sliders{
        when(threeLevels, slider("NIVEAU_REDUIT"_key, SliderColor::VertClair,
                                 &S_MODE_PISCINE::i16Consigne_Piscine_Reduit, 15)),
        slider("NIVEAU_NORMAL"_key, SliderColor::Vert, &S_MODE_PISCINE::i16Consigne_Piscine_Normal, 20),
        when(threeLevels, slider("NIVEAU_CONFORT"_key, SliderColor::VertFonce,
                                 &S_MODE_PISCINE::i16Consigne_Piscine_Confort, 25)),
    };
    setControls({stopTile(1, std::not_fn(programmed), [this] { chooseMode(PoolMode::Stop); }),
                 {1, 2, "AUTO_PROG_PISC"_key, greenWhile(programmed), [this] { openProgramme(); }, true,
                  "Prog_Pisc"}},
                1, when(programmed, captioned(sliders, "T_CONSIGNE"_key)));

    if (const Programme week{ProgrammeKind::Piscine}; mustRead(week)) read(week);
    onUpdate([this] {
        // An update from the store renews the copies only when answers_ reports an answer; until
        // then the controls keep showing what the user chose.
        if (answers_.answered()) getTemps();
    });
}

Control* Piscine::slider(Key name, SliderColor color, int S_MODE_PISCINE::*setPoint, double whenUnset) {
    // Set points are held in tenths of a degree, and 0 means unset: 275 shows as 27.5, while an
    // unset normal level shows as 20.
    const auto value = [=, this] { return shown_.*setPoint == 0 ? whenUnset : shown_.*setPoint / 10.0; };
    const auto change = [=, this](double degrees) {
        // Rounded because the product may fall just short of a whole number, which plain
        // truncation would lower by a tenth.
        store().sMode_Piscine_III.*setPoint = qRound(degrees * 10);
        getTemps();
        announceAndSendAfterPause(C_USER_PISCINE::build);
    };
    return new PacSliderTemperature(name, {value, change}, 15, 40, color);
}

void Piscine::getTemps() {
    shown_ = store().sMode_Piscine_III;
    threeLevels_ = store().sParam_Piscine_III.bConfort;
}

void Piscine::chooseMode(int mode) {
    store().sMode_Piscine_III.Mode = mode;
    getTemps();
    announceAndSend<C_USER_PISCINE>();
}

void Piscine::openProgramme() {
    const bool comfort = store().sParam_Piscine_III.bConfort;
    // The comfort option decides the kind of programme at the moment of the tap. The mode becomes
    // Programmed when the programme page calls the action back, not on opening it.
    open<ProgrammationPage>("PROG_PISCINE"_key,
                            Programme{comfort ? ProgrammeKind::PiscineConfort : ProgrammeKind::Piscine},
                            [this] { chooseMode(PoolMode::Programmed); });
}

}  // namespace kelvio
