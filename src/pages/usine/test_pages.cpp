#include "pages/usine/test_pages.h"

#include "pages/installation/selectors.h"
#include "pages/kit/kit.h"
#include "rules/model_names.h"

namespace kelvio {

TestComposantPage::TestComposantPage(const Context& context)
    : Page(context, "TEST_COMPOSANTS"_key, {.navigation = false}) {
    constexpr int rows = static_cast<int>(TestedBoard::MultiZone);
    const auto lastRow = [](int slot) { return inset(QRectF(slot - 1, rows - 1, 1, 1), 0.06, 0); };
    setContent((new Board(QSizeF(5, rows)))
                   ->fill(testTiles())
                   ->place(lastRow(1), centered(compactList("TEST_CARTE_MZ"_key, chosen_.board,
                                                            itemsInOrder({"MZ1", "MZ2"}))))
                   ->place(lastRow(2),
                           centered(compactList("TEST_SORTIE_MZ"_key, chosen_.output,
                                                itemsInOrder({"1", "2", "3", "4", "5", "Piscine", "FAN"}))))
                   ->place(lastRow(5), centered(new PacValidButton([this] { close(); }))));

    send<SC_SAV_TEST_CPS_START>();
    // Also when the alarm list's home button closes this page from above.
    onClose([this] {
        timers_.clear();
        if (isConnected()) send<SC_SAV_TEST_CPS_STOP>();
    });
}

Control* TestComposantPage::testTiles() {
    std::vector<MenuTile> tiles;
    for (const ComponentTest& test : componentTests) {
        Text label = test.name;
        if (test.code == ComponentCode::RegulationCirculators) label = label + live(circulatorTurn_);
        tiles.push_back(
            {static_cast<int>(test.board), test.slot, label,
             greenWhile([this, &test] { return running_.contains(test.code); }),
             [this, &test] { start(test); },
             [this, &test] { return canTest(test, store().sModele_PAC_III.u8ModelePAC, chosen_); }});
    }
    return tileMenu(tiles, static_cast<int>(TestedBoard::MultiZone));
}

void TestComposantPage::start(const ComponentTest& test) {
    store().NumTestComp = componentCode(test, chosen_);
    announceAndSend<SC_SAV_TEST_CPS>();

    timers_.remove_if([](const Timer& timer) { return !timer.active(); });
    running_.insert(test.code);
    after(test.duration, [this, &test] { running_.erase(test.code); });
    if (test.code != ComponentCode::RegulationCirculators) return;

    constexpr int turns = std::ssize(circulatorTurns);
    circulatorTurn_ = circulatorTurns.front();
    for (int turn = 1; turn <= turns; ++turn) {
        after(test.duration * turn / turns,
              [this, turn] { circulatorTurn_ = nameOfCode(turn, circulatorTurns); });
    }
}

void TestComposantPage::after(Millis delay, Action change) {
    timers_.emplace_back(clock()).once(delay, [this, change = std::move(change)] {
        change();
        refresh();
    });
}

TestPacPage::TestPacPage(const Context& context)
    : Page(context, "TEST_PAC"_key),
      mode_(store().sParam_TestPAC_III.ModeTest),
      powerStep_(store().sParam_TestPAC_III.u8PW / 10),
      code_(store().sParam_TestPAC_III.i16Teau / 10),
      running_(store().sParam_TestPAC_III.bTestPAC == 1) {
    if (code_ == 0) code_ = 1;
    Items powers{{0, "AUTO"}};
    for (int step = 1; step <= 10; ++step) powers.push_back({step, decimal(step * 10) + '%'});
    setContent(columns({list("MODE_TEST_PAC"_key, mode_,
                             {{TestMode::Heating, "CHAUD"_key},
                              {TestMode::Cooling, "FROID"_key},
                              {TestMode::Pool, "PISCINE"_key},
                              {TestMode::HotWater, "CHAUFFE_EAU"_key}}),
                        list("PW_MAX_PAC"_key, powerStep_, powers)},
                       {number("TEST_CODE"_key, code_, {.min = 1, .max = 199, .display = Display::Int}),
                        yesNo("TEST_PAC_?"_key, running_, YesFirst)}));

    onValidate([this] {
        S_PARAM_TEST_PAC& test = store().sParam_TestPAC_III;
        test.ModeTest = mode_;
        test.i16Teau = code_ * 10;
        test.u8PW = powerStep_ * 10;
        test.bTestPAC = running_;
        announceAndSend<SC_SAV_TEST_PAC>();
        close();
    });
}

}  // namespace kelvio
