pragma Singleton
import QtQuick
import Tavlo.Ui

// Texts for bindings. Each function reads the language, so a binding that calls one follows a switch.
QtObject {
    readonly property bool rtl: Words.rtl

    // The text table's entry.
    function text(id) {
        return Words.language >= 0 && id !== "" ? Words.GetText(id) : "";
    }

    // One side of a bilingual Text. A plain string passes through, and nothing gives "".
    function pick(pair) {
        return Words.language >= 0 && pair ? Words.Pick(pair) : "";
    }

    // An entry of a selector, tab bar or drop-down: a text id or a bilingual Text.
    function choice(entry) {
        return Words.language >= 0 && entry !== undefined ? Words.GetChoice(entry) : "";
    }

    // What controls with both a `textId` and a `pair` show.
    function either(id, pair) {
        return id !== "" ? text(id) : pick(pair);
    }

    // "12,345", and "-6" rather than "6-" in Arabic.
    function number(value) {
        return figure(Words.Grouped(value));
    }

    // A figure of signs and digits, such as "+12", "3 - 5" or "120/500", in the order that English gives it. Build
    // the whole figure first: "-6 / 500" is one figure, not two.
    function figure(text) {
        return Words.language >= 0 && text !== undefined ? Words.Figure(String(text)) : "";
    }
}
