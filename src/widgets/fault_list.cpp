/*
 * Lists past faults as rows of equal height inside a scrolling container. A refresh reads the
 * faults, resolves their texts and works out the total height, which reaches the container through
 * minimumSizeHint(). Painting then skips the rows outside the exposed area.
 */
#include "widgets/fault_list.h"

#include "rules/faults.h"
#include "rules/format.h"
#include "widgets/scrolling.h"

namespace kelvio {
namespace {

class FaultRows final : public Control {
public:
    explicit FaultRows(Value<std::vector<PastFault>> faults)
        : faults_(this, std::move(faults)), texts_(this, [this] { return texts(); }) {
        described([this] { return texts_->join(", "); });
    }

    // The height is that of the last refresh; a width of 0 sets no lower limit of its own.
    QSize minimumSizeHint() const override { return {0, totalHeight_}; }

private:
    QStringList texts() const {
        QStringList texts;
        for (const PastFault& fault : *faults_) texts << resolve(faultText(fault.word));
        return texts;
    }

    // Rounded once per row, so that the total height is an exact multiple of what paint() steps
    // by. A font size of 20 gives rows of 60.
    int rowHeight() const { return qRound(theme().listSelectTopFontSize * 3); }

    void refreshed() override {
        const int height = rowHeight() * static_cast<int>(faults_->size());
        if (std::exchange(totalHeight_, height) != height) updateGeometry();
    }

    void paint(Canvas& canvas) override {
        for (int i = 0; i < texts_->size(); ++i) {
            const QRectF row(0, i * rowHeight(), width(), rowHeight());
            if (!canvas.exposed.intersects(row)) continue;
            // The line fills the top 2 pixels of a row, which the next statement keeps clear of
            // content. The first row has nothing above it to divide from.
            if (i > 0) canvas.fillRect(QRectF(row.topLeft(), QSizeF(row.width(), 2)), colors::text);
            paintRow(canvas, inset(row.adjusted(0, 2, 0, 0), theme().spacing, theme().spacing), i);
        }
    }

    void paintRow(Canvas& canvas, const QRectF& area, int index) const {
        const PastFault& fault = (*faults_)[index];
        const double size = theme().listSelectTopFontSize;

        const QRectF badge =
            fitted({40, 29}, {area.topLeft(), QSizeF(theme().validButtonWidth, area.height())});
        canvas.picture(badge, isSevereFault(fault.word) ? "Bouton_L40xh29_Rouge" : "Bouton_L40xh29_Jaune");
        canvas.text(badge, decimal(faultNumber(fault.word)), {.bold = true});

        // Without a date the column for the moment has no width, and the text gets that room. With
        // a font size of 20 it is otherwise 140 wide.
        const double momentWidth = fault.date.isEmpty() ? 0 : size * 7;
        canvas.text(area.adjusted(badge.width() + size, 0, -momentWidth, 0), texts_->at(index),
                    {.align = Qt::AlignLeft | Qt::AlignVCenter, .maxLines = 2});

        const QRectF time(area.right() - momentWidth, area.top(), momentWidth, area.height() / 2);
        const TextStyle atTheEnd{.size = theme().boolSelectBottomFontSize,
                                 .align = Qt::AlignRight | Qt::AlignVCenter};
        canvas.text(time, fault.time, atTheEnd);
        canvas.text(time.translated(0, time.height()), fault.date, atTheEnd);
    }

    // Must stay declared before texts_: watchers run in the order of construction, and texts()
    // reads the faults. The other way round, the texts would lag one refresh behind.
    Shown<std::vector<PastFault>> faults_;
    Shown<QStringList> texts_;
    int totalHeight_ = 0;
};

}  // namespace

Control* faultList(Value<std::vector<PastFault>> faults) {
    return scrolling(new FaultRows(std::move(faults)));
}

}  // namespace kelvio
