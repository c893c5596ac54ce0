/*
 * Turns one line of text into a call on the session, and the outcome into one line of JSON.
 * `execute` wraps the line in `Arguments`, and `answerTo` takes the first word: `look` is answered
 * by `describe`, the others go through the `actions` table. The handlers share one stream that is
 * read from left to right, so they must ask for their arguments in the order in which they are
 * written. A failure at any depth is thrown as a `runtime_error`, which `execute` makes the
 * answer; what the command did before it stays done.
 */
#include "replay/commands.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "replay/session.h"
#include "runtime/audio/wav.h"

namespace runtime {

// The JSON library finds these converters by the namespace of the type, so they must stand in
// `runtime`. Points, sizes and boxes become plain arrays: x 3 and y 4 give [3,4].
void to_json(nlohmann::json& json, const Point& point) {
    json = {point.x, point.y};
}
void to_json(nlohmann::json& json, const Size& size) {
    json = {size.width, size.height};
}
void to_json(nlohmann::json& json, const Rect& rect) {
    json = {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace runtime

namespace replay {
namespace {

using nlohmann::json;
using runtime::Key;

/// The words of one command; asking for one that is missing or malformed throws.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    std::string word() { return next<std::string>("a word"); }
    // Skips blanks first, so that a trailing blank does not pass for another argument.
    bool atEnd() { return (words_ >> std::ws).eof(); }

    template <typename Number>
    Number number(Number least, Number most) {
        // The type of the bounds decides what is read: whole numbers for `int`, fractions too for
        // `double`. Both bounds are allowed values. A number too big for the type already fails in
        // `next`.
        const auto value = next<Number>("a number");
        if (value < least || value > most) throw std::runtime_error("a number is out of range");
        return value;
    }
    int finger() { return number(0, runtime::Input::fingerCount - 1); }
    // Braces are evaluated from left to right, so x is read before y.
    runtime::Point point() { return {number(-1e6, 1e6), number(-1e6, 1e6)}; }

    /// True for the first of the two words.
    bool either(const std::string& first, const std::string& second) {
        const std::string given = word();
        if (given != first && given != second)
            throw std::runtime_error("expected " + first + " or " + second);
        return given == first;
    }

    std::string rest() {
        std::string text;
        // Drops only the one blank after the previous word; further blanks belong to the text, as
        // in `type  a`, which types a blank and an a. With nothing left the result is empty, and
        // nothing is thrown.
        words_.ignore(1);
        std::getline(words_, text);
        return text;
    }

private:
    template <typename Value>
    Value next(const std::string& what) {
        Value value{};
        if (!(words_ >> value)) throw std::runtime_error("expected " + what);
        return value;
    }

    std::istringstream words_;
};

Key keyNamed(const std::string& name) {
    static const std::map<std::string, Key> named{{"Backspace", Key::Backspace}, {"Escape", Key::Backspace},
                                                  {"Enter", Key::Enter},         {"Shift", Key::Shift},
                                                  {"Control", Key::Control},     {"Space", Key::Space},
                                                  {"Left", Key::Left},           {"Up", Key::Up},
                                                  {"Right", Key::Right},         {"Down", Key::Down}};
    if (named.contains(name)) return named.at(name);
    const auto first = static_cast<unsigned char>(name[0]);
    // Letters and digits have their upper-case character code as key, so `a` and `A` both give 65.
    // The `unsigned char` matters: `isalnum` is undefined for negative values.
    if (name.size() == 1 && std::isalnum(first)) return static_cast<Key>(std::toupper(first));
    throw std::runtime_error("unknown key: " + name);
}

void run(Session& session, Arguments& arguments) {
    const int frames = arguments.number(0, std::numeric_limits<int>::max());
    if (arguments.atEnd()) return session.run(frames);
    // The optional second number is divided by 1000 on its way to the session: `run 60 500` passes
    // 0.5.
    session.run(frames, arguments.number(0.0, 1e8) / 1000);
}

void touch(Session& session, Arguments& arguments, void (Session::*action)(int, runtime::Point)) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed, and the finger comes before the point.
    const int finger = arguments.finger();
    (session.*action)(finger, arguments.point());
}

void play(Session& session, Arguments& arguments) {
    const std::string mode = arguments.word();
    // The path is the rest of the line, so it may contain blanks. It is empty for `play free`.
    session.play(mode, arguments.rest());
}

void hear(Session& session, const std::string& path) {
    auto wav = runtime::decodeWav(runtime::readFile(path).value_or(""));
    if (!wav || wav->sampleRate != runtime::Recording::sampleRate) {
        throw std::runtime_error("not a 16 kHz, 16-bit mono WAV file: " + path);
    }
    session.microphone.hear(std::move(wav->samples));
}

/// `tilt X [Y Z]`: the tilt along x, and along the device's length and through its face when given.
void tilt(Session& session, Arguments& arguments) {
    constexpr double most = 10;
    runtime::Tilt& held = session.display.held;
    held.x = arguments.number(-most, most);
    // With x alone, y and z keep their former values.
    if (arguments.atEnd()) return;
    held.y = arguments.number(-most, most);
    held.z = arguments.number(-most, most);
}

/// `screen W H`: the phone's screen, in pixels, whichever way it is held.
void screen(Session& session, Arguments& arguments) {
    constexpr double most = 1e5;
    const double width = arguments.number(1.0, most);
    const double height = arguments.number(1.0, most);
    // The longer side is stored as the width, so `screen 400 800` and `screen 800 400` both give
    // 800 by 400.
    session.display.lyingPixels = {std::max(width, height), std::min(width, height)};
}

using Action = void (*)(Session&, Arguments&);
// `look` is not in here, since an action returns nothing and is answered with a plain ok.
const std::map<std::string, Action> actions{
    {"run", run},
    {"down", [](Session& s, Arguments& a) { touch(s, a, &Session::down); }},
    {"move", [](Session& s, Arguments& a) { touch(s, a, &Session::move); }},
    {"up", [](Session& s, Arguments& a) { s.up(a.finger()); }},
    {"key", [](Session& s, Arguments& a) { s.key(keyNamed(a.word())); }},
    {"type", [](Session& s, Arguments& a) { s.type(a.rest()); }},
    {"turn", [](Session& s, Arguments& a) { s.display.turn(a.either("portrait", "landscape")); }},
    {"tilt", tilt},
    {"screen", screen},
    {"leave", [](Session& s, Arguments&) { s.leave(); }},
    {"return", [](Session& s, Arguments&) { s.comeBack(); }},
    {"pick", [](Session& s, Arguments& a) { s.pick(a.rest()); }},
    {"answer", [](Session& s, Arguments& a) { s.answer(a.either("yes", "no")); }},
    {"mic", [](Session& s, Arguments& a) { hear(s, a.rest()); }},
    {"play", play},
    {"shot", [](Session& s, Arguments& a) { s.shot(a.rest()); }},
};

template <typename T>
json orNull(const std::optional<T>& value) {
    // An empty value is written as null, so the field is still there for the reader.
    return value ? json(*value) : json();
}

json describe(const Look& look) {
    json objects = json::array();
    json texts = json::array();
    json keys = json::array();
    for (const auto& [name, box] : look.objects) objects.push_back({{"name", name}, {"box", orNull(box)}});
    for (const Look::Text& text : look.texts) texts.push_back({{"text", text.text}, {"box", text.box}});
    for (const auto& [note, at, waiting] : look.keys)
        keys.push_back({{"note", note}, {"at", at}, {"waiting", waiting}});
    return {{"frame", look.frame},
            {"screen", look.screen},
            {"size", look.size},
            {"objects", objects},
            {"texts", texts},
            {"keys", keys},
            {"tile", orNull(look.tile)},
            {"dialog", orNull(look.dialog)},
            {"recording", look.recording},
            {"voices", look.voices},
            {"opened", look.opened},
            {"untranslated", look.untranslated}};
}

json answerTo(Session& session, Arguments arguments) {
    const std::string name = arguments.word();
    if (name == "look") return describe(session.look());
    // Checked before `at`, whose `out_of_range` is no `runtime_error` and would slip past the
    // handler in `execute`.
    if (!actions.contains(name)) throw std::runtime_error("unknown command: " + name);
    actions.at(name)(session, arguments);
    return {{"ok", true}};
}

}  // namespace

std::string execute(Session& session, const std::string& line) {
    json answer;
    try {
        answer = answerTo(session, Arguments(line));
    } catch (const std::runtime_error& failure) {
        answer = {{"error", failure.what()}};
    }
    // An indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8 are replaced;
    // by default `dump` would throw on them.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace replay
