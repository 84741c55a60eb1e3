/*
 * Turns the JSON text of a controller into checked states, and finds a state by name. Parse checks
 * the document's outer shape, has Reader build the states one by one, and then settles the entry.
 * Each reading step gets a text saying where it is, which Fail joins to the source name and
 * throws, so the first problem ends the parse and no partial controller is returned. The checks
 * establish what playback relies on: keys in time order, a length that covers them, and a positive
 * length for loops.
 */
#include "Platform/UI/AnimatorController.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

namespace Platform {
namespace {

using nlohmann::json;

// Holds only a view of the source name, so the text behind it must outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view source) : source_(source) {}

    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw AnimatorControllerError("animator controller " + std::string(source_) + ": " + where +
                                      what);
    }

    // Run on an object before its values are read, so a misspelt optional key is reported rather
    // than replaced by its default.
    void OnlyKeys(const json& object, std::initializer_list<std::string_view> allowed,
                  const std::string& where) const {
        for (const auto& [key, value] : object.items()) {
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
                Fail(where, "unknown key \"" + key + "\"");
            }
        }
    }

    float Number(const json& value, const std::string& where) const {
        // Compared as a double before narrowing: 1e39 is a valid double but lies beyond FLT_MAX,
        // about 3.4e38, and is refused. The negated test also refuses NaN.
        if (!value.is_number() || !(std::abs(value.get<double>()) <= FLT_MAX)) {
            Fail(where, "expected a number");
        }
        return value.get<float>();
    }

    AnimationCurve Curve(const json& keys, const std::string& where) const {
        if (!keys.is_array()) {
            Fail(where, "expected a list of [time, value] keys");
        }
        AnimationCurve curve;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const json& key = keys[i];
            std::string at = where + "key " + std::to_string(i) + ": ";
            if (!key.is_array() || key.size() != 2) {
                Fail(at, "expected [time, value]");
            }
            Keyframe frame{Number(key[0], at), Number(key[1], at)};
            // Equal times pass, because two keys at one time make a jump: times 0, 0.5, 0.5 are
            // accepted, 0, 0.5, 0.4 fail at key 2. The order matters to Evaluate, whose binary
            // search needs sorted keys. An empty list is accepted and leaves the property alone.
            if (frame.time < 0.0f || (!curve.keys.empty() && frame.time < curve.keys.back().time)) {
                Fail(at, "times must start at 0 or later and never go back");
            }
            curve.keys.push_back(frame);
        }
        return curve;
    }

    AnimationClip State(const json& state, std::size_t index) const {
        std::string where = "state " + std::to_string(index) + ": ";
        if (!state.is_object()) {
            Fail(where, "expected an object");
        }
        OnlyKeys(state, {"name", "length", "loop", "scale", "rotation", "alpha", "events"}, where);
        AnimationClip clip;
        // contains comes first because a const json object must not be indexed with a key it
        // lacks.
        if (!state.contains("name") || !state["name"].is_string() ||
            state["name"].get<std::string>().empty()) {
            Fail(where, "needs a name");
        }
        // From here on messages give the state's name instead of its index.
        clip.name = state["name"].get<std::string>();
        where = "state \"" + clip.name + "\": ";
        if (state.contains("loop")) {
            if (!state["loop"].is_boolean()) {
                Fail(where, "loop must be true or false");
            }
            clip.loop = state["loop"].get<bool>();
        }
        if (state.contains("scale")) {
            clip.scale = Curve(state["scale"], where + "scale ");
        }
        if (state.contains("rotation")) {
            clip.rotation = Curve(state["rotation"], where + "rotation ");
        }
        if (state.contains("alpha")) {
            clip.alpha = Curve(state["alpha"], where + "alpha ");
        }
        // Collects the latest time of all three curves and the events. With scale ending at 0.4,
        // alpha at 1.5 and an event at 1.2, it is 1.5: the default length, and the least one
        // accepted.
        float last = 0.0f;
        for (const AnimationCurve* curve : {&clip.scale, &clip.rotation, &clip.alpha}) {
            if (!curve->empty()) {
                last = std::max(last, curve->keys.back().time);
            }
        }
        if (state.contains("events")) {
            const json& events = state["events"];
            if (!events.is_array()) {
                Fail(where, "events must be a list");
            }
            for (std::size_t i = 0; i < events.size(); ++i) {
                std::string at = where + "event " + std::to_string(i) + ": ";
                const json& event = events[i];
                if (!event.is_object()) {
                    Fail(at, "expected an object");
                }
                OnlyKeys(event, {"time", "function"}, at);
                if (!event.contains("time") || !event.contains("function") ||
                    !event["function"].is_string() ||
                    event["function"].get<std::string>().empty()) {
                    Fail(at, "needs a time and a function name");
                }
                AnimationEvent parsed{Number(event["time"], at),
                                      event["function"].get<std::string>()};
                if (parsed.time < 0.0f) {
                    Fail(at, "time must be 0 or later");
                }
                // Events may come in any time order, so the maximum is taken rather than the last
                // one's time.
                last = std::max(last, parsed.time);
                clip.events.push_back(std::move(parsed));
            }
        }
        clip.length = state.contains("length") ? Number(state["length"], where + "length: ") : last;
        if (clip.length < last) {
            Fail(where, "length ends before its last key or event");
        }
        // Animator divides by the length of a looping state and takes the remainder by it. A loop
        // whose keys and events all lie at 0 and that gives no length is refused here too.
        if (clip.loop && !(clip.length > 0.0f)) {
            Fail(where, "a looping state needs a length above 0");
        }
        return clip;
    }

private:
    std::string_view source_;
};

}  // namespace

// The pointer refers to an element of states and is good only while that vector is unchanged.
// Names must match exactly, including case.
const AnimationClip* AnimatorController::Find(std::string_view name) const {
    for (const AnimationClip& state : states) {
        if (state.name == name) {
            return &state;
        }
    }
    return nullptr;
}

AnimatorController AnimatorController::Popup() {
    return {"Open", {AnimationClip::PopupOpen(), AnimationClip::PopupClose()}};
}

AnimatorController AnimatorController::Parse(std::string_view text, std::string_view source) {
    Reader reader(source);
    // With exceptions turned off, bad text yields a discarded value, so the error can be reported
    // through Fail with the source name.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        reader.Fail("", "not valid JSON");
    }
    if (!document.is_object()) {
        reader.Fail("", "expected an object with \"states\"");
    }
    reader.OnlyKeys(document, {"entry", "states"}, "");
    if (!document.contains("states") || !document["states"].is_array() ||
        document["states"].empty()) {
        reader.Fail("", "needs a non-empty list \"states\"");
    }
    AnimatorController controller;
    std::set<std::string> names;
    for (std::size_t i = 0; i < document["states"].size(); ++i) {
        AnimationClip state = reader.State(document["states"][i], i);
        // insert reports false for a name already present. Find returns the first match, so a
        // second state of that name could never be reached.
        if (!names.insert(state.name).second) {
            reader.Fail("", "two states are named \"" + state.name + "\"");
        }
        controller.states.push_back(std::move(state));
    }
    // The list is known to be non-empty here, so front is valid. A given entry must be among the
    // collected names, which means Find on the entry succeeds for any controller returned.
    controller.entry = controller.states.front().name;
    if (document.contains("entry")) {
        if (!document["entry"].is_string() ||
            !names.contains(document["entry"].get<std::string>())) {
            reader.Fail("", "entry must name one of the states");
        }
        controller.entry = document["entry"].get<std::string>();
    }
    return controller;
}

}  // namespace Platform
