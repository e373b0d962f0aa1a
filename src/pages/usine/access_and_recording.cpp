#include "pages/usine/access_and_recording.h"

#include "pages/kit/kit.h"
#include "platform/console.h"
#include "services/services.h"

namespace kelvio {
namespace {

// A setting in the left half, above the question that puts it into effect.
Control* confirmedSetting(const Controls& setting, const Text& question, bool& answer) {
    return column({row({column(setting)->withGap(0)->withWidth({}), space()}), space(),
                   halfWidth(yesNo(question, answer, NoFirst))})
        ->withGap(0);
}

}  // namespace

ConnexionEthernetUsinePage::ConnexionEthernetUsinePage(const Context& context)
    : Page(context, "CONNEXION_ETHERNET_USINE"_key) {
    constexpr int longest = 255;
    Control* duration =
        number("CONNEXION_ETHERNET_USINE_DUREE_TIMEOUT"_key, minutes_,
               {.min = 1, .max = longest, .display = Display::Int, .addText = "min", .forceRefresh = true});
    // Draws nothing: a short cut for those who know of it.
    Control* toLongest = new Pressable([this] {
        minutes_ = longest;
        printLine(decimal(minutes_));
    });
    toLongest->named(decimal(longest) + " min")->withHeight(&PacThemeSize::boolSelectLowerHeight);
    setContent(confirmedSetting({duration, toLongest}, "CONNEXION_ETHERNET_USINE_OUI_NON"_key, confirmed_));

    onValidate([this] {
        if (confirmed_) announceAndSend<SC_SAV_ETHER>(minutes_);
        close();
    });
}

RecordLogfilePage::RecordLogfilePage(const Context& context)
    : Page(context, "RECORD_LOGFILE"_key), period_(store().recordTime), recording_(store().recordingData) {
    setContent(
        confirmedSetting({number("Record time (sec)", period_,
                                 {.min = 3, .max = 60, .pas = 3, .display = Display::Int, .addText = "sec"})},
                         "Record"_key, recording_));

    onValidate([this] {
        if (recording_) {
            store().recordingData = true;
            store().recordTime = period_;
            services().recorder.startRecording();
        } else {
            services().recorder.endRecording();
        }
        announce();
        close();
    });
}

RecordConfigPage::RecordConfigPage(const Context& context)
    : YesNoPage(context, {"RECORD_CONFIG"_key, "RECORD_CONFIG_TEXT"_key, "RECORD"_key}) {
    onYes([this] {
        announce();
        services().recorder.recordConfig();
    });
}

}  // namespace kelvio
