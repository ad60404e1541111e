// The messages beside the game that end in a dialog, a banner or a figure over a seat.

#include "app/util/DateUtil.h"
#include "games/table/TableController.h"
#include "table/objects/scenery/Drone.h"
#include "table/topbar/UIController.h"

namespace games {

namespace {

void Inform(const QString& key, const QString& text = {}) {
    PopupManager::EPopupDialog().OKDialog(key, "Information", text);
}

bool IsToBeShown(const QDateTime& eventEnd) {
    return !PIO::isWeb && eventEnd >= core::UtcNow();
}

std::vector<AchievementUnlocked> ReadAchievements(const Message& m) {
    return ReadRecords(m, 6, [&](int at) {
        return AchievementUnlocked{.sit = m.GetInt(at),
                                   .id = m.GetInt(at + 1),
                                   .conid = m.GetString(at + 2),
                                   .acvid = m.GetString(at + 3),
                                   .acvTitle = m.GetString(at + 4),
                                   .exp = CheckedAmount(m.GetDouble(at + 5))};
    });
}

// A record for a place that the table does not have is left out, and the others are shown.
void ShowGains(SeatRing& seats, const Message& m, int length, int valueIndex, const QString& valueType) {
    const auto read = [&](int at) {
        return std::pair(m.GetInt(at), CheckedAmount(m.GetNumber(at + valueIndex)));
    };
    for (const auto& [place, value] : ReadRecords(m, length, read)) {
        if (seats.IsPlace(place))
            seats.AddValue(place, value, valueType);
        else
            core::LogError() << "Skipped" << m.Type() << "for place" << place;
    }
}

} // namespace

void TableController::AddNoticeHandlers() {
    room->On("spm", [](const Message&) {
        PopupManager::EPopupDialog().OKDialog({}, "Warning", "No spam, wait 3 seconds to chat");
    });
    room->On("suspend", [](const Message& m) {
        const QString pattern =
            m.GetBool(0) ? "Success, {0} is suspended until {1}" : "Failed, {0} already suspended until {1}";
        Inform({}, Format(pattern, m.GetString(1), m.GetString(2)));
    });
    room->On("emo", [this](const Message& m) {
        const int place = seats->ReadPlace(m, 0);
        seats->Place(place).ShowEmoji(seats->IsSeat(place), ReadEnum<EnumEmoji>(m, 1));
    });
    room->On("acv",
             [this](const Message& m) { achievements->ShowUnlockedAchievements(ReadAchievements(m)); });
    room->On("drn", [this](const Message& m) { HandleDrone(m.GetString(0)); });
    room->On("even", [this](const Message& m) {
        if (m.GetBool(0))
            ShowEvent(m.GetString(1), m.GetString(2));
        else if (!PIO::isWeb)
            PopupManager::EPopupToast().Show({}, m.GetString(1));
    });
    OnRunningEvent("evinit");
}

void TableController::HandleDrone(const QString& text) {
    if (!Drone::Get().IsActive())
        Drone::Get().Show(text);
}

void TableController::ShowEvent(const QString& title, const QString& dateString) {
    const QDateTime end = DateUtil::Parse(dateString);
    if (IsToBeShown(end) && !Drone::Get().IsActive())
        Drone::Get().Show({}, Guard([title, end] { UIController::Instance->ShowEvent(title, end); }));
}

void TableController::OnRunningEvent(const QString& type) {
    room->On(type, [](const Message& m) {
        if (const QDateTime end = DateUtil::Parse(m.GetString(2)); IsToBeShown(end))
            UIController::Instance->ShowEvent(m.GetString(1), end);
    });
}

void TableController::OnRefusal(const QString& type, const QString& key, bool hidesRebuy) {
    room->On(type, [=, this](const Message&) {
        HideBuyIn();
        if (hidesRebuy)
            HideRebuy();
        Inform(key);
    });
}

void TableController::OnDominoRefusals() {
    OnRefusal("rej", "Alert005");
    room->On("tex", [this](const Message& m) {
        if (m.GetBool(0))
            return;
        HideBuyIn();
        Inform("Alert023");
    });
    room->On("ncp", [](const Message&) { Inform("Alert009"); });
    room->On("info", [](const Message& m) { Inform({}, m.GetString(0)); });
}

void TableController::OnBuyRefusals() {
    OnRefusal("nosit", "Alert005");
    OnChipRefusals();
}

void TableController::OnChipRefusals() {
    OnRefusal("novip", "Alert019");
    OnRefusal("nochip", "Alert016", true);
    room->On("info", [this](const Message& m) {
        Inform({}, m.GetString(0));
        HideBuyIn();
        HideRebuy();
    });
}

void TableController::OnExperience(int length, int valueIndex) {
    room->On("exp", [=, this](const Message& m) { ShowGains(*seats, m, length, valueIndex, "XP"); });
}

void TableController::ShowRefusedBet(double stake, double roomInHand, OnCallback buyIn) {
    if (stake <= roomInHand)
        return Inform("Alert056");
    PopupManager::EPopupDialog().GenericDialog("Alert016", "Information", {}, {"Cancel"}, {},
                                               {"BUYIN", std::move(buyIn)});
}

void TableController::OnPoints(const QString& type) {
    room->On(type, [this](const Message& m) { ShowGains(*seats, m, 2, 1, "PTS"); });
}

} // namespace games
