#pragma once

#include "rules/diagnostics/lines.h"
#include "rules/lines_fixture.h"

namespace kelvio {

// The refrigeration tab, with the counters that every family shares.
class RefrigerationLines : public LinesTest {
protected:
    RefrigerationLines() {
        store.cyclFrigo.sCycFriCommun.u16NbDegivrage = 321;
        // Half an hour past 1000 h, and a second short of half an hour past 200 h.
        store.cyclRegT1.sStatutTpsFonct = {{}, 3601800, 721799, 4000000000, 876, 99999999};
    }

    std::vector<Line> lines() const override { return diagnostics::refrigerationLines(store, outdoorUnit); }

    S_MODELE_PAC& model = store.sModele_PAC_III;
    int outdoorUnit = 0;
};

}  // namespace kelvio
