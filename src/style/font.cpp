#include "style/font.h"

#include <QFontDatabase>
#include <QResource>
#include <algorithm>

namespace kelvio {
namespace {

bool registerFont(const char* path) {
    // The resources are stored uncompressed, so the font engine reads them where they lie.
    const QResource resource(path);
    const auto* bytes = reinterpret_cast<const char*>(resource.data());
    return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(bytes, resource.size())) >= 0;
}

}  // namespace

QFont screenFont(double size, bool bold) {
    [[maybe_unused]] static const bool registered =
        registerFont(":/fonts/Roboto-Regular.ttf") && registerFont(":/fonts/Roboto-Bold.ttf");

    QFont font("Roboto");
    font.setPixelSize(std::max(1, qRound(size)));
    font.setBold(bold);
    // Unhinted text has the same widths on every system and at every pixel ratio.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

}  // namespace kelvio
