#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Games/Tessel/Scripts/Level/MapInfo.h"
#include "Games/Tessel/Scripts/Play/GameSceneManager.h"
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"
#include "Games/Tessel/Scripts/Popup/GameScreenFixture.h"
#include "Platform/Base/Clock.h"
#include "Platform/Base/Random.h"
#include "Platform/Core/ComponentRegistry.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Input.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Store/Preferences.h"
#include "Platform/UI/RectTransform.h"

namespace TesselGame::Testing {

// The play screen "GameScene" from the packaged layout, headless at a fixed step, on a level
// record written by the test: rows of animal names, "." for an empty cell. Random draws are
// seeded and the clock stands still, so every run plays alike.
class PlaySceneTest : public GameScreenTest {
protected:
    // 6 x 4, every cell filled: a Fox pair side by side, two Owls walled in by their neighbours,
    // six Pandas, and two Deer in column 0 that join only around the board's left edge.
    static inline const std::vector<std::string> MixedBoard = {
        "Fox  Fox   Pig   Cow   Pig   Bee",
        "Deer Owl   Panda Panda Panda Cow",
        "Frog Panda Panda Panda Owl   Frog",
        "Deer Bee   Koala Koala Mouse Mouse",
    };
    static inline const std::vector<std::string> SinglePair = {"Fox Fox"};

    PlaySceneTest() {
        Platform::ComponentRegistry::Register<Platform::Camera>("Camera");
        Platform::ComponentRegistry::Register<Platform::SpriteRenderer>("SpriteRenderer");
        Platform::ComponentRegistry::Register<Platform::LineRenderer>("LineRenderer");
        Platform::Screen::SetSize(1080, 2340);
        Platform::Clock::Set(std::make_shared<Platform::ManualClock>(1'700'000'000'000));
    }
    ~PlaySceneTest() override { Platform::Clock::Reset(); }

    static MapInfo Record(int level, const std::vector<std::string>& rows) {
        MapInfo record;
        record.gameLevels = level;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            std::vector<BaseBlockInfo>& row = record.m_blockBaseInfoList.emplace_back();
            std::istringstream names(rows[r]);
            std::string name;
            for (int c = 0; names >> name; ++c) {
                BaseBlockInfo cell;
                cell.rowIndex = static_cast<int>(r);
                cell.colIndex = c;
                if (name != ".") {
                    cell.blockType = BlockType_Fill;
                    cell.animationName = name;
                }
                row.push_back(cell);
            }
        }
        return record;
    }

    static void SetTools(int refresh, int autoConnect, int bomb) {
        Platform::Preferences::SetInt(PreferenceKeys::RefreshMap.name, refresh);
        Platform::Preferences::SetInt(PreferenceKeys::AutoConnect.name, autoConnect);
        Platform::Preferences::SetInt(PreferenceKeys::UseBomb.name, bomb);
    }

    // Stores the record and loads the play screen on it, up to the start of its opening.
    void Open(const std::vector<std::string>& rows, int level = 1) {
        GameDataManager::UpdateMapInfo(Record(level, rows));
        Platform::Preferences::SetInt(PreferenceKeys::CurrentGameLevel.name, level);
        Platform::SceneManager::LoadScene("GameScene");
        Step(2);
    }
    void PlayThroughOpening() {
        ASSERT_TRUE(StepUntil(
            [this] { return game().started() && game().gameStatus == GameStatus::Normal; }, 10.0));
    }
    void Start(const std::vector<std::string>& rows, int level = 1) {
        Open(rows, level);
        PlayThroughOpening();
    }

    GameSceneManager& game() {
        Platform::GameObject* object = Platform::GameObject::Find("GameDataObject");
        if (object == nullptr) {
            throw std::logic_error("no play screen");
        }
        return *object->GetComponent<GameSceneManager>();
    }
    BlockInfo& Cell(int column, int row) {
        return game()
            .session.board()
            .m_blockInfoList.at(static_cast<std::size_t>(row))
            .at(static_cast<std::size_t>(column));
    }
    Platform::GameObject* TileObject(int column, int row) {
        BlockTile* tile = game().TileOf(Cell(column, row));
        return tile != nullptr ? tile->tileObject() : nullptr;
    }

    // A press and release at the cell's centre, then the frame that handles it.
    void Tap(int column, int row) {
        const Platform::Vector2 centre = Cell(column, row).rect.center();
        const Platform::Vector2 pixel =
            Platform::Camera::main()->WorldToScreenPoint({centre.x, centre.y, 0.0f});
        Platform::Input::FeedPointerDown(pixel);
        Platform::Input::FeedPointerUp(pixel);
        Step();
    }
    // The same on a UI object, by its path ("Canvas/TopBar/PauseBtn").
    void Press(const std::string& path) {
        Platform::GameObject* object = Platform::GameObject::Find(path);
        ASSERT_NE(object, nullptr) << path;
        Platform::RectTransform& rect = Platform::RectTransform::Of(*object);
        const Platform::Vector2 pixel = rect.ScreenFromLocal().Apply(rect.rect().center());
        Platform::Input::FeedPointerDown(pixel);
        Platform::Input::FeedPointerUp(pixel);
        Step();
    }
    // Steps until the condition holds, for at most `seconds` of game time; answers whether it
    // came true.
    template <class Condition>
    bool StepUntil(Condition condition, double seconds = 2.0) {
        const double until = Platform::Time::timeAsDouble() + seconds;
        while (!condition()) {
            if (Platform::Time::timeAsDouble() >= until) {
                return false;
            }
            Step();
        }
        return true;
    }
    // The selection bubble's drawer of a tile; null before its first selection.
    Platform::SpriteRenderer* Bubble(int column, int row) {
        Platform::GameObject* tile = TileObject(column, row);
        Platform::Transform* bubble =
            tile != nullptr ? tile->transform().Find("maskLayerSpriteRender") : nullptr;
        return bubble != nullptr ? bubble->gameObject().GetComponent<Platform::SpriteRenderer>()
                                 : nullptr;
    }
    // Long enough for a selection's squeeze (0.38 s) to end.
    void Squeeze() { StepSeconds(0.4); }
    void Join(int c1, int r1, int c2, int r2) {
        Tap(c1, r1);
        Squeeze();
        Tap(c2, r2);
        Squeeze();
    }

    static bool Exists(const std::string& name) {
        return Platform::GameObject::Find(name) != nullptr;
    }
    static int CountObjects(const std::string& name) {
        int count = 0;
        for (Platform::GameObject* root :
             Platform::SceneManager::activeScene().GetRootGameObjects()) {
            count += root->name == name && !root->destroyRequested() ? 1 : 0;
        }
        return count;
    }

    Platform::ScopedRandomSeed seed{20240601};
};

}  // namespace TesselGame::Testing
