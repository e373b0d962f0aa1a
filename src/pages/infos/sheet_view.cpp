/*
 * Draws an information sheet as tables of label and value cells. SheetView keeps the latest sheet
 * in sheet_, refilled by its watch callback, and the blocks take their lines from that member.
 * Labels and values are resolved to plain strings first, so that painting only has to lay out
 * text.
 */
#include "pages/infos/sheet_view.h"

#include "pages/kit/kit.h"

namespace kelvio {
namespace {

using system_info::Block;

// Upper limit on the installation blocks: entries of a longer sheet would not be shown.
constexpr int maxInstallationBlocks = 1 + outdoorUnitCount;

// Rows of a label cell outlined in grey and a value cell outlined in white. Neighbouring rows share a line.
class RuledBlock final : public Control {
public:
    RuledBlock(Value<Block> block, BlockLook look)
        : rows_(this, [this, block] { return resolved(block()); }), look_(look) {
        withHeight(
            [block](const PacThemeSize& theme) { return block().size() * rowHeight(theme) + frameWidth; });
    }

private:
    using Rows = std::vector<ValueTable::Row>;

    // With a font size of 13 a row is floor(19.5) = 19 high, so rows start at whole coordinates.
    static double rowHeight(const PacThemeSize& theme) {
        return std::floor(theme.listSelectTopFontSize * 1.5);
    }

    Rows resolved(const Block& block) const {
        Rows rows;
        for (const Line& line : block) rows.push_back({resolve(line.label), resolve(line.value)});
        return rows;
    }

    void paint(Canvas& canvas) override {
        const double split = std::round(width() * look_.labelShare);
        // The rectangle is one frameWidth taller than the step between rows, so the bottom line of
        // a row falls on the top line of the next. The control's height adds that frameWidth once,
        // for the last line.
        QRectF row(0, 0, width(), rowHeight(theme()) + frameWidth);
        for (const auto& [label, value] : *rows_) {
            paintCell(canvas, row.adjusted(0, 0, split - width(), 0), label, colors::frame, Qt::AlignLeft);
            paintCell(canvas, row.adjusted(split, 0, 0, 0), value, colors::text, Qt::AlignHCenter);
            row.translate(0, rowHeight(theme()));
        }
    }

    void paintCell(Canvas& canvas, const QRectF& cell, const QString& text, const QColor& outline,
                   Qt::Alignment align) const {
        canvas.outline(cell, outline, frameWidth);
        canvas.text(inset(cell, 10, 3), text,
                    {.align = align | Qt::AlignVCenter, .minSize = look_.minTextSize});
    }

    Shown<Rows> rows_;
    BlockLook look_;
};

}  // namespace

SheetView::SheetView(Value<system_info::Sheet> sheet, BlockLook versionsLook) : Box(Qt::Horizontal) {
    watch([this, sheet = std::move(sheet)] {
        sheet_ = sheet();
        return false;
    });

    Controls installation;
    // The number of blocks can change with the sheet, so controls for the maximum are built now
    // and shown according to exists.
    for (int i = 0; i < maxInstallationBlocks; ++i) {
        const auto exists = [this, i] { return i < std::ssize(sheet_.installation); };
        // Past the end of the list the block is empty, so no index goes out of range.
        const auto block = [this, i, exists] { return exists() ? sheet_.installation[i] : Block(); };
        installation.push_back(when(exists, new RuledBlock(block, {})));
    }
    setControls(
        {column(installation), column({new RuledBlock(live(sheet_.versions), versionsLook),
                                       new RuledBlock(live(sheet_.network), {.labelShare = 4.0 / 9})})});
    aligned(Qt::AlignTop);
}

}  // namespace kelvio
