#include "pages/vacances/vacances_page.h"

#include "pages/kit/kit.h"
#include "widgets/slider_temperature.h"

namespace kelvio {

VacancesPage::VacancesPage(const Context& context)
    : Page(context, "VACANCES"_key), holiday_(readHoliday(store())) {
    const auto switched = [this] {
        if (holiday_.active) return;
        for (HolidayLine& line : holiday_.lines) line.ticked = false;
    };
    Controls rows;
    for (HolidayLine& line : holiday_.lines) rows.push_back(lineRow(line, rows.empty()));
    rows.push_back(space());

    setContent(column({row({yesNo("ACTIVATION_MODE_VACANCES"_key, {holiday_.active, switched}, NoFirst),
                            number("ABSENCE_JOUR"_key, holiday_.days,
                                   {.min = 1, .max = 99, .display = Display::Int, .addText = " Jours"})}),
                       scrolling(column(rows)->withGap(0))}));
    onValidate([this] {
        writeHoliday(store(), holiday_);
        announceAndSend<C_USER_VACANCES>();
        close();
    });
}

Control* VacancesPage::lineRow(HolidayLine& line, bool first) {
    using enum PacLargeButton::Look;
    const auto toggleLine = [this, &line] {
        if (holiday_.active) line.ticked = !line.ticked;
    };
    auto* name =
        new PacLargeButton(line.name, toggleLine, [&line] { return line.ticked ? Selected : Plain; });

    const auto explains = [this, first] { return first && needsExplanation(); };
    auto* detail = (new Board)->fill(when(explains, label("VACANCES_TEXT"_key, {.maxLines = 3})));
    if (line.kind != HolidayLine::Kind::HotWater) {
        const SliderColor color =
            line.kind == HolidayLine::Kind::Pool ? SliderColor::Vert : SliderColor::Orange;
        auto* slider = new PacSliderTemperature(Text("CONSIGNE_DE"_key).arg(line.name),
                                                inTenths(line.setPoint), 12, 30, color);
        detail->fill(when([&line, explains] { return line.ticked && !explains(); }, slider));
    }
    return row({name->withWeight(2), detail->withWeight(5)})
        ->withGap(spacings(3))
        ->withHeight(
            [](const PacThemeSize& theme) { return theme.boolSelectLowerHeight + 2 * theme.spacing; });
}

bool VacancesPage::needsExplanation() const {
    return !holiday_.active || std::ranges::none_of(holiday_.lines, &HolidayLine::ticked);
}

}  // namespace kelvio
