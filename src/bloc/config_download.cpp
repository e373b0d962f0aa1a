/*
 * Runs the configuration download as a chain: the callback of each answer asks for the next step,
 * until the index passes the end of the list and onEnd(true) is called. The list is built again at
 * each step, because the model in the store decides its length and percentages.
 */
#include "bloc/config_download.h"

#include "paccom/commands.h"
#include "platform/console.h"
#include "services/services.h"

namespace kelvio {
namespace {

struct Step {
    int percent;
    Frame request;
};

// The model is known from the second answer on.
std::vector<Step> stepsFor(const PacValues& store) {
    const bool hasOutdoorUnits = store.sModele_PAC_III.u8ModelePAC == Model::Solvara;
    // Progress runs 0, 33, 50, 75, 100 for a Solvara and 0, 33, 66, 100 otherwise. The model
    // changes nothing before the third entry, so a step index stays valid when the list grows.
    std::vector<Step> steps{{0, SC_RECUP_GENERAL::build(store, LIEN_COM::CommunicationBoard)},
                            {33, SC_RECUP_GENERAL::build(store, LIEN_COM::RegulationBoard)},
                            {hasOutdoorUnits ? 50 : 66, SC_RECUP_TRAME2::build(store)}};
    if (hasOutdoorUnits) steps.push_back({75, SC_RECUP_CONFIG_SOLVARA::build(store)});
    return steps;
}

}  // namespace

void ConfigDownload::request(std::size_t step) const {
    const std::vector<Step> steps = stepsFor(store);
    if (step >= steps.size()) {
        onProgress(100);
        return onEnd(true);
    }
    onProgress(steps[step].percent);
    // The callback holds a copy, because callers start the chain from a temporary that is gone
    // when the answer comes.
    const auto onResult = [download = *this, step](SendResult result) {
        const bool goesOn = download.needsEveryRecord ? result == SendResult::Done : wasAnswered(result);
        if (goesOn) return download.request(step + 1);
        // The dispatcher has already said so of a refused answer.
        if (result == SendResult::EmptyAnswer) printLine("ERROR 931");
        download.onEnd(false);
    };
    transport.sendTrame(steps[step].request, false, {owner, onResult});
}

Frame updateAsk(const Services& services) {
    return SC_UPLOAD_APK_ASK::build(services.store, services.config.version.toStdString());
}

}  // namespace kelvio
