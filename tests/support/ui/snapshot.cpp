/*
 * Checks the current screen's texts at three window sizes in French and English, and saves a
 * picture of each when a gallery folder is set. The text checks run with or without the folder.
 * The locale and size found at the start are put back at the end, so a test can go on from there.
 */
#include <QDir>
#include <QScrollArea>

#include "support/ui/user.h"

namespace kelvio {

User& User::snapshotAs(const QString& name, Cuts cuts) {
    const QString folder = qEnvironmentVariable("KELVIO_GALLERY");
    const QString formerLocale = translations().locale();
    const QSize formerSize = window().size();

    for (const QSize size : {QSize(512, 288), QSize(768, 432), QSize(1920, 1080)}) {
        resize(size);
        for (const QString locale : {"fr", "en"}) {
            translations().setLocale(locale);
            const QString picture =
                QString("%1-%2x%3/%4.png").arg(locale).arg(size.width()).arg(size.height()).arg(name);
            checkTexts(picture, cuts);
            if (folder.isEmpty()) continue;
            // For "fr", 512 × 288 and the name "Zone", the path within the folder is
            // fr-512x288/Zone.png, so each size and language has its own subfolder.
            const QFileInfo file(QDir(folder), picture);
            EXPECT_TRUE(QDir().mkpath(file.path()) && window().grab().save(file.filePath(), nullptr, 80))
                << "cannot write " << file.filePath().toStdString();
        }
    }
    // Nothing is legible at these sizes, but drawing must survive them.
    for (const QSize size : {QSize(1, 1), QSize(60, 24), QSize(200, 600)}) resize(size).painted();

    translations().setLocale(formerLocale);
    return resize(formerSize);
}

void User::checkTexts(const QString& picture, Cuts cuts) {
    const auto report = [&](const QString& fault) {
        ADD_FAILURE() << (picture + ": " + fault).toStdString();
    };

    std::vector<Painted::Words> words = paint(screen()).words;
    for (auto first = words.begin(); first != words.end(); ++first) {
        for (auto second = first + 1; second != words.end(); ++second) {
            if (first->ink.intersects(second->ink))
                report('"' + first->text + "\" overlaps \"" + second->text + '"');
        }
    }

    // Scrolled contents are added only after the overlap check: words in view would otherwise be
    // listed twice and overlap themselves. Painting the inner widget on its own also reaches the
    // rows that are scrolled out of view.
    if (cuts == Cuts::Allowed) return;
    for (const QScrollArea* area : screen().findChildren<QScrollArea*>()) {
        if (area->isVisible()) std::ranges::copy(paint(*area->widget()).words, std::back_inserter(words));
    }
    QStringList cut;
    for (const auto& drawn : words) {
        if (drawn.cut && !cut.contains(drawn.text)) cut << drawn.text;
    }
    for (const QString& text : cut) report('"' + text + "\" is cut off");
}

}  // namespace kelvio
