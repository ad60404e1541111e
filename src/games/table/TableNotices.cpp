// The messages beside the game that end in a dialog, a banner or a figure over a seat.

#include "games/table/TableNotices.h"
#include "app/util/DateUtil.h"
#include "games/table/OwnBalance.h"
#include "protocol/tables/Common.h"
#include "table/objects/scenery/Drone.h"
#include "table/topbar/UIController.h"

namespace games {

namespace {

namespace wire = protocol::common;

// An event that ends at this very moment still counts as running, and on the web none is shown.
bool IsToBeShown(const QDateTime& eventEnd) {
    return !PIO::isWeb && eventEnd >= core::UtcNow();
}

std::vector<AchievementUnlocked> ReadAchievements(const Message& m) {
    return Fields(wire::Achievements, m).ReadRecords([](const Fields& r) {
        return AchievementUnlocked{.sit = r.Int("seat"),
                                   .id = r.Int("id"),
                                   .conid = r.String("conId"),
                                   .acvid = r.String("achievement"),
                                   .acvTitle = r.String("title"),
                                   .exp = CheckedAmount(r.Double("total experience"))};
    });
}

// A record for a place that the table does not have is left out, and the others are shown.
void ShowGains(SeatRing& seats, const Fields& f, std::string_view name, const QString& valueType) {
    // The field's name picks how it is read: "points" as a whole number, anything else, such as
    // "experience", as a fraction. Both pass through CheckedAmount.
    const auto read = [name](const Fields& r) {
        return std::pair(r.Int("seat"), CheckedAmount(name == "points" ? r.Int(name) : r.Double(name)));
    };
    // The whole list is read before the loop starts, so no figure goes up while records are still
    // being read.
    for (const auto& [place, value] : f.ReadRecords(read)) {
        if (seats.IsPlace(place))
            seats.AddValue(place, value, valueType);
        else
            core::LogError() << "Skipped" << f.Whole().Type() << "for place" << place;
    }
}

} // namespace

void Inform(const QString& key, const QString& text) {
    PopupManager::EPopupDialog().OKDialog(key, "Information", text);
}

void TableNotices::AddHandlers() {
    room->On(wire::Spam, [](const Message&) {
        PopupManager::EPopupDialog().OKDialog({}, "Warning", "No spam, wait 3 seconds to chat");
    });
    room->On(wire::Suspended, [](const Message& m) {
        const Fields f(wire::Suspended, m);
        // "done" changes only the wording. Both patterns take the name as {0} and the end of the
        // suspension as {1}, so one Format call serves them.
        const QString pattern = f.Bool("done") ? "Success, {0} is suspended until {1}"
                                               : "Failed, {0} already suspended until {1}";
        Inform({}, Format(pattern, f.String("name"), f.String("end")));
    });
    room->On(wire::Emoji, [this](const Message& m) {
        const Fields f(wire::Emoji, m);
        const int place = f.Int("seat");
        // The number comes from the room and would index the places below, so it is checked first.
        // Unlike ShowGains, which logs a bad record and goes on, a single emoji has nothing left
        // to show and the handler throws.
        if (!seats->IsPlace(place))
            throw MalformedMessage(Format("no place {0}", place));
        // EnumFromInt gives nothing for a number that is no EnumEmoji, so the value may be
        // dereferenced only after the test below.
        const auto emoji = EnumFromInt<EnumEmoji>(f.Int("emoji"));
        if (!emoji)
            throw MalformedMessage("a choice is out of range");
        seats->Place(place).ShowEmoji(seats->IsSeat(place), *emoji);
    });
    room->On(wire::Achievements,
             [this](const Message& m) { achievements->ShowUnlockedAchievements(ReadAchievements(m)); });
    room->On(wire::Drone, [this](const Message& m) { HandleDrone(Fields(wire::Drone, m).String("text")); });
    room->On(wire::Event, [this](const Message& m) {
        const Fields f(wire::Event, m);
        // The message comes in more than one form. Form 0 announces an event by name and end, and
        // ShowEvent makes the web and date checks itself; another form only gives a reason, so its
        // toast needs a web check of its own.
        if (f.Form() == 0)
            ShowEvent(f.String("name"), f.String("end"));
        else if (!PIO::isWeb)
            PopupManager::EPopupToast().Show({}, f.String("reason"));
    });
    OnRunningEvent(wire::RunningEvent);
}

void TableNotices::HandleDrone(const QString& text) {
    if (!Drone::Get().IsActive())
        Drone::Get().Show(text);
}

// The end is checked when the message arrives, and the banner follows from the callback handed to
// the drone. The callback keeps its own copies of title and end, since the arguments are gone by
// then.
void TableNotices::ShowEvent(const QString& title, const QString& dateString) {
    const QDateTime end = DateUtil::Parse(dateString);
    if (IsToBeShown(end) && !Drone::Get().IsActive())
        Drone::Get().Show({}, Guard([title, end] { UIController::Instance->ShowEvent(title, end); }));
}

// The handler keeps a reference to `spec`, not a copy, so the caller must pass a declaration that
// outlives the handler, as the wire constants do. The banner goes up directly here, with no drone.
void TableNotices::OnRunningEvent(const protocol::MessageSpec& spec) {
    room->On(spec, [&spec](const Message& m) {
        const Fields f(spec, m);
        if (const QDateTime end = DateUtil::Parse(f.String("end")); IsToBeShown(end))
            UIController::Instance->ShowEvent(f.String("name"), end);
    });
}

// A null `spec` registers nothing, which lets OnBuyRefusals pass on the members of BuyRefusals
// that a game left unset.
void TableNotices::OnRefusal(const protocol::MessageSpec* spec, const QString& key, bool hidesRebuy) {
    if (!spec)
        return;
    // The captures are copies on purpose: `key` is often a temporary made from a literal such as
    // "Alert005", which is gone before any message arrives.
    room->On(*spec, [=, this](const Message&) {
        seating->HideBuyIn();
        if (hidesRebuy)
            TableSeating::HideRebuy();
        Inform(key);
    });
}

void TableNotices::OnReasonedRefusal(const protocol::MessageSpec& spec) {
    room->On(spec, [this, &spec](const Message& m) {
        const Fields refusal(spec, m);
        const QString reason = refusal.String("reason");
        // The balance is optional, and without it the stored chips stay as they are. It is written
        // before OwnBalance::Refresh runs at the end of the handler.
        if (refusal.Has("balance") && User::Instance)
            User::Instance->chips = Amount(refusal, "balance");
        seating->HideBuyIn();
        PopupManager::EPopupToast().Show({}, reason);
        OwnBalance::Refresh();
    });
}

void TableNotices::OnDominoRefusals() {
    OnRefusal(&wire::SeatTaken, "Alert005");
    room->On(wire::WrongAmount, [this](const Message& m) {
        // This message also comes when the amount was allowed. That is no refusal, so the buy-in
        // stays as it is.
        if (Fields(wire::WrongAmount, m).Bool("allowed"))
            return;
        seating->HideBuyIn();
        Inform("Alert023");
    });
    room->On(wire::NoChips, [](const Message&) { Inform("Alert009"); });
    room->On(wire::Info, [](const Message& m) { Inform({}, Fields(wire::Info, m).String("text")); });
}

// Of the three refusals only the one for too few chips closes the rebuy offer as well.
// OnDominoRefusals registers wire::Info too, but without closing any popup, so the two sets are
// alternatives.
void TableNotices::OnBuyRefusals(const BuyRefusals& refusals) {
    OnRefusal(refusals.seatTaken, "Alert005");
    OnRefusal(refusals.notVip, "Alert019");
    OnRefusal(refusals.notEnough, "Alert016", true);
    room->On(wire::Info, [this](const Message& m) {
        Inform({}, Fields(wire::Info, m).String("text"));
        seating->HideBuyIn();
        TableSeating::HideRebuy();
    });
}

// `value` is a view that the handler keeps, so it must point to text that lives as long as the
// handler, such as a literal.
void TableNotices::OnExperience(const protocol::MessageSpec& spec, std::string_view value) {
    room->On(spec,
             [this, &spec, value](const Message& m) { ShowGains(*seats, Fields(spec, m), value, "XP"); });
}

void ShowRefusedBet(OnCallback buyIn) {
    PopupManager::EPopupDialog().GenericDialog("Alert016", "Information", {}, {"Cancel"}, {},
                                               {"BUYIN", std::move(buyIn)});
}

// The name "points" also makes ShowGains read whole numbers.
void TableNotices::OnPoints(const protocol::MessageSpec& spec) {
    room->On(spec, [this, &spec](const Message& m) { ShowGains(*seats, Fields(spec, m), "points", "PTS"); });
}

} // namespace games
