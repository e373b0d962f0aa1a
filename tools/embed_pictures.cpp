// embed_pictures FOLDER OUTPUT.cpp
// Records every drawing below FOLDER as a QPicture and writes the table of style/embedded_pictures.h.
// assets/svg/README.md describes the drawings and the family tables.

#include <QColor>
#include <QCoreApplication>
#include <QDirIterator>
#include <QPainter>
#include <QPicture>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

struct Layer {
    QString path;
    QString colour;  // Stands for "currentColor"; empty leaves the drawing as it is.
};

using Recipes = std::map<QString, std::vector<Layer>>;

// Qt Svg reports much of what it cannot read by a warning alone, and draws the rest.
QString lastWarning;

// The exception ends the whole run: main prints the message and returns 1, so one bad drawing or
// table line is enough to stop the output from being written.
[[noreturn]] void fail(const QString& place, const QString& reason) {
    throw std::runtime_error((place + ": " + reason).toStdString());
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail(path, file.errorString());
    return file.readAll();
}

QStringList filesBelow(const QString& folder, const QString& pattern) {
    QStringList paths;
    for (QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        paths << it.next();
    // The iterator promises no order. Sorting makes the run repeatable and settles which table is
    // read first, which matters because a table may use names from an earlier one.
    paths.sort();
    return paths;
}

void checkShapesOnly(const QString& path, const QByteArray& svg) {
    static const QStringList elements = QString("svg title desc defs use g path rect circle ellipse line "
                                                "polyline polygon linearGradient radialGradient stop")
                                            .split(' ');
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        // The reader also counts as at its end after an error, so malformed XML leaves the loop
        // and is reported by the check behind it.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (!elements.contains(xml.name())) fail(path, "<" + xml.name().toString() + "> is not a shape");
        const QXmlStreamAttributes attributes = xml.attributes();
        for (const QString effect : {"filter", "mask", "clip-path"}) {
            if (attributes.hasAttribute(effect) || attributes.value("style").contains(effect))
                fail(path, effect + " cannot be drawn");
        }
        if (xml.name() == u"svg" && !attributes.hasAttribute("viewBox")) fail(path, "no viewBox");
    }
    if (xml.hasError()) fail(path + ":" + QString::number(xml.lineNumber()), xml.errorString());
}

