#include "Platform/UI/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/UI/ToggleGroup.h"
#include "UIFixture.h"

namespace Platform::Testing {
namespace {

// The settings' difficulty pair: "Easy" and "Hard" in one group, each with a check mark.
class DifficultyToggles : public UITest {
protected:
    DifficultyToggles() {
        group = Box("Modes", {0, 0}, {1080, 400})->AddComponent<ToggleGroup>();
        easy = MakeToggle("Easy", {100, 100}, true);
        hard = MakeToggle("Hard", {600, 100}, false);
        Step();
    }

    Toggle* MakeToggle(const char* name, Vector2 at, bool on) {
        GameObject* object = ImageBox(name, at, {200, 200}, &group->gameObject());
        GameObject* check = ImageBox("Checkmark", {50, 50}, {100, 100}, object);
        // Fields as a layout sets them, before the toggle wakes.
        auto toggle = std::make_unique<Toggle>();
        toggle->SetIsOnWithoutNotify(on);
        toggle->graphic = check->GetComponent<Graphic>();
        toggle->group = group;
        auto* added = static_cast<Toggle*>(object->AddComponent(std::move(toggle)));
        added->onValueChanged.AddListener([this, name](bool value) {
            changes.push_back(std::string(name) + (value ? "+" : "-"));
        });
        return added;
    }

    ToggleGroup* group;
    Toggle* easy;
    Toggle* hard;
    std::vector<std::string> changes;
};

TEST_F(DifficultyToggles, TappingTheOtherOneMovesTheChoice) {
    Tap({700, 200});
    EXPECT_FALSE(easy->isOn());
    EXPECT_TRUE(hard->isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"Easy-", "Hard+"}));
    EXPECT_EQ(easy->graphic->alpha(), 0.0f);
    EXPECT_EQ(hard->graphic->alpha(), 1.0f);
}

// A tap on a toggle is heard like a button's, before the choice moves; one that cannot be used
// is silent.
TEST_F(DifficultyToggles, ATapGivesClickFeedbackFirst) {
    Selectable::SetClickFeedback([this] { changes.push_back("feedback"); });
    Tap({700, 200});
    hard->interactable = false;
    Tap({700, 200});
    Selectable::SetClickFeedback(nullptr);
    EXPECT_EQ(changes, (std::vector<std::string>{"feedback", "Easy-", "Hard+"}));
}

TEST_F(DifficultyToggles, TheChosenOneCannotBeSwitchedOffOnItsOwn) {
    Tap({200, 200});
    easy->SetIsOn(false);
    EXPECT_TRUE(easy->isOn());
    EXPECT_TRUE(changes.empty());

    group->allowSwitchOff = true;
    Tap({200, 200});
    EXPECT_FALSE(easy->isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"Easy-"}));
}

TEST_F(DifficultyToggles, SettingBothFromAStoredChoiceEndsWithThatChoice) {
    // The settings popup sets "easy exactly when the stored mode is 1" and "hard exactly when
    // it is not", in that order, for either stored mode.
    for (bool easyStored : {false, true, false}) {
        easy->SetIsOn(easyStored);
        hard->SetIsOn(!easyStored);
        EXPECT_EQ(easy->isOn(), easyStored);
        EXPECT_EQ(hard->isOn(), !easyStored);
    }
}

}  // namespace
}  // namespace Platform::Testing
