/*
 * Implements the buttons, which differ in what paintFace draws; Pressable takes the action. Texts,
 * pictures and colours are held as Shown values, made from the caller's closures and read when the
 * button is painted or named. The functions at the end wrap common set-ups of these classes, with
 * greenWhile and tilePicture turning a condition into a background picture.
 */
#include "widgets/buttons.h"

namespace kelvio {
namespace {

constexpr double textInset = 5;

}  // namespace

// None gives an empty name, which Canvas::picture skips, so such a tile has no background. With no
// default case, compilers can warn when a new colour is not handled.
QString tilePicture(TileColor color) {
    switch (color) {
        case TileColor::None: break;
        case TileColor::Beige: return "Bouton_L85xh53_Beige";
        case TileColor::Vert: return "Bouton_L85xh53_Vert";
        case TileColor::Gris: return "Bouton_L85xh53_Gris";
        case TileColor::Rouge: return "Bouton_L85xh53_Rouge";
        case TileColor::Orange: return "Bouton_L85xh53_Fond_Orange";
        case TileColor::Violet: return "Bouton_L85xh53_Violet";
        case TileColor::Marron: return "Bouton_L85xh53_Marron";
    }
    return {};
}

// The condition is evaluated at each call, so the colour follows it without the button being
// rebuilt.
Value<TileColor> greenWhile(Value<bool> active, TileColor otherwise) {
    return [active = std::move(active), otherwise] { return active() ? TileColor::Vert : otherwise; };
}

PacButton::PacButton(TileFace face, Action action)
    : Pressable(std::move(action)),
      text_(this, face.text),
      picto_(this, face.picto),
      value_(this, face.value),
      color_(this, face.color) {
    // The text is tested each time the name is asked for; face.name steps in while it is empty.
    named([this, name = face.name] { return text_->isEmpty() ? name : *text_; });
    described([this] { return *value_; });
}

// Paints from back to front: the coloured tile, the drawing, the label and the value. Missing
// parts need no test of their own, because the canvas ignores empty names and texts.
void PacButton::paintFace(Canvas& canvas) {
    const QRectF tile = face();
    canvas.picture(tile, tilePicture(*color_), Fit::Stretch);

    QRectF labelArea = inset(tile, textInset, textInset);
    TextStyle style{.size = theme().buttonFontSize, .bold = true, .maxLines = 3};
    if (!picto_->isEmpty()) {
        canvas.picture(tile, "Picto_L85xh53_" + *picto_);
        // On a tile 106 high the label runs from 70 to 101, the lower 5 being the inset. That is
        // room for one line, against three on a tile without a drawing.
        labelArea.setTop(tile.top() + tile.height() * 35 / 53);  // where the drawings end
        style.maxLines = 1;
    }
    canvas.text(labelArea, *text_, style);

    // The value keeps to the left half, beside the drawing.
    const double size = theme().listSelectTopFontSize;
    // At size 15 the value starts 7.5 from the left and 15 from the top, in an area 18 high.
    const QRectF valueArea(tile.topLeft() + QPointF(size / 2, size), QSizeF(tile.width() / 2, size * 1.2));
    canvas.text(valueArea, *value_, {.size = size, .bold = true, .align = Qt::AlignLeft | Qt::AlignVCenter});
}

PacLargeButton::PacLargeButton(const Text& text, Action action, Value<Look> look)
    : Pressable(std::move(action)), text_(this, text), look_(this, std::move(look)) {
    named([this] { return *text_; });
    withHeight(&PacThemeSize::boolSelectLowerHeight);
}

void PacLargeButton::paintFace(Canvas& canvas) {
    // Bare leaves out the frame as well as the picture, so just the text remains. Neutral is the
    // last branch of the choice.
    if (*look_ != Look::Bare) {
        canvas.framedPicture(canvas.box, *look_ == Look::Selected ? "bouton_select_on"
                                         : *look_ == Look::Plain  ? "bouton_select"
                                                                  : "select_background");
    }
    canvas.text(inset(canvas.box, textInset + 2, 3), *text_,
                {.size = theme().listSelectBottomFontSize, .maxLines = 2});
}

// face_ is declared last, so it is initialised after the Shown members have read `face`. Moved
// further up in the class, it would leave them with moved-from values.
PictureButton::PictureButton(Face face, Action action)
    : Pressable(std::move(action)),
      background_(this, face.background),
      icon_(this, face.icon),
      text_(this, face.text),
      face_(std::move(face)) {
    // Without a text this returns the name the widget already has, so a name given by the caller
    // is not overwritten with an empty one.
    named([this] { return text_->isEmpty() ? accessibleName() : *text_; });
}

void PictureButton::paintFace(Canvas& canvas) {
    canvas.picture(canvas.box, *background_, Fit::Stretch);
    // Half of what the scale leaves over goes to each side: at 0.8, a box 100 wide gets margins of
    // 10.
    const QSizeF margin = canvas.box.size() * (1 - face_.iconScale) / 2;
    canvas.picture(inset(canvas.box, margin.width(), margin.height()), *icon_);
    canvas.text(inset(canvas.box, textInset, 0), *text_,
                {.size = face_.textSize(theme()), .bold = face_.bold, .maxLines = 2});
}

PacSmallButton::PacSmallButton(Value<QString> picture, Action action, Text text)
    : PictureButton({.background = std::move(picture), .text = std::move(text)}, std::move(action)) {
    // The width follows the height at 48:27, so a row height of 35 gives a width of about 62.
    const Length height = &PacThemeSize::boolSelectLowerHeight;
    withHeight(height)->withWidth(height * (48.0 / 27));
}

// The common background must come first: the base class then paints the button's own picture and
// text over it.
void PacSmallButton::paintFace(Canvas& canvas) {
    canvas.picture(canvas.box, "select_background", Fit::Stretch);
    PictureButton::paintFace(canvas);
}

PacValidButton::PacValidButton(Action action) : Pressable(std::move(action)) {
    named("VALIDER"_key);
    withWidth([](const PacThemeSize& theme) { return sizeIn(theme).width(); });
    withHeight([](const PacThemeSize& theme) { return sizeIn(theme).height(); });
}

// Adds the inset that paintFace takes off again: a theme size of 40 × 29 makes a control of 50 ×
// 39 whose picture is 40 × 29. Change the two together.
QSizeF PacValidButton::sizeIn(const PacThemeSize& theme) {
    return {theme.validButtonWidth + 2 * textInset, theme.validButtonHeight + 2 * textInset};
}

void PacValidButton::paintFace(Canvas& canvas) {
    canvas.picture(inset(canvas.box, textInset, textInset), "Bouton_L40xh29_Valider", Fit::Stretch);
}

// The chosen answer is green and the other beige, which is greenWhile's default.
Control* choiceButton(Text text, Value<bool> chosen, Action action) {
    const auto background = [color = greenWhile(std::move(chosen))] { return tilePicture(color()); };
    return new PictureButton({.background = background, .text = std::move(text)}, std::move(action));
}

Control* tile(TileFace face, Action action) {
    return new PacButton(std::move(face), std::move(action));
}

Control* button(Text text, Action action) {
    return new PacLargeButton(text, std::move(action));
}

// Of a set, the button whose condition holds looks selected. Keeping that to one button is up to
// the callers' conditions.
Control* tabButton(Text text, Value<bool> selected, Action action) {
    using enum PacLargeButton::Look;
    return new PacLargeButton(text, std::move(action),
                              [selected = std::move(selected)] { return selected() ? Selected : Neutral; });
}

}  // namespace kelvio
