/*
 * Shows a trick's panel on its first points and merely updates the counter while the hide timer is
 * alive. Further points restart the timer, so the panel leaves `_showDuration` seconds after the
 * last of them.
 */
#include "screens/hud/TrickAnnouncer.h"

#include "core/utils/StringExtensions.h"
#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"
#include "screens/hud/TrickPanel.h"

namespace game {

TrickAnnouncer::TrickAnnouncer(TrickPanel& panel, std::string keyPrefix, float showDuration,
                               const StringExtensions& texts, engine::Tweens& tweens, engine::Random& random)
    : _panel(panel),
      _keyPrefix(std::move(keyPrefix)),
      _showDuration(showDuration),
      _texts(texts),
      _tweens(tweens),
      _random(random) {}

void TrickAnnouncer::Announce(int points) {
    if (_hideTimer)
        _panel.SetCounter(points);
    else
        _panel.Show(RandomCaption(), points);
    _hideTimer.Replace(_tweens.DelayedCall(_showDuration, [this] { _panel.Hide(); }));
}

void TrickAnnouncer::Hide() {
    _hideTimer.Kill();
    _panel.Hide();
}

std::string TrickAnnouncer::RandomCaption() {
    const auto key = [this](int number) { return _keyPrefix + std::to_string(number); };
    int count = 0;
    // Counts keys from 0 up to the first gap: with 0, 1 and 3 present the count is 2, and caption
    // 3 is never found.
    while (_texts.IsKeyExist(key(count)))
        ++count;
    return _texts.Localize(key(_random.Range(0, count)));
}

} // namespace game
