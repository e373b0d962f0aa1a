/*
 * Builds each Text as a closure that looks up its words when given a dictionary. Combined texts
 * own copies of their parts, so they outlive the originals and change language as a whole.
 */
#include "rules/text.h"

namespace kelvio {

Text::Text(Key key) : Text(Text::key(QString::fromUtf8(key.name))) {}

Text::Text(QString literal)
    : resolve_([literal = std::move(literal)](const Dictionary&) { return literal; }) {}

Text Text::of(Resolver resolver) {
    Text text;
    text.resolve_ = std::move(resolver);
    return text;
}

Text Text::key(QString name) {
    // An empty name resolves to an empty string without asking the dictionary.
    if (name.isEmpty()) return {};
    return of([name = std::move(name)](const Dictionary& words) { return words.translate(name); });
}

Text Text::keyOr(QString name, Text fallback) {
    return of([name = std::move(name), fallback = std::move(fallback)](const Dictionary& words) {
        return words.has(name) ? words.translate(name) : fallback.resolve(words);
    });
}

Text Text::arg(Text value) const {
    return of([pattern = *this, value = std::move(value)](const Dictionary& words) {
        return pattern.resolve(words).arg(value.resolve(words));
    });
}

Text operator+(Text left, Text right) {
    // The stated return type makes the sum a QString before the two resolved strings are
    // destroyed.
    return Text::of([left = std::move(left), right = std::move(right)](const Dictionary& words) -> QString {
        return left.resolve(words) + right.resolve(words);
    });
}

}  // namespace kelvio
