#pragma once

#include "widgets/layout.h"

class QLineEdit;

namespace kelvio {

struct FieldOptions {
    Text hint;  // shown while the field is empty; also its name
    QString initial;
    int maxLength = 0;  // 0: no limit
    Value<bool> masked = false;
    bool readOnly = false;
    bool centered = true;
    Qt::InputMethodHints inputHints;
    Report<QString> changed;
    Report<QString> submitted;  // by the Enter key
};

// One line of text in a frame. It keeps its own text: an update never touches what is being typed.
class TextField final : public Box {
public:
    // `trailing` stands inside the frame, at the right.
    explicit TextField(FieldOptions options, Control* trailing = nullptr);

    QString text() const;
    void setText(const QString& text);
    // Frames the field in red until its text is edited.
    void markRefused();

private:
    void refreshed() override;
    void paint(Canvas& canvas) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool drawsHint() const;
    void placeCursor();

    FieldOptions options_;
    QLineEdit* edit_;
    bool refused_ = false;
};

}  // namespace kelvio
