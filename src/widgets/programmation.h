#pragma once

#include "rules/programme.h"
#include "widgets/pressable.h"

namespace kelvio {

// A day of a programme as a strip of 96 quarter-hours. A tap reports the hour that it lands on.
class PacBarreProgrammation final : public Pressable {
public:
    struct Look {
        DayProgramme hours{};
        LevelBits bits = LevelBits::Two;
        bool selected = false;
        double zoomFirst = 0, zoomLast = 0;  // the hours that the editing form frames; equal for no frame

        bool operator==(const Look&) const = default;
    };

    // The editing form carries its own ruler, and reports from the press on and all along a drag, even for a
    // pointer that has left the day. Its left and right arrow keys report the hours beside `zoomFirst`.
    enum class Form { Week, Editing };

    PacBarreProgrammation(Form form, int day, LevelPictures pictures, Value<Look> look, Report<int> report);

private:
    QRectF cells() const;
    QRectF face() const override;
    void paintFace(Canvas& canvas) override;
    void pointAt(double x);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    bool editing_;
    LevelPictures pictures_;
    Report<int> report_;
    Shown<QString> dayName_;
    Shown<Look> look_;
    int hour_ = 0;           // the last one pointed at
    bool tracking_ = false;  // the latest press is reported as it moves
};

// The hours 0 to 24, to stand under day bars of the same width.
class PacBarreGraduation final : public Control {
public:
    PacBarreGraduation();

private:
    void paint(Canvas& canvas) override;
};

// A span of the day in the programme editor: the picture of its level, and what that level stands for.
class PacBoutonProgrammation final : public Pressable {
public:
    // `picture` is one of the ProgrammeTraits' button pictures.
    PacBoutonProgrammation(Text name, Value<QString> picture, Text value, Action action);

private:
    QRectF face() const override;
    void paintFace(Canvas& canvas) override;

    Shown<QString> picture_, value_;
};

}  // namespace kelvio
