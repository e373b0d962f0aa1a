/*
 * Wraps a QLineEdit in a painted frame and passes on what is typed and submitted. The editor's
 * background is transparent, so that the frame and the centred hint painted here show through it.
 * An event filter watches the editor for focus, size and the Enter key. Focus, size, text changes
 * and refreshes all lead to placeCursor, which keeps the cursor beside the hint.
 */
#include "widgets/text_field.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "style/font.h"

namespace kelvio {

// The editor reads its initial text from options_, which is declared, and so initialised, before
// it. The parameter has been moved from by then.
TextField::TextField(FieldOptions options, Control* trailing)
    : Box(Qt::Horizontal), options_(std::move(options)), edit_(new QLineEdit(options_.initial)) {
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, colors::text);
    palette.setColor(QPalette::PlaceholderText, colors::hint);
    palette.setColor(QPalette::Highlight, colors::focus);
    palette.setColor(QPalette::HighlightedText, colors::page);
    edit_->setPalette(palette);
    edit_->setFrame(false);
    edit_->setContextMenuPolicy(Qt::NoContextMenu);
    edit_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    edit_->setAlignment(options_.centered ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    edit_->setInputMethodHints(options_.inputHints);
    if (options_.maxLength > 0) edit_->setMaxLength(options_.maxLength);
    if (options_.readOnly) {
        edit_->setReadOnly(true);
        edit_->setFocusPolicy(Qt::NoFocus);
        edit_->setAttribute(Qt::WA_TransparentForMouseEvents);
    } else {
        // A click on the frame beside the editor puts the focus in the editor.
        setFocusProxy(edit_);
        setFocusPolicy(Qt::ClickFocus);
    }
    edit_->installEventFilter(this);
    connect(edit_, &QLineEdit::textChanged, this, [this] {
        placeCursor();
        update();
    });
    // textEdited comes from the user's editing, unlike textChanged above: setText() neither calls
    // `changed` nor clears the refused mark.
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        refused_ = false;
        if (options_.changed) options_.changed(text);
        refreshPage();
    });

    auto* holder = new Control;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins({});
    layout->addWidget(edit_);
    setControls({holder, trailing});
    withMargins(spacings(3), frameWidth)->withHeight(&PacThemeSize::boolSelectLowerHeight);
    named(options_.hint);
}

QString TextField::text() const {
    return edit_->text();
}

void TextField::setText(const QString& text) {
    edit_->setText(text);
}

void TextField::markRefused() {
    refused_ = true;
    update();
}

void TextField::refreshed() {
    Box::refreshed();
    // Each of these setters returns at once when nothing changes.
    edit_->setFont(screenFont(theme().textFormFieldFontSize));
    edit_->setPlaceholderText(resolve(options_.hint));
    edit_->setEchoMode(options_.masked() ? QLineEdit::Password : QLineEdit::Normal);
    // The editor is what holds the focus, so it has to carry the field's name for a screen reader.
    if (edit_->accessibleName() != accessibleName()) edit_->setAccessibleName(accessibleName());
    placeCursor();
}

// QLineEdit hides a centred hint while it has the focus, which an entry box has from the start.
bool TextField::drawsHint() const {
    return options_.centered && edit_->hasFocus() && text().isEmpty();
}

// An empty centred field has its cursor in the middle, through the hint: a right margin moves the cursor
// to just before the hint, which stays centred. The first character typed takes the middle again.
void TextField::placeCursor() {
    int right = 0;
    if (hasUi() && drawsHint()) {
        const double size = theme().textFormFieldFontSize;
        const double hint = QFontMetricsF(screenFont(size)).horizontalAdvance(resolve(options_.hint));
        const double hintStart = (width() - hint) / 2 - edit_->mapTo(this, QPoint()).x();
        // An empty centred editor has its cursor at (width - right margin) / 2. Take a field 224
        // wide, its editor 200 wide at x = 12, a hint of 80 and a font size of 16: the hint starts
        // at 72 - 12 = 60 in the editor, the cursor belongs at 60 - 8 = 52, and the margin is 200
        // - 104 = 96. The clamp catches a hint wider than the field.
        right = std::clamp(qRound(edit_->width() - 2 * (hintStart - size / 2)), 0, edit_->width());
    }
    if (edit_->textMargins().right() != right) edit_->setTextMargins(0, 0, right, 0);
}

void TextField::paint(Canvas& canvas) {
    // The refused mark outranks the focus colour, so it shows while the user is still in the
    // field.
    const QColor outline = refused_ ? colors::warning : edit_->hasFocus() ? colors::focus : colors::text;
    canvas.panel(canvas.box, colors::panel, outline, frameWidth);
    if (drawsHint()) {
        canvas.text(canvas.box, resolve(options_.hint),
                    {.size = theme().textFormFieldFontSize, .color = colors::hint});
    }
}

// Runs before the editor sees the event; returning false lets the editor handle it as well.
bool TextField::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        placeCursor();
        update();
    }
    if (event->type() == QEvent::Resize) placeCursor();
    if (event->type() != QEvent::KeyPress) return false;

    const auto* press = static_cast<QKeyEvent*>(event);
    if (press->key() != Qt::Key_Return && press->key() != Qt::Key_Enter) return false;
    // A held key submits once; its repeats are swallowed without another submit.
    if (options_.submitted && !press->isAutoRepeat()) options_.submitted(text());
    refreshPage();
    return true;
}

}  // namespace kelvio
