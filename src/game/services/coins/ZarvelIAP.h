#pragma once

#include "game/core/Singleton.h"

namespace talvoran {

namespace ZV_IAP {

/// The coin wallet. It belongs to the machine, not to a profile, and its file opens only on the machine that wrote it.
class ZarvelIAPInventory : public Corvane::Core::ASingleton<ZarvelIAPInventory> {
public:
    Event<int> OnCoinsChanged;  ///< with the new balance

    ZarvelIAPInventory() { LoadCoinstFromFile(); }

    int GetCoins() const { return coins; }
    /// The balance neither overflows nor falls below 0. These two do not save.
    void AddCoins(int amnt) { SetCoins(static_cast<double>(coins) + amnt); }
    void RemoveCoins(int amnt) { SetCoins(static_cast<double>(coins) - amnt); }
    /// A file that cannot be read is copied aside, and the balance starts at 0.
    void LoadCoinstFromFile();
    void SaveCoinsToFile() const;

private:
    void SetCoins(double balance);

    int coins = 0;
};

}  // namespace ZV_IAP

/// How the game reads and changes its coins. Every change is saved at once.
class ZarvelIAP : public Corvane::Core::ASingleton<ZarvelIAP> {
public:
    int GetCoinAmount() const { return ZV_IAP::ZarvelIAPInventory::Instance().GetCoins(); }
    bool HasEnoughCoin(int amount) const { return GetCoinAmount() >= amount; }
    /// 0 or less when there are enough.
    int GetMissingCoins(int amount) const { return amount - GetCoinAmount(); }
    void GiveCoins(int amount);
    /// Takes what there is, if that is less.
    void TakeCoins(int amount);
    bool TryTakeCoins(int amount);
};

}  // namespace talvoran
