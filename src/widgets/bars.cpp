/*
 * Builds the two bars at the top of a page. PacTopbar keeps a copy of the status, which its watch
 * closure refreshes; the texts, pictures and conditions of its controls are closures that read
 * this copy through `this`, so they follow it without being rebuilt. PacTitlebar is put together
 * once from a title and up to two buttons. Both take their sizes from the theme through Length.
 */
#include "widgets/bars.h"

#include "rules/faults.h"
#include "rules/format.h"
#include "widgets/buttons.h"
#include "widgets/label.h"

namespace kelvio {
namespace {

// Keeps the 40:29 proportions of the badge pictures at 80% of the bar's height: a bar of 40 gives
// a badge of 32 by about 44.
Control* badgeSized(Control* control) {
    const Length height = Length(&PacThemeSize::topbarHeight) * 0.8;
    return control->withHeight(height)->withWidth(height * (40.0 / 29));
}

// Reserves a width from a number of characters instead of measuring the text, at 0.56 of the font
// size for each: 5.5 characters at size 20 get 61.6.
Control* barText(Text text, Qt::Alignment side, double characters) {
    const Length size = &PacThemeSize::topbarHourFontSize;
    return label(std::move(text), {.size = size, .align = side | Qt::AlignVCenter})
        ->withWidth(size * (0.56 * characters));
}

// Two halves, of which the page's own shows its number and the other a dot. Page 1 has the number
// at the left, page 2 at the right; a press anywhere on the control runs the one action.
class PageIndicator final : public Pressable {
public:
    PageIndicator(int pageNumber, Action action) : Pressable(std::move(action)), pageNumber_(pageNumber) {
        named("CHANGER_DE_PAGE"_key);
    }

private:
    void paintFace(Canvas& canvas) override {
        const QRectF left(0, 0, width() / 2.0, height());
        const QRectF right = left.translated(left.width(), 0);
        canvas.text(pageNumber_ == 1 ? left : right, decimal(pageNumber_),
                    {.size = theme().topbarNumberFontSize, .bold = true});
        // The dot sits on the baseline; lifted, it stands in the middle of the bar.
        const double size = theme().topbarDotFontSize;
        canvas.text((pageNumber_ == 1 ? right : left).translated(0, -size / 5), ".",
                    {.size = size, .bold = true});
    }

    int pageNumber_;
};

// The test for an absent action must come before std::move, and its null result stands for the
// button in PacTitlebar's list.
Control* barButton(const char* icon, Key name, Action action) {
    if (!action) return nullptr;
    const Length side = &PacThemeSize::titleBarHeight;
    return (new PictureButton({.icon = icon}, std::move(action)))->named(name)->withWidth(side);
}

}  // namespace

PacTopbar::PacTopbar(Value<TopbarStatus> status, Action openAlarms, int pageNumber, Action switchPage) {
    watch([this, status = std::move(status)] {
        // The other closures of the bar read this copy, so the badge's picture, number and
        // visibility come from the same status.
        status_ = status();
        return false;
    });
    withHeight(&PacThemeSize::topbarHeight);

    const auto badgePicture = [this] {
        return isSevereFault(status_.alarm) ? "Bouton_L40xh29_Rouge" : "Bouton_L40xh29_Jaune";
    };
    const auto badgeText = [this] { return decimal(faultNumber(status_.alarm)); };
    // Named explicitly, since PictureButton would otherwise take its text as the name, here a bare
    // number. The number serves as the description instead.
    Control* badge = (new PictureButton({.background = badgePicture, .text = badgeText, .bold = true},
                                        std::move(openAlarms)))
                         ->named("ALARMES"_key)
                         ->described(badgeText);

    const Length picto = &PacThemeSize::pictoHeight;
    fill(picture("Barre_Titre_L480xh33", Fit::Stretch));
    // Each gap sits in the same when() as its badge, so the two appear and vanish together.
    // space() parts the group beside the time from the group beside the date.
    fill(row({barText([this] { return status_.time; }, Qt::AlignLeft, 5.5),
              when([this] { return status_.alarm != 0; }, row({gap(picto), badgeSized(badge)})),
              when([this] { return status_.remoteAccess; },
                   row({gap(picto * 0.5), badgeSized(picture("Bouton_L40xh29_Acces_Distant"))})),
              space(),
              when([this] { return status_.loading; },
                   row({badgeSized(picture("Bouton_L40xh29_Recup_Config")), gap(picto)})),
              barText([this] { return status_.date; }, Qt::AlignRight, 8.5)})
             ->withGap(0)
             ->withMargins(spacings(2), 0));
    if (pageNumber == 0) return;
    // Leaves a box twice as wide as the bar is high, in the middle: a bar of 640 × 40 is inset by
    // 280 at each side, and the 80 that remain give the number and the dot a square each.
    place([](const QRectF& bar) { return inset(bar, bar.width() / 2 - bar.height(), 0); },
          new PageIndicator(pageNumber, std::move(switchPage)));
}

PacTitlebar::PacTitlebar(const Text& title, Action home, Action back) : Box(Qt::Horizontal) {
    setControls({barButton("icon_home", "ACCUEIL"_key, std::move(home)),
                 label(title, {.size = &PacThemeSize::titleBarFontSize}),
                 barButton("icon_return", "RETOUR"_key, std::move(back))});
    withMargins(spacings(), 0)->withHeight(&PacThemeSize::titleBarHeight);
    described(title);
}

}  // namespace kelvio
