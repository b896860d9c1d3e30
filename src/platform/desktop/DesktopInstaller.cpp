/*
 * Binds the desktop implementations to the platform interfaces, so that the game can ask for a
 * store or a clock without naming the platform. The settings and panels bound first are what
 * services such as `DesktopAdvertising` take in their constructors.
 */
#include "platform/desktop/DesktopInstaller.h"

#include "engine/Engine.h"
#include "engine/container/Container.h"
#include "platform/desktop/DesktopAdvertising.h"
#include "platform/desktop/DesktopAlertDialogs.h"
#include "platform/desktop/DesktopQuitter.h"
#include "platform/desktop/DesktopSettings.h"
#include "platform/desktop/DesktopStore.h"
#include "platform/desktop/GameClock.h"
#include "platform/desktop/Replies.h"
#include "platform/desktop/SystemUrlOpener.h"
#include "platform/desktop/analytics/FileAnalytics.h"
#include "platform/desktop/panels/DesktopPanels.h"
#include "platform/desktop/play/LocalAccount.h"
#include "platform/desktop/play/LocalLeaderboards.h"
#include "platform/desktop/play/LocalSavedGames.h"

namespace platform {

namespace {

// Opens addresses through a function given from outside. The function must not be empty, since
// calling an empty `std::function` throws; the installer tests `OpenUrl` before it builds one.
class DelegatedUrlOpener final : public UrlOpener {
public:
    explicit DelegatedUrlOpener(std::function<void(const std::string&)> open) : _open(std::move(open)) {}

    void Open(const std::string& url) override { _open(url); }

private:
    std::function<void(const std::string&)> _open;
};

} // namespace

void DesktopInstaller::operator()(engine::Container& container) const {
    auto& engine = container.Resolve<engine::Engine>();
    container.BindValue(engine.Data("settings/desktop").As<DesktopSettings>());
    container.BindSingle<Replies>();
    container.BindSingle<DesktopPanels>();

    // Built by hand because `StartTime` belongs to the installer; the value is bound first and
    // then offered under its interface.
    container.BindAsIs<TrustedClock>(container.BindValue(GameClock(StartTime, engine.Clock())));
    // A given `OpenUrl` takes the place of the system's opener, so only one `UrlOpener` is ever
    // bound here.
    if (OpenUrl)
        container.BindAsIs<UrlOpener>(container.BindValue(DelegatedUrlOpener(OpenUrl)));
    else
        container.BindCached<UrlOpener, SystemUrlOpener>();
    container.BindCached<AlertDialogs, DesktopAlertDialogs>();
    container.BindCached<Quitter, DesktopQuitter>();
    container.BindCached<Advertising, DesktopAdvertising>();
    container.BindCached<Store, DesktopStore>();
    container.BindCached<SignInClient, LocalAccount>();
    container.BindCached<Leaderboards, LocalLeaderboards>();
    container.BindCached<SavedGames, LocalSavedGames>();
    container.BindCached<TypedAnalytics, TypedFileAnalytics>();
    container.BindCached<NamedAnalytics, NamedFileAnalytics>();
}

} // namespace platform
