/*
 * Asks whether the slab heat-up shall run, and on a yes opens a chart on which its ten set-points
 * are drawn. The chart edits a copy of the programme; its validate button stores and sends the
 * copy, then leads back to the installer's menu.
 */
#include "pages/installation/slab.h"

#include "pages/installation/installer_menu.h"
#include "pages/kit/kit.h"
#include "rules/installer_settings.h"
#include "services/services.h"
#include "widgets/curve_editors.h"

namespace kelvio {
namespace {

constexpr int usualSetPoint = 45;  // for a programme that was never set

// On the grid: the point above the plot at which a step's value is written.
constexpr QPointF getBoxesPosition(int step) {
    // Step 0 stands at x = 55 and step 9 at 460, exactly the plot's left and right edges.
    return {getLeftValue() + 45 * step, 78};
}

}  // namespace

ParamDallePage::ParamDallePage(const Context& context)
    : YesNoPage(context, {.title = "CHAUFFE_DALLE"_key, .question = "CHAUFFE_DALLE_OUI_NON"_key},
                slabHeatUpIsAsked(context.services.store)) {
    onValidate([this] {
        askSlabHeatUp(store(), answer());
        announceAndSend<SC_USER_ZX>();
        // A yes leaves the day count alone; only a no goes on to clear it and to send the
        // installation parameters.
        if (answer()) return open<ChauffeDallePage>();

        store().sParam_PAC_III.u8CTimeSablierDalleJour = 0;
        announceAndSend<SC_INSTALL_PARAM>();
        close();
    });
}

ChauffeDallePage::ChauffeDallePage(const Context& context)
    : Page(context, "CHAUFFE_DE_DALLE"_key), setPoints_(store().sParam_PAC_III.u8ConsigneSablierDalle) {
    // The usual value is filled in only if all ten are 0. With a single step set, the programme
    // stays as it is, zeros included.
    if (std::ranges::all_of(setPoints_, std::logical_not())) setPoints_.fill(usualSetPoint);

    Chart* board = chart();
    board->placeValidButton(new PacValidButton([this] {
        store().sParam_PAC_III.u8ConsigneSablierDalle = setPoints_;
        announceAndSend<SC_INSTALL_PARAM>();
        open<CInstallationIIIPage>();
    }));
    setBackdrop(board);
}

Chart* ChauffeDallePage::chart() {
    auto* board = new Chart("Planche_Graphique_Mise_en_chauffe_dalle");
    board->temperatureScale(20, 50, 5);
    for (int step = 0; step < std::ssize(setPoints_); ++step) {
        const QPointF anchor = getBoxesPosition(step);
        // The anchor is the middle of the box's lower edge: for step 0 the box spans x 40 to 70
        // and y 64 to 78.
        board->place(QRectF(anchor - QPointF(15, 14), QSizeF(30, 14)),
                     label([this, step] { return decimal(setPoints_[step]); }, {.bold = true}));
        board->caption({anchor.x(), getMinValue() + 13}, decimal(step + 1));
    }

    const auto points = [this] { return CurvePoints(setPoints_.begin(), setPoints_.end()); };
    const auto moved = [this](const CurvePoints& degrees) {
        // The curve works in fractions but the programme in whole degrees, so 44.6 is kept as 45.
        // `degrees` may hold no more than ten points, since nothing checks the end of the array.
        std::ranges::transform(degrees, setPoints_.begin(),
                               [](double point) { return static_cast<int>(std::lround(point)); });
    };
    (new ChauffeDalle("CHAUFFE_DALLE_COURBE"_key, {points, moved}))->layOver(*board, curvePlot);
    return board;
}

}  // namespace kelvio
