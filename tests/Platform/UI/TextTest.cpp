/*
 * Runs labels through real frames and checks when their text is drawn anew, how a missing font is
 * reported and which link lies under a point. Each test sets fields on a label and then steps the
 * loop, which draws through the renderer. The render counter adds up over the label's life, so
 * later expectations build on earlier ones.
 */
#include "Platform/UI/Text.h"

#include <gtest/gtest.h>

#include <memory>

#include "Platform/Base/Log.h"
#include "Platform/Render/RenderTestSupport.h"
#include "Platform/Render/Renderer.h"
#include "UIFixture.h"

namespace Platform::Testing {
namespace {

// Labels drawn every frame by an offscreen renderer, with the packaged fonts.
class Labels : public UITest {
protected:
    Labels() : renderer(Renderer::CreateOffscreen(1080, 1920)) {
        loop.SetRenderCallback([this] { renderer->DrawFrame(); });
    }

    Text* Label(const char* name, Vector2 at, Vector2 size, std::string text) {
        Text* label = Box(name, at, size)->AddComponent<Text>();
        label->text = std::move(text);
        return label;
    }

    // Declared before the renderer, so it is built first and destroyed after it.
    BuildData data;
    std::unique_ptr<Renderer> renderer;
};

TEST_F(Labels, DrawTheirTextOnlyWhenItChanges) {
    Text* level =
        Label("LevelLabel", {100, 1500}, {600, 100}, "<#FFFFFF>关卡:</color><#F6FF9C>12</color>");
    Step(5);
    // The two colours split the text into two runs.
    EXPECT_EQ(level->renderCount(), 2) << "one picture per run, made once";

    level->text = "<#FFFFFF>关卡:</color><#F6FF9C>13</color>";
    Step(3);
    // "关卡:" stays as it was and only "13" is new: 2 + 1.
    EXPECT_EQ(level->renderCount(), 3) << "only the run that changed is drawn again";

    level->color = {1.0f, 0.0f, 0.0f, 0.5f};
    level->CrossFadeAlpha(0.2f, 0.1f, false);
    RectTransform::Of(level->gameObject()).sizeDelta = {700, 120};
    Step(10);
    EXPECT_EQ(level->renderCount(), 3) << "colour, fades and the rectangle never redraw text";

    level->fontSize = 60;
    Step(2);
    // A new size changes both runs: 3 + 2.
    EXPECT_EQ(level->renderCount(), 5);
}

TEST_F(Labels, ALabelWithAMissingFontSaysSoOnceAndDrawsNothing) {
    Text* label = Label("Title", {0, 0}, {500, 100}, "设置");
    label->font = "Fonts/missing.ttf";
    LogCapture log;
    Step(5);
    EXPECT_EQ(log.Count("label Title: missing resource: Fonts/missing.ttf"), 1u)
        << "once, not once a frame";
    EXPECT_EQ(label->renderCount(), 0);
}

TEST_F(Labels, ReportTheLinkUnderAPoint) {
    const std::string before = "请阅读";
    Text* policy = Label("PolicyText", {100, 1000}, {900, 100},
                         before + "<link=1>用户协议</link>和<link=\"2\">隐私政策</link>");
    policy->fontSize = 40;
    // Loaded at the label's own size, so the widths measured here match those on screen.
    auto font = Font::Load(Font::DefaultPath, 40);
    float firstLink = 100.0f + font->MeasureWidth(before);
    float secondLink = firstLink + font->MeasureWidth("用户协议和");
    // The label's top is at 1000 + 100 and its text starts there, so the line's middle is half a
    // line height lower.
    float middleOfLine = 1100.0f - font->LineHeight() * 0.5f;

    struct Probe {
        float x, y;
        int link;
    };
    // Five pixels to either side of a link's start tell it from the text before it. A y of 1010 is
    // inside the label but below its single line, and an x of 50 is left of the label.
    for (Probe probe :
         {Probe{firstLink + 5, middleOfLine, 0}, Probe{secondLink + 5, middleOfLine, 1},
          Probe{firstLink - 5, middleOfLine, -1}, Probe{secondLink - 5, middleOfLine, -1},
          Probe{firstLink + 5, 1010, -1}, Probe{50, middleOfLine, -1}}) {
        EXPECT_EQ(policy->LinkIndexAt({probe.x, probe.y}), probe.link)
            << probe.x << ", " << probe.y;
    }
    EXPECT_EQ(policy->LinkId(0), "1");
    EXPECT_EQ(policy->LinkId(1), "2");
    // 2 and -1 lie just outside the two links. Since -1 is also what LinkIndexAt gives for a miss,
    // its result can be passed on unchecked.
    EXPECT_EQ(policy->LinkId(2), "");
    EXPECT_EQ(policy->LinkId(-1), "");
}

}  // namespace
}  // namespace Platform::Testing
