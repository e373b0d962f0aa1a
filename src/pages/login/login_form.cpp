#include "pages/login/login_form.h"

#include "pages/kit/kit.h"

namespace kelvio {
namespace {

// Two columns of three rows. Between two rows there is room for a complaint and a title.
constexpr QSizeF grid(480, 180);
constexpr double lineHeight = 14;

enum Side { Left, Right };

QRectF cell(Side side, int row) {
    return {side == Left ? 32.0 : 252.0, 16.0 + 62 * row, 196, 32};
}

class CheckBox final : public Pressable {
public:
    CheckBox(const Text& text, bool& checked)
        : Pressable([&checked] { checked = !checked; }), text_(this, text), checked_(this, live(checked)) {
        named(text)->described([&checked] { return checked ? "YES"_key : "NO"_key; });
    }

private:
    void paintFace(Canvas& canvas) override {
        const double side = theme().listSelectTopFontSize * 1.3;
        const QRectF box(2 * theme().spacing, (height() - side) / 2, side, side);
        canvas.panel(box, *checked_ ? colors::raised : colors::panel,
                     *checked_ ? colors::accent : colors::text, frameWidth);
        if (*checked_) canvas.picture(inset(box, frameWidth, frameWidth), "icon_check");
        canvas.text(canvas.box.adjusted(box.right() + side / 2, 0, 0, 0), *text_,
                    {.align = Qt::AlignLeft | Qt::AlignVCenter, .maxLines = 2});
    }

    Shown<QString> text_;
    Shown<bool> checked_;
};

Control* eyeButton(bool& hidden) {
    const auto icon = [&hidden] { return hidden ? "icon_eye" : "icon_eye_off"; };
    return (new PictureButton({.icon = icon, .iconScale = 0.8}, [&hidden] { hidden = !hidden; }))
        ->named("AFFICHER_MOT_DE_PASSE"_key)
        ->withWidth(ofWidth(0.045));
}

}  // namespace

LoginForm::LoginForm(const Choices& choices) : Board(grid) {
    const auto submit = [remote = choices.remote](const QString&) { remote(); };
    loginField_ = new TextField({.hint = "LOGIN_HINT"_key,
                                 .centered = false,
                                 .inputHints = Qt::ImhEmailCharactersOnly,
                                 .changed = [this](const QString& text) { login_ = text; },
                                 .submitted = submit});
    passwordField_ = new TextField({.hint = "PASSWORD_HINT"_key,
                                    .masked = live(passwordHidden_),
                                    .centered = false,
                                    .inputHints = Qt::ImhSensitiveData,
                                    .changed = [this](const QString& text) { password_ = text; },
                                    .submitted = submit},
                                   eyeButton(passwordHidden_));

    placeField(0, "Login", loginField_, loginMissing_);
    placeField(1, "PASSWORD"_key, passwordField_, passwordMissing_);
    place(cell(Left, 2), new CheckBox("MEMORISER_INFOS_CONNECTION"_key, rememberConnection_));
    place(cell(Right, 0), button("CONNECTION_DISTANCE"_key, choices.remote));
    place(cell(Right, 1), button("CONNECTION_LOCALE"_key, choices.direct));
    place(cell(Right, 2), button("DEMO_MODE"_key, choices.demo));
    setFocusProxy(loginField_);
}

void LoginForm::placeField(int row, const Text& title, TextField* field, const bool& missing) {
    const auto line = [](const Text& text, QColor color) {
        return label(text, {.size = Length(&PacThemeSize::textFormFieldFontSize) * 0.85,
                            .color = color,
                            .align = Qt::AlignLeft | Qt::AlignVCenter});
    };
    const QRectF area = cell(Left, row);
    place(QRectF(area.left(), area.top() - lineHeight, area.width(), lineHeight), line(title, colors::text));
    place(area, field);
    field->focusProxy()->setFocusPolicy(Qt::StrongFocus);
    place(QRectF(area.left(), area.bottom(), area.width(), lineHeight),
          when(live(missing), line("VEUILLEZ_REMPLIR_CHAMP"_key, colors::warning)));
}

bool LoginForm::check() {
    loginMissing_ = loginField_->text().isEmpty();
    // The password of the last attempt serves again, although its field is empty.
    passwordMissing_ = password_.isEmpty();
    return !loginMissing_ && !passwordMissing_;
}

void LoginForm::clearFields() {
    loginField_->setText({});
    passwordField_->setText({});
    loginMissing_ = passwordMissing_ = false;
}

}  // namespace kelvio
