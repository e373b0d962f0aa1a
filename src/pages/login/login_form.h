#pragma once

#include "widgets/text_field.h"

namespace kelvio {

// The relay account, beside the three ways of reaching a heat pump.
class LoginForm final : public Board {
public:
    struct Choices {
        Action remote, direct, demo;
    };

    explicit LoginForm(const Choices& choices);

    // As last typed: they outlast clearFields().
    const QString& login() const { return login_; }
    const QString& password() const { return password_; }
    bool rememberConnection() const { return rememberConnection_; }

    // Marks the fields that are still to be filled in; true when there is none.
    bool check();
    void clearFields();

private:
    void placeField(int row, const Text& title, TextField* field, const bool& missing);

    QString login_, password_;
    bool rememberConnection_ = false;
    bool passwordHidden_ = true;
    bool loginMissing_ = false, passwordMissing_ = false;
    TextField* loginField_;
    TextField* passwordField_;
};

}  // namespace kelvio
