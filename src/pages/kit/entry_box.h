#pragma once

#include "widgets/text_field.h"

namespace kelvio {

struct EntryOptions {
    enum class Keys { Digits, Letters };

    Text hint;
    int maxLength = 0;
    bool masked = false;
    Keys keys = Keys::Digits;  // of the on-screen keyboard; the desktop's field takes any character
    QString initial;
    Report<QString> entered;  // what the desktop's Enter key does, where that is not to submit
};

// A field with its character count: editable on the desktop, filled from an on-screen keyboard on the
// embedded screen.
class EntryBox final : public Box {
public:
    EntryBox(bool embedded, EntryOptions options, const Report<QString>& submit);

    QString text() const { return field_->text(); }
    void setText(const QString& text) { field_->setText(text); }
    TextField* field() const { return field_; }

private:
    Control* keyboard(EntryOptions::Keys keys, const Report<QString>& submit);

    TextField* field_;
};

}  // namespace kelvio
