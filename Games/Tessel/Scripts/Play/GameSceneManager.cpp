/*
 * Takes one level from its stored number to the win or loss popup. Awake measures the bars and
 * builds the session and its tiles, Start plays the opening label, and that label's listener calls
 * LoadGameScene, which shows the board and sets the status to Normal. From then on Update looks
 * for the end of the level, advances the clock and reads taps and keys, but only while the status
 * is Normal, so setting Popup is what stops play. The session holds the rules and the cells; the
 * tiles, header and labels are refreshed from it.
 */
#include "Games/Tessel/Scripts/Play/GameSceneManager.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "Games/Common/GameMaterials.h"
#include "Games/Common/TesselData.h"
#include "Games/Common/TextFormat.h"
#include "Games/Tessel/Scripts/Board/TesselExtensions.h"
#include "Games/Tessel/Scripts/Host/GameCommon.h"
#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Games/Tessel/Scripts/Level/LevelClock.h"
#include "Games/Tessel/Scripts/Play/FloatText.h"
#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"
#include "Games/Tessel/Scripts/Popup/GameExchange.h"
#include "Games/Tessel/Scripts/Popup/GamePopStatus.h"
#include "Games/Tessel/Scripts/Scene/PlayerNotices.h"
#include "Games/Tessel/Scripts/Scene/RunningView.h"
#include "Games/Tessel/Scripts/Scene/StageOpening.h"
#include "Platform/App/Application.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Layout.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Resources.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace TesselGame {
namespace {

// Six hexadecimal digits without "#". UpdateGameUI hands both to ColouredFormat, one for the words
// of a header label and one for its number.
constexpr const char* CaptionColor = "FFFFFF";
constexpr const char* ValueColor = "F6FF9C";
constexpr const char* LevelMapScene = "LevelScene";

// A localized text, or nothing when the lookup fails (logged): a broken language file must not
// keep the level from starting.
std::optional<std::string> Localized(const std::string& key) {
    try {
        return TesselData::localStringByKey(key);
    } catch (const std::exception& error) {
        Platform::Log::Error("no text for " + key + ": " + error.what());
        return std::nullopt;
    }
}

// Gives null both for an object without children and for a first child without a text, so the
// caller has one case to test.
Platform::Text* FirstChildText(Platform::GameObject& object) {
    if (object.transform().childCount() == 0) {
        return nullptr;
    }
    return object.transform().GetChild(0)->gameObject().GetComponent<Platform::Text>();
}

}  // namespace

// The strings are the keys the visitor sees, spelled like the members down to the triple n of
// autoConnnectBtnObject. Change a key only together with the data that uses it.
void GameSceneManager::Fields(Platform::FieldVisitor& visitor) {
    visitor.Field("topAnimationImage1", topAnimationImage1);
    visitor.Field("topAnimationNumText1", topAnimationNumText1);
    visitor.Field("topAnimationImage2", topAnimationImage2);
    visitor.Field("topAnimationNumText2", topAnimationNumText2);
    visitor.Field("topAnimationImage3", topAnimationImage3);
    visitor.Field("topAnimationNumText3", topAnimationNumText3);
    visitor.Field("topAnimationImage4", topAnimationImage4);
    visitor.Field("topAnimationNumText4", topAnimationNumText4);
    visitor.Field("beginStageAnimationLabel", beginStageAnimationLabel);
    visitor.Field("loseTemplateObject", loseTemplateObject);
    visitor.Field("winTemplateObject", winTemplateObject);
    visitor.Field("pauseTemplateObject", pauseTemplateObject);
    visitor.Field("removeNumLabelObject", removeNumLabelObject);
    visitor.Field("refreshBtnObject", refreshBtnObject);
    visitor.Field("autoConnnectBtnObject", autoConnnectBtnObject);
    visitor.Field("useBombBtnObject", useBombBtnObject);
    visitor.Field("levelLabel", levelLabel);
    visitor.Field("scoreLabel", scoreLabel);
    visitor.Field("bottomBar", bottomBar);
    visitor.Field("topBar", topBar);
    visitor.Field("explosionObject", explosionObject);
}

