/*
 * Shows a water law as a six-point curve that can be dragged or typed into, and stores it for a
 * zone, a group or the external regulation. The page works on pointsLoi_, and both ways of editing
 * pass through limits() before a point changes. pointEnSaisie_ tells which point is being typed:
 * while it is set the keypad shows, and dragging and validation are ignored. Validation stores and
 * commits the law, then sends it.
 */
#include "pages/hydraulique/water_law_page.h"

#include "pages/kit/kit.h"
#include "platform/console.h"
#include "rules/installation.h"
#include "widgets/curve_editors.h"
#include "widgets/keyboards.h"

namespace kelvio {
namespace {

constexpr std::array outdoorTemperatures{-20, -15, -10, 0, 10, 25};  // of the six points
constexpr int mostDigits = 2;
// The tap areas end at 78 + 9 = 87, so the keypad starts just under them at 88.
constexpr QRectF keypadArea{QPointF(160, 88), QPointF(320, getMinValue())};  // below the boxes

// On the grid: the anchor of a point's value box, above the plot.
constexpr QPointF getBoxesPosition(int point) {
    // Nine grid units a degree: 0°C lies 9 * 20 = 180 to the right of -20°C. The closest points, 5
    // degrees apart, are 45 units apart, which leaves room for tap areas 40 wide.
    return {getLeftValue() + 9 * (outdoorTemperatures[point] - outdoorTemperatures.front()), 78};
}

// A small box within a place that is large enough for a finger.
class ValueBox final : public Pressable {
public:
    static constexpr QRectF tapArea{-20, -18, 40, 27};  // around the anchor
    static constexpr QRectF boxArea{-15, -8, 30, 14};

    ValueBox(const Text& value, Value<bool> selected, Action action)
        : Pressable(std::move(action)), value_(this, value), selected_(this, std::move(selected)) {
        described(value);
    }

private:
    void paintFace(Canvas& canvas) override {
        // boxArea is moved into the tap area's own coordinates, then scaled to the control's size:
        // at 80 by 54 the box is 60 by 28 and starts at (10, 20).
        const QRectF box = QTransform::fromScale(width() / tapArea.width(), height() / tapArea.height())
                               .mapRect(boxArea.translated(-tapArea.topLeft()));
        canvas.picture(box, *selected_ ? "Boutons_Loi_Deau_L30xH14_02" : "Boutons_Loi_Deau_L30xH14_01",
                       Fit::Stretch);
        canvas.text(box, *value_, {.size = theme().listSelectTopFontSize, .bold = true});
    }

    Shown<QString> value_;
    Shown<bool> selected_;
};

// Hides the curve behind the keys.
class KeypadPanel final : public Box {
public:
    explicit KeypadPanel(Control* keys) : Box(Qt::Vertical, {keys}) { withMargins(spacings(), spacings(2)); }

private:
    void paint(Canvas& canvas) override { canvas.panel(canvas.box, colors::raised, colors::frame); }
};

}  // namespace

LoiDEauPage::LoiDEauPage(const Context& context, const Text& titre, std::optional<int> entry,
                         int typeEmetteur, Report<const WaterLawPoints&> report, Start start)
    : Page(context, titre), entry_(entry), typeEmetteur_(typeEmetteur), report_(std::move(report)) {
    // Emitter types numbered above Ducted share its default; the external regulation, which has no
    // entry, takes the floor law.
    const WaterLawPoints usual =
        defaultWaterLaw(entry ? std::min<int>(typeEmetteur, EmitterType::Ducted) : EmitterType::Floor);
    // The default is written into the working record on opening, ahead of validation.
    // Start::Default leaves the record alone until then.
    if (start == Start::Stored && storedLaw() == WaterLawPoints{}) storedLaw() = usual;
    pointsLoi_ = start == Start::Stored ? storedLaw() : usual;

    QStringList opening;
    for (const int point : pointsLoi_) opening << decimal(point);
    // The text is built once and captured by value below, so updates print the opening points even
    // after a drag.
    const QString line = '[' + opening.join(", ") + ']';
    printLine(line);
    onUpdate([line] { printLine(line); });

    setBackdrop(chart());
}

WaterLawPoints& LoiDEauPage::storedLaw() const {
    return entry_ ? workingEntry(store(), *entry_).u8LoiDeau : workingExternal(store()).u8LoiDeau;
}

Chart* LoiDEauPage::chart() {
    auto* board = new Chart("Planche_Graphique_Loi_deau");
    board->temperatureScale(20, 80, 10);

    const auto points = [this] { return CurvePoints(pointsLoi_.begin(), pointsLoi_.end()); };
    const auto moved = [this](const CurvePoints& asked) {
        if (!pointEnSaisie_) pointsLoi_ = limits().dragged(pointsLoi_, asked);
    };
    (new LoiDEau("LOI_DEAU_COURBE"_key, {points, moved}))->layOver(*board, curvePlot);

    for (int point = 0; point < std::ssize(outdoorTemperatures); ++point) {
        const QPointF anchor = getBoxesPosition(point);
        board->place(ValueBox::tapArea.translated(anchor), valueBox(point));
        board->caption({anchor.x(), getMinValue() + 13}, decimal(outdoorTemperatures[point]) + "°C");
    }
    board->caption({392, getMinValue() + 13}, "LOI_DEAU_EXTERIEUR"_key, 90);

    board->placeValidButton(new PacValidButton([this] { validate(); }));
    board->place(keypadArea, keypad());
    return board;
}

Control* LoiDEauPage::valueBox(int point) {
    const auto selected = [this, point] { return pointEnSaisie_ == point; };
    const auto value = [this, point, selected] { return selected() ? saisie_ : decimal(pointsLoi_[point]); };
    // The typed text starts empty, while pointsLoi_ keeps the old value in case the entry is given
    // up.
    const auto select = [this, point] {
        pointEnSaisie_ = point;
        saisie_.clear();
    };
    return (new ValueBox(value, selected, select))
        ->named(Text("LOI_DEAU_POINT"_key).arg(decimal(outdoorTemperatures[point])));
}

Control* LoiDEauPage::keypad() {
    const auto digit = [this](const QString& key) {
        // A third digit is dropped: typing 4, 5, 6 leaves 45.
        if (saisie_.size() < mostDigits) saisie_ += key;
    };
    const auto check = [this] {
        // Confirming an empty entry changes nothing and leaves the keypad open.
        if (!pointEnSaisie_ || saisie_.isEmpty()) return;
        pointsLoi_[*pointEnSaisie_] =
            limits().checkIfValueIsValid(pointsLoi_, *pointEnSaisie_, saisie_.toInt());
        pointEnSaisie_.reset();
    };
    auto* keys = new NumericKeyboard(
        digit, [this] { pointEnSaisie_.reset(); }, check, NumericKeyboard::LeftKey::Return);
    return when([this] { return pointEnSaisie_.has_value(); }, column({space(), new KeypadPanel(keys)}));
}

void LoiDEauPage::validate() {
    if (pointEnSaisie_) return;
    if (entry_) {
        // One law may come back with several changed entries. They are all committed before the
        // announcement, then sent one by one; index 2 goes out as 3.
        const std::vector<int> changed = storeWaterLaw(store(), *entry_, typeEmetteur_, pointsLoi_);
        if (report_) report_(pointsLoi_);
        for (const int entry : changed) commitEntry(store(), entry);
        announce();
        for (const int entry : changed) send<SC_PARAM_Z>(entry + 1);
    } else {
        storedLaw() = pointsLoi_;
        commitExternal(store());
        announceAndSend<SC_PARAM_REG_EXT>();
    }
    close();
}

}  // namespace kelvio
