#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Games/Common/RewardLatch.h"
#include "Games/Tessel/Scripts/Board/GamePropStatus.h"
#include "Games/Tessel/Scripts/Level/MapInfo.h"
#include "Games/Tessel/Scripts/Level/PlaySession.h"
#include "Games/Tessel/Scripts/Level/ViewMetrics.h"
#include "Games/Tessel/Scripts/Play/BlockTile.h"
#include "Games/Tessel/Scripts/Play/GameStatus.h"
#include "Games/Tessel/Scripts/Popup/ScreenBehindPopup.h"
#include "Platform/Base/Math.h"
#include "Platform/Core/Behaviour.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/TemplateRef.h"
#include "Platform/Core/Tween.h"

namespace Platform {
class GameObject;
class Image;
class LineRenderer;
class RectTransform;
class Text;
}  // namespace Platform

namespace TesselGame {

// The play screen: runs one level from its opening label to the win or the loss. Lives on the
// object "GameDataObject", where popups find it as the screen behind them: an open popup puts it
// in Popup, a closing one back in Normal, and a reward refreshes its texts (UpdateGameUI).
//
// It owns the level's PlaySession and one BlockTile per cell of its board. Taps are read from the
// pointer every frame in Normal and go to the session, which decides at once; the screen then
// squeezes the tapped tile and, when the squeeze ends, shows what the session decided: the new
// selection, or the pair's line and removal. The tools are the press actions of the tool bar's
// buttons ("RefreshMap", "AutoConnnect", "UseBomb", and "GamePause" for the pause button).
class GameSceneManager : public Platform::Behaviour, public ScreenBehindPopup {
public:
    // Delay between a joined pair's removal and the destruction of its tiles.
    static constexpr float kPairDestroyDelay = 0.01f;
    // The explosion effect: its scale and how long its copy lives.
    static constexpr float kExplosionScale = 0.2f;
    static constexpr float kExplosionSeconds = 0.5f;
    // The link line: its width, colour, and how long it stays once grown.
    static constexpr float kLineWidth = 0.1f;
    static constexpr const char* kLineColor = "FD7290";
    static constexpr float kLineHoldSeconds = 0.6f;
    // The shuffle button's pulse on a board without a joinable pair: its size at the peak and
    // the length of one beat.
    static constexpr float kShufflePulseScale = 1.15f;
    static constexpr float kShufflePulseSeconds = 0.8f;
    // Between the tool bar and the dead board's notice above it, in layout units.
    static constexpr float kNoticeGap = 24.0f;
    // The armed bomb's button: the glow behind it (a child of the button) and its beat.
    static constexpr const char* kArmedGlowName = "ArmedGlow";
    static constexpr float kBombPulseScale = 1.12f;
    static constexpr float kBombPulseSeconds = 0.5f;

    // --- Layout ---
    // The header's four slots: an animal kind of the level and its tile count.
    Platform::ObjectRef<Platform::Image> topAnimationImage1;
    Platform::ObjectRef<Platform::Text> topAnimationNumText1;
    Platform::ObjectRef<Platform::Image> topAnimationImage2;
    Platform::ObjectRef<Platform::Text> topAnimationNumText2;
    Platform::ObjectRef<Platform::Image> topAnimationImage3;
    Platform::ObjectRef<Platform::Text> topAnimationNumText3;
    Platform::ObjectRef<Platform::Image> topAnimationImage4;
    Platform::ObjectRef<Platform::Text> topAnimationNumText4;
    // The level's opening label; its StageOpening tells when its animation is over.
    Platform::ObjectRef<Platform::Text> beginStageAnimationLabel;
    Platform::TemplateRef loseTemplateObject;
    Platform::TemplateRef winTemplateObject;
    Platform::TemplateRef pauseTemplateObject;
    // Its label counts the removed tiles; its first child's label is the caption.
    Platform::ObjectRef<Platform::GameObject> removeNumLabelObject;
    Platform::ObjectRef<Platform::GameObject> refreshBtnObject;
    Platform::ObjectRef<Platform::GameObject> autoConnnectBtnObject;
    Platform::ObjectRef<Platform::GameObject> useBombBtnObject;
    Platform::ObjectRef<Platform::Text> levelLabel;
    Platform::ObjectRef<Platform::Text> scoreLabel;
    Platform::ObjectRef<Platform::GameObject> bottomBar;
    Platform::ObjectRef<Platform::GameObject> topBar;

