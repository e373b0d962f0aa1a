#pragma once

#include "platform/clock.h"

namespace kelvio {

class DeviceConnectionBloc;
class Navigator;
class PacValuesBloc;
class Services;
class Translations;
struct ScreenPaddings;
struct Ui;

// All that a page can reach. Everything here outlives the page.
struct Context {
    Services& services;
    DeviceConnectionBloc& connection;
    PacValuesBloc& values;
    Navigator& navigator;
    Translations& translations;
    ScreenPaddings& paddings;
    const Ui& ui;
    const Action& restartRoot;  // new state machines and a new login screen, once the queued events have run
};

namespace route {

inline constexpr char login[] = "/";
inline constexpr char home[] = "/accueil";
inline constexpr char hydraulicWizard[] = "/ConfigHydrauliquePage";
inline constexpr char factory[] = "/PageUsine";

}  // namespace route
}  // namespace kelvio
