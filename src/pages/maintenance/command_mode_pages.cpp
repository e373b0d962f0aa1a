#include "pages/maintenance/command_mode_pages.h"

#include "pages/kit/kit.h"
#include "services/services.h"
#include "widgets/keyboards.h"

namespace kelvio {

ModeCommandePage::ModeCommandePage(const Context& context) : Page(context, "MODE_COMMANDE"_key) {
    constexpr int lastTestCode = 191;
    const auto chosen = [this] {
        if (asking_) ask();
    };
    setContent(column({row({number("TEST_CODE"_key, testCode_,
                                   {.min = 0, .max = lastTestCode, .display = Display::Int})
                                ->withWidth({}),
                            label([this] { return status(); }, {.maxLines = 5})})
                           ->withGap(spacings(6)),
                       halfWidth(yesNo("MODE_COMMANDE_PROCEDURE"_key, {asking_, chosen}, NoFirst))})
                   ->withMargins(spacings(4), 0));

    onValidate([this] { close(); });
    onUpdate([this] {
        if (answered()) asking_ = false;
    });

    // What came before the request went out is the earlier test's; what comes after may be its answer.
    if (ICOMService* transport = services().provider.service()) {
        writes_ = transport->getWriteStream().listen([this](const Frame& frame) {
            if (frame != unwritten_) return;
            unwritten_.reset();
            later(this, [this] { exchange().bTrame_SAV_IHM_Valide = 0; });
        });
    }
}

S_INFO_TRAME_KIRO& ModeCommandePage::exchange() const {
    return store().cyclFrigo.sCyclRegFriPac.sRegFriPacKiro.sInfoTrame;
}

bool ModeCommandePage::answered() const {
    return !unwritten_ && exchange().bTrame_SAV_IHM_Valide != 0;
}

Text ModeCommandePage::status() const {
    if (answered()) return "VALUE"_key + Text(" : " + decimal(exchange().i16Resultat_Trame_Ihm_Sav));
    return exchange().bAcces_Com_SAV == 1 ? "MODE_COMMANDE_TEXT_2"_key : "MODE_COMMANDE_TEXT"_key;
}

void ModeCommandePage::ask() {
    exchange().bTrame_SAV_IHM_Valide = 0;
    store().modeCommande = testCode_;
    unwritten_ = SC_SAV_PAR21::build(store());
    announce();
    send(*unwritten_);
}

ModeCommandeSolvaraPage::ModeCommandeSolvaraPage(const Context& context)
    : Page(context, "MODE_COMMANDE"_key) {
    auto* field = new TextField({.maxLength = 5, .readOnly = true});
    field->named("REGISTRE")->withHeight(&PacThemeSize::textFormFieldContainerHeight);
    auto* keypad =
        new NumericKeyboard([field](const QString& digit) { field->setText(field->text() + digit); },
                            [field] { field->setText(field->text().left(field->text().size() - 1)); },
                            [this, field] { ask(field->text()); }, NumericKeyboard::LeftKey::Return);

    const auto answerLine = [this](const char* name, int S_SOLVARA_INFO_TRAME_MOLTEK::*part) {
        return paragraph(
            [=, this] {
                return name + decimal(store().cyclFrigo.sCyclRegFriPac.sRegFriPacSolvara.sInfoTrame.*part);
            },
            2);
    };
    setContent(columns({halfWidth(field), keypad},
                       {list("ADRESSE_UE"_key, unit_, numberItems(1, outdoorUnitCount)), gap(spacings(6)),
                        answerLine("REGISTRE : ", &S_SOLVARA_INFO_TRAME_MOLTEK::u16RequestedRegister),
                        answerLine("RESULTAT : ", &S_SOLVARA_INFO_TRAME_MOLTEK::u16Resultat_Trame_Ihm_Sav)}));
}

void ModeCommandeSolvaraPage::ask(const QString& typed) {
    bool fits = false;  // the frame has 16 bits for it; a number cut to those would name another register
    const int wanted = typed.toUShort(&fits);
    if (!fits) return;
    store().modeCommande = wanted;
    announceAndSend<SC_SAV_SOLVARA>(
        static_cast<LIEN_COM>(static_cast<int>(LIEN_COM::FirstOutdoorUnit) + unit_ - 1));
}

}  // namespace kelvio
