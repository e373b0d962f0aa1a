#include "pages/multi_zones/grouping.h"

#include "pages/hydraulique/parts.h"
#include "pages/kit/kit.h"
#include "pages/multi_zones/wiring_tables.h"
#include "rules/installation.h"

namespace kelvio {
namespace {

struct Wording {
    Key titre, texte, avertissement;
};

constexpr Wording wordingOf(bool regroupement) {
    if (regroupement) {
        return {"BALLON_MULTI_ZONES_REGROUPEMENT_TITLE"_key, "BALLON_MULTI_ZONES_REGROUPEMENT_TEXT"_key,
                "CARTES_MULTI_ZONES"_key};
    }
    return {"PARAMETRAGE_ZONES"_key, "PARAMETRAGE_ZONES_TEXT"_key, "PARAMETRAGE_CARTES_MULTI_ZONES"_key};
}

}  // namespace

ParametrageRegroupementZonesPage::ParametrageRegroupementZonesPage(const Context& context, bool regroupement)
    : Page(context, wordingOf(regroupement).titre) {
    const Wording wording = wordingOf(regroupement);
    setContent(
        column(
            {label(wording.texte, {.align = Qt::AlignLeft | Qt::AlignVCenter, .maxLines = 9})->withWeight(3),
             warningLine(wording.avertissement, Qt::AlignLeft, 3)})
            ->withMargins(spacings(6), 0));

    onValidate([this, regroupement] {
        if (!regroupement || !hasActiveGroup(store())) {
            resetGrouping(store());
            announce();
        }
        regroupement ? open<MultiZonesGroupePage>() : open<MultiZonesSoloPage>("PARAMETRAGE_ZONES"_key);
    });
}

}  // namespace kelvio
