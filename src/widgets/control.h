#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "rules/text.h"
#include "widgets/canvas.h"
#include "widgets/value.h"

namespace kelvio {

// What every control needs of its surroundings. The outermost control holds it.
struct Ui {
    Clock& clock;
    const PacThemeSize& theme;
    const Dictionary& words;
    Inspector* inspector = nullptr;
};

// The base of everything on a page. A control is created once, with `new`, and belongs to the container that
// it is handed to. It has no surroundings before its first refresh(), so a constructor only stores bindings.
class Control : public QWidget {
public:
    Control();

    // Reads the bindings of this control and of those inside it, and repaints what changed.
    void refresh();

    // Fixed sizes. Without one, the control takes the room that it is given, shared by weight.
    Control* withWidth(Length width);
    Control* withHeight(Length height);
    Control* withWeight(int weight);
    bool isFixed(Qt::Orientation axis) const;
    int weight() const { return weight_; }

    // While the condition fails, the control is hidden and its bindings are not read.
    Control* shownWhile(Value<bool> condition);

    // What a screen reader speaks: the control's name, and the value that it shows.
    Control* named(Text name);
    Control* described(Text value);

    QSize sizeHint() const override { return withFixedSizes(QWidget::sizeHint()); }
    QSize minimumSizeHint() const override { return withFixedSizes(QWidget::minimumSizeHint()); }

protected:
    // A bound value as of the last refresh. The control is repainted when it changes.
    template <class T>
    class Shown {
    public:
        Shown(Control* owner, Value<T> source) {
            owner->watch([this, source = std::move(source)] {
                T now = source();
                return now != value_ && (value_ = std::move(now), true);
            });
        }
        Shown(Control* owner, Text text) requires std::same_as<T, QString>
            : Shown(owner, Value<QString>([owner, text = std::move(text)] { return owner->resolve(text); })) {
        }
        Q_DISABLE_COPY_MOVE(Shown)

        const T& operator*() const { return value_; }
        const T* operator->() const { return &value_; }

    private:
        T value_{};
    };

    void setUi(const Ui& ui) { ui_ = &ui; }
    bool hasUi() const { return ui_ != nullptr; }
    const Ui& ui() const { return *ui_; }
    const PacThemeSize& theme() const { return ui_->theme; }
    QString resolve(const Text& text) const { return text.resolve(ui_->words); }

    // Runs at every refresh, in the order of the calls; true asks for a repaint.
    void watch(std::function<bool()> changed) { watchers_.push_back(std::move(changed)); }

    // Before the first refresh, and whenever the control comes back after being hidden by a condition.
    virtual void appeared() {}
    // At every refresh, after the watchers and before the controls inside.
    virtual void refreshed() {}
    virtual void paint(Canvas&) {}

    // To be called after reporting to the page, which may have changed anything that it shows.
    void refreshPage();

    // A press that moves along an axis is offered to this control, then to those around it. The one that
    // takes it gets the drag, and the press is cancelled. Speed is in pixels per second.
    virtual bool takesDrag(Qt::Orientation) const { return false; }
    virtual void dragged(double /*distance*/) {}
    virtual void dragEnded(double /*speed*/) {}
    virtual void pressCancelled() {}

    void paintEvent(QPaintEvent* event) final;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Drag;

    void refresh(const Ui& ui, bool returning);
    static void refreshInside(QWidget& widget, const Ui& ui, bool returning);
    QSize withFixedSizes(QSize natural) const;

    const Ui* ui_ = nullptr;
    std::vector<std::function<bool()>> watchers_;
    std::vector<Value<bool>> conditions_;
    std::optional<bool> present_;
    Length width_, height_;
    QSize fixedSize_{0, 0};
    int weight_ = 1;
    std::shared_ptr<Drag> drag_;
};

}  // namespace kelvio
