/*
 * Mimics a store's review flow: the request is done as soon as it is returned, while the launch is
 * done when its card calls back.
 */
#include "backends/StoreReview.h"

#include "backends/Local.h"
#include "backends/LocalCard.h"
#include "engine/system/PerRun.h"

namespace talvoran::backends {

namespace {

class LocalStoreReview final : public StoreReview {
    std::shared_ptr<const Operation> RequestFlow() override {
        return std::make_shared<Operation>(Operation{true, IsSwitchedToFail("review") ? "StoreNotFound" : ""});
    }

    std::shared_ptr<const Operation> LaunchFlow() override {
        // Shared with the card's callback, so the operation outlives a caller that drops it early.
        const auto operation = std::make_shared<Operation>();
        const LocalCard card{
            "Thank you!", "A store's review form would open here. This copy belongs to no store, so nothing is sent.",
            0, [operation](bool) { operation->isDone = true; }};
        // Without a card there is no answer to wait for, so the operation ends here.
        if (!card.Show()) *operation = {true, "ScreenBusy"};
        return operation;
    }
};

PerRun<LocalStoreReview> local;

}  // namespace

StoreReview& StoreReview::Get() { return *local; }

}  // namespace talvoran::backends
