#pragma once

// The QiuQiu room browser: rooms by status, two filters, Join and Play now. The list is fetched once a visit
// to the menu, and again on Refresh.

#include "app/ui/loading/LoadingCircle.h"
#include "app/ui/widgets/CustomToggleGroup.h"
#include "lobby/rooms/RoomItem.h"

namespace lobby {

class LobbyQiuQiu : public Component, public Single<LobbyQiuQiu> {
public:
    using Component::Component;

    // On the tab of the room played last.
    void Show();
    void Hide() { SetActive(false); }

private:
    void OnCreated() override;
    void BindFilter(Toggle& toggle, bool& kept);

    void RefreshList(bool forceRefresh);
    void EndRefresh();
    void SetLoading(bool isLoading);
    void UpdateItems();

    void GetRoom(bool random);
    void PlayNow();
    void JoinSelected();

    EnumRoomStatus ShownStatus() const;
    RoomPtr SelectedRoom() const;

    // In the order of EnumRoomStatus.
    std::array<Ref<Toggle>, 3> tabs{Bind("toggleFree"), Bind("toggleVip"), Bind("togglePremium")};
    Ref<Toggle> hideEmptyToggle = Bind("hideEmptyToggle");
    Ref<Toggle> hideFullToggle = Bind("hideFullToggle");
    Ref<ScrollView> scrollRect = Bind("scrollRect");
    Ref<CustomToggleGroup> toggleGroupRoom = Bind("scrollRect");
    Ref<LoadingProgress> loadingProgress = Bind("loadingProgress");
    Ref<Label> btnRoomId = Bind("btnRoomId");
    Ref<Button> buttonCancel = Bind("buttonCancel");
    Ref<Button> buttonRefresh = Bind("buttonRefresh");
    Ref<Button> buttonJoinRoom = Bind("buttonJoinRoom");
    Ref<Button> buttonPlayNow = Bind("buttonPlayNow");

    Pool<RoomItem> rows{node, "roomItem_", {}};
    core::CallbackScope refresh;
    bool isChanging = false;
};

} // namespace lobby