// Qt Svg follows no link to another file, so the <defs> of a linked file are copied into the drawing.
QByteArray withLinkedSymbols(const QString& path) {
    QString svg = QString::fromUtf8(contentOf(path));
    static const QRegularExpression link(R"re(href="([^"#]+)#)re"), root("<svg[^>]*>"),
        defs("<defs>.*</defs>", QRegularExpression::DotMatchesEverythingOption);
    // Each pass copies the <defs> of one file to just behind the opening <svg> tag and makes all
    // links to that file local: href="parts.svg#tap" becomes href="#tap". The pattern needs text
    // before the #, so local links no longer match. Links inside copied <defs> are followed too,
    // from the folder of the drawing.
    while (link.match(svg).hasMatch()) {
        const QString file = link.match(svg).captured(1);
        const QString library = QString::fromUtf8(contentOf(QFileInfo(path).dir().filePath(file)));
        svg.insert(root.match(svg).capturedEnd(), defs.match(library).captured());
        svg.replace("href=\"" + file + '#', "href=\"#");
    }
    return svg.toUtf8();
}

void add(Recipes& recipes, const QString& place, const QString& name, std::vector<Layer> layers) {
    // The name is later written into a C++ string literal without escaping, so a quote or
    // backslash would break the generated source.
    for (const QChar c : name) {
        if (c.unicode() > '~' || c == '"' || c == '\\') fail(place, "a name is plain ASCII");
    }
    // emplace leaves an existing entry alone and reports it, so two drawings with the same base
    // name in different folders are an error.
    if (!recipes.emplace(name, std::move(layers)).second) fail(place, "a second picture named " + name);
}

// A line of a family table: NAME LAYER[=COLOUR]..., from the bottom layer to the top one.
void addFamilies(Recipes& recipes, const QString& table) {
    int number = 0;
    for (const QByteArray& line : contentOf(table).split('\n')) {
        // Blank lines and comments are counted too, so the number in a message is the real line
        // number.
        const QString place = table + ":" + QString::number(++number);
        const QStringList words = QString::fromUtf8(line).simplified().split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty() || words.first().startsWith('#')) continue;
        if (words.size() < 2) fail(place, "no drawing after the name");

        std::vector<Layer> layers;
        for (const QString& word : words.mid(1)) {
            const auto found = recipes.find(word.section('=', 0, 0));
            const QString colour = word.section('=', 1);
            if (found == recipes.end()) fail(place, "no drawing for " + word);
            if (!colour.isEmpty() && !QColor::isValidColorName(colour)) fail(place, "no colour in " + word);
            // A family used as a layer is flattened into its own layers. A colour given here
            // replaces the colour of each of them; without one, each keeps its own.
            for (const Layer& layer : found->second)
                layers.push_back({layer.path, colour.isEmpty() ? layer.colour : colour});
        }
        // Added at once, so the lines below can build on this name.
        add(recipes, place, words.first(), std::move(layers));
    }
}

Recipes recipesOf(const QString& folder) {
    if (!QFileInfo(folder).isDir()) fail(folder, "not a folder");
    Recipes recipes;
    // All drawings go in before the first table is read, so a table can name any of them.
    for (const QString& path : filesBelow(folder, "*.svg"))
        add(recipes, path, QFileInfo(path).completeBaseName(), {{path}});
    for (const QString& table : filesBelow(folder, "families.txt")) addFamilies(recipes, table);
    return recipes;
}

// Draws in the units of the bottom layer's viewBox, and returns its size.
QSizeF record(const std::vector<Layer>& layers, QPicture& picture) {
    QSizeF size;
    QPainter painter(&picture);
    for (const Layer& layer : layers) {
        // The links are resolved before the check, so that copied symbols are checked as well.
        QByteArray svg = withLinkedSymbols(layer.path);
        checkShapesOnly(layer.path, svg);
        if (!layer.colour.isEmpty()) svg.replace("currentColor", layer.colour.toUtf8());

        QSvgRenderer renderer(svg);
        if (!renderer.isValid() || renderer.viewBoxF().isEmpty()) fail(layer.path, "not a drawing");
        if (size.isEmpty()) size = renderer.viewBoxF().size();
        // Each layer is stretched to the size of the bottom one: a 48 by 48 layer over a 24 by 24
        // one is drawn at half scale.
        renderer.render(&painter, QRectF({}, size));
        // Checked after rendering, so a warning from either loading or drawing stops the run.
        if (!lastWarning.isEmpty()) fail(layer.path, lastWarning);
    }
    // The painter ends as it goes out of scope here, which completes the picture before the caller
    // reads its data.
    return size;
}

QByteArray literalOf(const QByteArray& bytes) {
    QByteArray literal = "\"";
    // A \x escape takes in all hex digits that follow, so every byte is escaped, even letters; a
    // plain "a" after \x1 would turn it into \x1a. The cast keeps bytes above 127 from coming out
    // negative.
    for (const char byte : bytes) literal += "\\x" + QByteArray::number(static_cast<uchar>(byte), 16);
    // The sv suffix takes the length from the literal, so zero bytes in the data do not cut it
    // short.
    return literal + "\"sv";
}

QByteArray sourceOf(const Recipes& recipes) {
    QByteArray rows;
    for (const auto& [name, layers] : recipes) {
        QPicture picture;
        const QSizeF size = record(layers, picture);
        // Names with a leading underscore get no row of their own but can serve as layers. They
        // are skipped only after recording, so their faults are still found.
        if (name.startsWith('_')) continue;
        // qCompress puts the uncompressed length in front of the data, so this is the form that
        // qUncompress reads.
        const QByteArray commands = qCompress(QByteArray(picture.data(), picture.size()));
        rows += "        {\"" + name.toLatin1() + "\"sv, " + QByteArray::number(size.width()) + ", " +
                QByteArray::number(size.height()) + ", " + literalOf(commands) + "},\n";
    }
    return "// Generated by embed_pictures.\n"
           "#include \"style/embedded_pictures.h\"\n\n"
           "std::span<const kelvio::EmbeddedPicture> kelvio::embeddedPictures() {\n"
           "    using namespace std::string_view_literals;\n"
           "    static constexpr EmbeddedPicture pictures[] = {\n" +
           rows + "    };\n    return pictures;\n}\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: embed_pictures FOLDER OUTPUT.cpp\n", stderr);
        return 2;
    }
    // No application object is made, so no screen has a say in the result.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    // Installed before any drawing is read, so that record() can see the warnings of Qt Svg in
    // lastWarning.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg) lastWarning = message;
    });
    try {
        const QByteArray source = sourceOf(recipesOf(QFile::decodeName(argv[1])));
        QSaveFile output(QFile::decodeName(argv[2]));
        // QSaveFile replaces the target only on commit, so a failed run leaves an earlier output
        // as it was.
        if (!output.open(QIODevice::WriteOnly) || output.write(source) < 0 || !output.commit())
            fail(output.fileName(), output.errorString());
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
