/*
 * Checks how JSON layouts become objects. The texts come from an in-memory reader; building makes
 * the objects, creates components by their registered type name, fills their fields through Fields
 * and resolves object paths, and only then runs Awake. Two small components serve as targets: one
 * holds a field of each kind the tests fill, the other is something to refer to. Awake notes go to
 * a global list, emptied before each test.
 */
#include <gtest/gtest.h>

#include <array>

#include "EngineFixture.h"
#include "Platform/Core/ComponentRegistry.h"
#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/Layout.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;

// Global because components here are created from a type name in the layout, which leaves no
// chance to hand them a journal before Awake.
std::vector<std::string> g_awakened;

class Panel : public Component {
public:
    std::string title;
    void Fields(FieldVisitor& v) override { v.Field("title", title); }
};

enum class Mode { Off = 0, On = 1, Auto = 2 };

// The defaults differ from the values in the test layouts, so a field that was never filled shows
// up. References come both as raw pointers and as ObjectRef, since each is a separate case for the
// visitor.
class Settings : public Behaviour {
public:
    int count = -1;
    float speed = -1.0f;
    bool flag = false;
    std::string label = "default";
    Vector2 size;
    // The z of 7 is there to survive a layout that gives only x and y.
    Vector3 offset{0.0f, 0.0f, 7.0f};
    Color tint;
    Color hexTint;
    std::array<float, 4> border{};
    Mode mode = Mode::Off;
    TemplateRef popup;
    GameObject* bar = nullptr;
    ObjectRef<GameObject> sibling;
    GameObject* parent = nullptr;
    Panel* panel = nullptr;
    ObjectRef<Panel> panelRef;
    GameObject* none = nullptr;
    bool referencesSetAtAwake = false;

    // The names given here are the keys a layout may use; a key that is not among them is an
    // error.
    void Fields(FieldVisitor& v) override {
        v.Field("count", count);
        v.Field("speed", speed);
        v.Field("flag", flag);
        v.Field("label", label);
        v.Field("size", size);
        v.Field("offset", offset);
        v.Field("tint", tint);
        v.Field("hexTint", hexTint);
        v.Field("border", border);
        v.Field("mode", mode);
        v.Field("popup", popup);
        v.Field("bar", bar);
        v.Field("sibling", sibling);
        v.Field("parent", parent);
        v.Field("panel", panel);
        v.Field("panelRef", panelRef);
        v.Field("none", none);
    }
    void Awake() override {
        g_awakened.push_back(gameObject().name);
        // Records whether the references were there at this very moment; looking at the pointers
        // after the build could not tell whether they came before or after Awake.
        referencesSetAtAwake = bar != nullptr && panel != nullptr;
    }
};

// The message of the error that building the layout gives, or "" for none.
std::string BuildError(const std::string& layoutName) {
    // Only LayoutError is turned into text; another exception passes through and fails the test. A
    // successful build gives "", which matches no expected message.
    try {
        Layout::Build(layoutName);
    } catch (const LayoutError& error) {
        return error.what();
    }
    return "";
}

class LayoutTest : public EngineTest {
protected:
    void SetUp() override {
        // The layouts name components by these strings, so both must be registered before the
        // first build.
        ComponentRegistry::Register<Panel>("Panel");
        ComponentRegistry::Register<Settings>("Settings");
        g_awakened.clear();
    }

    InMemoryLayouts layouts;
};