// The size is the local size times the accumulated scale, not the distance between corners: a 200
// by 50 rectangle at scale 0.01 gives 2 by 0.5. Under rotation the result is therefore not a
// bounding box.
Platform::Rect GameSceneManager::GetWorldRect(Platform::RectTransform& rectTransform) {
    const std::array<Platform::Vector3, 4> corners = rectTransform.GetWorldCorners();
    const Platform::Rect local = rectTransform.rect();
    const Platform::Vector3 scale = rectTransform.transform().lossyScale();
    return {corners[0].x, corners[0].y, local.width * scale.x, local.height * scale.y};
}

// The view and both margins have to be ready before InitGameData, which lays the board out with
// them. Both bars must be set in the layout, since they are dereferenced here.
void GameSceneManager::Awake() {
    Platform::GameObject* cameraObject = Platform::GameObject::Find("MainCamera");
    view_ = RunningView(cameraObject != nullptr ? cameraObject->GetComponent<Platform::Camera>()
                                                : nullptr);

    marginTop = GetWorldRect(Platform::RectTransform::Of(*topBar)).y;
    const Platform::Rect tools = GetWorldRect(Platform::RectTransform::Of(*bottomBar));
    marginBottom = (tools.y + tools.height) - tools.height;

    // The listener belongs to the button, not to this object, so it captures a reference that it
    // asks for the scene at each click instead of a bare pointer.
    Platform::ObjectRef<GameSceneManager> self(this);
    if (auto* pause = Platform::GameObject::Find("PauseBtn")) {
        if (auto* button = pause->GetComponent<Platform::Button>()) {
            // The click only stops play. The popup comes from the GamePause message registered
            // below.
            button->onClick.AddListener([self] {
                if (GameSceneManager* scene = self.get()) {
                    scene->gameStatus = GameStatus::Popup;
                }
            });
        }
    }
    // The press actions the layout's buttons name.
    RegisterMessage("GamePause", [this](const std::string&) { GamePause(); });
    RegisterMessage("RefreshMap", [this](const std::string&) { RefreshMap(); });
    RegisterMessage("AutoConnnect", [this](const std::string&) { AutoConnnect(); });
    RegisterMessage("UseBomb", [this](const std::string&) { UseBomb(); });

    // Whatever stops the board from being made (a store or a disk that fails) leaves no level
    // to play: the clock must not run on an empty board.
    try {
        InitGameData();
    } catch (const std::exception& error) {
        LevelUnavailable(error);
    }
}

// The order matters: the map gives the number of filled cells, that number and the difficulty give
// the time limit, and the tiles come after the session because they refer to the cells of its
// board.
void GameSceneManager::InitGameData() {
    Platform::Time::SetTimeScale(1.0f);
    const int stored = Read(PreferenceKeys::CurrentGameLevel);
    // Levels count from 1: a stored 0 or -3 starts level 1, a stored 7 starts level 7.
    gameLevels = stored <= 1 ? 1 : stored;
    Write(PreferenceKeys::GameSuspendNum, 1);
    Platform::Log::Info("当前关卡:" + std::to_string(gameLevels));

    mapInfo = GameDataManager::PlayableMapInfo(gameLevels, view_);
    // Cleared only once the map has been obtained. If a later step throws, Awake's handler sets it
    // again.
    levelUnavailable_ = false;
    const std::int32_t filled = TesselExtensions::NeedFillBlockNum(mapInfo.m_blockBaseInfoList);
    const float timeLimit = LevelClock::TimeLimitSeconds(
        filled, LevelClock::DifficultyOf(Read(PreferenceKeys::GameModel)));
    session =
        PlaySession(Board(GameDataManager::BlockInfoListByBaseInfo(
                        mapInfo, GameDataManager::MarginLeft(), marginTop, marginBottom, view_)),
                    timeLimit, mapInfo);
    BuildTiles();
    // A selection kept from an earlier session would point into cells that the assignment above
    // has replaced, and a leftover pair count would hold back the end of the new level.
    preSelectedBlock = nullptr;
    pairsToShow_ = 0;
    ShowHeaderSlots();
}

