#pragma once

#include "widgets/pressable.h"

namespace kelvio {

// Vert: active. Beige: available. Gris: another access level, or an inactive backup.
enum class TileColor { None, Beige, Vert, Gris, Rouge, Orange, Violet, Marron };

QString tilePicture(TileColor color);

// Vert while the condition holds.
Value<TileColor> greenWhile(Value<bool> active, TileColor otherwise = TileColor::Beige);

struct TileFace {
    Text text;
    Value<TileColor> color = TileColor::Beige;
    Value<QString> picto;  // what follows "Picto_L85xh53_"
    Text value;
    Text name;  // for a screen reader, when there is no text
};

// The tile of the menus and dashboards: as large as fits its room at 85 × 53.
class PacButton final : public Pressable {
public:
    PacButton(TileFace face, Action action);

private:
    QRectF face() const override { return fitted({85, 53}, rect()); }
    void paintFace(Canvas& canvas) override;

    Shown<QString> text_, picto_, value_;
    Shown<TileColor> color_;
};

// A framed text button of one selector row's height.
class PacLargeButton final : public Pressable {
public:
    enum class Look { Neutral, Plain, Selected, Bare };

    PacLargeButton(const Text& text, Action action, Value<Look> look = Look::Neutral);

private:
    void paintFace(Canvas& canvas) override;

    Shown<QString> text_;
    Shown<Look> look_;
};

// A picture, a text, or a text over a picture, in whatever room it is given.
class PictureButton : public Pressable {
public:
    struct Face {
        Value<QString> background;  // stretched
        Value<QString> icon;        // in its own proportions
        double iconScale = 1;
        Text text;
        Length textSize = &PacThemeSize::listSelectTopFontSize;
        bool bold = false;
    };

    // A button without a text needs named().
    PictureButton(Face face, Action action);

protected:
    void paintFace(Canvas& canvas) override;

private:
    Shown<QString> background_, icon_, text_;
    Face face_;
};

class PacSmallButton final : public PictureButton {
public:
    PacSmallButton(Value<QString> picture, Action action, Text text = {});

private:
    void paintFace(Canvas& canvas) override;
};

class PacValidButton final : public Pressable {
public:
    explicit PacValidButton(Action action);

    // The picture and its margin.
    static QSizeF sizeIn(const PacThemeSize& theme);

private:
    void paintFace(Canvas& canvas) override;
};

// One of a pair of buttons that stand for the two answers: green while chosen.
Control* choiceButton(Text text, Value<bool> chosen, Action action);

Control* tile(TileFace face, Action action);
Control* button(Text text, Action action);
// A button of a set of which one is selected, such as tabs.
Control* tabButton(Text text, Value<bool> selected, Action action);

}  // namespace kelvio
