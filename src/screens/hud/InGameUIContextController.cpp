/*
 * Translates the signals of a run into calls on the display context and on four helpers: the
 * heartbeat, the death hand and two trick announcers. `Load` must come before `Construct`, which
 * builds the helpers from the loaded references and then subscribes; `Initialize` hands the
 * colours to the context. Health reaches the fill by polling in `Tick`, while the other changes
 * arrive as signals. Start, game over and reanimation share `CalmDown` as their common reset.
 */
#include "screens/hud/InGameUIContextController.h"

#include "core/signals/ContactSignals.h"
#include "core/signals/EconomySignals.h"
#include "core/signals/HealthSignals.h"
#include "core/signals/MenuSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/VehicleSignals.h"
#include "core/state/CoreStateData.h"
#include "core/utils/StringExtensions.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/container/Container.h"
#include "engine/data/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "level/GameControllerSettings.h"
#include "progress/PlayerData.h"
#include "screens/hud/InGameUIContext.h"

namespace game {
namespace {

// Seconds. In a level run the counters wait for the mission's notice to be read.
constexpr float CountersSlideDuration = 0.3f;
constexpr float EndlessCountersDelay = 0.9f;
constexpr float LevelCountersDelay = 2;

constexpr engine::Color Red{1, 0, 0};
constexpr engine::Color White{1, 1, 1};

} // namespace

// The colours and durations have defaults in the class. The references start as null and are used
// without a check later on, so they are required.
void InGameUIContextController::Load(engine::Fields& fields) {
    fields.Read("LifeDisplayNormalColor", _lifeDisplayNormalColor);
    fields.Read("LifeDisplayReplenishColor", _lifeDisplayReplenishColor);
    fields.Read("LifeDisplayCiritalColor", _lifeDisplayCiritalColor);
    fields.Read("ShowSpinPanelDuration", _showSpinPanelDuration);
    fields.Read("ShowAirPanelDuration", _showAirPanelDuration);
    fields.Require("LifeDrainParticles", _lifeDrainParticles);
    fields.Require("DeathArmAnimator", _deathArmAnimator);
    fields.Require("PulseLineRenderer", _pulseLineRenderer);
    fields.Require("NoFlashersBlinkParticles", _noFlashersBlinkParticles);
    fields.Require("ImageFlasherButton", _imageFlasherButton);
}

void InGameUIContextController::Construct(engine::Container& container) {
    GetEngine().Log().Info("InGameMenuContextController->Construct");
    // Has to come first: the helpers below dereference the injected objects, and `On` needs the
    // signal bus.
    container.Inject(_context, _playerData, _signalBus, _coreStateData, _gameSettings, _texts, _tweens);
    engine::Random& random = GetEngine().Renderer().EffectRandom();
    _heartbeat.emplace(*_pulseLineRenderer, *_playerData, *_tweens, random);
    _deathHand.emplace(*_context, *_deathArmAnimator, *_lifeDrainParticles, _gameSettings->DeathHandStartDelay);
    _spins.emplace(_context->SpinPanel, "TK_SPIN_DESC_", _showSpinPanelDuration, *_texts, *_tweens, random);
    _air.emplace(_context->AirPanel, "TK_AIR_DESC_", _showAirPanelDuration, *_texts, *_tweens, random);
    // Subscribing comes after the helpers are made, because the handlers dereference the optionals
    // without asking whether they hold a value.
    SubscribeToRun();
    SubscribeToHealth();
    SubscribeToCounters();
}

void InGameUIContextController::Initialize() {
    _context->SetColors(_lifeDisplayNormalColor, _lifeDisplayReplenishColor, _lifeDisplayCiritalColor);
    _context->SetDislpayColor(_lifeDisplayNormalColor);
}

void InGameUIContextController::Tick() {
    // While the run stands still the fill keeps its last value.
    if (_coreStateData->IsRunMoving())
        _context->EnergyDisplayFillAmount.Set(_playerData->Hp());
}

void InGameUIContextController::Dispose() {
    // The handlers capture `this`, so they must be gone before the component is.
    _subscriptions.Clear();
}

void InGameUIContextController::SubscribeToRun() {
    On<SignalCoreGameStart>([this](const auto& start) { OnGameStart(start.GameType); });
    On<SignalCoreGameOver>([this] {
        _heartbeat->Stop();
        CalmDown();
    });
    On<SignalCoreReanimate>([this] { OnReanimate(); });
    // Spins are turned into points here: with a reward of 50, two spins are announced as 100. The
    // air signal's count is passed on unchanged.
    On<SignalGamePlayerSpin>(
        [this](const auto& spin) { _spins->Announce(spin.SpinsCount * _gameSettings->SpinPointsReward); });
    On<SignalGamePlayerAir>([this](const auto& air) { _air->Announce(air.AirCount); });
}

void InGameUIContextController::SubscribeToHealth() {
    On<SignalGameHpStationInvisible>([this] {
        _context->ShowHpDisplay();
        _heartbeat->Start();
    });
    // Stops just the pulse. The hand, the tricks and the critical look are left to `CalmDown` on
    // `SignalCoreGameOver`.
    On<SignalCoreGameOverPrepare>([this] { _heartbeat->Stop(); });
    On<SignalGamePlayerImpactObstacle>([this](const auto& impact) {
        // Hits on other parts of the player cause no flash.
        if (impact.PlayerPartType == PlayerPartType::Body)
            _context->PlayLifeDisplayDamage(_playerData->Hp());
    });
    On<SignalGameMedicineCollideHpDisplay>([this] { OnMedicineCollideDisplay(); });
    On<SignalCoreCriticalHp>([this](const auto& health) { SetCritical(health.IsCritical); });
    On<SignalCoreSetDrainPlayerHp>([this](const auto& drain) { _deathHand->OnDrain(drain); });
    // The drops stop while a pause has the display switched off.
    On<SignalCoreStateChange>([this](const auto& change) {
        if (change.CoreStateType == CoreStateType::Play)
            _deathHand->Resume();
    });
}

void InGameUIContextController::SubscribeToCounters() {
    // Brings in the counters of a level run, for which `OnGameStart` leaves them hidden. An
    // endless run does not wait for this signal.
    On<SignalMenuPatientTabletDeactivate>(
        [this] { _context->SetActiveCurrentTabletsPanel(true, CountersSlideDuration, LevelCountersDelay); });
    // The count replaces the one on show and is not added to it. Item types other than these two
    // are ignored.
    On<SignalCoreUpdateCurrentItems>([this](const auto& items) {
        if (items.ItemType == ItemType::Tablet)
            _context->SetTabletsCount(items.Count, true);
        else if (items.ItemType == ItemType::Panacea)
            _context->SetPanaceaCount(items.Count, true);
    });
    On<SignalCoreUpdateFlashers>([this](const auto& flashers) { OnUpdateFlashers(flashers.Count); });
}

void InGameUIContextController::OnGameStart(GameType gameType) {
    // Must precede `HideLifeDisplay`: killing a medicine jump puts the display back at its shown
    // position, which would undo the hiding.
    _context->KillAllThisTweens();
    _context->HideLifeDisplay();
    CalmDown();
    // The counters go back to zero without a pulse, since nothing has been collected.
    _context->SetTabletsCount(0, false);
    _context->SetPanaceaCount(0, false);
    _context->IsShowLevelResources.Set(gameType == GameType::Level);
    // With no duration and no delay the panel is put away at once, so the slide ordered next for
    // an endless run starts from the hidden position.
    _context->SetActiveCurrentTabletsPanel(false, 0, 0);
    if (gameType == GameType::Endless)
        _context->SetActiveCurrentTabletsPanel(true, CountersSlideDuration, EndlessCountersDelay);
}

// Unlike a new run, this keeps the counters and the place of the health display.
void InGameUIContextController::OnReanimate() {
    CalmDown();
    _heartbeat->Start();
}

void InGameUIContextController::CalmDown() {
    _deathHand->Hide();
    _spins->Hide();
    _air->Hide();
    // Paints the normal colour without a fade. `SetCritical` below is still needed: it replaces a
    // colour tween that may be heading for the critical colour, and it resets the flag, the
    // progress and the drops.
    _context->SetDislpayColor(_lifeDisplayNormalColor);
    SetCritical(false);
}

void InGameUIContextController::SetCritical(bool isCritical) {
    _context->SetCriticalLife(isCritical);
    _deathHand->SetDropsColor(isCritical ? _lifeDisplayCiritalColor : _lifeDisplayNormalColor);
}

// Health is asked twice because it may cross the critical limit during the 0.7 seconds of the
// jump. The first answer picks the colour that the jump ends on; the second brings the flag and
// the progress into line when it completes.
void InGameUIContextController::OnMedicineCollideDisplay() {
    _context->JumpLifeDisplayUp(_playerData->IsCriticalHp()).OnComplete([this] {
        _context->SetCriticalLife(_playerData->IsCriticalHp());
    });
}

void InGameUIContextController::OnUpdateFlashers(int count) {
    const CoreStateType state = _coreStateData->StateType;
    // Balance changes in other states, such as the main menu, are not shown.
    if (state != CoreStateType::Play && state != CoreStateType::Pause)
        return;
    _context->ActivateFlashersCountBlink(count);
    // Only an empty balance goes on to the particles and the red button.
    if (count > 0)
        return;
    // Clearing first removes drops left from an earlier blink, so the effect starts afresh.
    _noFlashersBlinkParticles->Clear();
    _noFlashersBlinkParticles->Play();
    // Red after 0.2 seconds and white again after 0.6. Replacing the held sequence keeps two of
    // them from tinting the button at once.
    _imageFlasherButtonColorSequence.Replace(_tweens->Sequence())
        .Append(_tweens->Tint(*_imageFlasherButton, Red, 0.2f))
        .Append(_tweens->Tint(*_imageFlasherButton, White, 0.4f));
}

} // namespace game
