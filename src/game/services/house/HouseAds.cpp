/*
 * Answers the local ad network with a house ad, taken from the scene or loaded when there is none.
 * Serve finds or makes it and Open keeps the callback; Begin then shows the window if there is
 * one, otherwise the popup of pages. A request that comes before Prepare has finished waits in
 * `pending`. Both kinds end in Close, which runs the callback.
 */
#include "game/services/house/HouseAds.h"

#include "backends/AdNetwork.h"
#include "engine/scene/Phase.h"
#include "engine/scene/Type.h"
#include "game/menus/kit/ShowHideUIElement.h"
#include "game/menus/lists/ScrollSnap.h"
#include "game/menus/widgets/PageMarker.h"
#include "game/services/house/AdMessage.h"
#include "game/services/house/InAdWindow.h"

namespace talvoran {

namespace {

void ServeTheLocalNetwork() {
    backends::AdNetwork::ServeHouseAds(
        [](const std::string&, std::function<void()> closed) { return HouseAds::Serve(std::move(closed)); });
}
const PhaseHook serving(Phase::BeforeFirstScene, ServeTheLocalNetwork);

}  // namespace

void HouseAds::Describe(Type<HouseAds>& type) {
    type.Field<&HouseAds::store>()
        .Field<&HouseAds::pages>()
        .Field<&HouseAds::pins>()
        .Field<&HouseAds::opening>()
        .Field<&HouseAds::window>()
        .Field<&HouseAds::cover>();
}
TALVORAN_COMPONENT(HouseAds);

bool HouseAds::Serve(std::function<void()> closed) {
    // Inactive objects are searched too, so a hidden house ad is used again and not doubled.
    Ref<HouseAds> ads = FindComponent<HouseAds>(Include::Inactive);
    if (!ads) {
        // A popup of the scene's own would be the one shown in place of a second.
        const Ref<Object> made = LoadResource(AdMessage::Instance() ? "HouseWindow" : "HouseAds");
        // False means that nothing was shown, and `closed` is then not called.
        if (!made) return false;
        ads = Instantiate(made)->Get<HouseAds>();
    }
    ads->Open(std::move(closed));
    return true;
}

Routine HouseAds::Prepare() {
    // Its pages are all there only now.
    if (pages) pages->Setup();
    if (pins && pages) pins->Setup(pages->Owner().FindChild("Pages")->ChildCount());
    // The window lays itself out and hides as it starts, which may come after this.
    if (window) co_await NextFrame();
    started = true;
    if (std::exchange(pending, false)) Begin();
}

void HouseAds::Open(std::function<void()> closed) {
    // Ends an earlier request first, so its callback still runs before the new one takes its
    // place.
    Close();
    onClosed = std::move(closed);
    if (started)
        Begin();
    else
        pending = true;
}

void HouseAds::Begin() {
    if (window) {
        if (cover) cover->SetActive(true);
        return window->Show([this] { Close(); });
    }
    const int count = pages->Owner().FindChild("Pages")->ChildCount();
    // With three pages and a counter at 4, this shows page 1 and leaves 5 for the next time.
    // Without pages the counter stays as it is and nothing is divided by zero.
    const int page = count > 0 ? (*promotion)++ % count : 0;
    pages->MoveToIndex(page);
    pins->SetPage(page);
    store->Show([this] { Close(); }, {});
    if (opening) opening->Show();
}

void HouseAds::Close() {
    if (cover) cover->SetActive(false);
    // The callback is taken out before it runs, so a second Close, such as the one on destruction,
    // finds nothing to call.
    if (const std::function<void()> closed = std::exchange(onClosed, {})) closed();
}

}  // namespace talvoran
