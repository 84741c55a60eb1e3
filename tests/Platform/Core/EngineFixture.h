#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Platform/Core/Behaviour.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Layout.h"

namespace Platform::Testing {

// Writes each step it gets as "<tag> <Step>" into a shared journal; optional hooks let a test
// act inside a step.
class Recorder : public Behaviour {
public:
    std::string tag;
    std::vector<std::string>* journal = nullptr;
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onStart;
    std::function<void(Recorder&)> onUpdate;

    void Awake() override { Note("Awake", onAwake); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void OnDestroy() override { Note("OnDestroy", nullptr); }

private:
    void Note(const char* step, const std::function<void(Recorder&)>& hook) {
        if (journal != nullptr) {
            journal->push_back(tag + " " + step);
        }
        if (hook) {
            hook(*this);
        }
    }
};

class EngineTest : public ::testing::Test {
protected:
    Recorder* Record(GameObject* object, std::string tag) {
        // The journal must be set before Awake, which AddComponent may run.
        auto recorder = std::make_unique<Recorder>();
        recorder->tag = std::move(tag);
        recorder->journal = &journal;
        return static_cast<Recorder*>(object->AddComponent(std::move(recorder)));
    }

    void Step(int frames = 1) { loop.Run(frames); }

    // Before the loop: the loop's end runs OnDestroy, which still writes here.
    std::vector<std::string> journal;
    FrameLoop loop;
};

// Layout texts by name, served to the layout reader while it lives; counts the reads.
class InMemoryLayouts {
public:
    InMemoryLayouts() {
        Layout::SetReader([this](const std::string& name) -> std::optional<std::string> {
            ++reads[name];
            const auto found = texts.find(name);
            if (found == texts.end()) {
                return std::nullopt;
            }
            return found->second;
        });
    }
    ~InMemoryLayouts() { Layout::SetReader(nullptr); }
    InMemoryLayouts(const InMemoryLayouts&) = delete;
    InMemoryLayouts& operator=(const InMemoryLayouts&) = delete;

    std::map<std::string, std::string> texts;
    std::map<std::string, int> reads;
};

}  // namespace Platform::Testing
