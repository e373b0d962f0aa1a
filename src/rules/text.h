#pragma once

#include <QString>
#include <concepts>
#include <functional>

namespace kelvio {

// The name of a text in assets/translations.
struct Key {
    const char* name = "";
};

constexpr Key operator""_key(const char* name, std::size_t) {
    return {name};
}

// The words of one language.
class Dictionary {
public:
    virtual ~Dictionary() = default;

    virtual bool has(const QString& key) const = 0;
    // An unknown key gives itself.
    virtual QString translate(const QString& key) const = 0;
};

// A key, a literal, or a function that gives either. It is resolved when it is shown, so it follows the
// language. Literals are never translated: a zone may be called "ECS".
class Text {
public:
    Text() = default;
    Text(Key key);
    Text(QString literal);
    Text(const char* literal) : Text(QString::fromUtf8(literal)) {}
    template <std::invocable Function>
    Text(Function function)
        : resolve_([function](const Dictionary& words) { return Text(function()).resolve(words); }) {}

    // A key whose name is put together at run time.
    static Text key(QString name);
    // As key(), with the text to show when the dictionary lacks it.
    static Text keyOr(QString name, Text fallback);

    // Replaces the lowest of %1, %2, …
    Text arg(Text value) const;

    QString resolve(const Dictionary& words) const { return resolve_ ? resolve_(words) : QString(); }

private:
    using Resolver = std::function<QString(const Dictionary&)>;
    static Text of(Resolver resolver);
    friend Text operator+(Text left, Text right);

    Resolver resolve_;
};

Text operator+(Text left, Text right);

// One row of a label and value table.
struct Line {
    Text label;
    Text value;
};

}  // namespace kelvio
