#pragma once

#include "widgets/control.h"

class QScrollArea;
class QScrollBar;

namespace kelvio {

// Scrolls content that is higher than its room: by wheel, by drag and by the page keys.
class ScrollArea final : public Control {
public:
    explicit ScrollArea(Control* content);

    void scrollToTop();
    int position() const;

private:
    bool takesDrag(Qt::Orientation axis) const override;
    void dragged(double distance) override;
    void dragEnded(double speed) override;
    void coast(double speed);

    void refreshed() override;
    void paint(Canvas& canvas) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent*) override { coasting_.reset(); }

    int contentHeight() const;
    void rescale();

    QScrollArea* area_;
    QScrollBar* bar_;
    std::optional<Timer> coasting_;
    // Where the view begins, as a share of the content's height. The content scales with the window, so from
    // a resize until the user scrolls again the view keeps this share; a change of content keeps the pixels.
    double share_ = 0;
    bool resized_ = false;
    bool rescaling_ = false;
};

ScrollArea* scrolling(Control* content);

// Rows of a label at the left and a value at the right. Only rows that are in view are painted, and only
// those that changed are painted again. Put it in a ScrollArea.
class ValueTable final : public Control {
public:
    struct Row {
        QString label, value;
        bool operator==(const Row&) const = default;
    };

    // With `numbered`, a label reads "12 : label".
    explicit ValueTable(Value<std::vector<Line>> lines, bool numbered = false);

    const std::vector<Row>& rows() const { return rows_; }

    QSize minimumSizeHint() const override { return {0, static_cast<int>(rows_.size()) * rowHeight_}; }

private:
    void refreshed() override;
    void paint(Canvas& canvas) override;
    QRect rowArea(std::size_t index) const;

    Value<std::vector<Line>> lines_;
    bool numbered_;
    std::vector<Row> rows_;
    int rowHeight_ = 1;
};

}  // namespace kelvio
