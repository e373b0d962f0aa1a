#include "support/ui/walk.h"

#include "bloc/device_connection_bloc.h"
#include "platform/build_settings.h"
#include "widgets/keyboards.h"

namespace kelvio {

// Notes every screen that the navigator takes, however soon it closes again.
class Walk::Watcher final : public QObject {
public:
    explicit Watcher(Walk& walk) : walk_(walk) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ChildAdded) return false;
        if (auto* screen = dynamic_cast<Screen*>(static_cast<QChildEvent*>(event)->child())) {
            walk_.reached.insert(classOf(*screen));
        }
        return false;
    }

private:
    Walk& walk_;
};

Walk::Walk(const Setup& setup) : embedded_(setup.embedded), app_(setup), watcher_(new Watcher(*this)) {}

Walk::~Walk() = default;

void Walk::run() {
    // Smaller, for speed: the walk reads names, not pictures.
    app_.resize({480, 272});
    reached.insert(app_.page());
    logIn();
    pristine_ = {app_.store(), app_.controller()};
    places_.push_back({{}, "MyHomePage"});
    explored_.insert("MyHomePage:" + offer());
    while (!places_.empty()) {
        const Place place = places_.front();
        places_.pop_front();
        explore(place);
    }
}

// Each control once from the state of the arrival; then each control that changed the screen in place again,
// followed by the validate button or by any control that it brought into view.
void Walk::explore(const Place& place) {
    at_ = nullptr;
    if (!goTo(place)) return;
    const std::vector<Step> arrival = choices();
    std::set<std::pair<QString, int>> offered;
    for (const Step& step : arrival) offered.insert({step.name, step.nth});
    std::vector<Step> inPlace;
    for (const Step& step : arrival) {
        if (!isAt() && !goTo(place)) return;
        if (!has(step)) continue;
        const QStringList before = looks();
        const bool opened = attempt(place, step);
        if (!isAt() || looks() == before) continue;
        if (!opened) inPlace.push_back(step);
        // The next control starts from the arrival again.
        at_ = nullptr;
    }
    const QString validate = words("VALIDER");
    for (const Step& first : inPlace) {
        std::vector<Step> next;
        for (bool listed = false; !listed || !next.empty(); listed = true) {
            if (!goTo(place)) return;
            if (!has(first)) break;
            take(place, first);
            if (!isAt()) break;
            if (!listed) {
                for (const Step& step : choices()) {
                    const bool shown = !offered.contains({step.name, step.nth});
                    if (shown || (step.name == validate && first.name != validate)) next.push_back(step);
                }
                if (next.empty()) break;
            }
            const Step step = next.back();
            next.pop_back();
            if (has(step)) attempt(place, step);
        }
    }
}

// Taps; a screen reached for the first time, or offering other controls, joins the places to explore.
bool Walk::attempt(const Place& place, const Step& step) {
    const std::optional<QString> opened = take(place, step);
    if (opened && explored_.insert(*opened + ':' + openedOffer_).second) {
        places_.push_back({history_, *opened});
        places_.back().steps.back().descends = true;
    }
    // What opens a screen and comes back changes nothing that the way to another needs.
    if (opened) history_.pop_back();
    return opened.has_value();
}

// Taps once, and comes back; gives the class of the screen that the tap opened.
std::optional<QString> Walk::take(const Place& place, const Step& step) {
    const bool tile = dynamic_cast<PacButton*>(&app_.find(step.name, step.nth));
    const Screen* before = &app_.top();
    tap(step);
    const QString landed = app_.depth() != depth_ || &app_.top() != before ? app_.page() : QString();
    std::optional<QString> opened;
    if (app_.depth() > depth_) {
        opened = app_.page();
        openedOffer_ = offer();
    }
    if (tile) tileTaps.push_back({place.page, step.name, landed});
    closeAbove(depth_);
    return opened;
}

// Back to the home screen and its first state, and the same taps again from there.
bool Walk::goTo(const Place& place) {
    at_ = nullptr;
    if (!app_.context().connection.is<DeviceConnectedState>()) logIn();
    app_.context().navigator.popUntil(route::home);
    app_.controller() = pristine_.controller;
    app_.store() = pristine_.store;
    app_.update();
    // Without the reminders that the home screen opens by itself.
    closeAbove(2);
    history_.clear();
    for (const Step& step : place.steps) {
        if (!has(step)) {
            faults << place.page + " is no longer reached by " + path(place.steps);
            return false;
        }
        const std::size_t depth = app_.depth();
        tap(step);
        if (!step.descends) closeAbove(depth);
    }
    if (app_.page() != place.page) {
        faults << path(place.steps) + " leads to " + app_.page() + " instead of " + place.page;
        return false;
    }
    at_ = &app_.top();
    depth_ = app_.depth();
    return true;
}

