/*
 * Takes a typed distributor code, checks it against the known ones, then stores it and sends the
 * record.
 */
#include "pages/installation/distributor_logo.h"

#include "pages/kit/kit.h"
#include "rules/distributors.h"

namespace kelvio {
namespace {

constexpr int codeLength = 13;  // the record's field has two more bytes, which are left alone

}  // namespace

GestionLogoPage::GestionLogoPage(const Context& context) : Page(context, "CODE"_key) {
    setContent(entry({.hint = isEmbedded() ? "CODE_ACCES"_key : "CODE"_key,
                      .maxLength = codeLength,
                      .keys = EntryOptions::Keys::Letters},
                     [this](const QString& typed) { check(typed); }));
}

void GestionLogoPage::check(const QString& typed) {
    // Off the embedded device an empty entry is dropped without a message; on it, the entry goes
    // on to the code check.
    if (typed.isEmpty() && !isEmbedded()) return;

    // Trailing spaces are only padding and would spoil the comparison.
    QString code = typed;
    while (code.endsWith(' ')) code.chop(1);
    if (!isDistributorCode(code)) return showMessage("CODE_INCORRECT"_key);

    // Padding to 13 erases the rest of a longer earlier code: three letters are followed by ten
    // spaces.
    storeText(std::span(store().sInstall_PAC_III.CodeLogoClient).first(codeLength),
              code.leftJustified(codeLength));
    announceAndSend<SC_INSTALL_INSTALL_PAC>();
    close();
}

}  // namespace kelvio
