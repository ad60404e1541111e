#pragma once

// The half-month leaderboards of QiuQiu and Baccarat. A player with an entry sees the best three and the
// places around their own; one without sees the list from the top.

#include "app/ui/loading/LoadingCircle.h"
#include "app/ui/widgets/CountDown.h"
#include "app/ui/widgets/CustomToggleGroup.h"
#include "lobby/leaderboard/RowRankItem.h"

namespace lobby {

class PopupLeaderboard : public Popup, public Single<PopupLeaderboard> {
public:
    static constexpr auto Template = "lobby/leaderboard/PopupLeaderboard.qml";
    using Popup::Popup;

    // Always on QiuQiu's first board.
    void Show();

private:
    using Rows = backend::LeaderboardRows;

    void OnCreated() override;
    void OnClosed() override;
    void SetPeriod();

    void TabTopChange();
    void LoadBoard(EnumLeaderGroupId group);
    void UpdateContent(bool hasEntry);
    void OnUpClick();
    void OnDownClick();

    // Takes an answer for the list, unless another board has been chosen by then, and ends the loading.
    backend::OnGetLeaderboardDataItems ListAnswer(std::function<void(const Rows&)> place);
    void Append(const Rows& items, int afterRank);
    RowRankItem& AddRow(Node& holder, const backend::LeaderboardDataItem& item, Highlight highlight);
    void SetLoading(bool isLoading);

    Ref<CustomToggleGroup> toggleGroupTop = Bind("toggleGroupTop");
    Ref<CustomToggleGroup> toggleGroupQiuQiu = Bind("toggleGroupQiuQiu");
    Ref<CustomToggleGroup> toggleGroupBaccarat = Bind("toggleGroupBaccarat");
    Ref<Toggle> toggleQiuQiu = Bind("toggleQiuQiu");
    Ref<Toggle> toggleInfo = Bind("toggleInfo");
    Ref<Label> periode = Bind("periode");
    Ref<CountDown> timerCountdown = Bind("timerCountdown");
    Ref<Node> boardPanels = Bind("boardPanels");
    Ref<Node> infoPanel = Bind("infoPanel");
    Ref<Node> topSection = Bind("topSection");
    Ref<ScrollView> scrollCurrent = Bind("scrollCurrent");
    Ref<LoadingProgress> loadingProgress = Bind("loadingProgress");
    Ref<Button> btnUp = Bind("btnUp");
    Ref<Button> btnDown = Bind("btnDown");

    Pool<RowRankItem> rows{node, "rowrank_", "rank item"};
    core::CallbackScope answers;
    EnumLeaderGroupId currentGroupId = EnumLeaderGroupId::qiuqiu;
    bool ranked = false;
};

} // namespace lobby