    // --- Play ---
    // The level's rules: the live board, the selection, the armed tool, the score and the clock,
    // which counts only in Normal.
    PlaySession session;
    // The timer ring, found as "CircleBarAnimation" when the board is shown.
    Platform::ObjectRef<Platform::Image> progressAnimationBar;
    std::int32_t gameLevels = 1;
    // The selection as the screen shows it: the session's selection once its squeeze has ended;
    // null while nothing selected is shown.
    BlockInfo* preSelectedBlock = nullptr;
    // World y of the header bar's lower edge and of the tool bar's lower edge.
    float marginTop = 0.0f;
    float marginBottom = 0.0f;
    GameStatus gameStatus = GameStatus::Normal;
    // The level as dealt, for the board's geometry and the header; the session stores the result.
    MapInfo mapInfo;
    Platform::TemplateRef explosionObject;

    // Told once the win or loss popup has been opened: true for a win.
    std::function<void(bool won)> levelEnded;

    // --- Ads ---
    // An ad addressed to this screen has been shown to its end since the last close.
    RewardLatch reward;
    // From the end of a level until the interstitial that follows it is settled: not asked for
    // (no ads manager, or too soon after the last one), unavailable, or closed.
    bool interstitialPending = false;

    GameSceneManager();

    void Awake() override;
    void Start() override;
    void Update() override;
    void Fields(Platform::FieldVisitor& visitor) override;

    // --- Level ---
    void InitGameData();
    void PlayOpeningAnimation();
    void LoadGameScene();
    void FillBlockToScene(bool isUpdate);
    void CheckGameStatus();
    void UpdateGameElement();
    void UpdateGameUI() override;
    // Greys a tool button out at a count of 0 or less and shows max(showNum, 0).
    static void UpdateBottomToolsBar(Platform::GameObject* toolsGameObect, int showNum);
    void ShowExchangeView(GamePropStatus type);
    // The popups of the session's end.
    void GameWin();
    void GameLose();
    // Open the win or loss popup with these figures and store nothing: a screenshot's popups.
    void ShowWinPopup(std::int32_t score, std::int32_t stars);
    void ShowLosePopup(std::int32_t score);
    // False when the level's data could not be opened: the player is told and sent back to the
    // level map, and the screen shows no board.
    bool levelOpened() const { return !levelUnavailable_; }
    void GamePause();
    void PopupOpened() override;
    void PopupClosed() override;
    // A UI rectangle in world units: its lower-left corner and its scaled size.
    static Platform::Rect GetWorldRect(Platform::RectTransform& rectTransform);

    // --- Ads: host messages to "GameDataObject" ---
    void onReward(const std::string& message);
    void interstitialAdShow(const std::string& message);
    // After a shown interstitial: stores its time and tells the server ("userbehavior").
    void adsClose(const std::string& message);
    void noRewardAds(const std::string& message);
    void noInterstitialAds(const std::string& message);

    // --- Moves ---
    // Removes a joined pair and shows it: firstBlock is the one selected earlier, linePointList
    // its line.
    void ConnectTwoBlock(BlockInfo& firstBlock, BlockInfo& secondBlock,
                         const std::vector<GridPoint>& linePointList);
    void RefreshMap();
    void AutoConnnect();
    void UseBomb();
    // The tile shown for a cell of the session's board; null for a cell of another board.
    BlockTile* TileOf(const BlockInfo& block);
    // After every change of the board: when tiles remain and no pair joins, tells the player
    // once and makes the shuffle button pulse until the next change. Spends and changes nothing.
    void CheckForDeadBoard();
    // The cell under the keyboard's cursor; none until the first key that moves it.
    std::optional<GridPoint> keyboardCursor() const { return cursor_; }
    // The shuffle button pulses: the board has no joinable pair.
    bool shuffleHinted() const { return shufflePulse_.isPlaying(); }
    // The bomb's button glows and beats while the bomb is armed.
    bool bombShownArmed() const { return bombPulse_.isPlaying(); }

