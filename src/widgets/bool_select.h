#pragma once

#include "widgets/pressable.h"
#include "widgets/selector.h"

namespace kelvio {

struct StateTexts {
    Text off = "OFF"_key;
    Text on = "ON"_key;
};

// A label with the state at its right.
class PacBoolSelect final : public Pressable {
public:
    // Takes the page's value once; a tap on the state switches it.
    PacBoolSelect(const Text& title, Binding<bool> binding, StateTexts texts);
    // Always shows the page's value; a tap anywhere on the row runs `redirect`.
    PacBoolSelect(const Text& title, Value<bool> state, Action redirect, StateTexts texts);

private:
    PacBoolSelect(const Text& title, Value<bool> state, Action action, StateTexts texts, bool switches);

    void appeared() override { position_ = source_(); }
    QRectF face() const override { return switches_ ? stateArea() : QRectF(rect()); }
    QRectF stateArea() const;
    void paintFace(Canvas& canvas) override;

    Value<bool> source_;
    bool switches_;
    bool position_ = false;
    Shown<bool> on_;
    Shown<QString> title_, stateText_;
};

enum AnswerOrder { YesFirst, NoFirst };

struct AnswerTexts {
    Text yes = "YES"_key;
    Text no = "NO"_key;
};

// A question and its two answers. It always shows the page's value, and reports every tap.
class SelectOuiNon final : public Selector {
public:
    SelectOuiNon(const Text& question, const Binding<bool>& answer, AnswerOrder order, AnswerTexts texts);
};

// Switches each of the first two zones on or off.
class PacChoixZone final : public Selector {
public:
    struct Zone {
        Text name;
        Binding<bool> on;
    };

    PacChoixZone(const Zone& first, const Zone& second);
};

Control* toggle(const Text& title, Binding<bool> binding, StateTexts texts = {});
// Shows a state that is edited on a page of its own.
Control* detailRow(const Text& title, Value<bool> state, Action openPage, StateTexts texts = {});
Control* yesNo(const Text& question, const Binding<bool>& answer, AnswerOrder order, AnswerTexts texts = {});

}  // namespace kelvio
