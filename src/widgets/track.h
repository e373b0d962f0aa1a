#pragma once

#include "widgets/layout.h"

namespace kelvio {

// The thumb of every slider and curve: a disc with a white outline.
struct PacCustomThumbShape {
    double thumbRadius = 0;
    QColor color;

    void paint(Canvas& canvas, QPointF centre) const;
};

// Thumbs that are dragged along one axis. The control reaches beyond its track on every side, so that a thumb
// at an end is drawn whole. It keeps no value: a thumb stands where the page says, and a drag follows the
// pointer. The arrow keys along the axis move a thumb; the other two choose which.
class Track : public Control {
public:
    // Puts the control on a chart so that its track is exactly `plot`, in the board's grid. The track of a
    // slider is a line: give it no height.
    void layOver(Board& board, const QRectF& plot) { board.place(plot, overhang_, this); }

    QRectF track() const;
    // Their centres, from left to right.
    virtual std::vector<QPointF> thumbs() const = 0;

protected:
    // A track that is not `interactive` only shows its thumbs.
    Track(Qt::Orientation axis, Length overhang, bool interactive);

    // Returns the thumb that the press takes hold of, if any.
    virtual std::optional<int> pressedAt(QPointF position) = 0;
    virtual void draggedTo(int thumb, QPointF position) = 0;
    // `direction` is 1 to the right or upwards, else -1.
    virtual void stepped(int thumb, int direction) = 0;

    bool interactive() const { return interactive_; }
    double radius() const { return theme().thumbRadius; }

    // Between a fraction of the track's width and a point of its centre line; the fraction is within 0 to 1.
    QPointF pointAt(double fraction) const;
    double fractionAt(QPointF position) const;

    // Where a finger catches a slider's thumb: a square that leans one radius to the left (-1) or right (1).
    QRectF touchSquare(QPointF thumb, int lean) const;
    // A slider's bar between two fractions.
    QRectF bar(double from, double to) const;

    void paintThumbs(Canvas& canvas, const QColor& color) const;
    // Centred on the point as far as the control's edges allow.
    void paintValue(Canvas& canvas, QPointF centre, const QString& text) const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent*) override { letGo(); }
    void changeEvent(QEvent* event) override;

private:
    struct Grip {
        QPointF origin;
        bool moving = false;
    };

    void letGo();

    Qt::Orientation axis_;
    Length overhang_;
    bool interactive_;
    int current_ = 0;  // the thumb that is held, or that the keys move
    std::optional<Grip> grip_;
};

}  // namespace kelvio
