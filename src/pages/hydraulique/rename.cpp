/*
 * Edits the name of a zone or a group and stores it in the working entry, without sending it. The
 * entry box reaches save() by two paths: directly through its entered callback, or through
 * submit(), which also deals with a refused name.
 */
#include "pages/hydraulique/rename.h"

#include "pages/hydraulique/parts.h"
#include "pages/kit/kit.h"
#include "platform/console.h"
#include "rules/installation.h"

namespace kelvio {

RenommerZonePage::RenommerZonePage(const Context& context, int numZone)
    : Page(context, entryName(context, numZone)),
      numZone_(numZone),
      entry_(entry({.hint = isEmbedded() ? "CODE_ACCES"_key : "NOM_ZONE"_key,
                    .maxLength = std::tuple_size_v<decltype(S_PARAM_ZX::u8NomZone)>,
                    .keys = EntryOptions::Keys::Letters,
                    .initial = workingName(store(), numZone),
                    .entered = [this](const QString& name) { save(name); }},
                   [this](const QString& name) { submit(name); })) {
    setContent(entry_);
}

void RenommerZonePage::submit(const QString& name) {
    if (save(name)) return;
    // The on-screen keys have no forbidden character: only a blank name fails, and the old one stays.
    if (isEmbedded()) return close();
    // Away from the embedded screen the page stays open, so the name can be corrected.
    entry_->field()->markRefused();
    showMessage("CARACTERE_INVALIDE"_key);
}

bool RenommerZonePage::save(const QString& name) {
    const bool valid = isValidZoneName(name);
    printLine(escaped(name) + (valid ? " true" : " false"));
    if (!valid) return false;
    // Nothing is written until the name has passed, so a refusal leaves the stored one intact.
    storeText(workingEntry(store(), numZone_).u8NomZone, name);
    announce();
    close();
    return true;
}

}  // namespace kelvio