bool Walk::isAt() {
    return at_ && app_.depth() == depth_ && &app_.top() == at_;
}

bool Walk::has(const Step& step) {
    try {
        return !app_.find(step.name, step.nth).isHidden();
    } catch (const std::runtime_error&) {
        return false;
    }
}

// What the screen offers to tap: tiles, buttons and arrows, but of a keyboard only its check key, and not the
// ways back.
std::vector<Walk::Step> Walk::choices() {
    std::vector<Step> steps;
    const std::set<QString> ways = {words("RETOUR"), words("ACCUEIL")};
    for (QWidget* widget : User::visibleWidgets(app_.top())) {
        auto* control = dynamic_cast<Pressable*>(widget);
        if (!control || !control->acts() || ways.contains(control->accessibleName())) continue;
        bool key = false;
        for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
            key |= dynamic_cast<NumericKeyboard*>(parent) || dynamic_cast<AzertyKeyboard*>(parent);
        }
        if (key && control->accessibleName() != words("VALIDER")) continue;
        const QString name = control->accessibleName();
        int nth = 0;
        while (&app_.find(name, nth) != widget) ++nth;
        steps.push_back({name, nth});
    }
    return steps;
}

// The controls that the screen offers, whatever their order.
QString Walk::offer() {
    QStringList names;
    for (const Step& step : choices()) names << step.name;
    names.sort();
    return names.join('|');
}

// What the screen shows of its controls: their names and values.
QStringList Walk::looks() {
    QStringList shown;
    for (QWidget* widget : User::visibleWidgets(app_.top())) {
        if (!widget->accessibleName().isEmpty()) {
            shown << widget->accessibleName() + widget->accessibleDescription();
        }
    }
    return shown;
}

void Walk::tap(const Step& step) {
    history_.push_back(step);
    app_.tap(step.name, step.nth);
    if (app_.page() == "PasswordPage") typeCode(step.name);
    watch();
    if (app_.translations().locale() != "fr") app_.translations().setLocale("fr");
}

// The keypad of a protected level, by the tile that asked for it.
void Walk::typeCode(const QString& level) {
    const PacValues& store = app_.store();
    const auto stored = [](const auto& code) {
        return QString::fromLatin1(reinterpret_cast<const char*>(code.data()), 4);
    };
    QString code;
    if (level == words("INSTALLATION")) code = stored(store.sInstall_PAC_III.auc8PW_Installateur);
    if (level == words("MAINTENANCE")) code = stored(store.sInstall_PAC_III.auc8PW_Maintenance);
    if (level == words("USINE")) {
        const S_DATE& today = store.cyclRegT1.sDate;
        code =
            QString("%1%2").arg(today.Date + buildSettings::factoryCodeOffset).arg(today.Year + today.Month);
    }
    if (embedded_) {
        for (const QChar digit : code.left(4)) app_.tap(QString(digit));
    } else {
        app_.type(code.left(4));
    }
    app_.validate();
}

// Closes what the last tap opened, the link permitting.
void Walk::closeAbove(std::size_t depth) {
    if (!app_.context().connection.is<DeviceConnectedState>()) return;
    while (app_.depth() > depth) app_.context().navigator.close(app_.top());
    app_.wait(0ms);
}

// By the login screen's own form, or by plugging in the cable of the embedded screen.
void Walk::logIn() {
    watch();
    if (embedded_) {
        app_.machine.serialPort.plug();
    } else {
        app_.tap("CONNECTION_LOCALE").key(Qt::Key_A, Qt::ControlModifier).type("127.0.0.1");
        app_.key(Qt::Key_Tab).type(QString::number(app_.heatPump.port())).tap("CONTINUE");
    }
    for (int waits = 0; app_.depth() < 2 || !app_.context().connection.is<DeviceConnectedState>(); ++waits) {
        if (waits == 100) throw std::runtime_error("the login screen never gives way to the home screen");
        app_.wait(100ms);
        watch();
    }
    app_.update();
}

// Keeps an eye on the navigator, which a restart replaces.
void Walk::watch() {
    Navigator& navigator = app_.context().navigator;
    if (watched_ == &navigator) return;
    navigator.installEventFilter(watcher_.get());
    watched_ = &navigator;
}

QString Walk::path(const std::vector<Step>& steps) {
    QStringList names;
    for (const Step& step : steps) names << step.name;
    return names.isEmpty() ? "the home screen" : names.join(" > ");
}

}  // namespace kelvio