TEST_F(LayoutTest, FieldsAreFilledAndReferencesResolvedBeforeAwake) {
    // The controller comes first but refers to "/Canvas/Bar", which is made after it, so paths can
    // be resolved only once the whole tree exists. A path with a leading slash starts at the
    // layout's roots, others at the object that holds the component: "Inner/.." goes down to the
    // child and back to the controller itself.
    layouts.texts["Screen"] = R"({"objects": [
      {"name": "Controller", "position": [1, 2], "scale": 0.5, "rotation": 30, "layer": 5,
       "components": [{"type": "Settings", "count": 3, "speed": 2.5, "flag": true,
         "label": "hi", "size": [4, 5], "offset": [1, 2], "tint": [1, 0.5, 0, 0.25],
         "hexTint": "#FD7290", "border": [72, 0, 96, 48], "mode": 2, "popup": "Templates/WinPopup",
         "bar": "/Canvas/Bar", "sibling": "Inner", "parent": "Inner/..",
         "panel": "/Canvas/Bar", "panelRef": "/Canvas/Bar", "none": null}],
       "children": [{"name": "Inner", "components": [{"type": "Settings", "parent": ".."}]}]},
      {"name": "Canvas", "children": [
        {"name": "Bar", "active": false, "components": [{"type": "Panel", "title": "top"}]}]}
    ]})";
    SceneManager::LoadScene("Screen");
    Step();

    GameObject* controller = GameObject::Find("Controller");
    ASSERT_NE(controller, nullptr);
    auto* settings = controller->GetComponent<Settings>();
    EXPECT_EQ(controller->transform().localPosition, (Vector3{1, 2, 0}));
    // A single number scales x and y, and z stays 1.
    EXPECT_EQ(controller->transform().localScale, (Vector3{0.5f, 0.5f, 1}));
    EXPECT_EQ(controller->transform().localRotation, 30.0f);
    EXPECT_EQ(controller->layer, 5);
    EXPECT_EQ(settings->count, 3);
    EXPECT_EQ(settings->speed, 2.5f);
    EXPECT_TRUE(settings->flag);
    EXPECT_EQ(settings->label, "hi");
    EXPECT_EQ(settings->size, (Vector2{4, 5}));
    EXPECT_EQ(settings->offset, (Vector3{1, 2, 7})) << "an omitted z is kept";
    EXPECT_EQ(settings->tint, (Color{1, 0.5f, 0, 0.25f}));
    // Two hex digits for each channel: FD is 253, 72 is 114 and 90 is 144. With no fourth pair the
    // colour is opaque, alpha 255.
    EXPECT_EQ(settings->hexTint, Color::FromBytes(253, 114, 144, 255));
    EXPECT_EQ(settings->border, (std::array<float, 4>{72, 0, 96, 48}));
    EXPECT_EQ(settings->mode, Mode::Auto);
    EXPECT_EQ(settings->popup.layout, "Templates/WinPopup");

    // Root 1 is Canvas. Its Transform finds Bar although Bar is inactive, and a reference to it
    // resolves just the same.
    Transform* bar = controller->scene()->GetRootGameObjects()[1]->transform().Find("Bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(settings->bar, &bar->gameObject());
    EXPECT_EQ(settings->panel, bar->gameObject().GetComponent<Panel>());
    EXPECT_EQ(settings->panelRef.get(), settings->panel);
    EXPECT_EQ(settings->panel->title, "top");
    EXPECT_EQ(settings->sibling.get(), &controller->transform().Find("Inner")->gameObject());
    EXPECT_EQ(settings->parent, controller);
    // The same field in the child's own component: ".." starts from Inner, so it too ends at the
    // controller.
    EXPECT_EQ(settings->sibling->GetComponent<Settings>()->parent, controller);
    EXPECT_TRUE(settings->referencesSetAtAwake) << "a reference to a later object";
    EXPECT_THAT(g_awakened, ElementsAre("Controller", "Inner"));
    EXPECT_FALSE(bar->gameObject().activeSelf());
}