// The player hears why on the level map and chooses again; a run without a player fails.
void GameSceneManager::LevelUnavailable(const std::exception& reason) {
    // This flag keeps Start from playing the opening and Update from running the clock while the
    // level map is still loading.
    levelUnavailable_ = true;
    Platform::Log::Error(reason.what());
    PlayerNotices::Post(PlayerNotices::LevelUnavailableText(gameLevels, reason), LevelMapScene);
    Platform::Application::FailHeadlessRun();
    Platform::SceneManager::LoadSceneAsync(LevelMapScene);
}

// Each tile is made from a reference to its cell, and TileOf compares cell addresses. The board's
// vectors must therefore not reallocate while these tiles are in use; after such a change the
// tiles have to be built again.
void GameSceneManager::BuildTiles() {
    tiles_.clear();
    std::vector<std::vector<BlockInfo>>& rows = session.board().m_blockInfoList;
    // With the room reserved, adding a row does not move the rows already built.
    tiles_.reserve(rows.size());
    for (std::vector<BlockInfo>& row : rows) {
        std::vector<BlockTile>& tileRow = tiles_.emplace_back();
        tileRow.reserve(row.size());
        for (BlockInfo& cell : row) {
            tileRow.emplace_back(cell);
        }
    }
}

// The cell's own index is only a first guess, x being the column and y the row: a cell at x 3, y 1
// is looked for in tiles_[1][3]. The address decides, so a cell of another board with the same
// index is not mistaken for this one.
BlockTile* GameSceneManager::TileOf(const BlockInfo& block) {
    const auto row = static_cast<std::size_t>(block.blockIndex.y);
    const auto column = static_cast<std::size_t>(block.blockIndex.x);
    if (row < tiles_.size() && column < tiles_[row].size() &&
        &tiles_[row][column].block() == &block) {
        return &tiles_[row][column];
    }
    // Reached when the index does not lead to the cell itself. The search by address still finds a
    // cell whose stored index differs from its place.
    for (std::vector<BlockTile>& tileRow : tiles_) {
        for (BlockTile& tile : tileRow) {
            if (&tile.block() == &block) {
                return &tile;
            }
        }
    }
    return nullptr;
}

// Entry k here and entry k of HeaderCounts are the same slot. An entry is null when the layout
// leaves it unset, so callers test each one.
std::array<Platform::Image*, 4> GameSceneManager::HeaderImages() const {
    return {topAnimationImage1.get(), topAnimationImage2.get(), topAnimationImage3.get(),
            topAnimationImage4.get()};
}

std::array<Platform::Text*, 4> GameSceneManager::HeaderCounts() const {
    return {topAnimationNumText1.get(), topAnimationNumText2.get(), topAnimationNumText3.get(),
            topAnimationNumText4.get()};
}

// Fills the slots from the level as dealt; UpdateHeaderCounts later puts in the live numbers. With
// three kinds, slots 0 to 2 are shown and slot 3 is hidden; kinds after the fourth get no slot.
void GameSceneManager::ShowHeaderSlots() {
    const std::array<Platform::Image*, 4> images = HeaderImages();
    const std::array<Platform::Text*, 4> counts = HeaderCounts();
    const std::vector<KindCountEntry> kinds =
        TesselExtensions::AnimationNameInvertedOrder(mapInfo.m_blockBaseInfoList);
    headerKinds_.clear();
    for (std::size_t k = 0; k < images.size(); ++k) {
        // A level with fewer kinds hides the slots it has nothing for.
        const bool used = k < kinds.size();
        if (Platform::Text* count = counts[k]) {
            count->gameObject().SetActive(used);
            if (used) {
                count->text = kinds[k].count;
            }
        }
        if (Platform::Image* image = images[k]) {
            image->gameObject().SetActive(used);
            if (used) {
                image->sprite = BlockTile::AnimalSprite(kinds[k].name);
            }
        }
        // Recorded even when the slot's image or text is missing, so that index k in headerKinds_
        // stays slot k.
        if (used) {
            headerKinds_.push_back(kinds[k].name);
        }
    }
}