    // --- Effects ---
    void drawAnimationLine(const std::vector<GridPoint>& lineList);
    // The world points of a line through grid points, ring points hugging the board's edge.
    std::vector<Platform::Vector3> LinePositions(const std::vector<GridPoint>& lineList) const;
    // Six or eight hexadecimal digits (red, green, blue, alpha), optionally after "#". Throws
    // std::invalid_argument for anything else.
    static Platform::Color ToColor(std::string_view color);
    void PlayShakeAnimation();
    // A copy of explosionObject at (x, y, 0) for half a second.
    void PlayExplosion(Platform::Vector3 position);

private:
    void BuildTiles();
    // The header's four goal slots, left to right.
    std::array<Platform::Image*, 4> HeaderImages() const;
    std::array<Platform::Text*, 4> HeaderCounts() const;
    void ShowHeaderSlots();
    // The header's counts: the tiles of each goal's animal still on the board.
    void UpdateHeaderCounts();
    void TapStep();
    // What a tap on a cell does, from the pointer or the keyboard's cursor.
    void TapBlock(BlockInfo& tapped);
    // The keys in Normal: the cursor, its tap, the tools and the pause.
    void KeyStep();
    void MoveCursor(GridPoint step);
    // Taps the control as the pointer would, when the control is there to tap.
    static void PressControl(Platform::GameObject* control);
    // What the session decided about a tap, once the tapped tile's squeeze has ended.
    void ShowSettledTap(const TapChange& change);
    void ShowBombed(const TapChange& change);
    // The line and the removal of a pair the session has removed.
    void ShowPair(const JoinablePair& pair);
    // The common start of a tool: false (after the warning and the exchange popup) when it was
    // used up; otherwise a selection it dropped is shown dropped.
    bool ToolAvailable(const ToolChange& change, GamePropStatus type);
    void ShowDropped(BlockInfo* dropped);
    void ShowEndOfLevelPopup(const Platform::TemplateRef& popupTemplate, bool won,
                             std::int32_t score, std::int32_t stars);
    void LevelUnavailable(const std::exception& reason);
    Platform::Vector3 TileWorldPosition(const BlockInfo& block);
    void PulseShuffleButton();
    void StopShufflePulse();
    void KeepAboveToolBar(Platform::GameObject& toast);
    // The bomb's button shows whether the bomb is armed.
    void ShowBombArmed(bool armed);
    void PulseBombButton();
    // The armed bomb's button stops beating and rests, its glow still on.
    void StopBombBeat();

    Platform::Routine LineAnimation(std::vector<Platform::Vector3> pointVectorList,
                                    Platform::ObjectRef<Platform::LineRenderer> lineRenderer,
                                    Platform::ObjectRef<Platform::GameObject> lineObject);
    Platform::Routine DelayShowInterstitialAds();

    // One per cell of board, same rows and columns.
    std::vector<std::vector<BlockTile>> tiles_;
    // The view the board is shown in, taken as the scene wakes: camera and screen keep their size.
    ViewMetrics view_;
    bool levelUnavailable_ = false;
    // Pairs the session removed whose squeeze has not ended yet: the level ends only once the
    // player has seen every removal.
    int pairsToShow_ = 0;
    std::optional<GridPoint> cursor_;
    Platform::TweenHandle shufflePulse_;
    Platform::Vector3 shuffleRestScale_{1.0f, 1.0f, 1.0f};
    Platform::TweenHandle bombPulse_;
    Platform::Vector3 bombRestScale_{1.0f, 1.0f, 1.0f};
    // The animals of the header's slots, in slot order.
    std::vector<std::string> headerKinds_;
};

}  // namespace TesselGame
