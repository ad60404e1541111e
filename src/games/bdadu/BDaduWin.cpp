#include "games/bdadu/BDaduWin.h"

#include "app/audio/Audio.h"
#include "app/ui/SpritePooler.h"

namespace games::bdadu {

void BDaduWin::OnCreated() {
    Resett();
    SetActive(false);
}

void BDaduWin::Resett() {
    for (const Ref<BDaduBetItem>& row : betItems)
        row->Resett();
    ShowEffect(false);
}

// A banner that comes while the last still shows starts clean: one bet fills only the middle row, and the
// last banner's other rows would stay under it.
void BDaduWin::Show(const DiceData& diceData, std::vector<BDaduData>& bets) {
    hiding.Stop();
    sliding.Kill();
    Resett();
    winLose->SetActive(false);
    double won = 0;
    for (BDaduData& bet : bets) {
        SetWinValue(diceData, bet);
        won += bet.winValue;
    }
    // One bet takes the middle row.
    const std::size_t first = bets.size() == 1 ? 1 : 0;
    if (bets.size() <= betItems.size())
        for (std::size_t index = 0; index < bets.size(); ++index)
            betItems[first + index]->SetBetItem(bets[index], diceData);

    modal->SetPosition(posHide->Position());
    SetActive(true);
    node.SetAsLastSibling();
    sliding = NewSequence();
    sliding.Append(Animate(modal).Move(posShow->Position(), SlideSeconds).SetEase(QEasingCurve::OutBack));
    sliding.OnStart([] { Audio::PlayOneShot(EnumSound::whoosin); });
    sliding.OnComplete([this, won] {
        // Any bet that won makes the round a win, whatever the others lost.
        const bool wins = won > 0;
        ShowEffect(wins);
        Audio::PlayOneShot(wins ? EnumSound::levelup : EnumSound::leveldown);
        winLose->SetGradient(wins ? SpritePooler::goldToBlue : SpritePooler::orangeToRed);
        winLose->SetText(wins ? "YOU WIN" : "YOU LOSE");
        winLose->SetActive(true);
        hiding = Start(HideInSec(ShowSeconds));
    });
}

Routine BDaduWin::HideInSec(double seconds) {
    co_await Seconds(seconds);
    sliding = NewSequence();
    sliding.Append(Animate(modal).Move(posHide->Position(), SlideSeconds).SetEase(QEasingCurve::InOutBack));
    sliding.OnStart([this] {
        ShowEffect(false);
        Audio::PlayOneShot(EnumSound::whoosout);
    });
    sliding.OnComplete([this] {
        Resett();
        SetActive(false);
    });
}

} // namespace games::bdadu