// The opening status keeps Update from counting time or reading input until LoadGameScene runs.
// The bars are hidden only now, after Awake has measured them.
void GameSceneManager::Start() {
    gameStatus = GameStatus::OpeningAnimation;
    bottomBar->SetActive(false);
    topBar->SetActive(false);
    if (levelUnavailable_) {
        return;
    }
    PlayOpeningAnimation();
    if (auto* canvas = Platform::GameObject::Find("Canvas")) {
        Platform::Log::Info("ddd:" +
                            FloatText(GetWorldRect(Platform::RectTransform::Of(*canvas)).height));
    }
}

void GameSceneManager::PlayOpeningAnimation() {
    Platform::Text& label = *beginStageAnimationLabel;
    // When the text is missing, the label keeps what the layout gave it and the opening still
    // plays.
    if (std::optional<std::string> format = Localized("levelInfo")) {
        label.text = FormatText(*format, std::to_string(gameLevels));
    }
    if (Platform::GameObject* counter = removeNumLabelObject.get()) {
        Platform::Text* caption = FirstChildText(*counter);
        std::optional<std::string> text = Localized("removeNum");
        if (caption != nullptr && text) {
            caption->text = *text;
        }
    }
    auto* opening = label.gameObject().GetComponent<StageOpening>();
    // Without a StageOpening nothing here would call LoadGameScene, and the level would stay in
    // its opening status for good, so this fails loudly.
    if (opening == nullptr) {
        throw std::runtime_error("the opening label has no StageOpening");
    }
    Platform::ObjectRef<GameSceneManager> self(this);
    Platform::ObjectRef<Platform::GameObject> labelObject(&label.gameObject());
    // Either object may be gone by the time the animation ends, so both are held as references.
    // The label is removed whether or not the scene still exists.
    opening->AddListener([self, labelObject] {
        Platform::GameObject::Destroy(labelObject.get());
        if (GameSceneManager* scene = self.get()) {
            scene->LoadGameScene();
        }
    });
}

// Play begins here: the clock starts counting with the next Update that finds the status Normal.
void GameSceneManager::LoadGameScene() {
    bottomBar->SetActive(true);
    topBar->SetActive(true);
    Platform::GameObject* ring = Platform::GameObject::Find("CircleBarAnimation");
    progressAnimationBar = ring != nullptr ? ring->GetComponent<Platform::Image>() : nullptr;
    gameStatus = GameStatus::Normal;
    FillBlockToScene(false);
    UpdateGameUI();
    // The dealt board gets the same check as a changed one, so a deal without a joinable pair is
    // pointed out before the first move.
    CheckForDeadBoard();
}

// Pass false for the first showing, as LoadGameScene does, and true to refresh tiles already
// shown. Cells of any type but BlockType_Fill are left untouched.
void GameSceneManager::FillBlockToScene(bool isUpdate) {
    for (std::vector<BlockTile>& row : tiles_) {
        for (BlockTile& tile : row) {
            if (tile.block().blockType != BlockType_Fill) {
                continue;
            }
            if (isUpdate) {
                tile.UpdateTexture();
            } else {
                tile.fillTexture();
            }
        }
    }
}

void GameSceneManager::Update() {
    if (levelUnavailable_) {
        return;
    }
    // Comes first so that an end reached in the previous frame is handled before more time is
    // counted or another tap is read. It may change the status, which is why the status is tested
    // after it.
    CheckGameStatus();
    if (gameStatus != GameStatus::Normal) {
        return;
    }
    // Time reaches the session only past the test above, so the clock stands still during the
    // opening and under a popup.
    session.Advance(Platform::Time::deltaTime());
    // Left alone, the screen wakes for the ring's next tick and for the end of the time.
    Platform::FrameLoop::StepWithin(session.SecondsToNextTick());
    UpdateGameElement();
    TapStep();
    KeyStep();
}

// Uses the share of time at the last tick, not the exact one, so the ring moves in steps and
// Update need not wake the screen between ticks for it.
void GameSceneManager::UpdateGameElement() {
    if (Platform::Image* ring = progressAnimationBar.get()) {
        ring->fillAmount = session.TickedTimeLeftShare();
    }
}

