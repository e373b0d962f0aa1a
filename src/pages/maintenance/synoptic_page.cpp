#include "pages/maintenance/synoptic_page.h"

#include "pages/kit/kit.h"
#include "style/font.h"

namespace kelvio {
namespace {

constexpr QSizeF grid{480, 272};

void paintSynoptic(Canvas& canvas, const Synoptic& synoptic) {
    canvas.picture(canvas.box, synoptic.picture, Fit::Stretch);

    const double size = canvas.theme.boolSelectBottomFontSize;
    const QFontMetricsF metrics(screenFont(size));
    for (const ValueBox& box : synoptic.boxes) {
        const QString text = QString(box.text).remove('\r');
        const int lines = static_cast<int>(text.count('\n')) + 1;
        const QPointF corner(box.x * canvas.box.width() / grid.width() - size,
                             box.y * canvas.box.height() / grid.height() - size);
        const QRectF area(corner, QSizeF(metrics.size(0, text).width() + 1, (lines + 1) * size));
        canvas.text(area, text,
                    {.size = size,
                     .align = Qt::AlignTop | (box.centred() ? Qt::AlignHCenter : Qt::AlignRight),
                     .maxLines = lines});
    }
}

}  // namespace

SynoptiquePage::SynoptiquePage(const Context& context) : Page(context, "SYNOPTIQUE"_key) {
    const auto turnTo = [this](SynopticSheet sheet, const char* picture, Key name) {
        return (new PictureButton({.background = picture}, [this, sheet] { sheet_ = sheet; }))->named(name);
    };
    Control* buttons = row({turnTo(SynopticSheet::First, "Bouton_L40xh29_Back", "PRECEDENT"_key)
                                ->withWidth(&PacThemeSize::backButtonWidth)
                                ->withHeight(&PacThemeSize::backButtonHeight),
                            turnTo(SynopticSheet::Second, "Bouton_L40xh29_Next", "SUIVANT"_key)
                                ->withWidth(&PacThemeSize::nextButtonWidth)
                                ->withHeight(&PacThemeSize::nextButtonHeight)})
                           ->withGap(spacings(2))
                           ->withMargins(spacings(), spacings());

    setBackdrop(
        (new Board)
            ->fill(new Drawing<Synoptic>([this] { return synopticOf(store(), sheet_); }, paintSynoptic))
            ->fill(when([this] { return hasSecondSheet(store()); },
                        column({space(), row({space(), buttons})}))));
}

}  // namespace kelvio
