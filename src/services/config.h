#pragma once

#include <QString>

namespace kelvio {

// Which build runs, and under which brand. The program's entry fixes it before anything else starts.
struct Config {
    bool demo = false;
    bool kelvio = false;            // the product brand; false is the maker's own
    QString platform = "embarque";  // the heat pump's own screen; "windows" is the desktop
    QString version = "IH0119";

    void init() { platform = "windows"; }
    bool isEmbedded() const { return platform == u"embarque"; }
    QString brandName() const { return kelvio ? "Kelvio" : "Corvane"; }
};

}  // namespace kelvio