void GameSceneManager::CheckGameStatus() {
    if (gameStatus != GameStatus::Normal) {
        return;
    }
    // While the last joined pair is still being squeezed, pairsToShow_ is 1 and the session is
    // told false. The question is put again in each Normal frame until an end comes back.
    const std::optional<LevelEnd> end = session.CheckEnd(pairsToShow_ == 0);
    if (!end) {
        return;
    }
    // Set before the popup opens: the test at the top then keeps the next frame from opening a
    // second one.
    gameStatus = GameStatus::Popup;
    if (end->won) {
        GameWin();
    } else {
        GameLose();
    }
}

// Takes the stars from the end the session has recorded; without one the popup shows 0 stars.
void GameSceneManager::GameWin() {
    const std::optional<LevelEnd>& end = session.end();
    ShowEndOfLevelPopup(winTemplateObject, true, session.score(), end ? end->stars : 0);
}

void GameSceneManager::GameLose() {
    ShowEndOfLevelPopup(loseTemplateObject, false, session.score(), 0);
}

void GameSceneManager::ShowWinPopup(std::int32_t score, std::int32_t stars) {
    // These two calls do not pass through CheckGameStatus, which otherwise sets this status, so
    // they stop play themselves.
    gameStatus = GameStatus::Popup;
    ShowEndOfLevelPopup(winTemplateObject, true, score, stars);
}

void GameSceneManager::ShowLosePopup(std::int32_t score) {
    gameStatus = GameStatus::Popup;
    ShowEndOfLevelPopup(loseTemplateObject, false, score, 0);
}

void GameSceneManager::ShowEndOfLevelPopup(const Platform::TemplateRef& popupTemplate, bool won,
                                           std::int32_t score, std::int32_t stars) {
    // The level is over: an armed bomb shows no longer (the popup stills the rest when it opens).
    ShowBombArmed(false);
    Platform::GameObject* popup = Platform::Instantiate(popupTemplate);
    // The figures go in before ShowPopupObject activates the popup, so they are there when it
    // opens.
    if (auto* status = popup->GetComponent<GamePopStatus>()) {
        status->showStarAchievement = won;
        status->currentScore = score;
        // A loss leaves the template's own star value alone.
        if (won) {
            status->starObtained = stars;
        }
    }
    GameCommon::ShowPopupObject(*popup);
    GameCommon::PlayAudioClip(won ? "tesselWin" : "tesselLose", &gameObject());
    // Raised before the coroutine starts, so whatever settles the ad can only lower it afterwards.
    interstitialPending = true;
    StartCoroutine(DelayShowInterstitialAds());
    // Optional: calling an empty std::function would throw. It comes last, so the listener finds
    // the popup already open.
    if (levelEnded) {
        levelEnded(won);
    }
}

// Sets the status itself, so a pause that does not come from a click on the button stops play too.
void GameSceneManager::GamePause() {
    gameStatus = GameStatus::Popup;
    Platform::GameObject* popup = Platform::Instantiate(pauseTemplateObject);
    GameCommon::ShowPopupObject(*popup);
}

// Unlike the other popups, this one's template is found by name and not through a layout field.
// Its text is set for the given tool before the popup is shown.
void GameSceneManager::ShowExchangeView(GamePropStatus type) {
    gameStatus = GameStatus::Popup;
    Platform::GameObject* popup = Platform::Layout::Instantiate(GameExchange::TemplateName);
    popup->name = "GameExchange";
    if (auto* exchange = popup->GetComponent<GameExchange>()) {
        exchange->updateContentTextLabel(type);
    }
    GameCommon::ShowPopupObject(*popup);
}

// The board stands still under a popup: the armed bomb's button stops beating (its glow stays),
// and so does the shuffle's hint; both beat again once the play goes on.
void GameSceneManager::PopupOpened() {
    gameStatus = GameStatus::Popup;
    // Only the beat stops. The session keeps the bomb armed, and PopupClosed reads that to start
    // the beat again.
    StopBombBeat();
    StopShufflePulse();
}

