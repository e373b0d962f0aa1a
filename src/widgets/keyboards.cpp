/*
 * Builds two on-screen keyboards from key caps set out in rows. A character key reports its text
 * through a callback, while the icon keys run the actions that the caller passes in. The letter
 * keyboard has one flag for capitals, which its keys read both when they are refreshed and when
 * they are tapped.
 */
#include "widgets/keyboards.h"

#include "widgets/pressable.h"

namespace kelvio {
namespace {

// Keys are drawn for the usual window of 768 pixels; a larger one grows them as it grows the lettering.
double keyScale(const PacThemeSize& theme) {
    // A long side of 1024 gives 1.33, so a key of 40 becomes 53 pixels once the refresh has
    // rounded it.
    return theme.longSide / 768;
}

class KeyCap final : public Pressable {
public:
    struct Face {
        Value<QString> text;
        double size = 0;
        bool bold = true;
        QString icon;
    };

    KeyCap(QSize box, Face face, Action action)
        : Pressable(std::move(action)), text_(this, face.text), face_(std::move(face)) {
        withWidth([box](const PacThemeSize& theme) { return box.width() * keyScale(theme); });
        withHeight([box](const PacThemeSize& theme) { return box.height() * keyScale(theme); });
        // A key with text is spoken as what it currently shows. One with an icon gets its name
        // from iconKey().
        if (face_.icon.isEmpty()) named([this] { return *text_; });
    }

private:
    void paintFace(Canvas& canvas) override {
        const double scale = keyScale(canvas.theme);
        QRectF iconArea(0, 0, 24 * scale, 24 * scale);
        iconArea.moveCenter(canvas.box.center());
        canvas.picture(iconArea, face_.icon);
        canvas.text(canvas.box, *text_, {.size = face_.size * scale, .bold = face_.bold});
    }

    // Declared before face_, because the constructor copies the text out of `face` before moving
    // the rest.
    Shown<QString> text_;
    Face face_;
};

// The text is read at the moment of the tap, not when the key is made, so a letter is reported in
// the case that then applies.
Control* characterKey(QSize box, double size, const Value<QString>& text, const Report<QString>& onKeyTap) {
    return new KeyCap(box, {.text = text, .size = size}, [text, onKeyTap] { onKeyTap(text()); });
}

Control* iconKey(QSize box, const char* icon, Key name, Action action) {
    return (new KeyCap(box, {.icon = icon}, std::move(action)))->named(name);
}

// Puts a space before, between and after the keys: three keys get four spaces. The gap is 0 so
// that these alone set the distances.
Control* evenRow(const Controls& keys) {
    Controls spread{space()};
    for (Control* key : keys) spread.insert(spread.end(), {key, space()});
    return row(spread)->withGap(0);
}

}  // namespace

NumericKeyboard::NumericKeyboard(const Report<QString>& onKeyTap, Action onLeftKey, Action onRightKey,
                                 LeftKey leftKey)
    : Box(Qt::Vertical) {
    constexpr QSize box(40, 40);
    const auto digit = [&](const char* text) { return characterKey(box, 26, text, onKeyTap); };
    // The choice affects only the icon and the spoken name; either key runs onLeftKey.
    Control* left = leftKey == LeftKey::Backspace
                        ? iconKey(box, "icon_backspace", "EFFACER"_key, std::move(onLeftKey))
                        : iconKey(box, "icon_return", "ANNULER_SAISIE"_key, std::move(onLeftKey));
    setControls(
        {evenRow({digit("1"), digit("2"), digit("3")}),  //
         evenRow({digit("4"), digit("5"), digit("6")}),  //
         evenRow({digit("7"), digit("8"), digit("9")}),
         evenRow({left, digit("0"), iconKey(box, "icon_check", "VALIDER"_key, std::move(onRightKey))})});
}

AzertyKeyboard::AzertyKeyboard(const Report<QString>& onKeyTap, Action onBackspace, Action onValidate)
    : Box(Qt::Vertical) {
    Controls rows;
    for (const QString characters : {"1234567890", "AZERTYUIOP", "QSDFGHJKLM", "WXCVBN._@-"}) {
        Controls keys;
        for (const QChar capital : characters) {
            // Digits and signs have no lower case, so toLower() leaves them as they are and one
            // rule serves all four rows.
            const auto shown = [this, capital] { return QString(capitals_ ? capital : capital.toLower()); };
            keys.push_back(characterKey({40, 28}, 21, shown, onKeyTap));
        }
        rows.push_back(evenRow(keys));
    }

    constexpr QSize box(80, 30);
    // Shift only flips the flag; the letters on the keys follow when their bindings are next read.
    // The space bar is made directly as a KeyCap because it reports a blank and not the word it
    // shows, as characterKey() would.
    rows.push_back(evenRow({
        iconKey(box, "icon_shift", "MAJUSCULES"_key, [this] { capitals_ = !capitals_; }),
        new KeyCap({200, 30}, {.text = "ESPACE", .size = 14, .bold = false}, [onKeyTap] { onKeyTap(" "); }),
        iconKey(box, "icon_backspace", "EFFACER"_key, std::move(onBackspace)),
        iconKey(box, "icon_check", "VALIDER"_key, std::move(onValidate)),
    }));
    setControls(rows);
}

}  // namespace kelvio
