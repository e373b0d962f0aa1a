#include "pages/maintenance/variables_systeme_page.h"

#include "pages/kit/kit.h"
#include "rules/diagnostics/lines.h"

namespace kelvio {
namespace {

// A width in the usual window of 768 pixels; in a larger one it grows with the lettering.
Length columnWidth(double pixels) {
    return ofWidth(pixels / 768);
}

}  // namespace

VariablesSystemePage::VariablesSystemePage(const Context& context)
    : Page(context, [this] { return title(); }),
      list_(scrolling(new ValueTable([this] { return lines(); }, /*numbered=*/true))) {
    setContent(row({tabColumn(), list_, when([this] { return offersUnits(); }, unitColumn())}));
}

Text VariablesSystemePage::title() const {
    const Text name = "VARIABLES_SYSTEME_TITLE"_key;
    return offersUnits() ? name + " (" + "UE"_key + " : " + decimal(outdoorUnit_ + 1) + ")" : name;
}

std::vector<Line> VariablesSystemePage::lines() const {
    switch (tab_) {
        case Tab::Primary: return diagnostics::primaryLines(store());
        case Tab::Zones: return diagnostics::zoneLines(store());
        case Tab::Groups: return diagnostics::groupLines(store());
        case Tab::Options: return diagnostics::optionLines(store());
        case Tab::Refrigeration: return diagnostics::refrigerationLines(store(), outdoorUnit_);
        case Tab::Configuration: return diagnostics::configurationLines(store());
    }
    return {};
}

bool VariablesSystemePage::offersUnits() const {
    return tab_ == Tab::Refrigeration && store().sModele_PAC_III.u8ModelePAC == Model::Solvara &&
           store().sParam_PAC_III.bGestionCascade;
}

// A button that shares the height of its column. Even the selected one takes the list back to its start.
template <class Choice>
Control* VariablesSystemePage::choice(const Text& text, Choice& current, Choice value) {
    const auto choose = [this, &current, value] {
        list_->scrollToTop();
        current = value;
    };
    return tabButton(
               text, [&current, value] { return current == value; }, choose)
        ->withHeight({});
}

Control* VariablesSystemePage::tabColumn() {
    Box* tabs = column({
        choice("VS_PRIMAIRE"_key, tab_, Tab::Primary),
        choice("VS_ZONE"_key, tab_, Tab::Zones),
        choice("VS_GROUPE"_key, tab_, Tab::Groups),
        choice("VS_OPTION"_key, tab_, Tab::Options),
        choice("VS_FRIGO"_key, tab_, Tab::Refrigeration),
        choice("VS_CONFIG_IN_OUT"_key, tab_, Tab::Configuration),
    });
    return tabs->withWidth(columnWidth(130));
}

Control* VariablesSystemePage::unitColumn() {
    Controls units;
    for (int unit = 0; unit < outdoorUnitCount; ++unit) {
        const auto fitted = [this, unit] { return unit <= store().sParam_PAC_III.numEsclave; };
        units.push_back(when(fitted, choice(decimal(unit + 1), outdoorUnit_, unit)));
    }
    return column(units)->withWidth(columnWidth(60));
}

}  // namespace kelvio
