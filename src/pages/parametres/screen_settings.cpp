/*
 * Adjusts the brightness and the page margins, with each step going to the preferences as it is
 * made. Brightness then goes to the backlight, while the margins are loaded into the shared
 * paddings and announced. As the steps have already taken effect, leaving without validating does
 * not undo them. The margin code runs over one table of sides, whose index also selects the value
 * in margins_.
 */
#include "pages/parametres/screen_settings.h"

#include "pages/kit/kit.h"
#include "pages/navigator.h"
#include "pages/parametres/step_button.h"
#include "services/services.h"
#include "style/screen_paddings.h"

namespace kelvio {
namespace {

constexpr int brightnessStep = 10;  // per cent

struct Side {
    Key name;
    PreferenceKey<double> preference;
    int (QWidget::*extent)() const;  // of the window, across this margin
};

// The index is shared with RedimensionPage::margins_, so the order and the number of entries must
// match that array.
constexpr Side sides[]{
    {"MARGE_TOP"_key, preference::paddingTop, &QWidget::height},
    {"MARGE_BOTTOM"_key, preference::paddingBottom, &QWidget::height},
    {"MARGE_LEFT"_key, preference::paddingLeft, &QWidget::width},
    {"MARGE_RIGHT"_key, preference::paddingRight, &QWidget::width},
};

// Without a heldStep the button acts on taps alone, as for brightness; the margin rows pass one.
Control* minusButton(Action tap, Action heldStep = {}) {
    return new StepButton("reglage_consigne_gris_moins", "DIMINUER"_key, std::move(tap), std::move(heldStep));
}

Control* plusButton(Action tap, Action heldStep = {}) {
    return new StepButton("reglage_consigne_gris_plus", "AUGMENTER"_key, std::move(tap), std::move(heldStep));
}

// A name and its value left of the page's middle, and the two buttons right of it.
Control* steppedRow(Key name, const Text& value, Control* minus, Control* plus) {
    const LabelStyle style{.size = &PacThemeSize::buttonFontSize, .align = Qt::AlignRight | Qt::AlignVCenter};
    Control* buttons = row({minus, plus, space()})->withGap(spacings(2));
    return row({label(name + Text(" ") + value, style), buttons})
        ->withGap(spacings(4))
        ->named(name)
        ->described(value);
}

// Shows where the margins leave the page.
Control* pageOutline() {
    auto* outline = new Drawing<QColor>(colors::text, [](Canvas& canvas, const QColor& color) {
        // The half-pixel inset puts a line of width 1 squarely on whole pixels and keeps it inside
        // the box.
        canvas.setPen(QPen(color, 1));
        canvas.drawRect(inset(canvas.box, 0.5, 0.5));
    });
    // The outline covers the page, buttons included, and would otherwise take their clicks.
    outline->setAttribute(Qt::WA_TransparentForMouseEvents);
    return outline;
}

}  // namespace

LuminositePage::LuminositePage(const Context& context)
    : Page(context, "LUMINOSITE"_key), percent_(getLuminosite()) {
    const auto dim = [this] {
        // A value below one step stays as it is: 14 goes to 4, and 4 remains 4. Brightening is
        // capped instead, so 96 goes to 100.
        setLuminosite(percent_ >= brightnessStep ? percent_ - brightnessStep : percent_);
    };
    const auto brighten = [this] { setLuminosite(std::min(percent_ + brightnessStep, 100)); };
    const Text value = [this] { return decimal(percent_); };
    setContent(steppedRow("LUMINOSITE"_key, value + "%", minusButton(dim), plusButton(brighten)));
    onValidate([this] {
        announce();
        close();
    });
}

int LuminositePage::getLuminosite() const {
    // The saved preference comes first, then what the backlight reports, then one half. The bounds
    // keep the result within 0 to 100: a level of 0.456 gives 46, and 1.7 gives 100.
    std::optional<double> level = services().preferences.getValue(preference::luminosite);
    if (!level) level = services().platform.backlight.brightness();
    return qRound(qBound(0.0, level.value_or(0.5), 1.0) * 100);
}

void LuminositePage::setLuminosite(int percent) {
    percent_ = percent;
    const double level = percent / 100.0;
    // The backlight is changed only if the preference was stored.
    if (services().preferences.setValue(preference::luminosite, level)) {
        services().platform.backlight.setBrightness(level);
    }
}

RedimensionPage::RedimensionPage(const Context& context) : Page(context, "REDIMENSIONNEMENT"_key) {
    getPaddingValues();
    Controls rows;
    for (int side = 0; side < std::ssize(sides); ++side) rows.push_back(marginRow(side));
    auto* reset = new PictureButton({.background = "bouton_select", .text = "RESET"_key, .bold = true},
                                    [this] { removePadding(); });
    rows.push_back(
        centered(reset->withWidth(ofWidth(0.25))->withHeight(&PacThemeSize::boolSelectLowerHeight)));
    setContent(column(rows));
    fill(when([this] { return isConnected(); }, pageOutline()));
    onValidate([this] {
        savePadding();
        close();
    });
}

Control* RedimensionPage::marginRow(int side) {
    // The closures below keep this reference. It stays valid because margins_ is a fixed array
    // inside the page.
    double& margin = margins_[side];
    const auto lowerTo = [this, &margin](double least) {
        return [this, &margin, least] {
            // With a least of 1, a tap takes 2 to 1 and then stops, since 1 - 1 is below 1. With a
            // least of 0, holding goes on from 1 to 0.
            if (margin - 1 >= least) --margin;
            savePadding();
        };
    };
    const auto raise = [this, &margin, side] {
        // The limit is worked out at each press from the window's current size. With a limit of
        // 40, 39 becomes 40 and 40 stays.
        if (margin + 1 <= maximumMargin(extentAcross(side))) ++margin;
        savePadding();
    };
    // Only holding the button takes the last pixel away.
    return steppedRow(
        sides[side].name, [&margin] { return fixed(margin, 0); }, minusButton(lowerTo(1), lowerTo(0)),
        plusButton(raise, raise));
}

// The page has no window of its own before it is shown.
const QWidget& RedimensionPage::programWindow() const {
    return *context().navigator.window();
}

int RedimensionPage::extentAcross(int side) const {
    // The outer parentheses are required, because a call binds tighter than the member-pointer
    // operator.
    return (programWindow().*sides[side].extent)();
}

void RedimensionPage::getPaddingValues() {
    for (int side = 0; side < std::ssize(sides); ++side) {
        // A margin never saved counts as 0. A saved one is bounded by the present window, which
        // may differ from the one it was set in.
        const double saved = services().preferences.getValue(sides[side].preference).value_or(0);
        margins_[side] = boundedMargin(saved, extentAcross(side));
    }
}

void RedimensionPage::removePadding() {
    margins_ = {};
    savePadding();
}

void RedimensionPage::savePadding() {
    for (int side = 0; side < std::ssize(sides); ++side) {
        // Negative margins are raised to 0 before they are stored.
        margins_[side] = std::max(margins_[side], 0.0);
        services().preferences.setValue(sides[side].preference, margins_[side]);
    }
    // The paddings are loaded from the preferences, so this must follow the loop that saves them,
    // and the announcement must follow the load for pages to meet the new values.
    context().paddings.load(services().config, services().preferences, programWindow().size());
    announce();
}

}  // namespace kelvio