void GameSceneManager::PopupClosed() {
    gameStatus = GameStatus::Normal;
    // Once the level has ended, neither button starts beating again.
    if (session.end()) {
        return;
    }
    if (session.armedTool() == GamePropBomb) {
        ShowBombArmed(true);
    }
    Board& board = session.board();
    // An empty board has no joinable pair either, but it is cleared, not stuck, so tiles must
    // remain for the hint to show.
    if (board.FilledCount() > 0 && !board.FindFirstJoinablePair()) {
        PulseShuffleButton();
    }
}

// Reads the session and the tool stocks afresh each time, so a reward gained in a popup shows at
// the next call. Missing objects are passed over one by one, and the rest is still updated.
void GameSceneManager::UpdateGameUI() {
    if (Platform::GameObject* counter = removeNumLabelObject.get()) {
        if (auto* label = counter->GetComponent<Platform::Text>()) {
            label->text = std::to_string(session.board().RemovedCount());
        }
    }
    UpdateBottomToolsBar(refreshBtnObject.get(), GameData::RefreshMapNum());
    UpdateBottomToolsBar(autoConnnectBtnObject.get(), GameData::AutoConnectNum());
    UpdateBottomToolsBar(useBombBtnObject.get(), GameData::UseBombNum());
    UpdateHeaderCounts();
    // Without a label or a translation the old text stays.
    const auto show = [](Platform::Text* label, const char* key, std::int32_t value) {
        std::optional<std::string> format = Localized(key);
        if (label != nullptr && format) {
            label->text = ColouredFormat(*format, std::to_string(value), CaptionColor, ValueColor);
        }
    };
    show(levelLabel.get(), "hudLevel", gameLevels);
    show(scoreLabel.get(), "hudScore", session.score());
}

// Counts the live board anew for each goal instead of subtracting at every removal, so no kind of
// move can make the numbers drift. A goal of 12 tiles shows 8 after two of its pairs are gone.
void GameSceneManager::UpdateHeaderCounts() {
    const std::array<Platform::Text*, 4> counts = HeaderCounts();
    const std::array<Platform::Image*, 4> images = HeaderImages();
    for (std::size_t k = 0; k < headerKinds_.size() && k < counts.size(); ++k) {
        int left = 0;
        for (const std::vector<BlockInfo>& row : session.board().m_blockInfoList) {
            left +=
                static_cast<int>(std::count_if(row.begin(), row.end(), [&](const BlockInfo& cell) {
                    return cell.blockType == BlockType_Fill &&
                           cell.animationName == headerKinds_[k];
                }));
        }
        if (counts[k] != nullptr) {
            counts[k]->text = std::to_string(left);
        }
        // A goal met greys its animal out.
        if (images[k] != nullptr) {
            // Assigned at every refresh, null included, so the grey does not outlast a count of
            // zero.
            images[k]->material =
                left == 0 ? Platform::Resources::Load<Platform::Material>(GameMaterials::Gray)
                          : nullptr;
        }
    }
}

void GameSceneManager::UpdateBottomToolsBar(Platform::GameObject* toolsGameObect, int showNum) {
    if (toolsGameObect == nullptr) {
        return;
    }
    // Loaded once and shared by the button's images. A count of 0 or -2 takes the grey material; a
    // count of 3 takes null, which removes an earlier grey.
    const std::shared_ptr<Platform::Material> material =
        showNum <= 0 ? Platform::Resources::Load<Platform::Material>(GameMaterials::Gray) : nullptr;
    // A path the button does not have, or a child without an image, is skipped, so buttons may be
    // built differently.
    for (const char* path : {"Button", "Icon", "CircleBg/Circle", "CircleBg/Circle/Circle"}) {
        if (Platform::Transform* child = toolsGameObect->transform().Find(path)) {
            if (auto* image = child->gameObject().GetComponent<Platform::Image>()) {
                image->material = material;
            }
        }
    }
    if (Platform::Transform* child = toolsGameObect->transform().Find("CircleBg/Text")) {
        if (auto* label = child->gameObject().GetComponent<Platform::Text>()) {
            // A stock below zero reads "0", in step with the grey look above.
            label->text = std::to_string(std::max(showNum, 0));
        }
    }
}

}  // namespace TesselGame
