#pragma once

#include <deque>
#include <set>

#include "support/ui/app.h"

namespace kelvio {

// Taps its way through every screen of the program, breadth first, from the login screen: it connects by the
// login form (or the cable of the embedded screen), types the access codes that the keypads ask for, and taps
// every tile, button and arrow. Each screen is explored from the state of the first arrival on the home
// screen, with the taps that first led to it.
class Walk {
public:
    explicit Walk(const Setup& setup);
    ~Walk();
    Q_DISABLE_COPY_MOVE(Walk)

    void run();

    // The text that a label stands for; the walk reads the screens in French.
    QString words(const QString& label) { return app_.words(label); }

    // The classes of all the screens that opened.
    std::set<QString> reached;
    // Each tap on a tile: the screen, the tile's name and the screen on top after it, if that changed.
    struct TileTap {
        QString screen, tile, opened;
    };
    std::vector<TileTap> tileTaps;
    // Ways that no longer lead where they first led.
    QStringList faults;

private:
    // One tap: the control with that accessible name, the nth of them on the screen.
    struct Step {
        QString name;
        int nth;
        bool descends = false;  // what it opens is the next screen of the way; otherwise that is closed again
    };

    // A screen as the walk first reached it: every tap since the home screen, in the state of the first
    // arrival.
    struct Place {
        std::vector<Step> steps;
        QString page;
    };

    class Watcher;

    void explore(const Place& place);
    bool attempt(const Place& place, const Step& step);
    std::optional<QString> take(const Place& place, const Step& step);
    bool goTo(const Place& place);
    bool isAt();
    bool has(const Step& step);
    std::vector<Step> choices();
    QString offer();
    QStringList looks();
    void tap(const Step& step);
    void typeCode(const QString& level);
    void closeAbove(std::size_t depth);
    void logIn();
    void watch();
    static QString path(const std::vector<Step>& steps);

    bool embedded_;
    App app_;
    struct {
        PacValues store, controller;
    } pristine_;
    std::unique_ptr<Watcher> watcher_;
    Navigator* watched_ = nullptr;
    std::vector<Step> history_;  // since the last return to the home screen
    Screen* at_ = nullptr;       // the place being explored, while it is on top
    std::size_t depth_ = 0;
    std::deque<Place> places_;
    // Each screen once for each set of controls that it offers on arrival.
    std::set<QString> explored_;
    QString openedOffer_;
};

}  // namespace kelvio