TEST_F(LayoutTest, MalformedLayoutsNameTheLayoutThePlaceAndTheField) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each message gives the layout, then the object's path, then component and field as far as
    // they are known, then the reason. An error in the text as a whole has no path, and an object
    // without a name leaves just "/".
    const Case cases[] = {
        {R"({"name": "A", "components": [{"type": "Settings", "bar": "/B/Missing"}]})",
         R"(layout "Bad": /A Settings.bar: no object at "/B/Missing")"},
        {R"({"name": "A", "components": [{"type": "Settings", "panel": "."}]})",
         R"(layout "Bad": /A Settings.panel: no Panel at ".")"},
        {R"({"name": "A", "components": [{"type": "Settings", "cuont": 3}]})",
         R"(layout "Bad": /A Settings: unknown field "cuont")"},
        {R"({"name": "A", "components": [{"type": "Settings", "count": 2.5}]})",
         R"(layout "Bad": /A Settings.count: expected a whole number, got 2.5)"},
        {R"({"name": "A", "components": [{"type": "Settings", "hexTint": "#FD72"}]})",
         R"(layout "Bad": /A Settings.hexTint: expected a colour ([r, g, b, a] or "#RRGGBBAA"), got "#FD72")"},
        {R"({"name": "A", "components": [{"type": "Settings", "border": [1, 2, 3]}]})",
         R"(layout "Bad": /A Settings.border: expected [a, b, c, d], got [1,2,3])"},
        {R"({"name": "A", "components": [{"type": "Settings", "bar": 4}]})",
         R"(layout "Bad": /A Settings.bar: expected an object path, got 4)"},
        {R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Sprite"}]}]})",
         R"(layout "Bad": /A/B: unknown component type "Sprite")"},
        {R"({"name": "A", "postion": [1, 2]})", R"(layout "Bad": /A: unknown key "postion")"},
        {R"({"name": "A", "scale": [1]})",
         R"(layout "Bad": /A: "scale" expects a number, [x, y] or [x, y, z], got [1])"},
        {R"({"children": []})", R"(layout "Bad": /: an object needs a "name" string)"},
        {R"({"objects": {}})", R"(layout "Bad": expected {"objects": [...]} and nothing else)"},
        {R"([1, 2])", R"(layout "Bad": the layout must be a JSON object)"},
    };
    for (const Case& c : cases) {
        // It takes over from the fixture's reader, and its end leaves no reader set at all, so
        // nothing after the loop could build from the fixture's texts.
        InMemoryLayouts fresh;  // a new reader forgets the parsed previous case
        fresh.texts["Bad"] = c.text;
        EXPECT_EQ(BuildError("Bad"), c.message) << c.text;
    }
}

TEST_F(LayoutTest, UnreadableLayoutsAreReportedToo) {
    layouts.texts["Broken"] = R"({"name": )";
    EXPECT_THAT(BuildError("Broken"),
                ::testing::StartsWith(R"(layout "Broken": not valid JSON: )"));
    EXPECT_EQ(BuildError("Missing"), R"(layout "Missing" not found)");
    // The same name now fails for another reason: without a reader nothing can be looked up, which
    // is told apart from a layout the reader does not have.
    Layout::SetReader(nullptr);
    EXPECT_EQ(BuildError("Missing"), R"(layout "Missing": no layout reader is set)");

    Layout::SetReader([](const std::string& name) -> std::optional<std::string> {
        if (name == "Scene") {
            return R"({"template": "Templates/Bad:Name"})";
        }
        // A reader may throw as well as return nothing. The error is turned into a LayoutError
        // that names the template being read and, in front of it, the layout that asked for it.
        throw std::runtime_error("path refused");
    });
    EXPECT_EQ(BuildError("Scene"),
              R"(layout "Scene": layout "Templates/Bad:Name" cannot be read: path refused)");
}

TEST_F(LayoutTest, TemplatesAreCopiedUnderAParentAndAwakeBeforeInstantiateReturns) {
    layouts.texts["Templates/Explosion"] = R"({"name": "Explosion", "position": [1, 0],
        "components": [{"type": "Settings"}],
        "children": [{"name": "Sparks", "components": [{"type": "Settings"}]}]})";
    GameObject* board = GameObject::Create("Board");
    board->transform().localPosition = {10, 0, 0};

    // No Step follows: the copy and its child must have run Awake by the time the call returns,
    // parent before child.
    GameObject* first = Instantiate(TemplateRef{"Templates/Explosion"}, &board->transform());
    EXPECT_THAT(g_awakened, ElementsAre("Explosion", "Sparks"));
    GameObject* second = Layout::Instantiate("Templates/Explosion");

    EXPECT_EQ(first->transform().parent(), &board->transform());
    // The template's position is taken as local to the new parent: 10 + 1 = 11 on x.
    EXPECT_EQ(first->transform().position(), (Vector3{11, 0, 0})) << "local placement kept";
    EXPECT_EQ(second->transform().parent(), nullptr);
    EXPECT_NE(first, second);
    // Two copies but one read: the second is made from the layout already parsed.
    EXPECT_EQ(layouts.reads["Templates/Explosion"], 1) << "parsed once";
}

TEST_F(LayoutTest, AFailedInstantiateAddsNothing) {
    // A template must have exactly one root, as Instantiate returns one object; two are refused.
    layouts.texts["Templates/Two"] = R"({"objects": [{"name": "A"}, {"name": "B"}]})";
    // This one fails late, when the path is resolved and the object already exists, so the build
    // has to take it away again before any Awake runs.
    layouts.texts["Templates/BadRef"] =
        R"({"name": "A", "components": [{"type": "Settings", "bar": "Nothing"}]})";
    EXPECT_THROW(Layout::Instantiate("Templates/Two"), LayoutError);
    EXPECT_THROW(Layout::Instantiate("Templates/BadRef"), LayoutError);
    EXPECT_THROW(Instantiate(TemplateRef{}), LayoutError);
    EXPECT_EQ(SceneManager::activeScene().rootCount(), 0);
    EXPECT_TRUE(g_awakened.empty());
}

