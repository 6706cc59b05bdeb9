#pragma once

#include <memory>
#include <string>

namespace talvoran::backends {

/// The store's own flow for reviewing the game: it is requested, and then launched.
class StoreReview {
public:
    struct Operation {
        bool isDone = false;
        std::string error;  ///< the name of what went wrong, if anything did
    };

    /// The local one: it shows a plain card that says what it stands for.
    static StoreReview& Get();
    virtual ~StoreReview() = default;

    virtual std::shared_ptr<const Operation> RequestFlow() = 0;
    virtual std::shared_ptr<const Operation> LaunchFlow() = 0;
};

}  // namespace talvoran::backends
