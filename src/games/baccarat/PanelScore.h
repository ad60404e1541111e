#pragma once

// The table's history: a panel that slides in from the right with one row for each round since the player
// came, marking the areas that won.

#include "games/baccarat/BaccaratScoreItem.h"
#include "games/table/Games.h"

namespace games {

class ScoreList : public ScrollView {
public:
    using ScrollView::ScrollView;

    // Up to this many rows and one more: the oldest makes way for the newest.
    static constexpr int MaxRows = 200;

    void AddScore(const std::vector<EnumBaccaratBet>& listBet);
    int Count() const { return int(rows.size()); }
    const BaccaratScoreItem& Row(int index) const { return *rows[std::size_t(index)]; }

private:
    Pool<BaccaratScoreItem> pool{content, "bscrore_", {}};
    std::deque<Ref<BaccaratScoreItem>> rows;
};

class PanelScore : public Component, public Single<PanelScore> {
public:
    using Component::Component;

    void AddScore(const std::vector<EnumBaccaratBet>& listBet) { scrollRect->AddScore(listBet); }
    // Slides the panel in. A tap beside it closes it once it is in.
    void Show();
    // Slides it out, and calls back once it is out: at once when it is closed, or still on its way in.
    void Hide(OnCallback hideCallback = {});
    void SetRoomInfo(const QString& text) { textRoomInfo->SetText(text); }
    // From the end of the slide in to the end of the slide out.
    bool IsOpen() const { return !isHiding; }

    const Ref<ScoreList> scrollRect = Bind("scrollRect");
    const Ref<Canvas> canvas = Bind("canvas");
    const Ref<Button> buttonRoomInfo = Bind("buttonRoomInfo");

private:
    void OnCreated() override;
    void OnStart() override;
    void AddListeners();
    void RemoveListeners();
    // Open, the panel draws over the chat, or on a desktop over the social panel; closed, just under the
    // social panel.
    void DrawOpen();
    void DrawClosed();
    void DrawNextTo(const Component* other, int step);

    Ref<Node> container = Bind("container");
    Ref<Button> buttonBase = Bind("buttonBase");
    Ref<Label> textRoomInfo = Bind("textRoomInfo");
    bool isHiding = true;
};

} // namespace games
