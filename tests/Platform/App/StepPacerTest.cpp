#include "Platform/App/StepPacer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Base/Clock.h"
#include "Platform/Core/Behaviour.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/HostMessages.h"
#include "Platform/Core/Input.h"
#include "Platform/Core/Routine.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/Tween.h"
#include "Platform/Render/RenderTestSupport.h"
#include "Platform/Render/Renderer.h"

namespace Platform {
namespace {

// Moves the square once its routine's wait is over.
class LateMove : public Behaviour {
public:
    float* left = nullptr;
    double* movedAt = nullptr;
    void Start() override { StartCoroutine(MoveLater()); }

private:
    Routine MoveLater() {
        co_await Seconds{2.0f};
        *left += 10.0f;
        *movedAt = Clock::MonotonicSeconds();
    }
};

// Keeps a clock of its own, as the play screen's timer does, whether or not it shows.
class RunningClock : public Behaviour {
public:
    void Update() override { FrameLoop::StepWithin(); }
};

// A window's loop on a fake clock: it steps when the pacer says and draws offscreen a square
// that stands still unless something moves it.
class PacedLoop : public ::testing::Test {
protected:
    PacedLoop()
        : clock_(std::make_shared<ManualClock>(0)),
          renderer_(Renderer::CreateOffscreen(200, 200)),
          pass_(Renderer::WorldPassOrder, [this](Renderer& r) {
              r.DrawQuad(nullptr, Rect{left, 50, 20, 20}, {1, 0, 0, 1});
          }) {
        Clock::Set(clock_);
        loop.SetRenderCallback([this] { drew_ = renderer_->DrawFrame(); });
    }
    ~PacedLoop() override { Clock::Reset(); }

    // The clock times of the steps taken over `seconds`; `between` runs after each step.
    std::vector<double> StepsOver(double seconds, const std::function<void()>& between = {}) {
        std::vector<double> steps;
        const double end = clock_->MonotonicSeconds() + seconds;
        double last = clock_->MonotonicSeconds();
        for (;;) {
            const double now = clock_->MonotonicSeconds();
            drew_ = false;
            loop.Step(static_cast<float>(now - last));
            last = now;
            steps.push_back(now);
            if (between) {
                between();
            }
            const std::optional<double> next = pacer.After(drew_, loop.NextStepIn());
            if (!next || now + *next > end) {
                return steps;
            }
            clock_->Advance(*next);
        }
    }

    FrameLoop loop;
    StepPacer pacer;
    float left = 10.0f;

private:
    std::shared_ptr<ManualClock> clock_;
    std::unique_ptr<Renderer> renderer_;
    Testing::ScopedPass pass_;
    bool drew_ = false;
};

TEST_F(PacedLoop, AStillScreenTakesNoStepsOnceItHasSettled) {
    const std::vector<double> steps = StepsOver(5.0);
    EXPECT_EQ(steps.size(), 1u + StepPacer::ActiveSteps) << "the first frame and a few after it";
    EXPECT_LT(steps.back(), 0.1);
}

TEST_F(PacedLoop, WhatIsUnderWayStepsAtTheFrameRate) {
    // Each starts something that goes on for longer than the steps counted; its object goes
    // afterwards.
    const struct {
        const char* what;
        std::function<GameObject*()> start;
    } cases[] = {
        {"a running clock",
         [] {
             GameObject* object = GameObject::Create("Clock");
             object->AddComponent<RunningClock>();
             return object;
         }},
        {"a tween",
         [] {
             GameObject* object = GameObject::Create("Tweened");
             Tween::Sequence(*object).Wait(10.0f).Play();
             return object;
         }},
        {"a held pointer",
         [] {
             Input::FeedPointerDown({5, 5});
             return GameObject::Create("Nothing");
         }},
    };
    for (const auto& [what, start] : cases) {
        EXPECT_LE(StepsOver(1.0).size(), 1u + StepPacer::ActiveSteps) << "settled before " << what;
        GameObject* object = start();
        const std::vector<double> steps = StepsOver(1.0 - 0.5 * StepPacer::FrameSeconds);
        EXPECT_EQ(steps.size(), static_cast<std::size_t>(StepPacer::FramesPerSecond)) << what;
        Input::FeedPointerUp({5, 5});
        GameObject::Destroy(object);
        pacer.Wake();
    }
}

TEST_F(PacedLoop, ARoutinesWaitWakesTheStillScreenOnTimeAndGameTimeKeepsUp) {
    double movedAt = -1.0;
    auto* mover = GameObject::Create("Mover")->AddComponent<LateMove>();
    mover->left = &left;
    mover->movedAt = &movedAt;
    const std::vector<double> steps = StepsOver(5.0);
    EXPECT_GE(movedAt, 2.0 - 1e-6);
    EXPECT_LT(movedAt, 2.0 + StepPacer::FrameSeconds);
    EXPECT_NEAR(Time::timeAsDouble(), steps.back(), 1e-3) << "no step was longer than allowed";
    // While waiting, steps come no further apart than the longest step; after the move, the
    // screen settles again and takes none.
    EXPECT_LE(steps.size(), 2u * (1u + StepPacer::ActiveSteps) + 7u);
    EXPECT_LT(steps.back(), movedAt + 0.1);
}

TEST_F(PacedLoop, AHostMessagePostedFromOutsideIsUnderWayUntilDelivered) {
    StepsOver(1.0);
    HostMessages::Post("Nobody", "Hello", "");
    EXPECT_EQ(loop.NextStepIn(), std::optional<double>(0.0));
    loop.Step(StepPacer::FrameSeconds);
    EXPECT_EQ(loop.NextStepIn(), std::nullopt);
}

}  // namespace
}  // namespace Platform
