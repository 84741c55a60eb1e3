#pragma once

#include <functional>
#include <string>

#include "Platform/Base/Math.h"
#include "Platform/Core/Behaviour.h"
#include "Platform/Core/ObjectRef.h"

namespace TesselGame {

class GameSceneManager;
struct BlockInfo;

// Plays the level of the play screen by itself, the way a player would: it presses the pointer
// at the centres of two tiles, waits for each squeeze to end, and uses the shuffle button when
// no pair can be joined (or, with no shuffle left, waits for the time to run out). The path
// finder only chooses which two tiles to press. When the win or loss popup opens it reports one
// line, "level N: win|lose score S stars K time T", and is finished then, or, for a player that
// waits for the ads, once the interstitial that follows the level has closed (or none is shown).
//
// Lives on an object kept across scene loads, so it can be made before the play screen exists.
class Autoplay : public Platform::Behaviour {
public:
    // Longest wait for the screen to answer a press before choosing again, in game seconds.
    static constexpr float AnswerTimeout = 2.0f;
    // Longest time, in real seconds, with no level in play (no play screen, a level already
    // over) before it gives up with a warning and is finished: a script never waits for ever.
    static constexpr float IdleTimeout = 10.0f;

    // Receives the result line; the game prints it.
    std::function<void(const std::string& line)> report;
    // Runs once the result has been reported (and, with waitForInterstitial, the interstitial
    // after it has closed).
    std::function<void()> finished;
    bool waitForInterstitial = true;

    static std::string ResultLine(int level, bool won, int score, int stars, float playSeconds);
    // A player on an object kept across scene loads that prints its line on standard output,
    // then goes away and runs finished: for --autoplay, which ends the program once the
    // interstitial has closed, and the "autoplay" script command, which goes on at the end
    // popup so that the script can see to the ad itself.
    static void Begin(std::function<void()> finished, bool waitForInterstitial);

    void Start() override;

private:
    Platform::Routine Play();
    void Hook(GameSceneManager& scene);
    // A press and release at a point of the world, in screen pixels through the main camera.
    static void PressWorldPoint(Platform::Vector2 world);
    static void PressCell(const BlockInfo& cell);
    // A press and release on a UI object's centre.
    static void PressObject(Platform::GameObject& object);

    Platform::ObjectRef<GameSceneManager> scene_;
    bool done_ = false;
};

}  // namespace TesselGame
