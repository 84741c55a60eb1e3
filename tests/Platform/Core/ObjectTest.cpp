/*
 * Checks the object tree: where transforms place things in the world, how siblings are ordered,
 * how parents change, and how objects and components are looked up. Tests build small hierarchies
 * with GameObject::Create and change them through Transform. They then read back world values,
 * child lists or search results, mostly without running a frame. Objects made without a parent
 * become roots of the active scene, which is why the sibling test can treat the top level like any
 * other list of children.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "EngineFixture.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;

class ObjectTest : public EngineTest {};

// Compares component by component with an absolute tolerance of 1e-5, because turning by 90
// degrees in floats leaves tiny remainders where exact zeros are expected. The text in what names
// the failed step, since three numbers alone would not say which check they came from.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

// Walks the children by index, so the result is in sibling order and an order check can compare it
// directly with ElementsAre.
std::vector<std::string> ChildNames(const Transform& parent) {
    std::vector<std::string> names;
    for (int i = 0; i < parent.childCount(); ++i) {
        names.push_back(parent.GetChild(i)->gameObject().name);
    }
    return names;
}

// The counterpart of ChildNames for the top level: it takes the active scene's roots in their
// stored order, as roots have no parent transform to ask.
std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (GameObject* root : SceneManager::activeScene().GetRootGameObjects()) {
        names.push_back(root->name);
    }
    return names;
}

TEST_F(ObjectTest, WorldPlacementFollowsTheParentChain) {
    Transform& parent = GameObject::Create("Parent")->transform();
    parent.localPosition = {1, 2, 1};
    parent.localRotation = 90;
    parent.localScale = {2, 2, 1};
    Transform& child = GameObject::Create("Child", &parent)->transform();
    child.localPosition = {1, 0, 0.5f};
    child.localScale = {0.5f, 3, 1};

    // Scale comes first, then rotation, then translation: (1, 0, 0.5) is scaled to (2, 0, 0.5),
    // turned by 90 degrees to (0, 2, 0.5) and moved by (1, 2, 1) to (1, 4, 1.5). Another order
    // would give a different point.
    ExpectNear(child.position(), {1, 4, 1.5f}, "scaled, turned, moved");
    ExpectNear(child.lossyScale(), {1, 6, 1}, "scales multiply");
    EXPECT_FLOAT_EQ(child.rotation(), 90);

    // Setting a world position runs the same chain backwards: (-3, 2, 0) less the parent's
    // position is (-4, 0, -1), turned back it is (0, 4, -1), and divided by the scale it is (0, 2,
    // -1).
    child.SetPosition({-3, 2, 0});
    ExpectNear(child.position(), {-3, 2, 0}, "world position set back");
    ExpectNear(child.localPosition, {0, 2, -1}, "local position of that world position");
}

TEST_F(ObjectTest, ReparentingKeepsWorldOrLocalPlacementAsAsked) {
    Transform& a = GameObject::Create("A")->transform();
    a.localPosition = {10, 0, 0};
    a.localScale = {2, 2, 1};
    Transform& b = GameObject::Create("B")->transform();
    b.localPosition = {0, 5, 0};
    Transform& moved = GameObject::Create("Moved", &a)->transform();
    moved.localPosition = {1, 1, 0};

    // With true the local values are recomputed. Under A the object stood at 10 + 2 * 1 = 12 and 0
    // + 2 * 1 = 2, so below B at (0, 5, 0) its local position must become (12, -3, 0).
    moved.SetParent(&b, true);
    ExpectNear(moved.position(), {12, 2, 0}, "world kept");
    ExpectNear(moved.lossyScale(), {2, 2, 1}, "world scale kept");

    // With false the local position stays (12, -3, 0) and is now read through A: 10 + 2 * 12 = 34
    // and 2 * -3 = -6.
    moved.SetParent(&a, false);
    ExpectNear(moved.localPosition, {12, -3, 0}, "local kept");
    ExpectNear(moved.position(), {34, -6, 0}, "so the world placement changes");
    EXPECT_EQ(moved.parent(), &a);
    EXPECT_EQ(b.childCount(), 0);
}

TEST_F(ObjectTest, AParentScaledToNothingGivesNoInfiniteOrNaNPositions) {
    Transform& popup = GameObject::Create("Popup")->transform();
    popup.localPosition = {1, 1, 0};
    popup.localScale = {0, 0, 0};
    Transform& label = GameObject::Create("Label")->transform();
    label.localPosition = {3, 4, 0};

    // Keeping the world placement means dividing by the parent's scale, here zero. A plain
    // division would store infinity or NaN in the local values, and these would spread to whatever
    // is placed below.
    label.SetParent(&popup, true);
    for (float value : {label.localPosition.x, label.localPosition.y, label.localScale.x}) {
        EXPECT_TRUE(std::isfinite(value));
    }
    // SetPosition needs the same inverse as the reparenting above, so it has to cope with the zero
    // scale as well.
    label.SetPosition({5, 5, 0});
    EXPECT_TRUE(std::isfinite(label.localPosition.x));
}

TEST_F(ObjectTest, SiblingOrderCanBeChangedAtTheTopAndBelow) {
    for (const char* name : {"A", "B", "C"}) {
        GameObject::Create(name);
    }
    // Starting from A, B, C, moving A to the end gives B, C, A. Index 1 then counts in the
    // resulting list, which puts A between B and C.
    GameObject::Find("A")->transform().SetAsLastSibling();
    EXPECT_THAT(RootNames(), ElementsAre("B", "C", "A"));
    GameObject::Find("A")->transform().SetSiblingIndex(1);
    EXPECT_THAT(RootNames(), ElementsAre("B", "A", "C"));

    Transform& parent = GameObject::Find("B")->transform();
    for (const char* name : {"x", "y", "z"}) {
        GameObject::Create(name, &parent);
    }
    parent.Find("z")->SetAsFirstSibling();
    // An index past the end is clamped and does not throw: z, x, y becomes z, y, x. GetChild is
    // strict instead and throws for 3 and -1 on a parent with three children.
    parent.Find("x")->SetSiblingIndex(99);
    EXPECT_THAT(ChildNames(parent), ElementsAre("z", "y", "x"));
    EXPECT_EQ(parent.Find("y")->GetSiblingIndex(), 1);
    EXPECT_THROW(parent.GetChild(3), std::out_of_range);
    EXPECT_THROW(parent.GetChild(-1), std::out_of_range);
}

TEST_F(ObjectTest, AnObjectCannotBecomeItsOwnAncestor) {
    Transform& top = GameObject::Create("Top")->transform();
    Transform& middle = GameObject::Create("Middle", &top)->transform();
    Transform& bottom = GameObject::Create("Bottom", &middle)->transform();
    // Either call would close a loop in the parent chain, and walks up or down the tree would then
    // never end. The refused calls must also leave the links as they were, which the checks after
    // them confirm.
    EXPECT_THROW(top.SetParent(&bottom), std::logic_error);
    EXPECT_THROW(top.SetParent(&top), std::logic_error);
    EXPECT_EQ(bottom.parent(), &middle);
    EXPECT_EQ(top.parent(), nullptr);
}

TEST_F(ObjectTest, FindSearchesActiveObjectsDepthFirstInSiblingOrder) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", &canvas->transform());
    GameObject* deep = GameObject::Create("Label", &panel->transform());
    GameObject* later = GameObject::Create("Label", &canvas->transform());
    GameObject* hidden = GameObject::Create("Hidden", &canvas->transform());
    GameObject::Create("Secret", &hidden->transform());
    // Secret keeps its own active flag but sits below an inactive parent, so it counts as inactive
    // for GameObject::Find.
    hidden->SetActive(false);

    // Depth first means that the Label inside Panel is met before the one directly under Canvas,
    // although it lies deeper.
    EXPECT_EQ(GameObject::Find("Label"), deep);
    // A path names direct parents, so this skips the Label inside Panel. The leading slash in the
    // next check starts the path at a root object.
    EXPECT_EQ(GameObject::Find("Canvas/Label"), later);
    EXPECT_EQ(GameObject::Find("/Canvas/Panel/Label"), deep);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("Secret"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/Hidden/Secret"), nullptr);
    EXPECT_EQ(GameObject::Find("Nothing"), nullptr);
    // Transform::Find walks a path whatever the active flags.
    EXPECT_NE(canvas->transform().Find("Hidden/Secret"), nullptr);
    EXPECT_EQ(canvas->transform().Find("Panel/Nothing"), nullptr);
}

class Marker : public Component {};
class OtherMarker : public Component {};

TEST_F(ObjectTest, ComponentsAreFoundByTypeOnTheObjectAndBelow) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", &root->transform());
    GameObject* hidden = GameObject::Create("Hidden", &root->transform());
    hidden->SetActive(false);
    auto* first = root->AddComponent<Marker>();
    auto* second = root->AddComponent<Marker>();
    auto* inChild = child->AddComponent<OtherMarker>();
    auto* inHidden = hidden->AddComponent<Marker>();

    EXPECT_EQ(root->GetComponent<Marker>(), first);
    EXPECT_THAT(root->GetComponents<Marker>(), ElementsAre(first, second));
    EXPECT_EQ(root->GetComponent<OtherMarker>(), nullptr);
    // The search goes on below the object when the object itself has no such component. The list
    // forms also include the object's own components and put them first.
    EXPECT_EQ(root->GetComponentInChildren<OtherMarker>(), inChild);
    EXPECT_THAT(root->GetComponentsInChildren<Marker>(), ElementsAre(first, second));
    // Passing true adds components on inactive objects; without it, the marker on Hidden is left
    // out.
    EXPECT_THAT(root->GetComponentsInChildren<Marker>(true), ElementsAre(first, second, inHidden));
    EXPECT_EQ(&inChild->gameObject(), child);
    EXPECT_EQ(&inChild->transform(), &child->transform());
}

}  // namespace
}  // namespace Platform::Testing
