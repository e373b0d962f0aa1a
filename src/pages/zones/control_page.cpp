/*
 * Lays out the tiles and sliders of the pages derived from it and sends their slider changes after
 * a pause. The frame is built twice from the store: once for the hold, and again when the pause
 * ends, with the values of that moment.
 */
#include "pages/zones/control_page.h"

#include "bloc/device_connection_bloc.h"
#include "pages/kit/kit.h"
#include "services/services.h"

namespace kelvio {

ControlPage::ControlPage(const Context& context, const Text& title)
    : Page(context, title), debouncer_(services().debouncedActions) {}

void ControlPage::setControls(const std::vector<MenuTile>& tiles, int firstSlot, Control* sliders) {
    auto* grid = new Board({5, 3});
    // Slots count from 1 and the grid from 0: with `firstSlot` 2, the sliders span x from 1 to 5
    // and y from 1 to 3, clear of the first column.
    setContent(grid->fill(tileMenu(tiles))->place(QRectF(QPointF(firstSlot - 1, 1), QPointF(5, 3)), sliders));
}

MenuTile ControlPage::stopTile(int slot, Value<bool> stopped, Action stop) {
    const auto color = [stopped = std::move(stopped)] {
        return stopped() ? TileColor::Rouge : TileColor::Beige;
    };
    return {1, slot, "ARRET"_key, color, std::move(stop), true, "Arret"};
}

Control* ControlPage::captioned(const Controls& sliders, const Text& caption) {
    return column({space(), column(sliders)->withGap(0), space(), paragraph(caption, 1)})->withGap(0);
}

// The pause is a write put off: no answer changes what it will send.
void ControlPage::announceAndSendAfterPause(BuildFrame build) {
    announce();
    debouncer_.run([&store = store(), connection = QPointer(&context().connection), build,
                    hold = services().writes.hold(build(store()))] {
        // The guarded pointer is null once the connection is destroyed, and then nothing is sent.
        if (connection) connection->add(DeviceSendTrameEvent{.trame = build(store), .hold = hold});
    });
}

bool ControlPage::mustRead(const Programme& programme) const {
    return isEmbedded() || programme.weekIn(store())->front() == DayProgramme{};
}

void ControlPage::read(const Programme& programme) {
    if (auto request = programme.frame(store(), CONTROL::Read)) send(std::move(*request));
}

}  // namespace kelvio