TEST_F(LayoutTest, ALayoutCanPlaceCopiesOfATemplate) {
    // The path starts with the template's own root name. It must lead to the icon of the same copy
    // even when that copy is renamed and placed below another object.
    layouts.texts["Templates/ToolButton"] = R"({"name": "ToolButton", "position": [1, 1],
        "components": [{"type": "Settings", "bar": "/ToolButton/Icon"}],
        "children": [{"name": "Icon", "components": [{"type": "Panel", "title": "icon"}]}]})";
    // The first use overrides name and position and adds a component and a child to those of the
    // template. The second changes only the active flag. The controller's path goes through the
    // new name, Refresh, so the outer layout sees the tree as it is after the overrides.
    layouts.texts["Bar"] = R"({"objects": [
      {"name": "Bar", "children": [
        {"template": "Templates/ToolButton", "name": "Refresh", "position": [5, 0],
         "components": [{"type": "Panel", "title": "extra"}],
         "children": [{"name": "Badge"}]},
        {"template": "Templates/ToolButton", "active": false}]},
      {"name": "Controller",
       "components": [{"type": "Settings", "panel": "/Bar/Refresh/Icon"}]}]})";
    SceneManager::LoadScene("Bar");
    Step();

    GameObject* refresh = GameObject::Find("Bar/Refresh");
    ASSERT_NE(refresh, nullptr);
    EXPECT_EQ(refresh->transform().localPosition, (Vector3{5, 0, 0}));
    EXPECT_EQ(refresh->GetComponent<Panel>()->title, "extra");
    EXPECT_NE(refresh->transform().Find("Badge"), nullptr);
    GameObject* icon = &refresh->transform().Find("Icon")->gameObject();
    EXPECT_EQ(refresh->GetComponent<Settings>()->bar, icon) << "resolved within its own copy";
    EXPECT_EQ(GameObject::Find("Controller")->GetComponent<Settings>()->panel,
              icon->GetComponent<Panel>());

    Transform& bar = GameObject::Find("Bar")->transform();
    ASSERT_EQ(bar.childCount(), 2);
    // The second copy keeps the template's name and position, which shows that the first one's
    // overrides did not leak into the shared parsed layout.
    GameObject& plain = bar.GetChild(1)->gameObject();
    EXPECT_EQ(plain.name, "ToolButton");
    EXPECT_EQ(plain.transform().localPosition, (Vector3{1, 1, 0}));
    EXPECT_FALSE(plain.activeSelf());
    // Each copy refers to its own icon, not to that of the copy made first.
    EXPECT_NE(plain.GetComponent<Settings>()->bar, icon);
}

TEST_F(LayoutTest, ATemplateThatContainsItselfIsRefused) {
    // Loop asks for Inner, and Inner asks for Loop while Loop is still being built. Without a
    // check this would nest without end; the message retraces the chain from the outside in.
    layouts.texts["Templates/Loop"] =
        R"({"name": "Loop", "children": [{"template": "Templates/Inner"}]})";
    layouts.texts["Templates/Inner"] =
        R"({"name": "Inner", "children": [{"template": "Templates/Loop"}]})";
    EXPECT_EQ(BuildError("Templates/Loop"),
              R"(layout "Templates/Loop": layout "Templates/Inner": /Inner/: template )"
              R"("Templates/Loop" contains itself)");
}

TEST_F(LayoutTest, InactiveObjectsAwakeWhenFirstActivated) {
    layouts.texts["Templates/Popup"] = R"({"name": "Popup", "active": false,
        "components": [{"type": "Settings"}]})";
    GameObject* popup = Layout::Instantiate("Templates/Popup");
    EXPECT_TRUE(g_awakened.empty());
    // The first activation runs Awake within the call, so code that shows a popup can rely on it
    // at once.
    popup->SetActive(true);
    EXPECT_THAT(g_awakened, ElementsAre("Popup"));
}

}  // namespace
}  // namespace Platform::Testing
