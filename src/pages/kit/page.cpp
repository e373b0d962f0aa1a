/*
 * Provides the frame that pages share: bars on top, content below, and optionally a footer and a
 * validate button. A derived page fills it from its constructor. Places are given as functions of
 * the page's rectangle and conditions as lambdas over the fields, so they take in what is set
 * later. While the connection is down, neither the body nor its substitute is shown.
 */
#include "pages/kit/page.h"

#include "pages/home/alarme_page.h"
#include "rules/faults.h"
#include "rules/format.h"
#include "services/services.h"
#include "widgets/bars.h"
#include "widgets/buttons.h"
#include "widgets/scrolling.h"

namespace kelvio {
namespace {

TopbarStatus topbarStatus(const PacValues& store) {
    const S_DATE& now = store.cyclRegT1.sDate;
    const std::vector<int> faults = activeFaults(store);
    return {.time = twoDigits(now.Hours) + ':' + twoDigits(now.Minutes),
            .date = twoDigits(now.Date) + '/' + twoDigits(now.Month) + '/' + decimal(now.Year),
            .alarm = faults.empty() ? 0 : faults.front(),
            .remoteAccess = store.sCyclEtherIHM.bAppletConnect == 1,
            .loading = store.loading};
}

}  // namespace

Page::Page(const Context& context, const Text& title) : Page(context, title, Bars{}) {}

Page::Page(const Context& context, const Text& title, Bars bars)
    : Screen(context), bars_(bars), body_(new Board) {
    const auto status = [this] {
        TopbarStatus now = topbarStatus(store());
        // The embedded screen stays lit while it shows a fault.
        Backlight& backlight = services().platform.backlight;
        // This runs as part of reading the status, so a fault lights the screen on whichever page
        // is open. The last test avoids repeating the request at each reading.
        if (now.alarm != 0 && isEmbedded() && !backlight.isKeptOn()) backlight.keepOn();
        return now;
    };
    auto* topbar = new PacTopbar(
        status, [this] { openAlarms(); }, bars.pageNumber, [this] { onSwitchPage_(); });
    auto* titlebar = bars.navigation ? new PacTitlebar(
                                           title, [this] { goHome(); }, [this] { goBack(); })
                                     : new PacTitlebar(title, nullptr, nullptr);
    body_->place([this](const QRectF& page) { return QRectF(0, 0, page.width(), belowBars(page).top()); },
                 column({topbar, titlebar})->withGap(0));
    // The opposite condition stands in `showInstead`, so the body and the substitute never show
    // together.
    fill(when([this] { return isConnected() && !replaced_(); }, body_));
    named(title);
}

QRectF Page::belowBars(const QRectF& page) const {
    // Each height is rounded by itself: 20.4 and 30.4 give 50, where rounding their sum would give
    // 51.
    return page.adjusted(0, qRound(theme().topbarHeight) + qRound(theme().titleBarHeight), 0, 0);
}

QRectF Page::validateArea(const QRectF& page) const {
    QRectF area({}, PacValidButton::sizeIn(theme()));
    area.moveBottomRight(page.bottomRight());
    return area;
}

void Page::setContent(Control* content) {
    body_->place(
        [this](const QRectF& page) {
            QRectF area = inset(belowBars(page), theme().spacing, theme().spacing);
            // Tested at layout time, so a page may call `onValidate` or `setFooter` after
            // `setContent` and the content still ends above the button.
            if (onValidate_ || hasFooter_) area.setBottom(validateArea(page).top());
            return area;
        },
        centered(content));
}

void Page::setBackdrop(Control* backdrop) {
    body_->fill(backdrop);
    // Without this the backdrop would cover the bars and whatever else was placed before it.
    backdrop->lower();
}

void Page::setFooter(Control* footer) {
    hasFooter_ = true;
    body_->place(
        [this](const QRectF& page) {
            // The footer takes the button's height and runs from the left edge to the button's
            // left side, so the two do not overlap.
            return inset(QRectF(QPointF(0, validateArea(page).top()), validateArea(page).bottomLeft()),
                         theme().spacing, 0);
        },
        centered(footer));
}

void Page::showInstead(Value<bool> condition, Control* substitute) {
    replaced_ = std::move(condition);
    fill(when([this] { return isConnected() && replaced_(); }, centered(substitute)));
}

void Page::onValidate(Action action, Value<bool> shown) {
    // Only the first call places a button. A later one just replaces the action, which the button
    // looks up when pressed, and its `shown` is ignored.
    if (std::exchange(onValidate_, std::move(action))) return;
    body_->place([this](const QRectF& page) { return validateArea(page); },
                 when(std::move(shown), new PacValidButton([this] { onValidate_(); })));
}

EntryBox* Page::entry(EntryOptions options, Report<QString> submit) {
    auto* box = new EntryBox(isEmbedded(), std::move(options), submit);
    // On the embedded screen the keyboard's own check key submits, so no validate button is added
    // there.
    if (!isEmbedded()) {
        focusOn(box->field());
        onValidate([box, submit] { submit(box->text()); });
    }
    return box;
}

// A page without navigation cannot be left this way. Elsewhere `onLeave_` runs first, while the
// page is still open.
void Page::goBack() {
    if (!bars_.navigation) return;
    if (onLeave_) onLeave_();
    close();
}

void Page::goHome() {
    if (onLeave_) onLeave_();
    popUntil(route::home);
}

void Page::openAlarms() {
    open<AlarmePage>();
}

Control* columns(const Controls& left, const Controls& right) {
    const auto half = [](const Controls& controls) {
        // A side without controls, or with null ones only, becomes a space, so that the other side
        // keeps to its half.
        const bool empty = std::ranges::all_of(controls, std::logical_not());
        return empty ? space() : column(controls)->withWidth({});
    };
    return scrolling(centered(row({half(left), half(right)})->aligned(Qt::AlignTop)));
}

Control* middleColumn(const Controls& controls) {
    return scrolling(centered(halfWidth(column(controls))));
}

Control* halfWidth(Control* control) {
    // The gap is 0 so that the weights alone divide the width.
    return row({space(), control->withWidth({})->withWeight(2), space()})->withGap(0);
}

Control* emptyRow() {
    return (new Control)->withHeight(&PacThemeSize::boolSelectLowerHeight);
}

}  // namespace kelvio
