// The rate-the-app panel: shown once enough level results are stored, hidden for good by any star.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class ParentGate;

/// A multicast notification taking the number of stored level results.
class DelViewRank {
public:
    using Handler = std::function<void(int currentValue)>;
    /// Returns an id for remove().
    int add(Handler handler) {
        handlers_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    void remove(int id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->first == id) {
                handlers_.erase(it);
                return;
            }
    }
    void clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    /// Calls every handler in the order added; nothing happens without one.
    void operator()(int currentValue) const {
        auto copy = handlers_;
        for (auto& h : copy) h.second(currentValue);
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};

class RankMenuController : public eng::Component {
public:
    /// Raised by the main menu with the count of stored level results.
    inline static DelViewRank ViewRank;
    /// The panel of the most recently created controller.
    inline static eng::Ref<eng::GameObject> RankPanelInstance;
    /// The panel with the star buttons; set in the scene.
    eng::GameObject* RankPanel = nullptr;
    /// The store page opens only through it; set in the scene.
    ParentGate* parentGate = nullptr;

    /// Takes over RankPanelInstance, hides the panel and registers viewRank.
    void awake() override;
    void onDestroy() override;

    /// Shows the panel when it was never answered and `currentValue` is above
    /// DefaultSettings::RankViewMinumumValue.
    void viewRank(int currentValue);
    /// A star button's press (`button` is its own object): "4" and "5" also ask for the store
    /// page, which opens once a grown-up has passed the parent gate.
    void SetStarcount(eng::GameObject& button);
    /// Stores `rankcount` under "IsShowRankPanel" and saves at once.
    void setRank(int rankcount);
    /// The value under "IsShowRankPanel", 0 when absent.
    int getRank();
    void GotoGooglePlay();

    static constexpr const char* kRankKey = "IsShowRankPanel";

private:
    int handlerId_ = 0;
};
